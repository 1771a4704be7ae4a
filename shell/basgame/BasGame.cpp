/*
 * Both functions shuffle in place by swapping, with each position taken from one draw of the
 * generator. The order and number of draws are part of the result: the same generator state gives
 * the same order.
 */
#include "shell/basgame/BasGame.h"
#include "platform/Runtime.h"
#include <algorithm>
#include <utility>

namespace edu {

namespace {
// The whole part of r x m for a fresh draw r; always 0..m-1 for m >= 1.
int WholeOf(Random &rnd, int m) {
  const int v = static_cast<int>(Int(static_cast<double>(rnd.next()) * m));
  return std::clamp(v, 0, std::max(m - 1, 0));
}
} // namespace

void RandomPick(std::span<int16_t> arr, int16_t n, int16_t k, bool fill, Random &rnd) {
  // Positions are stored as int16_t values, hence the cap at 32767.
  const int size = static_cast<int>(std::min<size_t>(arr.size(), 32767));
  const int nn = std::clamp<int>(n, 0, size);
  const int kk = std::clamp<int>(k, 0, nn);
  if (fill)
    for (int i = 0; i < nn; ++i) arr[i] = static_cast<int16_t>(i);
  for (int i = 0; i < kk; ++i) {
    // With nn 5 and i 2, a draw of 0.5 gives 1 + 2 = 3; places before i stay settled.
    const int j = WholeOf(rnd, nn - i) + i;
    std::swap(arr[i], arr[j]);
  }
}

void RandomOrderNotFirst(std::span<int16_t> arr, int16_t count, Random &rnd) {
  const int size = static_cast<int>(std::min<size_t>(arr.size(), 32767));
  const int c = std::clamp<int>(count, 0, size);
  if (c == 0) return;
  if (c == 1) {
    arr[0] = 0;
    return;
  }
  const int b = WholeOf(rnd, c - 1) + 1;
  arr[0] = static_cast<int16_t>(b);
  // Place b takes the 0 that b displaced, so no value is lost or doubled.
  for (int i = 1; i < c; ++i) arr[i] = static_cast<int16_t>(i == b ? 0 : i);
  for (int i = 1; i < c; ++i) {
    const int j = WholeOf(rnd, c - 1) + 1;
    std::swap(arr[i], arr[j]);
  }
}

} // namespace edu
