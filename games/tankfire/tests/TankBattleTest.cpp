#include "games/tankfire/rules/TankBattle.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <vector>

using namespace tankfire;

namespace {

bool Playing(const TankBattle &b) { return b.screen() == Screen::Play && !b.keysLocked(); }

// Runs the battle's timers on virtual time as the window's GameTimers do: a timer switched on
// counts a full period, a new interval while on starts it anew, the earliest due timer ticks.
class Driver {
public:
  struct Entry { int64_t ms; Timer timer; int step; Outcome outcome; };

  explicit Driver(TankBattle &b) : b_(b) { random_.setState(0x2468AC); }

  // Runs until `until` holds after a tick or nothing is due or `limitMs` has passed.
  void run(const std::function<bool()> &until, int64_t limitMs = 600000) {
    sync();
    const int64_t end = now_ + limitMs;
    while (!until()) {
      Timer next{};
      int64_t at = INT64_MAX;
      for (int i = 0; i < TimerCount; ++i)
        if (due_[size_t(i)] >= 0 && due_[size_t(i)] < at) at = due_[size_t(i)], next = Timer(i);
      if (at == INT64_MAX || at > end) return;
      now_ = at;
      due_[size_t(next)] = now_ + b_.interval(next);
      const Tick t = b_.tick(next);
      log.push_back({now_, next, t.step, t.outcome});
      ticks.push_back(t);
      if (t.outcome == Outcome::RoundStart) {
        if (question) b_.startRound(*question); else b_.startRound(random_);
        if (onRound) onRound();
      }
      if (t.outcome == Outcome::GameOver) ++gameOvers;
      if (t.outcome == Outcome::Victory) ++victories;
      sync();
      if (after) after(t);
      sync();
    }
  }
  void runFor(int64_t ms) { const int64_t end = now_ + ms; run([&] { return now_ >= end; }, ms); }
  void sync() {
    for (int i = 0; i < TimerCount; ++i) {
      const Timer t = Timer(i);
      const bool on = b_.timerOn(t);
      if (!on) due_[size_t(i)] = -1;
      else if (due_[size_t(i)] < 0 || interval_[size_t(i)] != b_.interval(t))
        due_[size_t(i)] = now_ + b_.interval(t);
      interval_[size_t(i)] = b_.interval(t);
    }
  }
  Outcome key(int code) { const Outcome o = b_.key(code); sync(); return o; }
  void startGame(int level) { b_.gameStart(level); b_.rulesShown(); sync(); }
  // A new game at level whose rounds all deal q, run on to its first round in play.
  void playRound(int level, const Question &q) {
    question = q;
    startGame(level);
    run([&] { return Playing(b_); });
  }
  // Moves to the lane and fires.
  void shootAt(int lane) {
    while (b_.myLane() != lane) key(40);
    key(32);
  }
  int64_t now() const { return now_; }
  std::vector<Entry> log;
  std::vector<Tick> ticks;
  std::function<void()> onRound;
  std::function<void(const Tick &)> after;
  std::optional<Question> question;
  int gameOvers = 0, victories = 0;

private:
  TankBattle &b_;
  edu::Random random_;
  int64_t now_ = 0;
  std::array<int64_t, TimerCount> due_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<int, TimerCount> interval_{};
};

Question Fixed(int chief, int chief2 = -1) {
  Question q;
  q.tankNo = {1, 2, 3, 4, 5, 6};
  q.chiefLane = chief;
  q.chiefLane2 = chief2;
  q.orderText = QStringLiteral("order");
  return q;
}

// The sequence of (timer, step) of the log from index `from` for the timers given.
std::vector<std::pair<Timer, int>> Steps(const Driver &d, size_t from, std::initializer_list<Timer> of) {
  std::vector<std::pair<Timer, int>> r;
  for (size_t i = from; i < d.log.size(); ++i)
    for (Timer t : of)
      if (d.log[i].timer == t) r.push_back({t, d.log[i].step});
  return r;
}

} // namespace

