// The solver's full search of the hardest built-in level.
#include "games/slider/rules/Play.h"
#include "tools/slidersolver/Solver.h"
#include <benchmark/benchmark.h>

static void BM_SliderSolveHardest(benchmark::State &state) {
  slider::Play play;
  play.StartLevel(-3);
  for (auto _ : state) {
    const slidersolver::Result r = slidersolver::Solve(play.board);
    benchmark::DoNotOptimize(r.moves.data());
  }
}
BENCHMARK(BM_SliderSolveHardest)->Unit(benchmark::kMillisecond);
