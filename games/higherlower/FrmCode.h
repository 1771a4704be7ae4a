#pragma once
// frmCode "猜數字": the number-guessing game's window. The player drags digit tiles onto the
// guess rows of the board; every complete row tells for the big and the small secret number
// whether the guess was too big, right or too small. Five questions make a game, whose score
// goes to the top-ten table. A bar game with six buttons per column; the rules live in
// GuessGame and the window shows them.
#include "games/higherlower/rules/GuessGame.h"
#include "platform/Layout.h"
#include "platform/TypedWord.h"
#include "shell/ctrl/GameWindow.h"
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>

class QFrame;

namespace edu {
class GameTimer;
class ImageControl;
class KeyPreview;
class PictureBox;
class Random;
} // namespace edu

namespace higherlower {

// The window's design size, in twips.
constexpr double DesignWidthTwips = 9600;
constexpr double DesignHeightTwips = 7200;

// A label that takes dropped tiles (a guess cell).
class DropLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
signals:
  void dragDrop(QWidget *source, double x, double y);
  void dragOver(QWidget *source, double x, double y, int state);
};

class frmCode : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit frmCode(QWidget *parent = nullptr);
  ~frmCode() override;

  // The load handler: the bar, the board's cells and result lines, the song.
  void Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // The bar's click handler: hides the rule picture, then the bar.
  void CtrlButtonClick(int index);

  // The game under way.
  const GuessGame &game() const { return game_; }
  // The random generator the questions draw from (the program's unless a test sets one).
  void setRandom(edu::Random *random) { random_ = random; }

  // Controls (tests drive them as a player would).
  QLabel *lblMsg = nullptr;
  QLabel *lblLevel = nullptr;
  std::array<QLabel *, 2> Label1{};                  // "大數", "小數"
  QLabel *Label2 = nullptr;                          // "結果"
  std::array<DropLabel *, GuessGame::CellCount> picBoard{};
  std::array<QLabel *, GuessGame::ResultCount> lblNum{};
  QFrame *lineBase = nullptr;
  std::array<edu::ImageControl *, 10> imgNum{};      // 1..9 the tiles (0 unused)
  QLabel *lblPass = nullptr;
  QLabel *lblScore = nullptr;
  QLabel *lblTime = nullptr;
  edu::ImageControl *imgPass = nullptr;
  edu::ImageControl *imgScore = nullptr;
  edu::ImageControl *imgRule = nullptr;
  edu::GameTimer *tmrCount = nullptr;

protected:
  void resizeEvent(QResizeEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void createControls();
  void layOutControls();
  void layOutBoard();
  void newQuestion();
  void showBoard();
  void dropOnCell(int cell, QWidget *source);
  void countTick();
  void keyPress(int keyAscii);
  void drawPictures();

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::KeyPreview *keys_ = nullptr;
  edu::DesignLayout layout_;
  edu::Random *random_ = nullptr;
  edu::TypedWord typed_;
  GuessGame game_;
  int boardRows_ = 0;       // rows laid out on the board (0: the one designed row)
  int cellPoints_ = 29;     // the cells' font size
};

} // namespace higherlower
