/*
 * Keeps virtual time as microseconds since a start moment and installs itself as the program
 * clock, telling the game timers at each change. Clocks nest: each one puts back its predecessor,
 * so they must be destroyed in reverse order.
 */
#include "platform/TestClock.h"
#include "platform/GameTimer.h"

namespace edu {

namespace {
TestClock *g_active = nullptr;
} // namespace

TestClock::TestClock(const QDateTime &start) : start_(start), previous_(g_active), previousClock_(&ProgramClock()) {
  g_active = this;
  SetProgramClock(this);
  GameTimer::clockChanged();
}

TestClock::~TestClock() {
  g_active = previous_;
  SetProgramClock(previousClock_);
  GameTimer::clockChanged();
}

TestClock *TestClock::active() {
  return g_active && &ProgramClock() == g_active ? g_active : nullptr;
}

QDateTime TestClock::Now() const { return start_.addMSecs(nowUs_ / 1000); }

float TestClock::Timer() const {
  const int64_t us = int64_t(start_.time().msecsSinceStartOfDay()) * 1000 + nowUs_;
  const int64_t day = int64_t(86400) * 1000 * 1000;
  return TickValue(TickAt(us % day));
}

void TestClock::waitTicks(int n) {
  if (n <= 0) return;
  if (onWaitTicks) onWaitTicks(n);
  // The real wait notes the clock's value and waits for n changes of it.
  const int64_t startUs = int64_t(start_.time().msecsSinceStartOfDay()) * 1000;
  // Counted from the start day's midnight without wrapping, so a wait may run past midnight; begun
  // in mid-tick, it lasts less than n full ticks.
  const int64_t tick = TickAt(startUs + nowUs_);
  nowUs_ = TickStartUs(tick + n) - startUs;
}

} // namespace edu
