#pragma once
// The clock: seconds since midnight as a single-precision real that changes at a fixed
// resolution, and the date and time parts used for file and section names. The clock ticks
// 18.2 times a second, as the PC's timer did: the games' pauses are counted in its ticks
// (36 ticks for about two seconds of a round's banner).
#include <QDateTime>
#include <cstdint>

namespace edu {

class Clock {
public:
  virtual ~Clock() = default;
  virtual float Timer() const;          // seconds since midnight, in steps of one tick
  virtual QDateTime Now() const;        // local date and time
  // Ticks a second, and their length. Tick k of the day begins at k / 18.2 s after midnight,
  // so a day of 86,400 s is 1,572,480 ticks.
  static constexpr double TicksPerSecond = 18.2;
  static constexpr float Resolution = float(1.0 / TicksPerSecond);
  // The tick of the day that holds the moment us microseconds after midnight, and the first
  // microsecond of tick k.
  static int64_t TickAt(int64_t us);
  static int64_t TickStartUs(int64_t tick);
  // The clock's value during tick k.
  static float TickValue(int64_t tick);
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
