#include "platform/Random.h"
#include "platform/Clock.h"
#include <cstring>

namespace edu {

namespace {
constexpr uint32_t StartState = 0x50000;  // 327680
constexpr uint32_t Multiplier = 1140671485u;
constexpr uint32_t Increment = 12820163u;
} // namespace

Random::Random() : state_(StartState) {}

float Random::next() {
  state_ = (state_ * Multiplier + Increment) & 0xFFFFFF;
  return float(state_) / float(1 << 24);
}

void Random::seed(float value) {
  // The old Randomize: the upper half of the number's double form, folded to 16 bits,
  // replaces the middle bits of the state.
  const double d = value;
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  const uint32_t hi = uint32_t(bits >> 32);
  const uint32_t folded = ((hi & 0xFFFF) ^ (hi >> 16)) & 0xFFFF;
  state_ = ((state_ & 0xFF0000FF) | (folded << 8)) & 0xFFFFFF;
}

void Random::seedFromClock(const Clock &clock) { seed(clock.Timer()); }

Random &ProgramRandom() {
  static Random r;
  return r;
}

} // namespace edu
