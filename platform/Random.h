#pragma once
// The program's random generator: single-precision reals 0 <= r < 1 from the old runtime's
// 24-bit linear congruential sequence. A generator that is never seeded starts from the same
// state on every run, so its draws repeat from one run to the next.
#include <cstdint>

namespace edu {

class Clock;

class Random {
public:
  Random();
  float next();                 // the next draw r, 0 <= r < 1
  void seed(float value);       // the old Randomize with a number
  void seedFromClock(const Clock &clock);
  uint32_t state() const { return state_; }
  void setState(uint32_t s) { state_ = s & 0xFFFFFF; }

private:
  uint32_t state_;
};

// The program's one generator.
Random &ProgramRandom();

} // namespace edu
