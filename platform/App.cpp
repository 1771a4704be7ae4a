#include "platform/App.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace edu {

namespace {
QString &Title() {
  static QString t;
  return t;
}
} // namespace

void InitProgram(QApplication &app, const QString &programName, const QString &title) {
  app.setApplicationName(programName);
  Title() = title.isEmpty() ? programName : title;
  InstallFontSubstitutions();
  // The toolkit's own dialogs (opening and saving files, printing) speak Traditional Chinese
  // like the rest of the suite.
  static QPointer<QTranslator> toolkit;
  if (!toolkit) {
    toolkit = new QTranslator(&app);
    if (toolkit->load(QStringLiteral("qtbase_zh_TW"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      app.installTranslator(toolkit);
  }
  ProgramRandom() = Random();
}

QString ProgramTitle() {
  if (!Title().isEmpty()) return Title();
  return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

void ShowProgramWindow(QWidget *window) {
  if (!window) return;
  window->showMaximized();
  window->raise();
  window->activateWindow();
}

} // namespace edu