TEST(TankRounds, BeginnerRoundStepByStep) {
  TankBattle b;
  Driver d(b);
  d.question = Fixed(1);
  d.startGame(0);
  EXPECT_TRUE(b.keysLocked());
  d.run([&] { return Playing(b); });
  EXPECT_EQ(d.now(), 500);   // the first round starts after NextPass's period
  EXPECT_EQ(b.roundNo(), 1);
  EXPECT_EQ(b.myLane(), 3);
  // The column: 3 px a tick every 100 ms, the track frame alternating.
  d.runFor(1000);
  std::vector<int> xs, frames;
  for (const auto &t : d.ticks)
    if (t.timer == Timer::Run) xs.push_back(t.columnX), frames.push_back(t.trackFrame);
  ASSERT_EQ(xs.size(), 10u);
  for (size_t i = 0; i < xs.size(); ++i) {
    EXPECT_EQ(xs[i], int(3 * i));
    EXPECT_EQ(frames[i], i % 2 == 0 ? 0 : 1);
  }
  EXPECT_EQ(b.tankX(), 30);
  // Up twice from lane 3 to lane 1, then fire.
  d.key(38);
  d.key(38);
  EXPECT_EQ(b.myLane(), 1);
  const size_t from = d.log.size();
  const int64_t fired = d.now();
  d.key(32);
  EXPECT_FALSE(b.timerOn(Timer::Run));
  d.run([&] { return b.timerOn(Timer::NextPass); });
  EXPECT_EQ(b.tankX(), 30);   // the column stands still from the shot on
  const auto steps = Steps(d, from, {Timer::Shout, Timer::Win, Timer::Sound, Timer::Run});
  const std::vector<std::pair<Timer, int>> expected = {
      {Timer::Shout, 0}, {Timer::Sound, -1}, {Timer::Shout, 1}, {Timer::Shout, 2},
      {Timer::Shout, 3}, {Timer::Shout, 4}, {Timer::Win, 0}, {Timer::Win, 1},
      {Timer::Sound, -1}, {Timer::Win, 2}, {Timer::Win, 3}, {Timer::Win, 4}, {Timer::Win, 5}};
  EXPECT_EQ(steps, expected);
  // Times: the shot every 110 ms, the win 100 ms after the hit, then every 300 ms.
  std::vector<int64_t> at;
  for (size_t i = from; i < d.log.size(); ++i)
    if (d.log[i].timer == Timer::Shout || d.log[i].timer == Timer::Win) at.push_back(d.log[i].ms - fired);
  EXPECT_EQ(at, (std::vector<int64_t>{110, 220, 330, 440, 550, 650, 950, 1250, 1550, 1850, 2150}));
  EXPECT_EQ(b.score(), 100);
  EXPECT_EQ(b.interval(Timer::Win), 100);
}

TEST(TankRounds, LanesWrapAndTheShotFollowsTheLaneHeldLast) {
  TankBattle b;
  Driver d(b);
  d.playRound(0, Fixed(5));
  struct Case { int key, lane; } moves[] = {{38, 2}, {38, 1}, {38, 0}, {38, 5}, {40, 0}, {40, 1}, {65, 1}};
  for (const auto &m : moves) {
    d.key(m.key);
    EXPECT_EQ(b.myLane(), m.lane) << m.key;
  }
  d.key(32);   // fired from lane 1, then moved to lane 5 before the fifth step
  d.run([&] { return b.step(Timer::Shout) == 2; });
  d.key(38);
  d.key(38);
  EXPECT_EQ(b.myLane(), 5);
  d.run([&] { return b.timerOn(Timer::Win) || b.timerOn(Timer::Fail); });
  EXPECT_TRUE(b.timerOn(Timer::Win));
  int last = -1;
  for (const auto &t : d.ticks)
    if (t.timer == Timer::Shout) last = t.lane;
  EXPECT_EQ(last, 5);
}

TEST(TankRounds, ColumnAtItsLineFiresAfterTenSeconds) {
  TankBattle b;
  Driver d(b);
  d.playRound(0, Fixed(0));
  const int64_t start = d.now();
  const size_t from = d.log.size();
  d.run([&] { return b.timerOn(Timer::Lost); });
  EXPECT_EQ(d.now() - start, 10000);
  EXPECT_EQ(b.tankX(), 300);
  EXPECT_TRUE(b.keysLocked());
  d.run([&] { return b.timerOn(Timer::NextPass); });
  const auto lost = Steps(d, from, {Timer::Lost});
  ASSERT_EQ(lost.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lost[size_t(i)].second, i);
  EXPECT_EQ(b.livesLeft(), 2);
}

