/*
 * Holds the settings shared by the window and the options dialog, and runs the program: tables,
 * default settings, the modal questionnaire, then the game window until the event loop ends.
 */
#include "games/codebreak/GameMain.h"
#include "games/codebreak/FrmMain.h"
#include "platform/App.h"
#include "shell/phone/Phone.h"
#include "shell/reg/Reg.h"
#include <QApplication>

namespace codebreak {

int16_t AnsCount = 4;
int16_t SelCount = 4;
int16_t MaxCanGuess = 99;
int16_t PicType = 0;

int Main(QApplication &app) {
  edu::LoadPhone(QString());
  MaxCanGuess = 99;
  AnsCount = 4;
  SelCount = 4;
  PicType = 0;
  edu::frmReg().ShowModal();
  frmMain window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace codebreak
