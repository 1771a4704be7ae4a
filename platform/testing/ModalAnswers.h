#pragma once
// Answers the modal windows that open while a test runs, as a player would: each time a modal
// window is shown, the handler for its type runs once, inside the window's own event loop.
// Nothing polls: the answer is posted when the window's show event arrives.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <vector>

namespace edu::test {

class ModalAnswers : public QObject {
public:
  ModalAnswers();
  ~ModalAnswers() override;
  ModalAnswers(const ModalAnswers &) = delete;
  ModalAnswers &operator=(const ModalAnswers &) = delete;

  // Answers every modal window of type T (or derived from it) with f. Handlers are tried in
  // the order they were first given; giving one again for the same T replaces it in its place.
  template <class T> void on(std::function<void(T *)> f) {
    set(std::type_index(typeid(T)), [f](QWidget *w) {
      T *t = dynamic_cast<T *>(w);
      if (t) f(t);
      return t != nullptr;
    });
  }
  template <class T> void off() { set(std::type_index(typeid(T)), {}); }
  // Answers the next modal window, whatever its type, with f (before any typed handler), once.
  void next(std::function<void(QWidget *)> f);
  // The modal windows answered so far.
  int answered() const { return answered_; }

  // A modal window that no handler takes is a test failure; it is closed so the test goes on.

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  using Handler = std::function<bool(QWidget *)>;
  void set(std::type_index type, Handler h);
  void answer(QPointer<QWidget> w);
  std::vector<std::pair<std::type_index, Handler>> handlers_;
  std::vector<std::function<void(QWidget *)>> next_;
  int answered_ = 0;
};

} // namespace edu::test
