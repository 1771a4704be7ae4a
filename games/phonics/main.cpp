// phonics: the character picture-pieces game 文字拼湊.
#include "games/phonics/GameMain.h"
#include "platform/App.h"
#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("phonics"), QStringLiteral("文字拼湊"));
  return phonics::Main(app);
}
