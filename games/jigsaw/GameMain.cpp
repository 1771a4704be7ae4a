/*
 * Runs the game on the caller's application; the window is a local that outlives the event loop.
 */
#include "games/jigsaw/GameMain.h"
#include "games/jigsaw/FrmMain.h"
#include "platform/App.h"
#include "shell/phone/Phone.h"
#include <QApplication>

namespace jigsaw {

int Main(QApplication &app) {
  edu::LoadPhone(QString());
  frmMain window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace jigsaw
