// A tick of the tank battle on the window at 1920 x 1080, in full: the battle's step, the field
// buffer restored, the masked sprites and the numbers drawn, the rectangle copied onto the
// window's field and that field painted. The column steps every 100 ms and the return fire
// every 58 ms, so a tick must take far less: the advance (the whole column), the enemy
// explosion of a won round (every lane) and the player's shot (one gap strip).
#include "games/tankfire/FrmTank.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include "shell/sound/BasSound.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using tankfire::Screen;
using tankfire::Timer;

// A new beginner game run on to its first round in play.
bool ToPlay(tankfire::frmTank &window, edu::TestClock &clock) {
  window.GameStart(0);
  return clock.advanceUntil([&] { return window.battle().screen() == Screen::Play && !window.battle().keysLocked(); },
                            5000);
}

void BM_TankfireTick(benchmark::State &state) {
  edu::NoSound = true;
  edu::TestClock clock;
  tankfire::frmTank window;
  window.Load();
  window.show();
  window.resize(1920, 1080);
  QApplication::processEvents();
  if (!ToPlay(window, clock)) {
    state.SkipWithError("no round in play");
    return;
  }
  const int kind = int(state.range(0));
  for (auto _ : state) {
    switch (kind) {
    case 0: {   // the column's advance
      if (!window.battle().timerOn(Timer::Run)) {
        state.PauseTiming();
        const bool ok = ToPlay(window, clock);
        state.ResumeTiming();
        if (!ok) {
          state.SkipWithError("no round in play");
          return;
        }
      }
      emit window.timer(Timer::Run)->Timer();
      break;
    }
    case 1: window.DrawWin(2); break;   // the enemy explosion in every lane
    case 2: window.DrawMyTank(); break;  // the player's strip
    }
    window.picField->repaint();
  }
  static const char *const names[] = {"column advance", "won round's explosion", "player's tank"};
  state.SetLabel(std::string(names[kind]) + ", field " + std::to_string(window.picField->width()) + " x " +
                 std::to_string(window.picField->height()));
  edu::NoSound = false;
}
BENCHMARK(BM_TankfireTick)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
