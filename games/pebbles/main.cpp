// pebbles: the stone-taking game 撿石頭.
#include "games/pebbles/FrmStone.h"
#include "platform/App.h"
#include <QApplication>

// The application object comes first, since Qt needs it before widgets are built.
int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("pebbles"), QStringLiteral("撿石頭"));
  return pebbles::Main(app);
}
