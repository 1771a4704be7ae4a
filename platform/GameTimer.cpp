#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include <QAbstractEventDispatcher>
#include <QApplication>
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

// ---- Modal windows: the game's timers stand still while one is up.

namespace {

// A modal window that is up, or a modal box shown without a window (box: its ModalPause).
struct ModalEntry {
  QPointer<QWidget> window;
  int box = 0;
};

std::vector<ModalEntry> &Modals() {
  static std::vector<ModalEntry> modals;
  return modals;
}

void PruneModals() {
  auto &m = Modals();
  m.erase(std::remove_if(m.begin(), m.end(), [](const ModalEntry &e) { return e.box == 0 && !e.window; }), m.end());
}

bool HasModal(const QWidget *w) {
  for (const ModalEntry &e : Modals())
    if (e.box == 0 && e.window == w) return true;
  return false;
}

void RemoveModal(const QObject *w) {
  auto &m = Modals();
  m.erase(std::remove_if(m.begin(), m.end(), [w](const ModalEntry &e) { return e.box == 0 && (!e.window || e.window == w); }),
          m.end());
}

} // namespace

// Sees every modal window of the program come and go.
class ModalWatch : public QObject {
public:
  using QObject::QObject;

  static void ensure() {
    static QPointer<QObject> watch;
    QCoreApplication *app = QCoreApplication::instance();
    if (watch || !app) return;
    watch = new ModalWatch(app);
    app->installEventFilter(watch);
    // Modal windows already up.
    if (qobject_cast<QApplication *>(app)) {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal() && w != QApplication::activeModalWidget()) add(w);
      if (QWidget *w = QApplication::activeModalWidget()) add(w);
    }
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType()) return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!w->isWindow()) return false;
    if (type == QEvent::Show && w->isModal() && !HasModal(w)) {
      add(w);
      GameTimer::modalChanged();
    } else if (type == QEvent::Hide && !event->spontaneous() && HasModal(w)) {
      // A window minimised by the window manager is still up; one hidden by the program is not.
      RemoveModal(w);
      GameTimer::modalChanged();
    }
    return false;
  }

private:
  static void add(QWidget *w) {
    if (HasModal(w)) return;
    Modals().push_back({w, 0});
    QObject::connect(w, &QObject::destroyed, [w] {
      // The window is half gone: the timers are looked at once it is.
      RemoveModal(w);
      if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { GameTimer::modalChanged(); }, Qt::QueuedConnection);
    });
  }
};

int ModalDepth() {
  PruneModals();
  return int(Modals().size());
}

ModalPause::ModalPause() {
  static int nextId = 0;
  id_ = ++nextId;
  Modals().push_back({nullptr, id_});
  GameTimer::modalChanged();
}

ModalPause::~ModalPause() {
  auto &m = Modals();
  m.erase(std::remove_if(m.begin(), m.end(), [this](const ModalEntry &e) { return e.box == id_; }), m.end());
  GameTimer::modalChanged();
}

bool GameTimer::shouldStandStill() const {
  PruneModals();
  const auto &m = Modals();
  if (m.empty()) return false;
  for (QObject *o = parent(); o; o = o->parent())
    if (o->isWidgetType()) return static_cast<QWidget *>(o)->window() != m.back().window;
  return int(m.size()) > madeUnderModals_;
}

void GameTimer::modalChanged() {
  const int depth = ModalDepth();
  for (GameTimer *t : AllTimers()) {
    t->madeUnderModals_ = std::min(t->madeUnderModals_, depth);
    t->setStill(t->shouldStandStill());
  }
}

void GameTimer::setStill(bool still) {
  if (still == still_) return;
  still_ = still;
  if (!ticking()) return;
  if (still) {
    // Keep what is left of the period.
    if (TestClock *test = onTestClock_ ? TestClock::active() : nullptr) {
      restUs_ = std::max<int64_t>(0, dueUs_ - test->elapsedUs());
    } else if (real_.isActive()) {
      restUs_ = int64_t(std::max(0, real_.remainingTime())) * 1000;
    }
    real_.stop();
    shortPeriod_ = false;
    return;
  }
  if (onTestClock_) {
    if (TestClock *test = TestClock::active()) dueUs_ = test->elapsedUs() + restUs_;
  } else {
    real_.start(int(restUs_ / 1000));
    shortPeriod_ = true;
  }
}

// ---- The timer.

GameTimer::GameTimer(QObject *parent) : GameTimer(0, true, parent) {}

GameTimer::GameTimer(int intervalMs, bool enabled, QObject *parent)
    : QObject(parent), interval_(std::max(0, intervalMs)), enabled_(enabled) {
  real_.setTimerType(Qt::PreciseTimer);
  connect(&real_, &QTimer::timeout, this, &GameTimer::realTick);
  AllTimers().push_back(this);
  ModalWatch::ensure();
  madeUnderModals_ = ModalDepth();
  still_ = shouldStandStill();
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
  shortPeriod_ = false;
  if (!ticking()) return;
  // A period started while the timer stands still begins when it goes on.
  restUs_ = int64_t(interval_) * 1000;
  if (TestClock *test = TestClock::active()) {
    onTestClock_ = true;
    dueUs_ = test->elapsedUs() + restUs_;
  } else if (!still_) {
    real_.start(interval_);
  }
}

void GameTimer::realTick() {
  if (shortPeriod_) {
    // The rest of a period that stood still is over: full periods again.
    shortPeriod_ = false;
    real_.start(interval_);
  }
  emit Timer();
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
    if (t->onTestClock_ && t->ticking() && !t->still_ && (!next || t->dueUs_ < next->dueUs_)) next = t;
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

// A window the caller works for: gone() once it has been closed or destroyed, when it was shown
// at the start (a window not shown then, or none, is never gone).
class WindowWatch {
public:
  explicit WindowWatch(QWidget *window) : window_(window), watched_(window && window->isVisible()) {}
  bool gone() const { return watched_ && (!window_ || !window_->isVisible()); }

private:
  QPointer<QWidget> window_;
  bool watched_;
};

} // namespace

bool RunEventsUntil(const std::function<bool()> &done, QWidget *window) {
  if (done()) return true;
  const WindowWatch watch(window);

  if (TestClock *test = TestClock::active()) {
    const int64_t limit = test->elapsedUs() + TestWaitLimitUs;
    for (;;) {
      const bool running = HandlePending();
      if (done()) return true;
      if (!running) return false;
      if (watch.gone()) return false;
      if (!test->runNextTimer(limit - test->elapsedUs())) {
        qWarning("RunEventsUntil: no timer left that could end the wait");
        return done();
      }
      if (done()) return true;
      if (watch.gone()) return false;
    }
  }

  // An event loop of our own: it ends when the program is told to end (every loop is), and
  // the condition is looked at whenever the events at hand have been handled.
  QEventLoop loop;
  bool result = false, ended = false;
  auto check = [&] {
    if (ended) return;
    if (done()) result = ended = true;
    else if (watch.gone()) ended = true;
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
  const WindowWatch watch(window);
  if (!HandlePending()) return false;
  return !watch.gone();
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
