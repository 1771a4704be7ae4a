#pragma once
// Keys as the old toolkit gave them to a window: key codes for key down and up (the virtual
// key numbers: arrows 37..40, keypad digits 96..105, letters as their upper-case codes),
// character codes for key presses, a window that sees keys before its controls, and the input
// method switched off for a game window.
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace edu {

// Key codes of key down and key up.
namespace KeyCodes {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19,
              Capital = 20, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
constexpr int Digit0 = 48;      // 48..57 the digits of the main keyboard
constexpr int A = 65;           // 65..90 the letters, with or without Shift
constexpr int Numpad0 = 96;     // 96..105 the keypad digits (Num Lock on)
constexpr int Numpad2 = 98, Numpad4 = 100, Numpad6 = 102, Numpad8 = 104;
constexpr int Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
constexpr int F1 = 112;         // 112..123 F1..F12
constexpr int NumLock = 144, ScrollLock = 145;
} // namespace KeyCodes

// The key code of a key event; 0 for a key the old toolkit had no code for. Keys that differ
// only by Shift give the same code (Shift+1 is 49, like 1); the keypad with Num Lock off gives
// the codes of the keys it stands for (keypad 8 is then the up arrow, 38).
int KeyCodeOf(const QKeyEvent &e);
// The shift state of a key or mouse event: 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftOf(const QKeyEvent &e);
// The character codes a key press types (the old KeyAscii, one per character): 13 Enter,
// 27 Esc, 8 Backspace, 9 Tab, otherwise the characters of the event's text; empty for a key
// that types nothing (arrows, Shift, F1, ...).
QList<int> KeyAsciiOf(const QKeyEvent &e);

// Key handlers of a window that see keys before its controls (the old KeyPreview). Every key
// on its way to the window or to any control inside it passes here first: onKeyDown with the
// key code, then onKeyPress for each character it types, and onKeyUp when it is let go. A
// handler that sets the code to 0 swallows the key: the control never gets it. The object is
// a child of the window and lives as long as it.
class KeyPreview : public QObject {
  Q_OBJECT
public:
  explicit KeyPreview(QWidget *window);
  ~KeyPreview() override;

  std::function<void(int &keyCode, int shift)> onKeyDown;
  std::function<void(int &keyAscii)> onKeyPress;
  std::function<void(int &keyCode, int shift)> onKeyUp;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *window_;
  bool dispatching_ = false;
};

// Switches the input method off for the window and every control in it, now and for every
// control that takes the focus later, so that arrow keys and typed letters reach the game
// instead of a composition window.
void SwitchInputMethodOff(QWidget *window);

} // namespace edu
