// The maze view drawn at 1920 x 1080 (all 121 cells and the figure), and a stage of the
// largest group read and shaped.
#include "games/labyrinth/FrmCorridor.h"
#include "games/labyrinth/rules/MazeFile.h"
#include "platform/Paths.h"
#include "platform/TestClock.h"
#include "shell/sound/BasSound.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

QString LargestStage() { return edu::JoinPath(edu::AppPath(), QStringLiteral("\\..\\suite\\_share\\maze\\Game1103.Maz")); }

void BM_MazeDrawView(benchmark::State &state) {
  edu::NoSound = true;
  edu::TestClock clock;
  labyrinth::frmCorridor window;
  window.setPictureFolder(edu::JoinPath(edu::AppPath(), QStringLiteral("\\..\\suite\\_doc")));
  window.Load();
  window.show();
  window.resize(1920, 1080);
  // Handles the events pending from show and resize before the timed loop, so that they are not
  // counted as drawing time.
  QApplication::processEvents();
  // The stage goes straight into the game's own grid, without the selection dialog, so the walls
  // must be shaped here before the view is drawn.
  labyrinth::ReadMazeFile(LargestStage(), window.game().grid());
  labyrinth::ShapeWalls(window.game().grid());
  window.game().playGridForTest(0, 1);
  for (auto _ : state) window.DrawView();
}
BENCHMARK(BM_MazeDrawView)->Unit(benchmark::kMillisecond);

void BM_MazeLoadStage(benchmark::State &state) {
  labyrinth::MazeGrid grid;
  const QString path = LargestStage();
  // One grid serves all passes: each read overwrites the cells with the file's bytes, so
  // ShapeWalls does its full work every time. The timing covers opening and reading the file too.
  for (auto _ : state) {
    if (!labyrinth::ReadMazeFile(path, grid)) state.SkipWithError("no stage file");
    labyrinth::ShapeWalls(grid);
    benchmark::DoNotOptimize(grid.cells.data());
  }
}
BENCHMARK(BM_MazeLoadStage)->Unit(benchmark::kMicrosecond);

} // namespace
