// The snake's move step with its drawing, on the window at 1920 x 1080: a snake of 5 cells
// and one of 101 (every step paints all of its cells), with and without the board's repaint.
#include "games/snake/FrmMain.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include "shell/sound/BasSound.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_SnakeMoveStep(benchmark::State &state) {
  const int length = int(state.range(0));
  const bool repaint = state.range(1) != 0;
  edu::NoSound = true;
  edu::TestClock clock;
  snake::frmMain window;
  window.Load();
  window.show();
  window.resize(1920, 1080);
  QApplication::processEvents();
  window.GameStart(0);
  snake::SnakeGame &g = window.game();
  // Round and round a way through every cell: along the top row, then back and forth along
  // the other rows without column 0, and up column 0 again; the head first, the board empty.
  std::vector<int16_t> ring;
  for (int c = 0; c < 20; ++c) ring.push_back(int16_t(c));
  for (int r = 1; r < 20; ++r)
    for (int k = 0; k < 19; ++k) ring.push_back(int16_t(r * 20 + (r % 2 ? 19 - k : 1 + k)));
  for (int r = 19; r >= 1; --r) ring.push_back(int16_t(r * 20));
  for (int c = 0; c < snake::CellCount; ++c) g.setFieldCell(c, 0);
  auto place = [&](int at) {
    std::vector<int16_t> cells;
    for (int i = 0; i < std::min<int>(length, int(ring.size()) - 1); ++i)
      cells.push_back(ring[size_t((at - i + int(ring.size())) % int(ring.size()))]);
    g.setSnake(cells, snake::Right);
  };
  int at = 40;
  place(at);
  window.DrawBoard();
  window.DispSnake();
  int vacated = -1;
  for (auto _ : state) {
    // One step along the ring: turn at the corners as the player would.
    const int next = ring[size_t((at + 1) % int(ring.size()))];
    const int h = g.SnakeCells(0);
    g.turn(next == h + 1 ? snake::Right : next == h - 1 ? snake::Left : next == h + 20 ? snake::Down : snake::Up);
    if (g.step(&vacated) != snake::SnakeGame::Step::Moved) {
      state.SkipWithError("the snake did not move");
      break;
    }
    window.PutPic(vacated, snake::Tile::Ground);
    window.DispSnake();
    if (repaint) window.picGame->repaint();
    at = (at + 1) % int(ring.size());
  }
  state.SetLabel(std::to_string(length) + " cells" + (repaint ? ", repainted" : ""));
  edu::NoSound = false;
}
BENCHMARK(BM_SnakeMoveStep)->Args({5, 0})->Args({5, 1})->Args({101, 0})->Args({101, 1})->Unit(benchmark::kMicrosecond);

} // namespace
