#pragma once
// frmMain "猜謎遊戲": the code-breaking game's window. The computer hides a code of N distinct
// symbols out of the M on show below the board; the player drags symbols into the cells of the
// current row, and each full row is scored with A ("答對", right symbol in the right place) and
// B ("存在", a symbol of the code in another place). Eight rows are on view; later rows scroll.
// The window is a bar game: six buttons per column, "選項" and "反悔" handled here, the rest by
// the bar. The rules live in CodeGame; the window shows them.
#include "games/codebreak/rules/CodeGame.h"
#include "platform/Layout.h"
#include "shell/ctrl/GameWindow.h"
#include <QImage>
#include <QMap>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QScrollBar;

namespace edu {
class ImageControl;
class PictureBox;
class GameTimer;
class Random;
} // namespace edu

namespace codebreak {

// The window's design size, in twips.
constexpr double DesignWidthTwips = 9276;
constexpr double DesignHeightTwips = 7200;

class frmMain : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit frmMain(QWidget *parent = nullptr);
  ~frmMain() override;

  // The load handler: the bar, the random generator seeded from the clock, the first game.
  void Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // A new game with the current settings, starting with the rule display.
  void ShowRule();
  // Repaints the cells and score labels of the eight rows on view.
  void RefreshBoard();
  // The end of the rule display: the first row takes drops.
  void GameRun();
  // A new game with the settings of an accepted options dialog.
  void ApplyOptions();

  // The bar's click handler: 3 and 7 are handled here, the rest by the bar.
  void CtrlButtonClick(int index);

  // The game under way and the pictures on show.
  const CodeGame &game() const { return game_; }
  bool GameEnded() const { return !game_.playing(); }
  int16_t SymbolBaseInUse() const { return symbolBase_; }
  const std::array<int16_t, 10> &SymMap() const { return symMap_; }
  QString AnswerText() const { return answerText_; }
  // The icon a cell on view shows (0 for an empty cell).
  int CellIcon(int index) const;

  // The random generator the game draws from (the program's generator unless a test sets one).
  void setRandom(edu::Random *random);

  // Controls (tests drive them as a player would).
  QLabel *lbltitle = nullptr;
  QLabel *Label1 = nullptr;                    // "您的猜測"
  QLabel *Label2 = nullptr;                    // "答對"
  QLabel *Label3 = nullptr;                    // "存在"
  std::array<edu::PictureBox *, 60> picBoard{};
  std::array<QLabel *, 10> lblA{};
  std::array<QLabel *, 10> lblB{};
  QScrollBar *vsbValue = nullptr;
  std::array<edu::ImageControl *, 10> imgNum{};
  QLabel *lblMsg = nullptr;
  edu::PictureBox *picRule = nullptr;
  edu::GameTimer *tmrRule = nullptr;
  QListWidget *lstRecord = nullptr;

protected:
  void resizeEvent(QResizeEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void createControls();
  void layOutControls();
  QRectF designRect(double left, double top, double width, double height) const;
  QRect twipsRect(double left, double top, double width, double height) const;
  void placeCell(int index, int row);
  void AddRow(int r);
  void paintCell(int index);
  void dropOnCell(int index, QWidget *source);
  void symbolMouseMove();
  void endRule();
  void takeBack();
  void showRowCounts(int line, int row);
  QImage symbolPicture(int icon, QSize size) const;

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::DesignLayout layout_;
  CodeGame game_;
  edu::Random *random_ = nullptr;
  int16_t symbolBase_ = 101;
  int16_t setSize_ = 7;
  std::array<int16_t, 10> symMap_{};
  QString answerText_;
  bool resettingScroll_ = false;
  mutable QMap<QPair<int, int>, QImage> pictures_;   // rendered icons by number and width
};

} // namespace codebreak
