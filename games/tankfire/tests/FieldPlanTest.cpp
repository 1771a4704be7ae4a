/*
 * Pins the drawing steps of the tank field without opening a window. Some tests call FieldPlan
 * directly and compare rectangles, points, frames and texts. The others let Player drive a real
 * TankBattle on virtual time, pass each tick to FieldPlan::ForTick and keep the tick beside its
 * steps, so that a test can pick out one timer's drawing. A test clears the collected drawing just
 * before the part it judges, then runs until NextPass comes on, which marks the round as finished.
 */
#include "games/tankfire/rules/FieldPlan.h"
#include <gtest/gtest.h>

using namespace tankfire;
using Kind = DrawStep::Kind;

namespace {

// Keeps the order of the steps, so in a column's drawing entry i of the result can be read as lane
// i.
std::vector<DrawStep> Of(const std::vector<DrawStep> &v, Kind kind) {
  std::vector<DrawStep> r;
  for (const auto &d : v)
    if (d.kind == kind) r.push_back(d);
  return r;
}

// A chief2 of -1 deals a round with one chief. Fixed(1, 0) gives the first chief number 2 and the
// second number 7, which keeps the lower number on chiefLane.
Question Fixed(int chief, int chief2 = -1) {
  Question q;
  q.tankNo = {7, 2, 3, 4, 5, 6};
  q.chiefLane = chief;
  q.chiefLane2 = chief2;
  return q;
}

// Runs the battle's due timers in order of their periods until `until` holds, collecting
// each tick's drawing.
struct Player {
  TankBattle b;
  std::array<int64_t, TimerCount> due{};
  int64_t now = 0;
  std::vector<std::pair<Tick, std::vector<DrawStep>>> drawn;
  Question q;
  // Must follow anything that may switch a timer. A due time of -1 marks a timer as off; one found
  // on while marked so gets a full interval from now, and one already running keeps its due time.
  void sync() {
    for (int i = 0; i < TimerCount; ++i) {
      if (!b.timerOn(Timer(i))) due[size_t(i)] = -1;
      else if (due[size_t(i)] < 0) due[size_t(i)] = now + b.interval(Timer(i));
    }
  }
  template <class F> void run(F until) {
    sync();
    while (!until()) {
      int next = -1;
      // The strict comparison lets the timer that comes first in the enum win when two are due at
      // the same moment.
      for (int i = 0; i < TimerCount; ++i)
        if (due[size_t(i)] >= 0 && (next < 0 || due[size_t(i)] < due[size_t(next)])) next = i;
      if (next < 0) return;
      now = due[size_t(next)];
      const int before = b.interval(Timer(next));
      const Tick t = b.tick(Timer(next));
      // ForTick sees the battle as it stands after the tick, but before a new round is dealt
      // below. What the tick itself drew has to come from t.
      drawn.push_back({t, FieldPlan::ForTick(t, b)});
      if (t.outcome == Outcome::RoundStart) b.startRound(q);
      // The interval is read after the tick because Win changes from 100 to 300 ms on the way. If
      // the tick switched its timer off, sync() replaces this due time with -1.
      due[size_t(next)] = now + b.interval(Timer(next));
      (void)before;
      sync();
    }
  }
};

} // namespace

