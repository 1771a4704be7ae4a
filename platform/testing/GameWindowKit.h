#pragma once
// The fixture of the game-window tests: a clean settings store pointing at the built suite's
// shared folders, sounds recorded instead of played, message boxes recorded and answered, the
// bar's state, the notices told and the player's answers as at program start, a program end
// that ends nothing, and the shell's modal
// windows answered as a player would (the questionnaire with "確定", the top-ten table with a
// name and its OK picture, the help window with "確定").
#include "platform/Dialogs.h"
#include "platform/DragDrop.h"
#include "platform/testing/ModalAnswers.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/RecordingSink.h"
#include <QImage>
#include <QScreen>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace edu {
class GameWindow;
}

namespace edu::test {

// A message box the code under test showed.
struct Message {
  QString text, title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
};

class GameTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Points a section of the shared folders ("phone", "wave", "midi", ...) at the built suite's
  // folder of that name, as the folder tool would. SetUp does it for "phone".
  static void UseSuiteFolder(const QString &section);

  RecordingSink sounds;
  ModalAnswers answers;
  std::vector<Message> messages;          // every message box, in order
  MsgResult reply = MsgResult::Ok;        // the button pressed in each
  // What the standard answers saw.
  int questionnaires = 0;
  int tables = 0;                         // top-ten tables shown (new entries and view-only)
  int helps = 0;
  QString playerName = QStringLiteral("小龍");   // typed into the top-ten table's new row
};

// The same with the game's main window, destroyed before the rest is put back.
template <class Window> class GameWindowTest : public GameTest {
protected:
  void TearDown() override {
    CancelDrag();
    window.reset();
    GameTest::TearDown();
  }
  // A place of a control, and the rectangle it covers, in the window's picture.
  QPoint At(const QWidget *w, QPoint p) const { return w->mapTo(window.get(), p); }
  QRect Area(const QWidget *w) const { return AreaIn(w, window.get()); }
  // A control as the screen shows it: what has been painted into the window so far.
  QImage Shown(const QWidget *w) const { return window->screen()->grabWindow(window->winId()).toImage().copy(Area(w)); }

  std::unique_ptr<Window> window;
};

// The hover caption of a bar game as the screen shows it: the pointer moved onto bar button
// `button` of the shown window, the panel grabbed from the screen, the caption's pink looked for
// from the top of the strip (CtrlBottom) down to the panel's bottom edge.
struct CaptionInk {
  int pixels = 0;      // caption pixels in the strip
  QRect bounds;        // their bounding box, in the panel's screen pixels
  QRect strip;         // the strip as the screen shows it, in the panel's screen pixels
  int zhuyin = 0;      // caption pixels in the column right of the first character (its reading)
};
CaptionInk HoverCaption(GameWindow &window, int button);
// Every bar game that shows hover captions shows them whole inside its panel, with their
// Zhuyin, with the window filling a screen of 1280 x 800 and of 1920 x 1080.
void ExpectCaptionsShownAtBothScreenSizes(GameWindow &window);

} // namespace edu::test