TEST(TankRounds, WholeGamesScoreByLevelAndDigits) {
  struct Case { int level, digits; int32_t perRound; } cases[] = {
      {0, 0, 100}, {1, 1, 130}, {2, 2, 160}};
  for (const auto &c : cases) {
    TankBattle b;
    b.setNumberDigits(c.digits);
    Driver d(b);
    d.onRound = [&] { d.shootAt(b.question().chiefLane); };
    // Advanced: once the first chief is down, the remaining one is shot.
    d.after = [&](const Tick &t) {
      if (t.timer == Timer::Run2 && b.chiefDown() && !b.timerOn(Timer::Shout) && !b.keysLocked())
        d.shootAt(b.question().chiefLane);
    };
    d.startGame(c.level);
    d.run([&] { return d.victories > 0; });
    EXPECT_EQ(d.victories, 1) << c.level;
    EXPECT_EQ(b.roundNo(), 20) << c.level;
    EXPECT_EQ(b.livesLeft(), 3) << c.level;
    EXPECT_EQ(b.score(), 20 * c.perRound) << c.level;
    EXPECT_EQ(b.screen(), Screen::Victory);
    EXPECT_FALSE(b.gameRunning());
    EXPECT_TRUE(b.keysLocked());
    d.runFor(5000);
    EXPECT_EQ(b.roundNo(), 20);   // no round follows victory
  }
}

