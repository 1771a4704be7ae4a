// The memory pairs' rules and the celebration's motion, on fixed random generators.
#include "games/pairs/rules/Celebration.h"
#include "games/pairs/rules/PairsGame.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

using pairs::Celebration;
using pairs::PairsGame;
using Click = PairsGame::Click;
using Verdict = PairsGame::Verdict;

namespace {

// Values by card: card 2k holds k + 1 and card 2k + 1 holds -(k + 1).
std::array<int16_t, pairs::CardCount> Paired() {
  std::array<int16_t, pairs::CardCount> v{};
  for (int k = 0; k < pairs::PairCount; ++k) {
    v[size_t(2 * k)] = int16_t(k + 1);
    v[size_t(2 * k + 1)] = int16_t(-(k + 1));
  }
  return v;
}

PairsGame Playing() {
  PairsGame g;
  EXPECT_TRUE(g.beginDeal(0, Paired()));
  g.endDeal();
  return g;
}

// Picks two cards and judges the pick at once.
Verdict PickBoth(PairsGame &g, int a, int b) {
  EXPECT_EQ(g.click(a), Click::First);
  EXPECT_EQ(g.click(b), Click::Second);
  return g.judge(g.pending());
}

} // namespace

TEST(PairsDeal, FacesShowLongerAtLowerLevels) {
  EXPECT_EQ(PairsGame::FaceTimeMs(0), 4000);
  EXPECT_EQ(PairsGame::FaceTimeMs(1), 3000);
  EXPECT_EQ(PairsGame::FaceTimeMs(2), 2000);
}

TEST(PairsDeal, EveryValueOnceAndCardZeroNeverOne) {
  std::array<int16_t, pairs::CardCount> order{};
  for (int i = 0; i < pairs::CardCount; ++i) order[size_t(i)] = int16_t(i);
  const auto mapped = PairsGame::ValuesFromOrder(order);
  EXPECT_EQ(mapped[0], 1);
  EXPECT_EQ(mapped[11], 12);
  EXPECT_EQ(mapped[12], -12);
  EXPECT_EQ(mapped[23], -1);

  std::set<int> firstValues;
  for (uint32_t state = 0; state < 3000; ++state) {
    edu::Random r;
    r.setState(state * 5591);
    PairsGame g;
    ASSERT_TRUE(g.beginDeal(1, r));
    std::multiset<int> values(g.values().begin(), g.values().end());
    for (int v = 1; v <= 12; ++v) {
      ASSERT_EQ(values.count(v), 1u) << v;
      ASSERT_EQ(values.count(-v), 1u) << -v;
    }
    ASSERT_NE(g.value(0), 1);
    firstValues.insert(g.value(0));
  }
  EXPECT_EQ(firstValues.size(), 23u);   // every other value does come first
}

TEST(PairsDeal, TheBoardIsLockedUntilTheFacesHaveShown) {
  PairsGame g;
  EXPECT_TRUE(g.locked());
  EXPECT_EQ(g.click(3), Click::Ignored);   // nothing before a deal
  ASSERT_TRUE(g.beginDeal(2, Paired()));
  EXPECT_TRUE(g.dealing());
  EXPECT_EQ(g.click(3), Click::Ignored);
  // A level button while the faces show changes only the level of the next deal.
  EXPECT_FALSE(g.beginDeal(0, Paired()));
  EXPECT_EQ(g.level(), 0);
  EXPECT_EQ(g.deal(), 1);
  g.endDeal();
  EXPECT_FALSE(g.locked());
  EXPECT_TRUE(g.awaitFirst());
  EXPECT_EQ(g.pairsFound(), 0);
}

TEST(PairsPick, FirstSecondAndTheSameCardAgain) {
  PairsGame g = Playing();
  EXPECT_EQ(g.click(-1), Click::Ignored);
  EXPECT_EQ(g.click(24), Click::Ignored);
  EXPECT_EQ(g.click(4), Click::First);
  EXPECT_EQ(g.firstCard(), 4);
  EXPECT_EQ(g.click(4), Click::Ignored);   // the pick waits for another card
  EXPECT_FALSE(g.awaitFirst());
  EXPECT_EQ(g.click(7), Click::Second);
  EXPECT_EQ(g.pending().first, 4);
  EXPECT_EQ(g.pending().second, 7);
}

