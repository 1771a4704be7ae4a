// The clock itself needs no screen (the rules take it as an argument); the tick wait, which
// draws pending paints first, is in Clock.cpp.
#include "platform/Clock.h"
#include <QTime>
#include <atomic>
#include <cmath>

namespace edu {

float Clock::Timer() const {
  const int ms = QTime::currentTime().msecsSinceStartOfDay();
  const int ticks = int(std::floor(ms * 64.0 / 1000.0));
  return float(ticks) * Resolution;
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
