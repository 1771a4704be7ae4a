#include "platform/Keys.h"
#include "platform/Controls.h"
#include <QApplication>
#include <QHash>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace edu {

namespace {

// Keys whose code does not follow from a range of Qt keys.
const QHash<int, int> &FixedCodes() {
  static const QHash<int, int> codes = {
      {Qt::Key_Backspace, KeyCodes::Back}, {Qt::Key_Tab, KeyCodes::Tab}, {Qt::Key_Backtab, KeyCodes::Tab},
      {Qt::Key_Return, KeyCodes::Return}, {Qt::Key_Enter, KeyCodes::Return},
      {Qt::Key_Shift, KeyCodes::Shift}, {Qt::Key_Control, KeyCodes::Control}, {Qt::Key_Alt, KeyCodes::Menu},
      {Qt::Key_Pause, KeyCodes::Pause}, {Qt::Key_CapsLock, KeyCodes::Capital}, {Qt::Key_Escape, KeyCodes::Escape},
      {Qt::Key_Space, KeyCodes::Space}, {Qt::Key_PageUp, KeyCodes::PageUp}, {Qt::Key_PageDown, KeyCodes::PageDown},
      {Qt::Key_End, KeyCodes::End}, {Qt::Key_Home, KeyCodes::Home}, {Qt::Key_Left, KeyCodes::Left},
      {Qt::Key_Up, KeyCodes::Up}, {Qt::Key_Right, KeyCodes::Right}, {Qt::Key_Down, KeyCodes::Down},
      {Qt::Key_Insert, KeyCodes::Insert}, {Qt::Key_Delete, KeyCodes::Delete},
      {Qt::Key_NumLock, KeyCodes::NumLock}, {Qt::Key_ScrollLock, KeyCodes::ScrollLock},
      // The marks of the main keyboard, shifted or not, by the key that types them there.
      {Qt::Key_Exclam, 49}, {Qt::Key_At, 50}, {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
      {Qt::Key_Percent, 53}, {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55}, {Qt::Key_Asterisk, 56},
      {Qt::Key_ParenLeft, 57}, {Qt::Key_ParenRight, 48},
      {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
      {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
      {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
      {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
      {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220}, {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
      {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
  };
  return codes;
}

// The keypad keys that type a digit or a sign (Num Lock on).
int KeypadCode(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return KeyCodes::Numpad0 + (key - Qt::Key_0);
  switch (key) {
  case Qt::Key_Asterisk: return KeyCodes::Multiply;
  case Qt::Key_Plus: return KeyCodes::Add;
  case Qt::Key_Minus: return KeyCodes::Subtract;
  case Qt::Key_Period:
  case Qt::Key_Comma: return KeyCodes::Decimal;
  case Qt::Key_Slash: return KeyCodes::Divide;
  default: return 0;
  }
}

} // namespace

int KeyCodeOf(const QKeyEvent &e) {
  const int key = e.key();
  if (e.modifiers() & Qt::KeypadModifier) {
    if (const int code = KeypadCode(key)) return code;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return KeyCodes::A + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return KeyCodes::Digit0 + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KeyCodes::F1 + (key - Qt::Key_F1);
  return FixedCodes().value(key, 0);
}

int ShiftOf(const QKeyEvent &e) { return OldShift(e.modifiers()); }

QList<int> KeyAsciiOf(const QKeyEvent &e) {
  switch (e.key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter: return {13};
  case Qt::Key_Escape: return {27};
  case Qt::Key_Backspace: return {8};
  case Qt::Key_Tab: return {9};
  default: break;
  }
  QList<int> codes;
  for (QChar ch : e.text())
    if (ch.unicode() != 127) codes << ch.unicode();   // Delete types nothing
  return codes;
}

// ---- Key preview

KeyPreview::KeyPreview(QWidget *window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

KeyPreview::~KeyPreview() {
  if (qApp) qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (dispatching_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) return false;
  auto *w = qobject_cast<QWidget *>(watched);
  if (!w || w->window() != window_) return false;
  auto *key = static_cast<QKeyEvent *>(event);
  // A handler may close the window, and this object and the control with it.
  const QPointer<QObject> self(this), target(watched);

  bool swallowed = false;
  int code = KeyCodeOf(*key);
  if (type == QEvent::KeyPress) {
    if (onKeyDown && code != 0) {
      onKeyDown(code, ShiftOf(*key));
      swallowed = code == 0;
    }
    // The characters are typed whatever key down did with the key.
    for (int ascii : KeyAsciiOf(*key)) {
      if (!self || !onKeyPress) break;
      onKeyPress(ascii);
      swallowed = swallowed || ascii == 0;
    }
  } else if (onKeyUp && code != 0 && !key->isAutoRepeat()) {   // a held key goes up once, at the end
    onKeyUp(code, ShiftOf(*key));
    swallowed = code == 0;
  }
  if (!swallowed && self && target) {
    // Passed on here, as a whole, so that the widgets it reaches on its way up do not show it
    // to the handlers again.
    dispatching_ = true;
    QCoreApplication::instance()->notify(watched, event);
    if (self) dispatching_ = false;
  }
  event->accept();
  return true;
}

// ---- Input method

namespace {

void InputMethodOff(QWidget *w) {
  if (w->testAttribute(Qt::WA_InputMethodEnabled)) w->setAttribute(Qt::WA_InputMethodEnabled, false);
}

// Keeps the input method off for every widget of one window: a widget that takes the focus
// loses the attribute, and the platform's question whether the input method serves the widget
// is answered no (text boxes say yes whatever their attribute).
class InputMethodBlocker : public QObject {
public:
  static constexpr const char *Name = "edu-input-method-off";
  explicit InputMethodBlocker(QWidget *window) : QObject(window), window_(window) {
    setObjectName(QLatin1String(Name));
    qApp->installEventFilter(this);
  }
  ~InputMethodBlocker() override {
    if (qApp) qApp->removeEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::InputMethodQuery) return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != window_) return false;
    if (type == QEvent::FocusIn) {
      InputMethodOff(w);
      return false;
    }
    auto *query = static_cast<QInputMethodQueryEvent *>(event);
    if (!(query->queries() & Qt::ImEnabled)) return false;
    // The widget answers the other questions; this one is answered here.
    const Qt::InputMethodQueries others = query->queries() & ~Qt::InputMethodQueries(Qt::ImEnabled);
    if (others) {
      QInputMethodQueryEvent rest(others);
      QCoreApplication::sendEvent(w, &rest);
      for (uint bit = 0; bit < 32; ++bit) {
        const auto q = Qt::InputMethodQuery(uint(others) & (1u << bit));
        if (q) query->setValue(q, rest.value(q));
      }
    }
    query->setValue(Qt::ImEnabled, false);
    query->accept();
    return true;
  }

private:
  QWidget *window_;
};

} // namespace

void SwitchInputMethodOff(QWidget *window) {
  if (!window) return;
  if (!window->findChild<QObject *>(QLatin1String(InputMethodBlocker::Name), Qt::FindDirectChildrenOnly))
    new InputMethodBlocker(window);
  InputMethodOff(window);
  for (QWidget *w : window->findChildren<QWidget *>()) InputMethodOff(w);
  if (QGuiApplication::inputMethod()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

} // namespace edu
