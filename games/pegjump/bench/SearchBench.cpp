// The designer's search against the plain scan on the English cross (every hole pegged but
// the centre): both must give the same 31 moves.
#include "games/pegjump/rules/Search.h"
#include <benchmark/benchmark.h>

namespace {

pegjump::Cells EnglishCross() {
  pegjump::Cells cells = pegjump::EmptyCross();
  for (int c = 0; c < pegjump::CellCount; ++c)
    if (!pegjump::IsCorner(c) && c != 24) cells[size_t(c)] = 1;
  return cells;
}

void BM_PegSearchEnglishCross(benchmark::State &state) {
  int64_t trials = 0;
  for (auto _ : state) {
    pegjump::Search s(EnglishCross());
    s.finish();
    trials = s.trials();
    if (s.solution().count != 31) state.SkipWithError("no 31-move solution");
    benchmark::DoNotOptimize(s.solution().from.data());
  }
  state.counters["trials"] = double(trials);
}
BENCHMARK(BM_PegSearchEnglishCross)->Unit(benchmark::kMillisecond);

void BM_PegPlainScanEnglishCross(benchmark::State &state) {
  int64_t steps = 0;
  for (auto _ : state) {
    const pegjump::LiteralResult r = pegjump::LiteralScan(EnglishCross());
    steps = r.steps;
    pegjump::Search s(EnglishCross());
    s.finish();
    if (r.solution.count != 31 || r.solution.from != s.solution().from || r.solution.jumped != s.solution().jumped)
      state.SkipWithError("the two searches differ");
    benchmark::DoNotOptimize(r.solution.from.data());
  }
  state.counters["steps"] = double(steps);
}
BENCHMARK(BM_PegPlainScanEnglishCross)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
