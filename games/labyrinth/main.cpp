// labyrinth: the maze game 迷宮遊戲.
#include "games/labyrinth/GameMain.h"
#include "platform/App.h"
#include <QApplication>

// Qt needs the QApplication before any widget, and InitProgram runs before the window is built.
int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("labyrinth"), QStringLiteral("迷宮遊戲"));
  return labyrinth::Main(app);
}
