/*
 * Deals tiles whose touching edges agree, scatters them, snaps dropped ones to cells and judges
 * the result. Deal fills Tiles and empties TileCell; Take and Place then change single entries,
 * which CheckSolved reads together with Tiles. GridSize must be set before Deal, as tiles and
 * cells are counted by it.
 */
#include "games/jigsaw/rules/TileGame.h"
#include "platform/Random.h"
#include <cmath>

namespace jigsaw {

TileGame::TileGame() { TileCell.fill(-1); }

void TileGame::Deal(edu::Random &random) {
  const int w = GridSize, n = tileCount();
  auto draw = [&] { return int16_t(std::floor(random.next() * float(EdgeValueCount))); };
  for (int t = 0; t < n; ++t) {
    Tile &tile = Tiles[t];
    // Values overwritten below are drawn too, so a tile uses four draws wherever it lies.
    tile.top = draw();
    tile.left = draw();
    tile.right = draw();
    tile.bottom = draw();
  }
  for (int c = 1; c < w; ++c)
    for (int r = 0; r < w; ++r) Tiles[r * w + c].left = Tiles[r * w + c - 1].right;
  for (int t = w; t < n; ++t) Tiles[t].top = Tiles[t - w].bottom;
  TileCell.fill(-1);
}

std::array<QPointF, MaxTiles> TileGame::Scatter(const QRectF &frame, edu::Random &random) const {
  std::array<QPointF, MaxTiles> at{};
  for (int t = 0; t < tileCount(); ++t) {
    // Separate statements fix which draw is x; the order of constructor arguments is unspecified.
    const double r1 = random.next();
    const double r2 = random.next();
    at[t] = QPointF((frame.left() - 40) * r1 + 20, r2 * frame.height() + frame.top());
  }
  return at;
}

QPointF TileGame::CellCorner(int cell, QPointF origin, double side) const {
  return origin + QPointF((cell % GridSize) * side, (cell / GridSize) * side);
}

int TileGame::SnapCell(QPointF place, QPointF origin, double side) const {
  const float tol = float(SnapTolerance());
  const float x = float(place.x()), y = float(place.y());
  for (int c = 0; c < GridSize; ++c) {
    for (int r = 0; r < GridSize; ++r) {
      const QPointF corner = CellCorner(r * GridSize + c, origin, side);
      const float cx = float(corner.x()), cy = float(corner.y());
      if (cx - tol < x && x < cx + tol && cy - tol < y && y < cy + tol) return r * GridSize + c;
    }
  }
  return -1;
}

void TileGame::Take(int t) {
  if (t >= 0 && t < MaxTiles) TileCell[t] = -1;
}

void TileGame::Place(int t, int cell) {
  // An occupied cell is accepted; CheckSolved judges the sharing.
  if (t >= 0 && t < tileCount() && cell >= 0 && cell < tileCount()) TileCell[t] = int16_t(cell);
}

void TileGame::PlaceAllButLast() {
  for (int t = 0; t < tileCount() - 1; ++t) TileCell[t] = int16_t(t);
}

Verdict TileGame::CheckSolved() const {
  const int w = GridSize, n = tileCount();
  std::array<int, MaxTiles> in{};
  in.fill(-1);
  bool single = true;
  for (int t = 0; t < n; ++t) {
    const int cell = TileCell[t];
    if (cell < 0 || cell >= n) return Verdict::None;
    // Noted, not returned, since a later tile may still lie outside, which gives None.
    if (in[cell] >= 0) single = false;
    in[cell] = t;
  }
  // Past here n tiles fill n different cells, so no in[cell] is -1.
  if (!single) return Verdict::Wrong;
  for (int cell = 0; cell < n; ++cell) {
    const Tile &here = Tiles[in[cell]];
    // With w = 3, cell 5 is in the last column and is compared only downwards, with cell 8.
    if (cell % w < w - 1 && here.right != Tiles[in[cell + 1]].left) return Verdict::Wrong;
    if (cell + w < n && here.bottom != Tiles[in[cell + w]].top) return Verdict::Wrong;
  }
  return Verdict::Right;
}

} // namespace jigsaw