// A lane's sprite top is 83 * lane + 9, so lane 5 gives 424. The gap runs from the column's right
// edge, x + 64, to the player's strip at 456: 392 wide for x 0 and 92 for x 300.
TEST(TankField, LanesStripsAndPlaces) {
  EXPECT_EQ(FieldPlan::LaneHeight, 83);
  EXPECT_EQ(FieldPlan::LaneInset, 9);
  const int tops[] = {9, 92, 175, 258, 341, 424};
  for (int lane = 0; lane < 6; ++lane) EXPECT_EQ(FieldPlan::SpriteTop(lane), tops[lane]);
  EXPECT_EQ(FieldPlan::GapStrip(0, 2), QRect(64, 166, 392, 83));
  EXPECT_EQ(FieldPlan::GapStrip(300, 0).width(), 92);
  EXPECT_EQ(FieldPlan::ShellLine(1), 83 + 33);
  const auto tank = FieldPlan::MyTank(4);
  ASSERT_EQ(tank.size(), 3u);
  EXPECT_EQ(tank[0], DrawStep::Of(Kind::Restore, QRect(456, 0, 64, 500)));
  EXPECT_EQ(tank[1].at, QPoint(456, 341));
  EXPECT_EQ(tank[2].kind, Kind::Show);
  EXPECT_EQ(tank[2].rect, FieldPlan::PlayerStrip());
  // The band of a shell from the lane above, and from below in the top lane.
  EXPECT_EQ(FieldPlan::NeighbourBand(300, 3), QRect(364, 166, 92, 41));
  EXPECT_EQ(FieldPlan::NeighbourBand(300, 0), QRect(364, 0, 92, 41));
}

TEST(TankField, ColumnNumbersAndTheExplodingChief) {
  const std::array<int16_t, 6> numbers{7, 12, 3, 4, 5, 6};
  const auto plain = FieldPlan::Column(30, 1, numbers);
  EXPECT_EQ(plain.front(), DrawStep::Of(Kind::Restore, FieldPlan::Whole()));
  EXPECT_EQ(plain.back(), DrawStep::Of(Kind::Show, FieldPlan::EnemyPart()));
  const auto tanks = Of(plain, Kind::Draw);
  ASSERT_EQ(tanks.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tanks[size_t(i)].at, QPoint(30, FieldPlan::SpriteTop(i)));
    EXPECT_EQ(tanks[size_t(i)].frame, 1);
  }
  const auto texts = Of(plain, Kind::Number);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[1].text, QStringLiteral(" 12"));   // a leading blank before a positive number
  EXPECT_EQ(texts[1].at, QPoint(36, 92 + 25));
  // The struck chief's lane: the explosion where it was struck, then nothing.
  const auto blast = Of(FieldPlan::Column(60, 0, numbers, 2, 3, 24), Kind::Draw);
  ASSERT_EQ(blast.size(), 6u);
  EXPECT_EQ(blast[2].sprite, Sprite::EnemyBlast);
  // Explosion steps count from 1 and frames from 0, so step 3 shows frame 2.
  EXPECT_EQ(blast[2].frame, 2);
  EXPECT_EQ(blast[2].at, QPoint(24, 175));
  // Step 0 means the explosion is over: the lane loses its tank and its number, leaving five of
  // each.
  EXPECT_EQ(Of(FieldPlan::Column(60, 0, numbers, 2, 0, 24), Kind::Draw).size(), 5u);
  EXPECT_EQ(Of(FieldPlan::Column(60, 0, numbers, 2, 0, 24), Kind::Number).size(), 5u);
  // The winning explosion leaves the destroyed chief's lane empty.
  EXPECT_EQ(Of(FieldPlan::Win(90, 4, 2), Kind::Draw).size(), 5u);
  EXPECT_EQ(Of(FieldPlan::Win(90, 4, -1), Kind::Draw).size(), 6u);
}

