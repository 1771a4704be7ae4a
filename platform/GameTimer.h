#pragma once
// Game timers and waits that keep the program running.
//
// GameTimer is the old toolkit's timer control on a QTimer: it ticks every Interval
// milliseconds while it is Enabled and Interval is above 0. Under a TestClock it ticks on
// virtual time instead (TestClock.h), so window tests play whole games without waiting.
//
//   timer = new edu::GameTimer(250, false, this);     // 250 ms, off
//   connect(timer, &edu::GameTimer::Timer, this, [this] { step(); });
//   timer->setEnabled(true);
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class QWidget;

namespace edu {

class TestClock;

class GameTimer : public QObject {
  Q_OBJECT
public:
  explicit GameTimer(QObject *parent = nullptr);   // interval 0, enabled (as a new control)
  GameTimer(int intervalMs, bool enabled, QObject *parent);
  ~GameTimer() override;

  bool Enabled() const { return enabled_; }
  // Switching on (from off) starts a full period; switching on while on changes nothing;
  // switching off stops the ticks (a handler may switch its own timer off).
  void setEnabled(bool on);
  int Interval() const { return interval_; }
  // Milliseconds between ticks. 0 (or less, taken as 0) stops the ticks and leaves Enabled as
  // it is; setting an interval above 0 while enabled starts a full period of it anew.
  void setInterval(int ms);
  // Enabled with an interval above 0: the timer is counting towards a tick.
  bool ticking() const { return enabled_ && interval_ > 0; }

signals:
  // One tick (the old Timer event).
  void Timer();

private:
  friend class TestClock;
  static void clockChanged();   // every timer moves onto the clock now in use
  void apply();            // starts or stops the period on the clock in use
  void fire();             // one tick on virtual time
  QTimer real_;
  int interval_ = 0;
  bool enabled_ = true;
  bool onTestClock_ = false;
  int64_t dueUs_ = 0;      // on a TestClock: the virtual time of the next tick
};

// Handles events (clicks, keys, timers, paints) until done() is true; returns true then.
// Returns false as soon as window (when given and shown at the start) has been closed or
// destroyed meanwhile, or the program has been told to end, so that the caller can stop what
// it was doing for a window that went away. done() true at the start returns at once.
bool RunEventsUntil(const std::function<bool()> &done, QWidget *window = nullptr);

// Pauses for ms milliseconds while handling events, with a timer of its own; the result is
// that of RunEventsUntil. 0 or less is DoEvents.
bool Delay(int ms, QWidget *window = nullptr);

// Handles the events that are pending now, once (the old DoEvents, for a long computation that
// keeps the window responsive). False when window (when given and shown at the start) has been
// closed or destroyed meanwhile, or the program has been told to end (in this call or, when
// the request came among the events it handled, in the next): the computation stops.
bool DoEvents(QWidget *window = nullptr);

} // namespace edu