TEST(PairsPick, CardsWhoseValuesSumToZeroArePairs) {
  struct Case { int16_t a, b; Verdict verdict; } cases[] = {
      {5, -5, Verdict::Remove}, {-5, 5, Verdict::Remove}, {5, 6, Verdict::TurnBack},
      {5, -6, Verdict::TurnBack}, {12, -12, Verdict::Remove}};
  for (const Case &c : cases) {
    auto values = Paired();
    std::swap(values[0], *std::find(values.begin(), values.end(), c.a));
    std::swap(values[1], *std::find(values.begin(), values.end(), c.b));
    PairsGame g;
    g.beginDeal(0, values);
    g.endDeal();
    EXPECT_EQ(PickBoth(g, 0, 1), c.verdict) << c.a << " " << c.b;
    EXPECT_TRUE(g.awaitFirst());
    EXPECT_EQ(g.pairsFound(), c.verdict == Verdict::Remove ? 1 : 0);
    EXPECT_EQ(g.removed(0), c.verdict == Verdict::Remove);
  }
}

TEST(PairsPick, TheTwelfthPairWinsAndLocksTheBoard) {
  PairsGame g = Playing();
  for (int k = 0; k < 11; ++k) ASSERT_EQ(PickBoth(g, 2 * k + 1, 2 * k), Verdict::Remove) << k;
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(PickBoth(g, 22, 23), Verdict::Won);
  EXPECT_EQ(g.pairsFound(), 12);
  EXPECT_TRUE(g.locked());
  EXPECT_EQ(g.click(0), Click::Ignored);
}

TEST(PairsPick, PicksMadeDuringAPauseAreJudgedOnTheBoardAfterIt) {
  // A second click on the second card in its pause: the pick is judged twice, and counts once.
  PairsGame g = Playing();
  ASSERT_EQ(g.click(0), Click::First);
  ASSERT_EQ(g.click(1), Click::Second);
  const auto outer = g.pending();
  ASSERT_EQ(g.click(1), Click::Second);
  EXPECT_EQ(g.judge(g.pending()), Verdict::Remove);
  EXPECT_EQ(g.judge(outer), Verdict::Remove);
  EXPECT_EQ(g.pairsFound(), 1);

  // Eleven more pairs, each clicked twice, end the game at the true twelfth pair only.
  for (int k = 1; k < 12; ++k) {
    ASSERT_EQ(g.click(2 * k), Click::First);
    ASSERT_EQ(g.click(2 * k + 1), Click::Second);
    const auto first = g.pending();
    ASSERT_EQ(g.click(2 * k + 1), Click::Second);
    const Verdict inner = g.judge(g.pending());
    EXPECT_EQ(inner, k == 11 ? Verdict::Won : Verdict::Remove) << k;
    EXPECT_EQ(g.judge(first), Verdict::Remove) << k;
  }
  EXPECT_EQ(g.pairsFound(), 12);

  // Another card clicked in the pause is judged against the same first card; each pick
  // removes or turns back its own cards.
  PairsGame h = Playing();
  ASSERT_EQ(h.click(0), Click::First);
  ASSERT_EQ(h.click(2), Click::Second);
  const auto wrong = h.pending();
  ASSERT_EQ(h.click(1), Click::Second);
  EXPECT_EQ(h.judge(h.pending()), Verdict::Remove);
  EXPECT_EQ(h.judge(wrong), Verdict::TurnBack);
  EXPECT_EQ(h.pairsFound(), 1);
  EXPECT_FALSE(h.removed(2));

  // A level button in the pause: the old pick is not judged against the new deal.
  PairsGame n = Playing();
  ASSERT_EQ(n.click(0), Click::First);
  ASSERT_EQ(n.click(1), Click::Second);
  const auto old = n.pending();
  ASSERT_TRUE(n.beginDeal(1, Paired()));
  EXPECT_EQ(n.judge(old), Verdict::None);   // the new deal is still showing its faces
  n.endDeal();
  EXPECT_EQ(n.judge(old), Verdict::None);
  EXPECT_EQ(n.pairsFound(), 0);
  EXPECT_FALSE(n.removed(0));
}

