// start: the picture map that starts the games of the suite.
#include "launcher/start/MapArt.h"
#include "launcher/start/StartWindow.h"
#include "platform/App.h"
#include "platform/Paths.h"
#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("start"), QStringLiteral("遊戲地圖"));
  app.setWindowIcon(start::AppIcon());
  start::StartWindow window(edu::AppPath());
  start::ShowLauncher(window);
  return app.exec();
}
