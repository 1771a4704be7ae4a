// pairs: the memory pairs game 翻翻卡.
#include "games/pairs/GameMain.h"
#include "platform/App.h"
#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("pairs"), QStringLiteral("翻翻卡"));
  return pairs::Main(app);
}
