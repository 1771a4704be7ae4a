#include "platform/Clock.h"
#include "platform/TestClock.h"
#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

namespace edu {

void FlushPaints() {
  if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
  static bool flushing = false;   // a paint handler that pauses does not paint again inside
  if (flushing) return;
  flushing = true;
  // A child shown since the last pass of the event loop asks for its paint by a posted event;
  // that request is taken now, so the child is drawn in the pause as well.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
  // An update request makes a window paint its dirty region into its backing store and show
  // it; a window with nothing dirty does nothing. Other pending events stay in the queue.
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->isMinimized()) continue;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(w, &request);
  }
  flushing = false;
}

void WaitTicks(int n) {
  if (n <= 0) return;
  FlushPaints();
  if (TestClock *test = TestClock::active()) {
    test->waitTicks(n);
    return;
  }
  const Clock &clock = ProgramClock();
  for (int i = 0; i < n; ++i) {
    const float start = clock.Timer();
    // A tick lasts 55 ms; give up after a second so a clock that stands still
    // (a fake clock without a step) cannot hang the program.
    QDeadlineTimer guard(1000);
    while (clock.Timer() == start) {
      if (guard.hasExpired()) return;
      QThread::yieldCurrentThread();
    }
  }
}

} // namespace edu
