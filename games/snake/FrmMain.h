#pragma once
// frmMain "吞  數  龍": the number snake's window. The board of 20 x 20 cells on the left, the
// title, the score, the lives, four direction buttons and the control bar (four buttons to a
// column, no captions) on the right, the message line and the stage's rule below the board.
// The arrow keys (or the keypad's 8, 4, 6, 2, or the direction buttons) steer the snake; the
// move timer takes it one cell on at each tick. The rules live in SnakeGame; the window draws
// them and plays their sounds.
#include "games/snake/rules/SnakeGame.h"
#include "platform/Layout.h"
#include "shell/ctrl/GameWindow.h"
#include <QImage>
#include <QWidget>
#include <array>

class QLabel;

namespace edu {
class GameTimer;
class ImageControl;
class PictureBox;
class Random;
} // namespace edu

namespace snake {

class frmOptions;

// The window's design size, in twips.
constexpr double DesignWidthTwips = 9600;
constexpr double DesignHeightTwips = 7200;

// The help page, in the program's folder.
extern const char *const HelpPage;

class frmMain : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit frmMain(QWidget *parent = nullptr);
  ~frmMain() override;

  // The load handler: the bar, the cell size, the speed, the generator seeded from the clock
  // and the input method off. No game starts: the start picture shows.
  void Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // Deals the stage and draws it; the snake waits for a direction.
  void NewGame();
  // A direction given by a key or a direction button (Dir: 0 left .. 3 down).
  void GiveDirection(int dir);
  // The message line, drawn at once.
  void ShowMsg(const QString &text);
  // The move interval: 500 - 125 x n ms.
  void SetSpeed(int n);

  // Drawing of the board.
  void PutPic(int c, int n);
  void PutChar(int c, const QString &text);
  void DrawBoard();
  void DispSnake();
  int CellSize() const { return cellSize_; }

  const SnakeGame &game() const { return game_; }
  SnakeGame &game() { return game_; }
  // The speed dialog, the window's options dialog.
  frmOptions &speedDialog();
  // The random generator the deals draw from (the program's generator unless a test sets one).
  void setRandom(edu::Random *random) { random_ = random; }

  // Controls (tests drive them as a player would).
  edu::PictureBox *picGame = nullptr;
  edu::ImageControl *imgHelp = nullptr;
  QLabel *lblTitle = nullptr;
  QLabel *lblScore = nullptr;
  QLabel *lblSnake = nullptr;
  edu::ImageControl *imgLives = nullptr;   // imgSnake(21), over the lives label's left part
  edu::ImageControl *imgUp = nullptr;
  edu::ImageControl *imgLeft = nullptr;
  edu::ImageControl *imgRight = nullptr;
  edu::ImageControl *imgDown = nullptr;
  QLabel *lblMsg = nullptr;
  QLabel *lblPrompt = nullptr;
  edu::GameTimer *tim1 = nullptr;      // the move step
  edu::GameTimer *timNext = nullptr;   // the pause before the next deal

protected:
  void resizeEvent(QResizeEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void createControls();
  void layOutControls();
  void moveStep();
  void stageCleared();
  void collision(SnakeGame::Step step);
  void pauseEnd();
  void showLives(const QString &blanksAndColon);
  void fitPrompt();
  QImage tile(int n, QRectF cell) const;

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::DesignLayout layout_;
  SnakeGame game_;
  edu::Random *random_ = nullptr;
  int cellSize_ = 20;
  QImage background_;
};

} // namespace snake
