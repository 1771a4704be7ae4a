// Key codes and character codes from Qt's keys, a window that sees keys before its controls,
// the input method switched off for a game window, and the typed words.
#include "platform/Keys.h"
#include "platform/TypedWord.h"
#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace edu;

namespace {

TEST(Keys, OldKeyCodesOfQtKeys) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    int code;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier, pad = Qt::KeypadModifier;
  const Case cases[] = {
      {Qt::Key_Left, none, "", 37}, {Qt::Key_Up, none, "", 38}, {Qt::Key_Right, none, "", 39},
      {Qt::Key_Down, none, "", 40},
      // The keypad with Num Lock on, and off (the keys it stands for).
      {Qt::Key_2, pad, "2", 98}, {Qt::Key_4, pad, "4", 100}, {Qt::Key_6, pad, "6", 102},
      {Qt::Key_8, pad, "8", 104}, {Qt::Key_0, pad, "0", 96}, {Qt::Key_Plus, pad, "+", 107},
      {Qt::Key_Up, pad, "", 38}, {Qt::Key_Enter, pad, "\r", 13},
      {Qt::Key_Space, none, " ", 32}, {Qt::Key_Escape, none, "\x1b", 27}, {Qt::Key_Return, none, "\r", 13},
      {Qt::Key_Tab, Qt::ControlModifier, "\t", 9}, {Qt::Key_Backspace, none, "\b", 8},
      // Letters and digits by their upper-case codes, with or without Shift.
      {Qt::Key_A, none, "a", 65}, {Qt::Key_Z, Qt::ShiftModifier, "Z", 90}, {Qt::Key_1, none, "1", 49},
      {Qt::Key_Exclam, Qt::ShiftModifier, "!", 49}, {Qt::Key_Minus, none, "-", 189},
      {Qt::Key_F1, none, "", 112}, {Qt::Key_F12, none, "", 123}, {Qt::Key_Shift, Qt::ShiftModifier, "", 16},
      {Qt::Key_Launch0, none, "", 0},
  };
  for (const Case &c : cases) {
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
    EXPECT_EQ(KeyCodeOf(e), c.code) << std::hex << c.key;
  }
  const QKeyEvent ctrlAlt(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(ShiftOf(ctrlAlt), 7);
}

TEST(Keys, CharacterCodesOfAKeyPress) {
  struct Case {
    int key;
    QString text;
    QList<int> ascii;
  };
  const Case cases[] = {
      {Qt::Key_Return, "", {13}}, {Qt::Key_Enter, "\r", {13}}, {Qt::Key_Escape, "", {27}},
      {Qt::Key_Backspace, "", {8}}, {Qt::Key_Tab, "\t", {9}}, {Qt::Key_A, "a", {97}},
      {Qt::Key_A, "A", {65}}, {Qt::Key_Space, " ", {32}}, {Qt::Key_Left, "", {}},
      {Qt::Key_Shift, "", {}}, {Qt::Key_Delete, "\x7f", {}}, {Qt::Key_unknown, "ab", {97, 98}},
  };
  for (const Case &c : cases) {
    const QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    EXPECT_EQ(KeyAsciiOf(e), c.ascii) << std::hex << c.key;
  }
}

// A control that notes the keys it gets, and can leave them to its window.
class KeyTaker : public QWidget {
public:
  explicit KeyTaker(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
  QList<int> got;
  bool take = true;

protected:
  void keyPressEvent(QKeyEvent *e) override {
    got << e->key();
    if (!take) e->ignore();
  }
};

// A key pressed and let go, as the window system hands it on.
void Click(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString()) {
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(type, key, mods, text);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(w, &e);
  }
}

// Whether the input method serves the widget, as the platform asks it.
bool ImEnabled(QWidget *w) {
  QInputMethodQueryEvent q(Qt::ImEnabled);
  QApplication::sendEvent(w, &q);
  return q.value(Qt::ImEnabled).toBool();
}

class Form : public QWidget {
public:
  QList<int> got;

protected:
  void keyPressEvent(QKeyEvent *e) override { got << e->key(); }
};

TEST(KeyPreview, TheWindowSeesKeysFirstAndMaySwallowThem) {
  Form form;
  auto *control = new KeyTaker(&form);
  auto *edit = new QLineEdit(&form);
  form.show();
  control->setFocus();
  QStringList seen;
  auto *preview = new KeyPreview(&form);
  preview->onKeyDown = [&](int &code, int shift) {
    seen << QStringLiteral("down %1/%2 control has %3").arg(code).arg(shift).arg(control->got.size());
    if (code == KeyCodes::Left || code == KeyCodes::Escape) code = 0;
  };
  preview->onKeyPress = [&](int &ascii) {
    seen << QStringLiteral("press %1").arg(ascii);
    if (ascii == 'b') ascii = 0;
  };
  preview->onKeyUp = [&](int &code, int) { seen << QStringLiteral("up %1").arg(code); };

  Click(control, Qt::Key_A, Qt::NoModifier, "a");
  Click(control, Qt::Key_Left);                  // swallowed at key down
  Click(control, Qt::Key_B, Qt::NoModifier, "b");   // swallowed as a character
  Click(control, Qt::Key_Right, Qt::ShiftModifier);
  Click(control, Qt::Key_Escape, Qt::NoModifier, "\x1b");   // key down swallows, the character is still typed
  EXPECT_EQ(seen, (QStringList{"down 65/0 control has 0", "press 97", "up 65",
                               "down 37/0 control has 1", "up 37",
                               "down 66/0 control has 1", "press 98", "up 66",
                               "down 39/1 control has 1", "up 39",
                               "down 27/0 control has 2", "press 27", "up 27"}));
  EXPECT_EQ(control->got, (QList<int>{Qt::Key_A, Qt::Key_Right}));

  // A key the control leaves goes on to the window, and the handlers see it once.
  seen.clear();
  control->take = false;
  Click(control, Qt::Key_C, Qt::NoModifier, "c");
  EXPECT_EQ(seen, (QStringList{"down 67/0 control has 2", "press 99", "up 67"}));
  EXPECT_EQ(form.got, (QList<int>{Qt::Key_C}));

  // A held key repeats its key down, and goes up once when it is let go.
  seen.clear();
  for (bool last : {false, false, true}) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::instance()->notify(control, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), !last);
    QApplication::instance()->notify(control, &up);
  }
  EXPECT_EQ(seen, (QStringList{"down 39/0 control has 3", "down 39/0 control has 4", "down 39/0 control has 5", "up 39"}));

  // A text box of the window gets what was not swallowed.
  edit->setFocus();
  QTest::keyClicks(edit, "abc");
  EXPECT_EQ(edit->text(), "ac");

  // Keys of another window are not the form's.
  seen.clear();
  QLineEdit other;
  other.show();
  QTest::keyClicks(&other, "b");
  EXPECT_EQ(other.text(), "b");
  EXPECT_TRUE(seen.isEmpty());
}

