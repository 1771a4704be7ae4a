// jigsaw: the edge-matching tiles 拼圖.
#include "games/jigsaw/GameMain.h"
#include "platform/App.h"
#include <QApplication>

// The application object comes first because Qt allows no widget to be built without one.
int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("jigsaw"), QStringLiteral("拼圖"));
  return jigsaw::Main(app);
}
