// higherlower: the number-guessing game 猜數字.
#include "games/higherlower/GameMain.h"
#include "platform/App.h"
#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  // Qt needs the application object before any widget, so it is created first.
  edu::InitProgram(app, QStringLiteral("higherlower"), QStringLiteral("猜數字"));
  return higherlower::Main(app);
}
