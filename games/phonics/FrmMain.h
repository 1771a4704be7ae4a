#pragma once
// frmMain "文字拼湊": the character game's window. A character (or a Zhuyin symbol, or a
// letter) is drawn large in a red circle, its voice plays, and the drawing is cut into 2 x 2,
// 3 x 3 or 4 x 4 pieces that are shuffled; the player swaps two pieces by clicking them until
// the picture is whole, while the life bar beside the board runs down. The control bar has
// four buttons to a column. The rules live in PieceGame; the window draws them.
#include "games/phonics/rules/PieceGame.h"
#include "platform/Layout.h"
#include "shell/ctrl/GameWindow.h"
#include <QImage>
#include <QWidget>
#include <array>

class QLabel;
class QFrame;

namespace edu {
class GameTimer;
class ImageControl;
class PictureBox;
class Random;
} // namespace edu

namespace phonics {

// The window's design size, in twips.
constexpr double DesignWidthTwips = 9600;
constexpr double DesignHeightTwips = 7200;

class frmMain : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit frmMain(QWidget *parent = nullptr);
  ~frmMain() override;

  // The load handler: the bar, the settings, the generator seeded from the clock, the Zhuyin
  // tables, the 2 x 2 grid; no game runs.
  void Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // Solved: the message, the win sound and the next question.
  void CheckOver();

  const PieceGame &game() const { return game_; }
  bool GameEnded() const { return game_.ended(); }
  bool ShowHint() const { return showHint_; }
  const GridLayout &grid() const { return grid_; }
  // The voice file the last question played.
  QString lastVoice() const { return lastVoice_; }
  // The question picture as drawn for the current question.
  const QImage &questionPicture() const { return question_; }
  // The random generator the game draws from (the program's generator unless a test sets one).
  void setRandom(edu::Random *random) { random_ = random; }

  // Controls (tests drive them as a player would).
  QLabel *lblName = nullptr;
  std::array<edu::ImageControl *, PieceGame::MaxSlots> imgSpell{};
  QFrame *shpMain = nullptr;
  edu::ImageControl *imgRule = nullptr;
  QWidget *linLife = nullptr;
  edu::GameTimer *tmrLife = nullptr;
  QLabel *lblMsg = nullptr;
  QLabel *lblText = nullptr;
  edu::ImageControl *imgPass = nullptr;
  QLabel *lblQNo = nullptr;

protected:
  void resizeEvent(QResizeEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void createControls();
  void layOutControls();
  void layOutGrid(int level);
  void placeLife();
  void showQuestion();
  void showPieces();
  void nextQuestion();
  void slotClick(int k);
  void lifeTick();
  void showMsg(const QString &text);
  edu::Random &random();

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::DesignLayout layout_;
  PieceGame game_;
  GridLayout grid_;
  edu::Random *random_ = nullptr;
  bool showHint_ = true;
  QImage question_;
  std::array<QImage, PieceGame::MaxSlots> pieces_;   // the clean picture of each slot
  QString lastVoice_;
};

} // namespace phonics
