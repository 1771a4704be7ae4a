#include "games/pairs/GameMain.h"
#include "games/pairs/FrmMemory.h"
#include "platform/App.h"
#include "shell/topten/TopTen.h"
#include <QApplication>

namespace pairs {

int Main(QApplication &app) {
  // The table this program shows from the bar is never filled; its rows are kept at unload.
  edu::SetTopTenVariant(edu::TopTenVariant::SavedOnUnload);
  frmMemory window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace pairs
