// The shooting game's rules with a fixed generator: columns, the ship's wrapping moves, the
// laser and its judgement, waves, arrivals, energy and the one end of a game.
#include "games/skyfire/rules/SkyGame.h"
#include "games/skyfire/rules/WordList.h"
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace skyfire;

namespace {

WordList List(const QStringList &items) {
  std::vector<QString> lines = {QStringLiteral("t 測試")};
  for (const QString &s : items) lines.push_back(s);
  lines.push_back(QString());
  WordList w;
  EXPECT_TRUE(w.LoadLines(lines)) << w.Error().toStdString();
  return w;
}

const QStringList kPoem = {QStringLiteral("兩個黃鸝鳴翠柳"), QStringLiteral("一行白鷺上青天")};

// Fires from the column of plane i until the shot is judged.
SkyGame::Hit ShootPlane(SkyGame &g, int i) {
  while (g.shipCol() != i) g.moveRight();
  EXPECT_TRUE(g.fire());
  for (int t = 0; t < 1000; ++t) {
    const SkyGame::Hit h = g.shotTick();
    if (h != SkyGame::Hit::None) return h;
  }
  ADD_FAILURE() << "the shot never hit";
  return SkyGame::Hit::None;
}

// The plane carrying the next character to shoot (its first, when several do).
int NextPlane(const SkyGame &g) {
  for (int i = 0; i < g.planeCount(); ++i)
    if (g.planeShown(i) && g.planeChar(i) == g.targetChars()[g.nextChar() - 1]) return i;
  return -1;
}

struct Started {
  WordList list;
  edu::Random rnd;
  SkyGame game;
  Started(int level, const QStringList &items = kPoem, uint32_t state = 12345) : list(List(items)) {
    rnd.setState(state);
    game.start(level);
    EXPECT_TRUE(game.newWave(list, rnd, 7));
  }
};

} // namespace

TEST(SkyGameRules, ColumnsAndTheMiddleStart) {
  struct Case {
    int level, planes, middle;
  };
  for (const Case c : {Case{0, 5, 2}, Case{1, 7, 3}, Case{2, 9, 4}}) {
    Started s(c.level);
    const SkyGame &g = s.game;
    EXPECT_EQ(g.planeCount(), c.planes);
    EXPECT_EQ(g.shipCol(), c.middle);
    const double gap = (SkyGame::AreaWidth - c.planes * SkyGame::PlaneWidth) / (c.planes + 1);
    for (int i = 0; i < c.planes; ++i) {
      EXPECT_DOUBLE_EQ(g.planeLeft(i), gap + (gap + SkyGame::PlaneWidth) * i);
      EXPECT_TRUE(g.planeShown(i));
    }
    // Even columns: the last plane ends a gap before the right edge.
    EXPECT_NEAR(g.planeLeft(c.planes - 1) + SkyGame::PlaneWidth + gap, SkyGame::AreaWidth, 1e-9);
    // The ship stands centred under its column.
    EXPECT_NEAR(g.shipLeft() + SkyGame::ShipWidth / 2, g.planeLeft(c.middle) + SkyGame::PlaneWidth / 2, 1e-9);
    EXPECT_EQ(g.targetChars(), g.questionText().right(c.planes));
    EXPECT_EQ(g.uncovered(), g.questionText().size() - c.planes);
    // Plane 0 never carries the first character; the planes carry every place once.
    EXPECT_NE(g.planePlace(0), 1);
    std::vector<int> places;
    for (int i = 0; i < c.planes; ++i) places.push_back(g.planePlace(i));
    std::sort(places.begin(), places.end());
    for (int i = 0; i < c.planes; ++i) EXPECT_EQ(places[size_t(i)], i + 1);
  }
}

TEST(SkyGameRules, ShipWrapsAtTheEdges) {
  Started s(0);
  SkyGame &g = s.game;
  const int path[] = {3, 4, 0, 1};
  for (int col : path) {
    g.moveRight();
    EXPECT_EQ(g.shipCol(), col);
  }
  for (int col : {0, 4, 3}) {
    g.moveLeft();
    EXPECT_EQ(g.shipCol(), col);
  }
}

