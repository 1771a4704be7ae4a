/*
 * Loads the phone and score tables before the window is built, then shows it and runs the event
 * loop until the program ends.
 */
#include "games/labyrinth/GameMain.h"
#include "games/labyrinth/FrmCorridor.h"
#include "platform/App.h"
#include "shell/phone/Phone.h"
#include "shell/topten/TopTen.h"
#include <QApplication>

namespace labyrinth {

int Main(QApplication &app) {
  edu::LoadPhone(QString());
  edu::TopTen().LoadScore(QStringLiteral("labyrinth"));
  frmCorridor window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace labyrinth
