// A frame of the shooting game on the window at 1920 x 1080: the play area with nine planes,
// the ship and the laser in flight, drawn in full (the planes step every 290 ms at the
// fastest speed and the laser every 58 ms, so a frame must take far less); and the frame that
// starts a wave, which makes the nine plane pictures with their characters first.
#include "games/skyfire/FrmPlane.h"
#include "games/skyfire/GameMain.h"
#include "platform/TestClock.h"
#include "shell/sound/BasSound.h"
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

void BM_SkyfireFrame(benchmark::State &state) {
  edu::NoSound = true;
  edu::TestClock clock;
  const QString folder = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../../resources/skyfire");
  if (!skyfire::LoadWords(folder)) {
    state.SkipWithError("no word list");
    return;
  }
  skyfire::frmPlane window;
  window.Load();
  window.show();
  window.resize(1920, 1080);
  QApplication::processEvents();
  window.GameStart(2);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&window, &space);
  if (window.game().planeCount() != 9 || !window.game().shotFlying()) {
    state.SkipWithError("no wave of nine planes with a shot in flight");
    return;
  }
  const bool wave = state.range(0) != 0;
  for (auto _ : state) {
    if (wave) window.picMain->makePlanes();   // a wave's start: the planes with their characters
    window.picMain->repaint();
  }
  state.SetLabel(std::to_string(window.picMain->width()) + " x " + std::to_string(window.picMain->height()) + " area" +
                 (wave ? ", planes made anew" : ""));
  edu::NoSound = false;
}
BENCHMARK(BM_SkyfireFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
