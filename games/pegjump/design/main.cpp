// Design: the peg game's board designer 跳珠戲設計, kept beside the game.
#include "games/pegjump/design/FrmDesign.h"
#include "platform/App.h"
#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("Design"), QStringLiteral("跳珠戲設計"));
  pegjump::frmDesign window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}
