/*
 * Gives each call its own GameTimer, which stays in the list, stopped, after it has fired.
 */
#include "platform/testing/TimedCalls.h"
#include "platform/GameTimer.h"

namespace edu::test {

TimedCalls::TimedCalls() = default;
TimedCalls::~TimedCalls() = default;

void TimedCalls::At(int ms, std::function<void()> f) {
  auto timer = std::make_unique<GameTimer>(ms, true, nullptr);
  GameTimer *t = timer.get();
  QObject::connect(t, &GameTimer::Timer, t, [t, f = std::move(f)] {
    // Stopped before f runs, so virtual time spent inside f cannot fire it again.
    t->setEnabled(false);
    f();
  });
  timers_.push_back(std::move(timer));
}

void TimedCalls::clear() { timers_.clear(); }

} // namespace edu::test