TEST(PairsPick, APairPickedAgainAfterTheBoardCameBackDoesNotCount) {
  PairsGame g = Playing();
  ASSERT_EQ(PickBoth(g, 0, 1), Verdict::Remove);
  // The hidden celebration showed every card again: the removed pair can be picked, and goes.
  EXPECT_EQ(PickBoth(g, 1, 0), Verdict::Remove);
  EXPECT_EQ(PickBoth(g, 0, 2), Verdict::TurnBack);
  EXPECT_EQ(g.pairsFound(), 1);
}

namespace {

pairs::CelebrationField Field() {
  // A window 7200 twips high with the bar panel's left edge at 10200 and the title's bottom at
  // 1104.
  return pairs::FieldOf(7200, 7200, 10200, 1104);
}

Celebration Started(edu::Random &r, const edu::Clock &clock) {
  Celebration c;
  c.setField(Field());
  c.start();
  EXPECT_EQ(c.tick(r, clock), Celebration::Tick::Scatter);
  return c;
}

} // namespace

TEST(PairsCelebration, OneScatterNinetyNineFallsAndTheEnd) {
  edu::Random r;
  edu::FakeClock clock;
  Celebration c;
  c.setField(Field());
  EXPECT_FALSE(c.running());
  c.start();
  std::vector<Celebration::Tick> ticks;
  while (c.running()) ticks.push_back(c.tick(r, clock));
  ASSERT_EQ(ticks.size(), 101u);
  EXPECT_EQ(ticks.front(), Celebration::Tick::Scatter);
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), Celebration::Tick::Fall), 99);
  EXPECT_EQ(ticks.back(), Celebration::Tick::End);
  EXPECT_EQ(Celebration::TickMs, 80);

  // Started again while it runs, it goes back to the scatter; stopped, it ends where it is.
  c.start();
  c.tick(r, clock);
  c.tick(r, clock);
  c.start();
  EXPECT_EQ(c.tick(r, clock), Celebration::Tick::Scatter);
  c.stop();
  EXPECT_FALSE(c.running());
  EXPECT_EQ(c.step(), Celebration::EndStep);
}

TEST(PairsCelebration, ScatterPlacesAndTheFallShowsThePlaceOfTheTickBefore) {
  const auto f = Field();
  // A shape 660 wide at 9432 ends 108 twips short of the panel.
  EXPECT_EQ(f.maxX, 9432);
  EXPECT_EQ(f.maxY, 5088);
  for (float t : {0.0f, 3600.5f, 43210.25f}) {
    edu::Random r;
    edu::FakeClock clock;
    clock.setTimer(t);
    Celebration c = Started(r, clock);
    std::array<Celebration::Point, pairs::ShapeCount> before{};
    for (int i = 0; i < pairs::ShapeCount; ++i) {
      before[size_t(i)] = c.next(i);
      EXPECT_GE(c.next(i).x, 1);
      EXPECT_LE(c.next(i).x, f.maxX);
      EXPECT_GE(c.next(i).y, 1);
      EXPECT_LE(c.next(i).y, f.maxY);
    }
    // The scatter is drawn after seeding from the clock: another clock, another scatter.
    edu::Random other;
    edu::FakeClock later;
    later.setTimer(t + 1.0f);
    Celebration again = Started(other, later);
    int same = 0;
    for (int i = 0; i < pairs::ShapeCount; ++i) same += again.next(i).x == before[size_t(i)].x;
    EXPECT_LT(same, pairs::ShapeCount);

    const int32_t drift = c.drift();
    ASSERT_EQ(c.tick(r, clock), Celebration::Tick::Fall);
    for (int i = 0; i < pairs::ShapeCount; ++i) {
      EXPECT_EQ(c.shown(i).x, before[size_t(i)].x);
      EXPECT_EQ(c.shown(i).y, before[size_t(i)].y);
      const int32_t fell = c.next(i).y - before[size_t(i)].y;
      EXPECT_GE(fell, 1);
      EXPECT_LE(fell, 100);
      const int32_t x = before[size_t(i)].x + drift;
      if (x >= pairs::ShapeMargin && x <= f.maxX) {
        EXPECT_EQ(c.next(i).x, x);
      }
    }
    EXPECT_GE(c.drift(), -100);
    EXPECT_LE(c.drift(), 100);
  }
}

