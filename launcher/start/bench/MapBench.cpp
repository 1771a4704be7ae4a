// The launcher's pictures: how long the one-time layout spends drawing the map, and what one
// walking tick costs, at the usual screen sizes.
#include "launcher/start/MapArt.h"
#include "launcher/start/Walk.h"
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>

namespace {

void BM_RenderMap(benchmark::State &state) {
  const QSize size(int(state.range(0)), int(state.range(1)));
  const double scale = std::min(size.width() / 640.0, size.height() / 480.0);
  std::array<QRectF, start::SpotCount> spots;
  for (int i = 0; i < start::SpotCount; ++i)
    spots[size_t(i)] = QRectF(size.width() * start::MapSpot[size_t(i)].x / 100.0,
                              size.height() * start::MapSpot[size_t(i)].y / 100.0,
                              start::SpotSizes[size_t(i)].width / 15.0 * scale,
                              start::SpotSizes[size_t(i)].height / 15.0 * scale);
  start::RenderMap(size, scale, spots);  // the pictures are read once
  for (auto _ : state) benchmark::DoNotOptimize(start::RenderMap(size, scale, spots));
  state.SetLabel(std::to_string(size.width()) + "x" + std::to_string(size.height()));
}
BENCHMARK(BM_RenderMap)->Args({1024, 768})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void BM_RenderFigureFrames(benchmark::State &state) {
  const QSize size(106, 191);  // the figure at 1920 x 1080
  for (auto _ : state) {
    benchmark::DoNotOptimize(start::RenderFigure(0, size));
    benchmark::DoNotOptimize(start::RenderFigure(1, size));
  }
}
BENCHMARK(BM_RenderFigureFrames)->Unit(benchmark::kMillisecond);

} // namespace
