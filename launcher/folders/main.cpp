// folders: records where the shared resources of the suite lie.
#include "launcher/folders/SetupWindow.h"
#include "platform/App.h"
#include "platform/Paths.h"
#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("folders"), QStringLiteral("新紀元遊戲環境設定程式"));
  folders::SetupWindow window(edu::AppPath());
  window.show();
  return app.exec();
}
