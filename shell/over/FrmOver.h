#pragma once
// frmOver: the result banner. A small borderless magenta window with a large text that blinks
// for three seconds at the end of a game while the caller waits (pending events are handled
// meanwhile, so the game window keeps reacting). It never takes the focus.
//
//   edu::frmOver().ShowWin(QStringLiteral("玩家勝利"));   // stays loaded, hidden afterwards
//   edu::ShowOver();                                     // "遊戲結束", on top, unloaded after
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;

namespace edu {

class GameTimer;

class OverWindow : public QWidget {
  Q_OBJECT
public:
  explicit OverWindow(QWidget *parent = nullptr);
  ~OverWindow() override;

  // The game-over banner "遊戲結束" at (160, 120) design pixels of the screen, kept above all
  // windows. Returns when the blinking has ended.
  void ShowOver();
  // The banner with text at its own place, above the game window; returns when the blinking
  // has ended, and hides the window (it stays loaded, its text as the last tick left it).
  void ShowWin(const QString &text);

  // The blinks still to come (6 when shown, 0 when done).
  int16_t BlinkCount() const { return blink_; }

  QLabel *lblMSg = nullptr;
  GameTimer *timSys = nullptr;

private:
  void blink();
  // Shows the banner at onScreen (from the primary screen's corner) and blinks it.
  void showAt(const QPoint &onScreen, bool topmost);
  int16_t blink_ = 0;
};

// The banner of the program, loaded at first use and kept until it is unloaded.
OverWindow &frmOver();
// Whether the banner is loaded now.
bool OverLoaded();
// The game-over banner: loaded for the call (so its text starts visible), unloaded afterwards.
void ShowOver();

} // namespace edu