TEST(SkyGameRules, RightHitsUncoverThePhraseAndStartTheNextWave) {
  Started s(2);
  SkyGame &g = s.game;
  for (int k = 1; k <= 9; ++k) {
    const int plane = NextPlane(g);
    ASSERT_GE(plane, 0);
    const SkyGame::Hit h = ShootPlane(g, plane);
    EXPECT_EQ(h, k < 9 ? SkyGame::Hit::Right : SkyGame::Hit::WaveDone);
    EXPECT_EQ(g.score(), 20 * k);
    EXPECT_FALSE(g.planeShown(plane));
    EXPECT_EQ(g.uncovered(), 14 - 9 + k);
    EXPECT_FALSE(g.shotFlying());
  }
  EXPECT_EQ(g.energy(), 5);
  ASSERT_TRUE(g.newWave(s.list, s.rnd, 7));
  EXPECT_EQ(g.waveCount(), 2);
  EXPECT_EQ(g.nextChar(), 1);
  EXPECT_EQ(g.score(), 180);
}

TEST(SkyGameRules, WrongHitCostsEnergyAndHoldsTheWaveUntilItsMessage) {
  Started s(0);
  SkyGame &g = s.game;
  // A plane whose character is not the next one (and a shot plane's column judged by its own
  // character too).
  int wrong = -1;
  for (int i = 0; i < g.planeCount() && wrong < 0; ++i)
    if (g.planeChar(i) != g.targetChars()[0]) wrong = i;
  ASSERT_EQ(ShootPlane(g, wrong), SkyGame::Hit::Wrong);
  EXPECT_EQ(g.energy(), 4);
  EXPECT_EQ(g.score(), 0);
  EXPECT_TRUE(g.planeShown(wrong));
  // While its message is up, nothing moves, fires or arrives.
  const double top = g.planeTop(0);
  EXPECT_EQ(g.planeTick(), SkyGame::Step::None);
  EXPECT_FALSE(g.fire());
  EXPECT_DOUBLE_EQ(g.planeTop(0), top);
  EXPECT_TRUE(g.afterWrongHit());
  EXPECT_FALSE(g.afterWrongHit());   // judged once
  EXPECT_TRUE(g.newWave(s.list, s.rnd, 7));
  EXPECT_EQ(g.waveCount(), 2);
}

TEST(SkyGameRules, ArrivalAfterNinetyStepsAndTheGameEndsOnce) {
  Started s(1);
  SkyGame &g = s.game;
  for (int wave = 1; wave <= 5; ++wave) {
    int steps = 0;
    SkyGame::Step st;
    while ((st = g.planeTick()) == SkyGame::Step::Moved) ++steps;
    ASSERT_EQ(st, SkyGame::Step::Arrived);
    EXPECT_EQ(steps + 1, 90);
    EXPECT_EQ(g.energy(), 5 - wave);
    if (g.energy() > 0) {
      ASSERT_TRUE(g.newWave(s.list, s.rnd, 5));
    }
  }
  g.fire();   // a shot in flight at the end stops with the game
  EXPECT_TRUE(g.endGame());
  EXPECT_FALSE(g.endGame());
  EXPECT_FALSE(g.shotFlying());
  EXPECT_EQ(g.shotTick(), SkyGame::Hit::None);
  EXPECT_EQ(g.planeTick(), SkyGame::Step::None);
  EXPECT_FALSE(g.afterWrongHit());
  // A new game starts with the full energy.
  g.start(0);
  EXPECT_EQ(g.energy(), 5);
  EXPECT_EQ(g.score(), 0);
}

TEST(SkyGameRules, LastEnergyLostByAWrongHitEndsTheGameOnce) {
  Started s(0);
  SkyGame &g = s.game;
  for (int wave = 1; wave <= 5; ++wave) {
    int wrong = 0;
    while (g.planeChar(wrong) == g.targetChars()[0]) ++wrong;
    ASSERT_EQ(ShootPlane(g, wrong), SkyGame::Hit::Wrong);
    if (wave < 5) {
      ASSERT_TRUE(g.afterWrongHit());
      ASSERT_TRUE(g.newWave(s.list, s.rnd, 6));
    }
  }
  EXPECT_EQ(g.energy(), 0);
  EXPECT_FALSE(g.afterWrongHit());
  EXPECT_TRUE(g.endGame());
  EXPECT_FALSE(g.endGame());
}

