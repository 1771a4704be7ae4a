#pragma once
// frmMain "跳  珠  戲": the peg game's window. The player drags a peg over a neighbour into
// the empty hole behind it; the game ends when no peg can jump, and one peg left is a
// success. A bar game with four buttons per column: the level buttons start boards 1, 4 and
// 6 of the board file, "選項" lists every board, and button 4 starts the board designer
// beside the game. The rules live in PegGame; the window shows them.
#include "games/pegjump/BoardView.h"
#include "games/pegjump/rules/PegGame.h"
#include "platform/Layout.h"
#include "shell/ctrl/GameWindow.h"
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace edu {
class GameTimer;
class ImageArray;
class PictureBox;
} // namespace edu

namespace pegjump {

constexpr double DesignWidthTwips = 9600;
constexpr double DesignHeightTwips = 7140;

class frmMain : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit frmMain(QWidget *parent = nullptr);
  ~frmMain() override;

  // The load handler: the bar, the board count (no board: the message, then the program
  // ends; false), board 1 in play.
  bool Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // The board BoardNumber afresh from the file.
  void StartBoard();
  // Bar button 3: the list of boards.
  void ChooseBoard();
  // Bar button 4: the designer, beside the game.
  void StartDesigner();
  void CtrlButtonClick(int index);

  const PegGame &game() const { return game_; }
  int BoardNumber() const { return boardNumber_; }
  int BoardCount() const { return boardCount_; }
  // The board file (the program's own unless a test gives another).
  void setBoardPath(const QString &path) { boardPath_ = path; }
  // What starts the designer (the real start unless a test gives another).
  void setStarter(std::function<bool(const QString &)> start) { start_ = std::move(start); }
  int beeps() const { return beeps_; }

  QLabel *lblTitle = nullptr;
  QLabel *lblmsg = nullptr;
  QLabel *lbls = nullptr;
  QLineEdit *txtLevelName = nullptr;
  edu::GameTimer *tmr音效 = nullptr;
  BoardView board;

signals:
  // A drop on the window's background.
  void dragDrop(QWidget *source, double x, double y);
  void dragOver(QWidget *source, double x, double y, int state);

protected:
  void resizeEvent(QResizeEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void takeUp(int c, double x, double y);
  void dropOn(int t, QWidget *source);
  void dropOnBackground(QWidget *source);
  void beep();

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::DesignLayout layout_;
  PegGame game_;
  QString boardPath_;
  std::function<bool(const QString &)> start_;
  int boardNumber_ = 1;
  int boardCount_ = 0;
  int beeps_ = 0;
};

} // namespace pegjump
