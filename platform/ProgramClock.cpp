// The clock itself needs no screen (the rules take it as an argument); the tick wait, which
// draws pending paints first, is in Clock.cpp.
#include "platform/Clock.h"
#include <QTime>
#include <atomic>

namespace edu {

// 18.2 ticks a second is 91 ticks in five seconds: whole numbers keep every boundary exact.
int64_t Clock::TickAt(int64_t us) { return us * 91 / 5000000; }
int64_t Clock::TickStartUs(int64_t tick) { return (tick * 5000000 + 90) / 91; }
float Clock::TickValue(int64_t tick) { return float(double(tick) / TicksPerSecond); }

float Clock::Timer() const {
  const int64_t ms = QTime::currentTime().msecsSinceStartOfDay();
  return TickValue(TickAt(ms * 1000));
}

QDateTime Clock::Now() const { return QDateTime::currentDateTime(); }

float FakeClock::Timer() const {
  const float t = t_;
  t_ += step_;
  return t;
}

namespace {
const Clock &SystemClock() {
  static const Clock c;
  return c;
}
std::atomic<const Clock *> g_clock{nullptr};
} // namespace

const Clock &ProgramClock() {
  const Clock *c = g_clock.load();
  return c ? *c : SystemClock();
}

void SetProgramClock(const Clock *clock) { g_clock.store(clock); }

} // namespace edu