TEST(SkyGameRules, ARepeatedHiddenCharacterIsTakenFromEitherPlane) {
  // The hidden five: 紅紅的蘋果 ... 紅 twice; the first 紅 may be shot from either plane.
  for (int pick = 0; pick < 2; ++pick) {
    Started s(0, {QStringLiteral("我愛吃"), QStringLiteral("紅紅的蘋果")});
    SkyGame &g = s.game;
    std::vector<int> reds;
    for (int i = 0; i < 5; ++i)
      if (g.planeChar(i) == QChar(u'紅')) reds.push_back(i);
    ASSERT_EQ(reds.size(), 2u);
    EXPECT_EQ(ShootPlane(g, reds[size_t(pick)]), SkyGame::Hit::Right);
    EXPECT_EQ(ShootPlane(g, reds[size_t(1 - pick)]), SkyGame::Hit::Right);
    EXPECT_EQ(g.score(), 40);
  }
}

TEST(SkyGameRules, ShotStepAndPhrasesTooShort) {
  Started s(0);
  SkyGame &g = s.game;
  for (int i = 0; i < 10; ++i) g.planeTick();
  ASSERT_TRUE(g.fire());
  EXPECT_DOUBLE_EQ(g.shotStep(), std::round((SkyGame::ShotTop - (30 + 600)) / 7.0));
  EXPECT_DOUBLE_EQ(g.columnMiddle(g.shotCol()), g.shipLeft() + SkyGame::ShipWidth / 2);

  // The advanced level passes over a pair shorter than nine characters; with none long
  // enough the wave cannot start and the game ends.
  WordList mixed = List({QStringLiteral("小狗"), QStringLiteral("叫"), QStringLiteral("床前明月光"), QStringLiteral("疑是地上霜")});
  edu::Random rnd;
  for (uint32_t state : {1u, 99u, 4711u}) {
    rnd.setState(state);
    g.start(2);
    ASSERT_TRUE(g.newWave(mixed, rnd, 7));
    EXPECT_EQ(g.questionText(), QStringLiteral("床前明月光疑是地上霜"));
  }
  WordList shortOnly = List({QStringLiteral("小狗"), QStringLiteral("叫")});
  g.start(0);
  EXPECT_FALSE(g.newWave(shortOnly, rnd, 7));
  EXPECT_TRUE(g.endGame());
}

TEST(SkyGameRules, APhraseTooLongForItsLineIsPassedOver) {
  // Fifteen 20.4-point characters fill the line; a pair of sixteen would run off it.
  ASSERT_EQ(SkyGame::PhraseLineChars, 15);
  const QString seven = QStringLiteral("床前明月光疑是"), eight = QStringLiteral("床前明月光疑是地");
  const QString nine = QStringLiteral("床前明月光疑是地上"), other8 = QStringLiteral("舉頭望明月低頭思");
  ASSERT_EQ(seven.size(), 7);
  ASSERT_EQ(eight.size(), 8);
  ASSERT_EQ(nine.size(), 9);
  ASSERT_EQ(other8.size(), 8);
  // Only the middle pair fits its line.
  WordList mixed = List({eight, other8, kPoem[0], kPoem[1], nine, other8});
  edu::Random rnd;
  SkyGame g;
  for (uint32_t state = 1; state <= 60; ++state) {
    rnd.setState(state);
    g.start(0);
    ASSERT_TRUE(g.newWave(mixed, rnd, 7));
    EXPECT_EQ(g.questionText(), kPoem.join(QString())) << state;
  }
  // Fifteen characters are asked.
  WordList full = List({seven, other8});
  g.start(2);
  ASSERT_TRUE(g.newWave(full, rnd, 7));
  EXPECT_EQ(g.questionText(), seven + other8);
  // A list of phrases too long only gives no wave.
  WordList longOnly = List({eight, other8});
  g.start(0);
  EXPECT_FALSE(g.newWave(longOnly, rnd, 7));
}

TEST(SkyGameRules, TheScoreGrowsPastSixteenBits) {
  Started s(2);
  SkyGame &g = s.game;
  for (int hits = 1; hits <= 1700; ++hits) {
    const SkyGame::Hit h = ShootPlane(g, NextPlane(g));
    ASSERT_NE(h, SkyGame::Hit::Wrong);
    if (h == SkyGame::Hit::WaveDone) {
      ASSERT_TRUE(g.newWave(s.list, s.rnd, 7));
    }
  }
  EXPECT_EQ(g.score(), 1700 * 20);
  EXPECT_GT(g.score(), 32767);
}
