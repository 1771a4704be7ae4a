/*
 * Holds the digit setting and runs the program: scores are loaded before the window opens, and the
 * window lives until the event loop ends.
 */
#include "games/higherlower/GameMain.h"
#include "games/higherlower/FrmCode.h"
#include "platform/App.h"
#include "shell/phone/Phone.h"
#include "shell/topten/TopTen.h"
#include <QApplication>

namespace higherlower {

int16_t gDigits = 0;

int Main(QApplication &app) {
  edu::LoadPhone(QString());
  edu::TopTen().LoadScore(QStringLiteral("higherlower"));
  gDigits = 0;
  frmCode window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace higherlower
