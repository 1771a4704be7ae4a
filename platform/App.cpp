#include "platform/App.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include <QApplication>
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
