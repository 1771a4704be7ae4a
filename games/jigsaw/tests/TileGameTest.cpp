// The tile puzzle's deal, snap and judgement, on a generator started from fixed states.
#include "games/jigsaw/rules/TileGame.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <set>

namespace jigsaw {
namespace {

edu::Random FixedRandom(uint32_t state) {
  edu::Random r;
  r.setState(state);
  return r;
}

// Every touching pair of a solved deal agrees, and the outer edges keep the values drawn.
TEST(TileDeal, TouchingEdgesAgreeAndOuterEdgesKeepTheirDraws) {
  for (int w : {2, 3, 4}) {
    for (uint32_t state : {0x50000u, 0x123456u, 0xFFFFFFu}) {
      TileGame game;
      game.GridSize = int16_t(w);
      edu::Random random = FixedRandom(state), copy = FixedRandom(state);
      game.Deal(random);
      for (int t = 0; t < w * w; ++t) {
        const int16_t top = int16_t(copy.next() * 4), left = int16_t(copy.next() * 4);
        const int16_t right = int16_t(copy.next() * 4), bottom = int16_t(copy.next() * 4);
        const Tile &tile = game.Tiles[t];
        EXPECT_EQ(tile.right, right) << w << " tile " << t;
        EXPECT_EQ(tile.bottom, bottom) << w << " tile " << t;
        if (t % w == 0) EXPECT_EQ(tile.left, left) << w << " tile " << t;
        else EXPECT_EQ(tile.left, game.Tiles[t - 1].right) << w << " tile " << t;
        if (t < w) EXPECT_EQ(tile.top, top) << w << " tile " << t;
        else EXPECT_EQ(tile.top, game.Tiles[t - w].bottom) << w << " tile " << t;
        EXPECT_EQ(game.TileCell[t], -1);
      }
      for (int t = 0; t < w * w; ++t) game.Place(t, t);
      EXPECT_EQ(game.CheckSolved(), Verdict::Right) << w;
    }
  }
  // The 2 x 2 case by name.
  TileGame game;
  edu::Random random = FixedRandom(0x50000);
  game.Deal(random);
  EXPECT_EQ(game.Tiles[1].left, game.Tiles[0].right);
  EXPECT_EQ(game.Tiles[3].left, game.Tiles[2].right);
  EXPECT_EQ(game.Tiles[2].top, game.Tiles[0].bottom);
  EXPECT_EQ(game.Tiles[3].top, game.Tiles[1].bottom);
}

TEST(TileDeal, ValuesStayBelowTheValueCount) {
  for (int count : {4, 5}) {
    std::set<int> seen;
    TileGame game;
    game.GridSize = 4;
    game.EdgeValueCount = int16_t(count);
    edu::Random random = FixedRandom(0x50000);
    for (int deal = 0; deal < 20; ++deal) {
      game.Deal(random);
      for (int t = 0; t < 16; ++t)
        for (int v : {game.Tiles[t].top, game.Tiles[t].left, game.Tiles[t].right, game.Tiles[t].bottom}) seen.insert(v);
    }
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), count - 1) << count;
    EXPECT_EQ(int(seen.size()), count);
  }
}

TEST(TileDeal, ScatterLiesLeftOfTheFrameBetweenItsTopAndBottom) {
  TileGame game;
  game.GridSize = 4;
  const QRectF frame(1572, 1212, 4000, 4000);
  edu::Random random = FixedRandom(0x777);
  edu::Random copy = FixedRandom(0x777);
  const auto at = game.Scatter(frame, random);
  for (int t = 0; t < 16; ++t) {
    const double r1 = copy.next(), r2 = copy.next();
    EXPECT_DOUBLE_EQ(at[t].x(), (1572 - 40) * r1 + 20);
    EXPECT_DOUBLE_EQ(at[t].y(), r2 * 4000 + 1212);
    EXPECT_GE(at[t].x(), 20);
    EXPECT_LT(at[t].x(), 1552);
    EXPECT_GE(at[t].y(), 1212);
    EXPECT_LT(at[t].y(), 5212);
  }
}

TEST(TileSnap, InsideTheToleranceSnapsAndAtItDoesNot) {
  const QPointF origin(1587, 1227);
  const double side = 1000;
  struct Case { int w; QPointF offset; int cell; };
  const Case cases[] = {
      {3, {179.9, -179.9}, 0},
      {3, {180, 0}, -1},
      {3, {0, -180}, -1},
      {3, {-180, 10}, -1},
      {3, {1000 + 100, 2000 - 100}, 7},     // column 1, row 2
      {3, {2000 + 179, 1000 + 179}, 5},
      {2, {239, 239}, 0},
      {2, {240, 0}, -1},
      {4, {3000 + 119, 3000}, 15},
      {4, {3000 + 120, 3000}, -1},
      {4, {500, 500}, -1},
  };
  for (const Case &c : cases) {
    TileGame game;
    game.GridSize = int16_t(c.w);
    EXPECT_EQ(game.SnapCell(origin + c.offset, origin, side), c.cell)
        << c.w << " at " << c.offset.x() << "," << c.offset.y();
  }
  TileGame game;
  for (int w : {2, 3, 4}) {
    game.GridSize = int16_t(w);
    EXPECT_EQ(game.SnapTolerance(), 360 - 60 * w);
  }
}

TEST(TileVerdict, JudgesOnlyAFullGridAndAcceptsEveryAgreeingArrangement) {
  TileGame game;
  game.GridSize = 3;
  edu::Random random = FixedRandom(0x2468);
  game.Deal(random);
  EXPECT_EQ(game.CheckSolved(), Verdict::None);

  // All but the last in place: no verdict yet; the last tile in its cell solves it.
  game.PlaceAllButLast();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(game.TileCell[t], t);
  EXPECT_EQ(game.TileCell[8], -1);
  EXPECT_EQ(game.CheckSolved(), Verdict::None);
  game.Place(8, 8);
  EXPECT_EQ(game.CheckSolved(), Verdict::Right);

  // Two tiles in one cell, another cell empty.
  game.Place(8, 7);
  EXPECT_EQ(game.CheckSolved(), Verdict::Wrong);
  // Taken out again: no verdict.
  game.Take(8);
  EXPECT_EQ(game.CheckSolved(), Verdict::None);

  // Tiles exchanged: right only when their edges still agree.
  TileGame same;
  same.GridSize = 2;
  for (int t = 0; t < 4; ++t) same.Tiles[t] = Tile{1, 2, 2, 1};
  same.Tiles[3] = Tile{1, 2, 3, 0};   // its right and bottom edges are outer edges
  const int cells[] = {3, 1, 2, 0};
  for (int t = 0; t < 4; ++t) same.Place(t, cells[t]);
  EXPECT_EQ(same.CheckSolved(), Verdict::Wrong);   // tile 3 at the top left: right 3 against left 2
  const int agreeing[] = {1, 0, 2, 3};
  for (int t = 0; t < 4; ++t) same.Place(t, agreeing[t]);
  EXPECT_EQ(same.CheckSolved(), Verdict::Right);

  // A wrong seam in a column.
  same.Tiles[0].bottom = 0;
  for (int t = 0; t < 4; ++t) same.Place(t, t);
  EXPECT_EQ(same.CheckSolved(), Verdict::Wrong);
}

} // namespace
} // namespace jigsaw
