/*
 * Catches the show event of each modal window through an application-wide filter and posts its
 * answer, which runs inside that window's own event loop. A one-time answer from next() goes
 * first, then the typed handlers in order until one accepts.
 */
#include "platform/testing/ModalAnswers.h"
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace edu::test {

ModalAnswers::ModalAnswers() { qApp->installEventFilter(this); }

ModalAnswers::~ModalAnswers() { qApp->removeEventFilter(this); }

void ModalAnswers::set(std::type_index type, Handler h) {
  for (auto &entry : handlers_)
    if (entry.first == type) {
      // An empty handler from off() keeps the slot, so a later on() returns to the same place.
      entry.second = std::move(h);
      return;
    }
  if (h) handlers_.emplace_back(type, std::move(h));
}

void ModalAnswers::next(std::function<void(QWidget *)> f) { next_.push_back(std::move(f)); }

bool ModalAnswers::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto *w = static_cast<QWidget *>(watched);
    // Posted: it runs once the window's modal loop takes events.
    if (w->isWindow() && w->isModal()) QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] { answer(p); });
  }
  return false;
}

void ModalAnswers::answer(QPointer<QWidget> w) {
  if (!w || !w->isVisible()) return;
  ++answered_;
  if (!next_.empty()) {
    auto f = std::move(next_.front());
    // Removed before the call, so that f may itself queue another.
    next_.erase(next_.begin());
    f(w);
    return;
  }
  // A copy: a handler may give new handlers.
  const auto handlers = handlers_;
  for (const auto &entry : handlers)
    if (entry.second && entry.second(w)) return;
  ADD_FAILURE() << "no answer for the modal window " << w->metaObject()->className() << " \""
                << w->windowTitle().toStdString() << "\"";
  // Closing ends the modal loop, which would otherwise block the test.
  w->close();
}

} // namespace edu::test
