#pragma once
// The clock: seconds since midnight as a single-precision real that changes at a fixed
// resolution (1/64 s), and the date and time parts used for file and section names.
#include <QDateTime>

namespace edu {

class Clock {
public:
  virtual ~Clock() = default;
  virtual float Timer() const;          // seconds since midnight, in steps of 1/64 s
  virtual QDateTime Now() const;        // local date and time
  static constexpr float Resolution = 1.0f / 64.0f;
};

// A clock that a test sets by hand; each Timer() call may advance it by a step.
class FakeClock : public Clock {
public:
  float Timer() const override;
  QDateTime Now() const override { return now_; }
  void setTimer(float t) { t_ = t; }
  void setAutoStep(float step) { step_ = step; }  // added after every Timer() call
  void setNow(const QDateTime &n) { now_ = n; }

private:
  mutable float t_ = 0;
  float step_ = 0;
  QDateTime now_ = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
};

// The program's clock (the system clock unless a test replaced it).
const Clock &ProgramClock();
void SetProgramClock(const Clock *clock);   // nullptr restores the system clock

// Busy-waits n ticks of the program clock: n times, loops until Timer() changes. No event is
// handled meanwhile, but what the windows were asked to repaint is drawn first (FlushPaints),
// so a change made just before the pause shows during it. n of 0 or less returns at once.
// Under a TestClock the pause takes no real time (see TestClock.h).
void WaitTicks(int n);

// Draws at once every pending repaint of the program's windows, and nothing else: no input,
// timer or other event is handled. Called before every pause that blocks the program (the tick
// wait, a sound effect that plays to its end), so what was drawn before it is seen during it.
void FlushPaints();

} // namespace edu
