/*
 * Holds the shared settings and runs the window, loaded before it is shown, until the event loop
 * ends.
 */
#include "games/phonics/GameMain.h"
#include "games/phonics/FrmMain.h"
#include "platform/App.h"
#include <QApplication>

namespace phonics {

Settings gSettings;

int Main(QApplication &app) {
  frmMain window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace phonics