TEST(KeyPreview, AHandlerThatClosesTheWindowEndsTheKey) {
  auto *form = new QWidget;
  auto *control = new KeyTaker(form);
  form->show();
  auto *preview = new KeyPreview(form);
  preview->onKeyDown = [&](int &, int) { delete form; };
  const QPointer<QWidget> guard(control);
  QTest::keyClick(control, Qt::Key_Space);
  EXPECT_TRUE(guard.isNull());
}

TEST(Keys, TheInputMethodIsOffInTheGameWindowOnly) {
  QWidget game, other;
  auto *edit = new QLineEdit(&game);
  auto *otherEdit = new QLineEdit(&other);
  game.show();
  other.show();
  EXPECT_TRUE(ImEnabled(edit));
  SwitchInputMethodOff(&game);
  SwitchInputMethodOff(&game);   // once is enough; twice does no harm
  EXPECT_FALSE(ImEnabled(edit));
  EXPECT_FALSE(game.testAttribute(Qt::WA_InputMethodEnabled));
  // A control made later is switched off when it takes the focus.
  auto *later = new QLineEdit(&game);
  later->show();
  game.activateWindow();
  later->setFocus();
  QApplication::setActiveWindow(&game);
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(later, &in);
  EXPECT_FALSE(ImEnabled(later));
  EXPECT_TRUE(ImEnabled(otherEdit));
}

TEST(TypedWord, WordsClosedWithEnter) {
  struct Case {
    const char *what;
    bool escClears;
    QList<int> keys;          // the last is the Enter whose word is checked
    QString word;
  };
  const Case cases[] = {
      {"lower case is compared in upper case", false, {'v', 'u', 'x', 'e', 13}, "VUXE"},
      {"a character before the word spoils it", false, {'a', 'v', 'u', 'x', 'e', 13}, "AVUXE"},
      {"Enter starts afresh", false, {'x', 13, 'v', 'u', 'x', 'e', 13}, "VUXE"},
      {"Backspace is kept as a character", false, {'v', 'u', 8, 'x', 'e', 13}, "VU\bXE"},
      {"Esc is a character where it does not clear", false, {27, 'o', 'k', 13}, "\x1bOK"},
      {"Esc clears where it does", true, {'z', 'z', 27, 'l', 'e', 'a', 'p', 'e', 'n', 'd', 13}, "LEAPEND"},
      {"nothing typed", true, {13}, ""},
  };
  for (const Case &c : cases) {
    TypedWord typed(c.escClears);
    QString last;
    for (int k : c.keys) last = typed.KeyPress(k);
    EXPECT_EQ(last, c.word) << c.what;
    EXPECT_TRUE(typed.isEmpty()) << c.what;
  }
  // Keys other than Enter give no word; the kept text is bounded.
  TypedWord typed;
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(typed.KeyPress('q').isEmpty());
  EXPECT_EQ(typed.typed().size(), TypedWord::MaxLength);
  typed.clear();
  EXPECT_EQ(typed.KeyPress(13), "");
}

} // namespace
