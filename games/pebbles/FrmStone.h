#pragma once
// FrmStone "撿   石   頭": the stone-taking game's window. One to three piles of stones lie on
// the board; the player selects stones of one pile and takes them with "確定", the computer
// answers, and whoever takes the last stone wins or loses as the rule dialog says. A click on
// the count box takes a single stone at once (the quick take), answered by the computer's
// simpler rule with its stones vanishing one by one. The window is a bar game with four
// buttons per column; "選項" opens the rule dialog here, the rest goes to the bar. The rules
// live in StoneGame; the window shows them.
#include "games/pebbles/rules/StoneGame.h"
#include "platform/Layout.h"
#include "shell/ctrl/GameWindow.h"
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

class QApplication;
class QLabel;
class QListWidget;

namespace edu {
class GameTimer;
class ImageControl;
class PictureBox;
class Random;
} // namespace edu

namespace pebbles {

class frmOptions;

// The window's design size, in twips (the old 800 x 600 screen).
constexpr double DesignWidthTwips = 12000;
constexpr double DesignHeightTwips = 9000;

class FrmStone : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit FrmStone(QWidget *parent = nullptr);
  ~FrmStone() override;

  // The load handler: the day's questionnaire, the Zhuyin tables, the rule dialog, the bar and
  // the first deal.
  void Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // A new deal with the rule dialog's choices.
  void StartNewGame();
  // The bar's click handler: 3 opens the rule dialog and deals anew, the rest goes to the bar.
  void CtrlButtonClick(int index);
  // The rule dialog, shown modally.
  void ShowRules();

  const StoneGame &game() const { return game_; }
  frmOptions &options() { return *options_; }
  // What place 1..60 shows.
  enum class Shown { Empty, Stone, Selected };
  Shown placeShows(int place) const;
  // A quick take's answer is vanishing stone by stone.
  bool animating() const;

  // The random generator the game draws from (the program's generator unless a test sets one).
  void setRandom(edu::Random *random) { random_ = random; }

  // Controls (tests drive them as a player would).
  QLabel *lblTitle = nullptr;
  QLabel *lblPrompt = nullptr;
  edu::PictureBox *picMain = nullptr;
  std::array<edu::ImageControl *, 61> imgStone{};   // 0 is the hidden template
  std::array<QWidget *, 3> LinSplit{};
  edu::ImageControl *imgComGo = nullptr;
  QListWidget *lstRecord = nullptr;
  std::array<QLabel *, 2> lblmsg{};
  QLabel *lblNum = nullptr;
  QLabel *lblOK = nullptr;
  QLabel *lblCancel = nullptr;
  edu::GameTimer *TimPickStone = nullptr;

protected:
  void resizeEvent(QResizeEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void createControls();
  void layOutControls();
  void showPlace(int place, Shown what);
  void showPiles();
  void showCount();
  void stoneClicked(int place);
  void okClicked();
  void cancelClicked();
  void quickTake();
  void pickStoneTick();
  void endGame(bool playerTookLast);
  edu::Random &random();

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  frmOptions *options_ = nullptr;
  edu::DesignLayout layout_;
  StoneGame game_;
  edu::Random *random_ = nullptr;
  std::array<Shown, 61> shown_{};
  int16_t takeAnim_ = 0;    // stones the quick answer still removes
  int16_t animStone_ = 0;   // the place it removes next
  bool taking_ = false;     // a take confirmed with OK is being shown
};

// The program's start: the window, loaded and shown. Returns the program's exit code.
int Main(QApplication &app);

} // namespace pebbles
