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
//
// While a modal window is up (help, the top-ten table, an options dialog, a message box), the
// game's timers stand still and go on afterwards with the rest of their period, on the wall
// clock and on a test clock alike: nothing of the game moves behind the window. A timer stands
// still unless it belongs to the modal window in front (it is a child of that window or of one
// of its controls), or it belongs to no window and was made while that window was already up
// (the pause of a Delay inside the dialog's own code).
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
  // The timer stands still behind a modal window.
  bool standingStill() const { return still_; }

signals:
  // One tick (the old Timer event).
  void Timer();

private:
  friend class TestClock;
  friend class ModalPause;
  friend class ModalWatch;
  static void clockChanged();   // every timer moves onto the clock now in use
  static void modalChanged();   // a modal window came or went: every timer stands or goes on
  bool shouldStandStill() const;
  void setStill(bool still);
  void apply();            // starts or stops the period on the clock in use
  void fire();             // one tick on virtual time
  void realTick();         // one tick on the wall clock
  QTimer real_;
  int interval_ = 0;
  bool enabled_ = true;
  bool onTestClock_ = false;
  bool still_ = false;     // standing still behind a modal window
  bool shortPeriod_ = false;   // on the wall clock: the rest of a period that stood still
  int64_t dueUs_ = 0;      // on a TestClock: the virtual time of the next tick
  int64_t restUs_ = 0;     // while standing still: what was left of the period
  int madeUnderModals_ = 0;    // modal windows up when the timer was made
};

// Marks a modal box that shows no window of the toolkit (a message box a test answers through
// its hook): while one lives, the game timers stand still as behind any modal window.
class ModalPause {
public:
  ModalPause();
  ~ModalPause();
  ModalPause(const ModalPause &) = delete;
  ModalPause &operator=(const ModalPause &) = delete;

private:
  int id_;
};

// The number of modal windows (and modal boxes) up now.
int ModalDepth();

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
