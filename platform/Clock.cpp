#include "platform/Clock.h"
#include <QThread>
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

void WaitTicks(int n) {
  const Clock &clock = ProgramClock();
  for (int i = 0; i < n; ++i) {
    const float start = clock.Timer();
    // A tick is at most 1/64 s; give up after a second so a clock that stands still
    // (a fake clock without a step) cannot hang the program.
    QDeadlineTimer guard(1000);
    while (clock.Timer() == start) {
      if (guard.hasExpired()) return;
      QThread::yieldCurrentThread();
    }
  }
}

} // namespace edu
