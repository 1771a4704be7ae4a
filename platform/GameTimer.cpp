#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace edu {

namespace {
// Every game timer of the program, oldest first: a test clock runs those due at the same
// moment in this order, and moves them all when it comes and goes.
std::vector<GameTimer *> &AllTimers() {
  static std::vector<GameTimer *> timers;
  return timers;
}
} // namespace

GameTimer::GameTimer(QObject *parent) : GameTimer(0, true, parent) {}

GameTimer::GameTimer(int intervalMs, bool enabled, QObject *parent)
    : QObject(parent), interval_(std::max(0, intervalMs)), enabled_(enabled) {
  real_.setTimerType(Qt::PreciseTimer);
  connect(&real_, &QTimer::timeout, this, &GameTimer::Timer);
  AllTimers().push_back(this);
  apply();
}

GameTimer::~GameTimer() {
  auto &all = AllTimers();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void GameTimer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  apply();
}

void GameTimer::setInterval(int ms) {
  interval_ = std::max(0, ms);
  apply();
}

void GameTimer::apply() {
  real_.stop();
  onTestClock_ = false;
  if (!ticking()) return;
  if (TestClock *test = TestClock::active()) {
    onTestClock_ = true;
    dueUs_ = test->elapsedUs() + int64_t(interval_) * 1000;
  } else {
    real_.start(interval_);
  }
}

void GameTimer::fire() {
  // The next period counts from this tick, so a handler may change or stop it.
  if (TestClock *test = TestClock::active()) dueUs_ = test->elapsedUs() + int64_t(interval_) * 1000;
  emit Timer();
}

// ---- The test clock's timer queue.

bool TestClock::runNextTimer(int64_t limitUs) {
  const int64_t target = nowUs_ + std::max<int64_t>(0, limitUs);
  GameTimer *next = nullptr;
  for (GameTimer *t : AllTimers())
    if (t->onTestClock_ && t->ticking() && (!next || t->dueUs_ < next->dueUs_)) next = t;
  if (!next || next->dueUs_ > target) {
    nowUs_ = target;
    return false;
  }
  nowUs_ = std::max(nowUs_, next->dueUs_);
  next->fire();   // may delete the timer: nothing of it is used after this
  handlePostedEvents();
  return true;
}

void TestClock::advance(int ms) {
  const int64_t target = nowUs_ + int64_t(std::max(0, ms)) * 1000;
  while (runNextTimer(target - nowUs_)) {
  }
  nowUs_ = std::max(nowUs_, target);
  handlePostedEvents();
}

bool TestClock::advanceUntil(const std::function<bool()> &done, int limitMs) {
  const int64_t target = nowUs_ + int64_t(std::max(0, limitMs)) * 1000;
  handlePostedEvents();
  while (!done()) {
    if (!runNextTimer(target - nowUs_)) return done();
  }
  return true;
}

void TestClock::handlePostedEvents() { QCoreApplication::processEvents(); }

void GameTimer::clockChanged() {
  for (GameTimer *t : AllTimers()) t->apply();
}

// ---- Waiting while events run.

namespace {

// Virtual time a wait may take under a test clock before it is given up as one that can never
// end (no timer left that could end it).
constexpr int64_t TestWaitLimitUs = int64_t(3600) * 1000 * 1000;

// Handles the events pending now, in a loop of our own that ends as soon as they are handled;
// false when the program has been told to end, which ends the loop before that (or does not
// let it start).
bool HandlePending() {
  QEventLoop loop;
  bool handled = false;
  QTimer::singleShot(0, &loop, [&] {
    handled = true;
    loop.quit();
  });
  loop.exec();
  return handled;
}

} // namespace

bool RunEventsUntil(const std::function<bool()> &done, QWidget *window) {
  if (done()) return true;
  const QPointer<QWidget> guard(window);
  const bool watch = window && window->isVisible();
  auto gone = [&] { return watch && (!guard || !guard->isVisible()); };

  if (TestClock *test = TestClock::active()) {
    const int64_t limit = test->elapsedUs() + TestWaitLimitUs;
    for (;;) {
      const bool running = HandlePending();
      if (done()) return true;
      if (!running) return false;
      if (gone()) return false;
      if (!test->runNextTimer(limit - test->elapsedUs())) {
        qWarning("RunEventsUntil: no timer left that could end the wait");
        return done();
      }
      if (done()) return true;
      if (gone()) return false;
    }
  }

  // An event loop of our own: it ends when the program is told to end (every loop is), and
  // the condition is looked at whenever the events at hand have been handled.
  QEventLoop loop;
  bool result = false, ended = false;
  auto check = [&] {
    if (ended) return;
    if (done()) result = ended = true;
    else if (gone()) ended = true;
    if (ended) loop.quit();
  };
  QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
  QMetaObject::Connection c1, c2;
  if (dispatcher) {
    c1 = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, check);
    c2 = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, check);
  }
  QTimer::singleShot(0, &loop, check);
  loop.exec();
  QObject::disconnect(c1);
  QObject::disconnect(c2);
  if (!ended) return false;   // the program is ending
  return result;
}

bool DoEvents(QWidget *window) {
  const QPointer<QWidget> guard(window);
  const bool watch = window && window->isVisible();
  if (!HandlePending()) return false;
  return !(watch && (!guard || !guard->isVisible()));
}

bool Delay(int ms, QWidget *window) {
  if (ms <= 0) return DoEvents(window);
  bool over = false;
  GameTimer timer(ms, true, nullptr);
  QObject::connect(&timer, &GameTimer::Timer, &timer, [&] {
    over = true;
    timer.setEnabled(false);
  });
  return RunEventsUntil([&] { return over; }, window);
}

} // namespace edu
