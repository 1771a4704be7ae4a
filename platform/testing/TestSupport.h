#pragma once
// Helpers for the tests of every program.
#include <QString>
#include <QStringList>

class QWidget;
class QImage;

namespace edu::test {

// A fresh temporary folder for this test program (removed at exit); settings and play logs
// go below it ($XDG_CONFIG_HOME and $XDG_DATA_HOME point there).
QString TempRoot();
// A new empty folder below TempRoot().
QString NewTempFolder(const QString &name);
// Clears every stored setting (the settings folder is emptied).
void ClearSettings();
// Makes the settings store refuse every write while it lives, as a read-only settings folder
// does, while reads go on: the folder's mode is 0555 and, because the superuser writes through
// modes, a folder stands where each application file present has its lock file.
class ReadOnlySettings {
public:
  ReadOnlySettings();
  ~ReadOnlySettings();
  ReadOnlySettings(const ReadOnlySettings &) = delete;
  ReadOnlySettings &operator=(const ReadOnlySettings &) = delete;

private:
  QStringList blocked_;
};
// The ready-to-run suite tree of the build, the source tree and the build folder.
QString SuiteDir();
QString SourceDir();
QString BuildDir();
// Saves a picture of a widget or image into the build folder's "screenshots" folder.
QString SaveScreenshot(QWidget *w, const QString &name);
QString SaveScreenshot(const QImage &img, const QString &name);

} // namespace edu::test
