// Benchmarks of the suite; run build/bench/edu_bench from the build folder.
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);   // some benchmarks drive windows
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
