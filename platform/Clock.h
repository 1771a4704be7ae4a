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

// Busy-waits n ticks of the program clock: n times, loops until Timer() changes.
void WaitTicks(int n);

} // namespace edu
