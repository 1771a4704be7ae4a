/*
 * Builds the game window, loads it before showing it, then runs the event loop.
 */
#include "games/tankfire/GameMain.h"
#include "games/tankfire/FrmTank.h"
#include "platform/App.h"
#include <QApplication>

namespace tankfire {

int16_t NumberDigits = 0;

int Main(QApplication &app) {
  frmTank window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace tankfire
