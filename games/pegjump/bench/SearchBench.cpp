// The designer's search against the plain scan on the English cross (every hole pegged but
// the centre): both must give the same 31 moves. And the search's worst board in reach, the
// full cross with only cell 2 empty, which it proves unsolvable: its time, its trials and the
// memory it takes.
#include "games/pegjump/rules/Search.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

pegjump::Cells FullCrossBut(int emptyCell) {
  pegjump::Cells cells = pegjump::EmptyCross();
  for (int c = 0; c < pegjump::CellCount; ++c)
    if (!pegjump::IsCorner(c) && c != emptyCell) cells[size_t(c)] = 1;
  return cells;
}

pegjump::Cells EnglishCross() { return FullCrossBut(24); }

double PeakMemoryMiB() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return double(use.ru_maxrss) / 1024;   // kilobytes on Linux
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

// Run alone (--benchmark_filter=FullCross) for a peak that is the search's own.
void BM_PegSearchFullCross(benchmark::State &state) {
  for (auto _ : state) {
    pegjump::Search s(FullCrossBut(2));
    if (s.finish() != pegjump::SearchResult::Unsolvable) state.SkipWithError("the full cross is not unsolvable");
    state.counters["trials"] = double(s.trials());
    state.counters["jumps"] = double(s.jumps());
    state.counters["stored"] = double(s.table().size());
    state.counters["replaced"] = double(s.table().replaced());
    state.counters["table_MiB"] = double(s.table().bytes() >> 20);
  }
  state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_PegSearchFullCross)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
