#pragma once
// Calls a test makes at a moment of virtual time (TestClock.h), as a player acts in the middle
// of a pause: each runs once, from a game timer of its own that belongs to no window, so it
// runs inside a Delay of the code under test that is under way then (and, like the game's
// timers, stands still behind a modal window that came up after it was set).
//
//   edu::test::TimedCalls later;
//   later.At(200, [&] { Click(card); });   // 200 ms of virtual time from now
//   clock.advance(1000);
#include <functional>
#include <memory>
#include <vector>

namespace edu {
class GameTimer;
}

namespace edu::test {

class TimedCalls {
public:
  TimedCalls();
  ~TimedCalls();
  TimedCalls(const TimedCalls &) = delete;
  TimedCalls &operator=(const TimedCalls &) = delete;

  // Runs f once, ms of virtual time from now.
  void At(int ms, std::function<void()> f);
  // Drops the calls not made yet.
  void clear();

private:
  std::vector<std::unique_ptr<GameTimer>> timers_;
};

} // namespace edu::test