TEST(TankField, ShotAndReturnFireFrames) {
  Player p;
  p.q = Fixed(0);
  p.b.gameStart(0);
  p.b.rulesShown();
  // Stops before the column's first advance, and the shot then halts it, so the gap below is
  // computed for x 0.
  p.run([&] { return p.b.screen() == Screen::Play; });
  p.b.key(40);   // lane 4, no chief: return fire
  p.b.key(32);
  p.drawn.clear();
  p.run([&] { return p.b.timerOn(Timer::NextPass); });
  const QRect gap = FieldPlan::GapStrip(0, 4);   // the column never moved: x 64, 392 wide
  const int ys = FieldPlan::ShellLine(4);
  std::vector<int> shell;
  std::vector<std::tuple<int, Sprite, int, bool>> fail;
  // failBlasts is also the frame expected next, so the player's explosion must show frames 0 to 4
  // in order without a repeat.
  int failBlasts = 0, erased = 0;
  for (const auto &[t, steps] : p.drawn) {
    for (const auto &d : steps) {
      if (t.timer == Timer::Shout && d.kind == Kind::Draw) {
        shell.push_back(d.at.x());
        EXPECT_EQ(d.at.y(), ys);
        EXPECT_FALSE(d.mirrored);
      }
      if (t.timer == Timer::Fail && d.kind == Kind::Draw) {
        if (d.sprite == Sprite::MyBlast) {
          EXPECT_EQ(d.frame, failBlasts++);
          EXPECT_EQ(d.at, QPoint(456, FieldPlan::SpriteTop(4)));
        } else {
          fail.push_back({t.step, d.sprite, d.at.x(), d.mirrored});
        }
      }
      if (t.timer == Timer::Fail && d.kind == Kind::ShowPicture) {
        EXPECT_EQ(d.rect, gap);
        EXPECT_EQ(t.step, 4);
        ++erased;
      }
    }
  }
  // 0.8, 0.6, 0.45, 0.3, 0.15 of the gap from its left.
  EXPECT_EQ(shell, (std::vector<int>{64 + 314, 64 + 235, 64 + 176, 64 + 118, 64 + 59}));
  // The flash stays at the muzzle, 0.15 of the gap, while the mirrored shell flies right through
  // 0.35, 0.6 and 0.8 of it (137, 235 and 314 of 392). Steps 1 and 2 draw both, flash first, and
  // the comparison covers that order too.
  const std::vector<std::tuple<int, Sprite, int, bool>> expected = {
      {0, Sprite::SmallFlash, 64 + 59, false}, {1, Sprite::LargeFlash, 64 + 59, false},
      {1, Sprite::Shell, 64 + 137, true},      {2, Sprite::SmallFlash, 64 + 59, false},
      {2, Sprite::Shell, 64 + 235, true},      {3, Sprite::Shell, 64 + 314, true}};
  EXPECT_EQ(fail, expected);
  EXPECT_EQ(failBlasts, 5);
  EXPECT_EQ(erased, 1);
  EXPECT_EQ(gap.width(), 392);
}

// The player shoots the chief in lane 0 and stays there. The column then has no tank facing the
// player when it reaches its line, so the battle must choose Lost2 and not Lost.
TEST(TankField, FireFromBesideTheEmptyLane) {
  Player p;
  p.q = Fixed(1, 0);
  p.b.gameStart(2);
  p.b.rulesShown();
  p.run([&] { return p.b.screen() == Screen::Play; });
  p.b.key(38);
  p.b.key(38);
  p.b.key(38);   // lane 0: the first chief
  p.b.key(32);
  p.run([&] { return p.b.chiefDown(); });
  p.drawn.clear();
  p.run([&] { return p.b.timerOn(Timer::NextPass); });
  const QRect band = FieldPlan::NeighbourBand(300, 0);
  std::vector<QPoint> shells;
  int lost2 = 0;
  for (const auto &[t, steps] : p.drawn) {
    EXPECT_NE(t.timer, Timer::Lost);
    if (t.timer != Timer::Lost2) continue;
    ++lost2;
    for (const auto &d : steps)
      if (d.kind == Kind::Draw && d.sprite == Sprite::Shell) shells.push_back(d.at);
  }
  // Seven ticks, of which two draw a shell. With the band at x 364, the shell appears at (392, 12)
  // and then (428, 29).
  EXPECT_EQ(lost2, 7);
  EXPECT_EQ(shells, (std::vector<QPoint>{{band.left() + 28, 12}, {band.left() + 64, 29}}));
}
