// skyfire: the shooting game 銀河突擊.
#include "games/skyfire/GameMain.h"
#include "platform/App.h"
#include <QApplication>

// Qt needs the QApplication before any widget, so it is made ahead of everything else.
int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("skyfire"), QStringLiteral("銀河突擊"));
  return skyfire::Main(app);
}
