/*
 * Prepares the random generator, the phone tables and the scores, then runs the window.
 */
#include "games/snake/GameMain.h"
#include "games/snake/FrmMain.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "shell/phone/Phone.h"
#include "shell/topten/TopTen.h"
#include <QApplication>

namespace snake {

int Main(QApplication &app) {
  edu::ProgramRandom().seedFromClock(edu::ProgramClock());
  edu::LoadPhone(QString());
  edu::TopTen().LoadScore(QStringLiteral("snake"));
  // Lives on the stack, so it outlasts the event loop below.
  frmMain window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace snake
