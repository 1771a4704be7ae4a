// slider: the sliding-block puzzle 困龍關.
#include "games/slider/GameWindow.h"
#include "platform/App.h"
#include <QApplication>

// Creates the QApplication before the window, since Qt widgets need one, and runs the event loop.
int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("slider"), QStringLiteral("困龍關"));
  slider::GameWindow window;
  window.Load();
  return app.exec();
}
