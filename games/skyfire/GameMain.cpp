/*
 * Prepares what the game needs, opens the window and runs the event loop. Words holds the single
 * list that LoadWords fills and frmPlane draws its waves from.
 */
#include "games/skyfire/GameMain.h"
#include "games/skyfire/FrmPlane.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "shell/phone/Phone.h"
#include "shell/topten/TopTen.h"
#include <QApplication>

namespace skyfire {

WordList &Words() {
  static WordList words;
  return words;
}

bool LoadWords(const QString &folder, QWidget *owner) {
  if (Words().LoadWordList(edu::JoinPath(folder, QStringLiteral("New300.txt")))) return true;
  edu::MsgBox(Words().Error() + QLatin1Char('\n') + QStringLiteral("沒有詞庫就不能玩這個遊戲。"), edu::MsgButtons::Ok,
              edu::MsgIcon::Exclamation, edu::ProgramTitle(), owner);
  return false;
}

int Main(QApplication &app) {
  edu::ProgramRandom().seedFromClock(edu::ProgramClock());
  edu::LoadPhone(QString());
  edu::TopTen().LoadScore(QStringLiteral("skyfire"));
  // Without a word list the program ends with code 1 before a window is made; LoadWords has
  // already told the player why.
  if (!LoadWords(edu::AppPath())) return 1;
  frmPlane window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace skyfire
