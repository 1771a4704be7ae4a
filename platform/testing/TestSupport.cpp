/*
 * Gives tests a scratch folder, control over the settings store, and the folders of the build.
 * TempRoot holds the one temporary folder, and NewTempFolder and ClearSettings work below it.
 * ReadOnlySettings blocks the settings folder in its constructor and makes it writable again in
 * its destructor.
 */
#include "platform/testing/TestSupport.h"
#include "platform/Settings.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

namespace edu::test {

QString TempRoot() {
  static QTemporaryDir dir(QDir::tempPath() + "/edutest-XXXXXX");
  return dir.path();
}

QString NewTempFolder(const QString &name) {
  // The counter keeps folders asked for under one name apart: t1-a, then t2-a.
  static int n = 0;
  const QString path = TempRoot() + "/t" + QString::number(++n) + "-" + name;
  QDir().mkpath(path);
  return path;
}

void ClearSettings() {
  // Relies on XDG_CONFIG_HOME pointing to config below TempRoot(), as main sets it.
  QDir(TempRoot() + "/config/edusuite").removeRecursively();
}

ReadOnlySettings::ReadOnlySettings() {
  const QString folder = edu::settingsFolder();
  QDir().mkpath(folder);
  // The lock folders come before the mode change, since an ordinary user cannot make entries in a
  // 0555 folder.
  for (const QString &ini : QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files)) {
    const QString lock = folder + "/" + ini + ".lock";
    QFile::remove(lock);
    // mkdir is false when something still stands there; that path is not recorded, so the
    // destructor leaves it.
    if (QDir().mkdir(lock)) blocked_ << lock;
  }
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::ExeOther);
}

ReadOnlySettings::~ReadOnlySettings() {
  const QString folder = edu::settingsFolder();
  // Write permission comes back first, or rmdir could not remove the entries.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  for (const QString &lock : blocked_) QDir().rmdir(lock);
}

static QString envOr(const char *name, const QString &def) {
  const QByteArray v = qgetenv(name);
  return v.isEmpty() ? def : QString::fromUtf8(v);
}

QString SuiteDir() { return envOr("EDU_SUITE_DIR", QDir::currentPath() + "/suite"); }
QString SourceDir() { return envOr("EDU_SOURCE_DIR", QDir::currentPath()); }
QString BuildDir() { return envOr("EDU_BUILD_DIR", QDir::currentPath()); }

QString SaveScreenshot(const QImage &img, const QString &name) {
  const QString folder = BuildDir() + "/screenshots";
  QDir().mkpath(folder);
  const QString path = folder + "/" + name + ".png";
  img.save(path);
  return path;
}

QString SaveScreenshot(QWidget *w, const QString &name) {
  return SaveScreenshot(w->grab().toImage(), name);
}

} // namespace edu::test
