// codebreak: the code-breaking game 猜謎遊戲.
#include "games/codebreak/GameMain.h"
#include "platform/App.h"
#include <QApplication>

// The QApplication comes first, as InitProgram takes it and widgets cannot exist without one.
int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("codebreak"), QStringLiteral("猜謎遊戲"));
  return codebreak::Main(app);
}