TEST(PairsCelebration, ShapesWrapAtTheSidesAndStartAgainBelowTheTitle) {
  edu::Random r;
  edu::FakeClock clock;
  const auto f = Field();
  struct Case { int32_t x, y, drift; int32_t wantX; bool restarts; } cases[] = {
      {150, 2000, -60, f.maxX, false},           // left of 108: back at the right
      {f.maxX - 10, 2000, 40, 108, false},       // past the right: back at 108
      {108, 2000, 0, 108, false},                // on the edges it stays
      {f.maxX, 2000, 0, f.maxX, false},
      {3000, f.outerHeight - 5, 0, -1, true},    // below the bottom: again below the title
  };
  for (const Case &k : cases) {
    Celebration c = Started(r, clock);
    c.setNext(0, {k.x, k.y});
    c.setDrift(k.drift);
    ASSERT_EQ(c.tick(r, clock), Celebration::Tick::Fall);
    if (!k.restarts) {
      EXPECT_EQ(c.next(0).x, k.wantX) << k.x << " " << k.drift;
      continue;
    }
    // Falling 1..100 twips from 5 above the bottom: below it unless the draw was under 6.
    if (c.next(0).y == f.restartY) {
      EXPECT_GE(c.next(0).x, 1);
      EXPECT_LE(c.next(0).x, 9432);   // left of the panel, as the scatter
    } else {
      EXPECT_LE(c.next(0).y, f.outerHeight);
    }
  }

  // Over many ticks every shape that leaves the bottom comes back just below the title.
  Celebration c = Started(r, clock);
  int restarts = 0;
  for (int t = 0; t < 99; ++t) {
    std::array<int32_t, pairs::ShapeCount> ys{};
    for (int i = 0; i < pairs::ShapeCount; ++i) ys[size_t(i)] = c.next(i).y;
    c.tick(r, clock);
    for (int i = 0; i < pairs::ShapeCount; ++i) {
      if (c.next(i).y < ys[size_t(i)]) {
        ++restarts;
        EXPECT_EQ(c.next(i).y, f.restartY);
      }
    }
  }
  EXPECT_GT(restarts, 0);
}

TEST(PairsCelebration, WideWindowsKeepTheirPlaces) {
  // 3840 pixels of 15 twips: far beyond a 16-bit twip count.
  const auto f = pairs::FieldOf(32400, 32400, 55000, 1104);
  EXPECT_EQ(f.maxX, 54232);
  EXPECT_EQ(f.maxY, 30288);
  edu::Random r;
  edu::FakeClock clock;
  Celebration c;
  c.setField(f);
  c.start();
  c.tick(r, clock);
  c.setNext(0, {54000, 30000});
  c.setDrift(100);
  c.tick(r, clock);
  EXPECT_EQ(c.shown(0).x, 54000);
  EXPECT_EQ(c.next(0).x, 54100);
  EXPECT_GT(c.next(0).y, 30000);
  int32_t widest = 0;
  for (int t = 0; t < 98; ++t) {
    c.tick(r, clock);
    for (int i = 0; i < pairs::ShapeCount; ++i) widest = std::max(widest, c.next(i).x);
  }
  EXPECT_GT(widest, 32767);
}
