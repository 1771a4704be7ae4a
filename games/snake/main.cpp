// snake: the number snake 吞數龍.
#include "games/snake/GameMain.h"
#include "platform/App.h"
#include <QApplication>

// Widgets need the QApplication first; the result of snake::Main becomes the exit code.
int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("snake"), QStringLiteral("吞數龍"));
  return snake::Main(app);
}