TEST(TankRounds, VictoryAfterTwoLostLivesAndTwentyWinsWithReserveIcons) {
  TankBattle b;
  Driver d(b);
  std::vector<std::array<bool, 3>> icons;
  d.onRound = [&] {
    icons.push_back({b.reserveShown(0), b.reserveShown(1), b.reserveShown(2)});
    const int chief = b.question().chiefLane;
    d.shootAt(b.roundNo() <= 2 ? (chief + 1) % 6 : chief);
  };
  d.startGame(0);
  EXPECT_TRUE(b.reserveShown(0) && b.reserveShown(1) && b.reserveShown(2));
  d.run([&] { return d.victories > 0; });
  EXPECT_EQ(b.roundNo(), 22);
  EXPECT_EQ(b.livesLeft(), 1);
  EXPECT_EQ(b.score(), 2000);
  ASSERT_EQ(icons.size(), 22u);
  EXPECT_EQ(icons[0], (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(icons[1], (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(icons[2], (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(icons[21], (std::array<bool, 3>{false, false, false}));
}

TEST(TankRounds, ThirdLostLifeEndsTheGameOnce) {
  TankBattle b;
  Driver d(b);
  d.question = Fixed(0);
  d.onRound = [&] { d.shootAt(2); };
  d.startGame(1);
  d.run([&] { return d.gameOvers > 0; });
  EXPECT_EQ(b.livesLeft(), 0);
  EXPECT_EQ(b.roundNo(), 3);
  EXPECT_EQ(b.screen(), Screen::GameOver);
  EXPECT_TRUE(b.timerOn(Timer::Refresh));
  EXPECT_FALSE(b.gameRunning());
  d.runFor(10000);
  EXPECT_EQ(d.gameOvers, 1);
  EXPECT_EQ(b.roundNo(), 3);
  for (int i = 0; i < TimerCount; ++i) EXPECT_FALSE(b.timerOn(Timer(i))) << i;
}

TEST(TankRounds, KeysDoNothingWhileLocked) {
  TankBattle b;
  Driver d(b);
  d.question = Fixed(0);
  EXPECT_EQ(d.key(32), Outcome::None);   // the title screen
  EXPECT_FALSE(b.timerOn(Timer::Shout));
  d.startGame(0);
  EXPECT_EQ(d.key(32), Outcome::None);   // the rules screen, before the first round
  EXPECT_EQ(d.key(40), Outcome::None);
  EXPECT_EQ(b.myLane(), 3);
  d.onRound = [&] { d.shootAt(1); };
  d.run([&] { return d.gameOvers > 0; });
  EXPECT_EQ(d.key(32), Outcome::None);   // after game over
  EXPECT_FALSE(b.timerOn(Timer::Shout));
}

TEST(TankRounds, LevelButtonDuringPlayRecordsTheScore) {
  TankBattle b;
  Driver d(b);
  d.question = Fixed(0);
  d.onRound = [&] { if (b.roundNo() <= 2) d.shootAt(0); };
  EXPECT_EQ(b.gameStart(0), std::nullopt);   // nothing under way
  b.rulesShown();
  d.run([&] { return b.roundNo() == 3 && Playing(b); });
  EXPECT_EQ(b.score(), 200);
  EXPECT_EQ(b.gameStart(2), std::optional<int32_t>(200));
  EXPECT_EQ(b.score(), 0);
  EXPECT_EQ(b.livesLeft(), 3);
  EXPECT_EQ(b.roundNo(), 0);
  EXPECT_EQ(b.level(), 2);
  EXPECT_EQ(b.gameStart(1), std::nullopt);   // the new game had not begun a round yet
}

TEST(TankRounds, AdvancedFirstChiefSlowsTheColumnAndItsLaneEmpties) {
  TankBattle b;
  Driver d(b);
  d.playRound(2, Fixed(1, 4));
  d.runFor(1000);
  d.shootAt(4);   // the second chief first: its lane becomes the exploding one
  d.run([&] { return b.timerOn(Timer::Run2); });
  EXPECT_EQ(b.question().chiefLane2, 4);
  EXPECT_EQ(b.question().chiefLane, 1);
  EXPECT_EQ(b.blastX(), 30);
  const size_t from = d.ticks.size();
  const int64_t hit = d.now();
  d.run([&] { return b.chiefDown(); });
  std::vector<int> blasts, xs;
  std::vector<int64_t> at;
  for (size_t i = from; i < d.ticks.size(); ++i)
    if (d.ticks[i].timer == Timer::Run2) {
      blasts.push_back(d.ticks[i].blastStep);
      xs.push_back(d.ticks[i].columnX);
      at.push_back(d.log[i].ms - hit);
      EXPECT_EQ(d.ticks[i].blastLane, 4);
    }
  EXPECT_EQ(blasts, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(xs, (std::vector<int>{30, 33, 36, 39, 42}));
  EXPECT_EQ(at, (std::vector<int64_t>{250, 500, 750, 1000, 1250}));
  // A shell into the empty lane meets nothing; the round goes on.
  d.shootAt(4);
  d.run([&] { return !b.timerOn(Timer::Shout); });
  EXPECT_FALSE(b.roundEnding());
  EXPECT_TRUE(b.timerOn(Timer::Run2));
  EXPECT_FALSE(b.keysLocked());
  // A shot into a lane without a chief still costs a life, and stops the slowed column.
  d.shootAt(2);
  d.run([&] { return b.timerOn(Timer::Fail); });
  EXPECT_FALSE(b.timerOn(Timer::Run2));
  const int x = b.tankX();
  d.run([&] { return b.timerOn(Timer::NextPass); });
  EXPECT_EQ(b.tankX(), x);
  EXPECT_EQ(b.livesLeft(), 2);
  d.run([&] { return Playing(b); });
  EXPECT_FALSE(b.timerOn(Timer::Run2));
  EXPECT_TRUE(b.timerOn(Timer::Run));
}

TEST(TankRounds, AdvancedSecondChiefWinsAndTheLineBesideTheEmptyLane) {
  {
    TankBattle b;
    Driver d(b);
    d.playRound(2, Fixed(0, 2));
    d.shootAt(0);
    d.run([&] { return b.chiefDown(); });
    d.shootAt(2);
    d.run([&] { return b.timerOn(Timer::NextPass); });
    EXPECT_EQ(b.score(), 120);
    EXPECT_EQ(b.livesLeft(), 3);
  }
  struct Case { int stand; Timer fire; } cases[] = {{5, Timer::Lost2}, {3, Timer::Lost}};
  for (const auto &c : cases) {
    TankBattle b;
    Driver d(b);
    d.playRound(2, Fixed(0, 5));
    d.shootAt(5);
    d.run([&] { return b.chiefDown(); });
    while (b.myLane() != c.stand) d.key(40);
    d.run([&] { return b.timerOn(Timer::Lost) || b.timerOn(Timer::Lost2); });
    EXPECT_TRUE(b.timerOn(c.fire)) << c.stand;
    EXPECT_FALSE(b.timerOn(Timer::Run2));
    EXPECT_EQ(b.tankX(), 300);
    d.run([&] { return b.timerOn(Timer::NextPass); });
    EXPECT_EQ(b.livesLeft(), 2);
  }
}

TEST(TankRounds, ARoundEndsOnce) {
  // The slowed column reaches its line while a shot flies (the space stops only the first
  // advance): the line's fire ends the round, the shot stops unjudged, one life is lost.
  {
    TankBattle b;
    Driver d(b);
    d.playRound(2, Fixed(0, 5));
    d.shootAt(5);
    d.run([&] { return b.chiefDown(); });
    d.run([&] { return b.tankX() == 297; });
    d.key(38);   // to lane 4, no chief: a shot in flight as the column reaches its line
    d.key(32);
    d.run([&] { return b.timerOn(Timer::Lost); });
    EXPECT_FALSE(b.timerOn(Timer::Shout));
    EXPECT_EQ(b.step(Timer::Shout), 0);
    EXPECT_TRUE(b.keysLocked());
    d.run([&] { return b.timerOn(Timer::NextPass); });
    EXPECT_FALSE(b.timerOn(Timer::Fail));
    EXPECT_EQ(b.livesLeft(), 2);
  }
  // A space pressed after the hit, before the win's first tick, does nothing.
  {
    TankBattle b;
    Driver d(b);
    d.playRound(0, Fixed(3));
    d.key(32);
    d.run([&] { return b.timerOn(Timer::Win); });
    EXPECT_EQ(b.step(Timer::Win), 0);
    EXPECT_EQ(d.key(32), Outcome::None);
    EXPECT_FALSE(b.timerOn(Timer::Shout));
    d.run([&] { return b.timerOn(Timer::NextPass); });
    EXPECT_EQ(b.score(), 100);
  }
  // The last life lost: no round follows, even when the next round's timer were asked for.
  {
    TankBattle b;
    Driver d(b);
    d.question = Fixed(3);
    d.onRound = [&] { d.shootAt(0); };
    d.startGame(0);
    d.run([&] { return d.gameOvers > 0; });
    b.rulesShown();
    d.runFor(2000);
    EXPECT_EQ(b.roundNo(), 3);
    EXPECT_FALSE(b.gameRunning());
  }
}

TEST(TankRounds, NewGameStopsTheShotAndStartsAnimationsAfresh) {
  TankBattle b;
  Driver d(b);
  d.playRound(0, Fixed(3));
  d.key(32);
  d.run([&] { return b.step(Timer::Shout) == 3; });
  b.gameStart(1);
  d.sync();
  for (int i = 0; i < TimerCount; ++i) EXPECT_FALSE(b.timerOn(Timer(i))) << i;
  EXPECT_EQ(b.step(Timer::Shout), 0);
  EXPECT_TRUE(b.keysLocked());
  EXPECT_EQ(d.key(32), Outcome::None);   // a space queued on the rules screen
  b.rulesShown();
  d.run([&] { return Playing(b); });
  EXPECT_EQ(b.livesLeft(), 3);
  EXPECT_FALSE(b.timerOn(Timer::Shout));
  // A win cut short: its step and interval start again in the next game.
  d.key(32);
  d.run([&] { return b.step(Timer::Win) == 2; });
  EXPECT_EQ(b.interval(Timer::Win), 300);
  b.gameStart(0);
  EXPECT_EQ(b.step(Timer::Win), 0);
  EXPECT_EQ(b.interval(Timer::Win), 100);
  // Unload stops everything the same way.
  b.rulesShown();
  d.sync();
  d.run([&] { return Playing(b); });
  d.key(32);
  d.run([&] { return b.step(Timer::Shout) == 2; });
  EXPECT_EQ(b.unload(), std::optional<int32_t>(0));
  for (int i = 0; i < TimerCount; ++i) EXPECT_FALSE(b.timerOn(Timer(i))) << i;
  EXPECT_EQ(b.step(Timer::Shout), 0);
  EXPECT_TRUE(b.keysLocked());
}
