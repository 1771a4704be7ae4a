// pegjump: the peg-solitaire game 跳珠戲.
#include "games/pegjump/FrmMain.h"
#include "platform/App.h"
#include "shell/phone/Phone.h"
#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("pegjump"), QStringLiteral("跳珠戲"));
  edu::LoadPhone(QString());
  pegjump::frmMain window;
  // A load that returns false ends the program with exit code 0, before the window is shown or
  // events are handled.
  if (!window.Load()) return 0;
  edu::ShowProgramWindow(&window);
  return app.exec();
}
