// tankfire: the tank number battle 鋼鐵雄師.
#include "games/tankfire/GameMain.h"
#include "platform/App.h"
#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("tankfire"), QStringLiteral("鋼鐵雄師"));
  return tankfire::Main(app);
}
