#pragma once
// frmCorridor "迷宮遊戲": the maze game's window. An 11 x 11-cell view into the maze, the score,
// the stage number, the clock and the four key counters under the view, and the control bar
// with four buttons per column; "設計", "觀看", "選關" and "音樂" are handled here, the rest by
// the bar. The rules live in MazeGame; the window draws what it says and runs its two timers.
#include "games/labyrinth/rules/MazeGame.h"
#include "platform/Layout.h"
#include "platform/Pictures.h"
#include "shell/ctrl/GameWindow.h"
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;

namespace edu {
class GameTimer;
class ImageControl;
class PictureBox;
class Random;
} // namespace edu

namespace labyrinth {

constexpr double DesignWidthTwips = 9600;
constexpr double DesignHeightTwips = 7200;

class frmCorridor : public QWidget, public edu::GameWindow, public MazeEvents {
  Q_OBJECT
public:
  explicit frmCorridor(QWidget *parent = nullptr, edu::Random *random = nullptr);
  ~frmCorridor() override;

  // The load handler: time limit, bar, wall pictures, the view's size.
  void Load();
  // The folder of the wall pictures (the _doc folder beside the program unless said before Load).
  void setPictureFolder(const QString &folder) { pictureFolder_ = folder; }

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // The bar's click handler: 4, 7, 8 and 9 are handled here, the rest by the bar.
  void CtrlButtonClick(int index);
  // The special-password box (a double click on the stage picture).
  void PasswordBox();
  // Draws the view (and the figure while it is shown) as the game stands.
  void DrawView();

  MazeGame &game() { return game_; }
  // The picture of a wall shape 0..15 as the view draws it (0: the window's own stone).
  QImage wallPicture(int shape) const { return walls_.at(shape); }
  int cellPixels() const { return cell_; }

  // Controls (tests drive them as a player would).
  edu::PictureBox *picMain = nullptr;
  QLabel *lblTitle = nullptr;
  edu::ImageControl *imgScore = nullptr;
  QLabel *lblScore = nullptr;
  edu::ImageControl *imgPass = nullptr;
  QLabel *lblPass = nullptr;
  QLabel *lblTime = nullptr;
  std::array<edu::ImageControl *, 4> imgKey{};
  std::array<QLabel *, 4> lblPrompt{};
  edu::GameTimer *timPreStart = nullptr;
  edu::GameTimer *timSpirit = nullptr;

  // MazeEvents.
  QString stageFolder() override;
  void stageLoadFailed(const QString &message) override;
  void playWin(int n) override;
  void playNewMusic() override;
  void stopMusic() override;
  void modifyScore(int score) override;
  void setPreStartTimer(bool on) override;
  void setClockTimer(bool on) override;
  void stageChanged() override;

protected:
  void resizeEvent(QResizeEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void createControls();
  void layOutControls();
  void makePictures();
  void showLabels();
  void showScreen();
  void setCellScale();
  void printScreen(const QStringList &lines, const QList<QPointF> &at, const QList<QColor> &colours,
                   const QList<double> &sizes);
  void keyDown(int &keyCode);
  void clockTick();
  void preStartTick();

  edu::Random *random_;
  MazeGame game_;
  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::DesignLayout layout_;
  edu::PictureSet stoneFiles_;   // Stone01..Stone15 as read from the picture folder
  edu::PictureSet walls_;        // 0..15 at the cell size
  edu::PictureSet doors_, keys_, figure_;
  QImage floor_, exit_, title_;
  QImage frame_;                 // the view's cells put together
  QString pictureFolder_;
  int cell_ = 0;
};

} // namespace labyrinth
