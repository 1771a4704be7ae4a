#pragma once
// A clock for tests that runs the program on virtual time. While one exists it is the program
// clock, and everything that waits on time waits on it instead of on the wall clock: the game
// timers (GameTimer.h), the tick wait (WaitTicks), Delay and RunEventsUntil. Nothing then
// happens by itself: the test moves time on with advance(), and twenty seconds of a game pass
// in a few milliseconds.
//
//   edu::TestClock clock;              // installed for the scope of the test
//   window->GameStart(0);
//   clock.advance(3000);               // every timer due in these 3 s ticks, in time order
//
// Rules of virtual time, as on the old platform:
// - A timer ticks once for each period that passes while events run (advance, Delay,
//   RunEventsUntil); a handler may switch its timer off, change its interval or start others.
// - WaitTicks moves the time on by its ticks without handling any event; a timer that fell due
//   meanwhile ticks once, at the next advance, and then keeps its period from there.
// - Time stands still while a modal window's own event loop runs, unless the test advances it
//   from there (e.g. from the code that answers the dialog).
#include "platform/Clock.h"
#include <QDateTime>
#include <cstdint>
#include <functional>

namespace edu {

class TestClock : public Clock {
public:
  // Installs the clock (it replaces the program clock until it is destroyed) at the given date
  // and time; running game timers start their period afresh on it.
  explicit TestClock(const QDateTime &start = QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
  ~TestClock() override;
  TestClock(const TestClock &) = delete;
  TestClock &operator=(const TestClock &) = delete;

  float Timer() const override;           // seconds since midnight, in steps of one tick
  QDateTime Now() const override;
  // Virtual time since the clock was made, in milliseconds (whole) and microseconds.
  int64_t elapsedMs() const { return nowUs_ / 1000; }
  int64_t elapsedUs() const { return nowUs_; }

  // Runs the program for ms milliseconds of virtual time: each game timer ticks when its
  // period is due, in time order, and the events that a tick posts are handled after it.
  void advance(int ms);
  // Advances until done() is true, at most limitMs; true when done() became true.
  bool advanceUntil(const std::function<bool()> &done, int limitMs);
  // Moves on to the next tick of any game timer that falls due within limitUs microseconds and
  // runs it; false (time moved on by limitUs) when none does.
  bool runNextTimer(int64_t limitUs);

  // Called at every WaitTicks, after pending paints were drawn and before time moves on, with
  // the number of ticks: a test looks at the windows here as a player sees them in the pause.
  std::function<void(int ticks)> onWaitTicks;

  // The clock in use, or nullptr when the program runs on the wall clock.
  static TestClock *active();
  // The tick wait on virtual time (WaitTicks calls it): on to the start of the n-th next tick.
  void waitTicks(int n);

private:
  void handlePostedEvents();
  QDateTime start_;
  int64_t nowUs_ = 0;
  TestClock *previous_ = nullptr;
  const Clock *previousClock_ = nullptr;
};

} // namespace edu
