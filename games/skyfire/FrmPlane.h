#pragma once
// frmPlane "銀河突擊": the shooting game's window. The phrase line shows a phrase with its last
// characters as boxes; the hidden characters ride on planes that sink down the play area; the
// ship moves with the arrow keys and fires with the space bar; the planes must be shot in the
// order of the phrase. A bar game with four buttons per column; the rules live in SkyGame and
// the window shows them.
#include "games/skyfire/rules/SkyGame.h"
#include "platform/Layout.h"
#include "shell/ctrl/GameWindow.h"
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QFrame;

namespace edu {
class GameTimer;
class ImageControl;
class KeyPreview;
class PictureBox;
class Random;
} // namespace edu

namespace skyfire {

class frmoptions;

constexpr double DesignWidthTwips = 9600;
constexpr double DesignHeightTwips = 7200;

// The play area picMain: black, with the planes, the ship, the laser and, before the first
// game, the rules picture. It draws them from the game's state at the area's scale.
class PlayArea : public QWidget {
  Q_OBJECT
public:
  explicit PlayArea(const SkyGame &game, QWidget *parent = nullptr);

  // The rules picture imgHelp, shown until the first game starts.
  void setHelpVisible(bool on);
  bool helpVisible() const { return help_; }
  // The planes of a new wave: each plane picture with its character, made once for the wave.
  void makePlanes();
  // A place of the area in twips -> pixels of the widget.
  QRectF toPixels(const QRectF &twips) const;
  QRectF planeRect(int i) const;
  QRectF shipRect() const;
  // The laser Line1 (shown while a shot flies), from its upper to its lower end.
  QLineF laserLine() const;
  static QColor LaserColour() { return QColor(0x80, 0x80, 0x00); }

signals:
  void helpClicked();

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void mousePressEvent(QMouseEvent *) override;

private:
  void renderPictures();
  const SkyGame &game_;
  bool help_ = true;
  QImage rule_, ship_, plane_;
  std::vector<QImage> planes_;     // the wave's planes with their characters
};

// The phrase line picQuestion: the uncovered characters in red, the hidden ones as boxes.
class PhraseLine : public QWidget {
  Q_OBJECT
public:
  explicit PhraseLine(QWidget *parent = nullptr);
  void setPhrase(const QString &text, int uncovered);
  const QString &phrase() const { return text_; }
  int uncovered() const { return uncovered_; }
  // What the line shows: the uncovered characters, then a box for each hidden one.
  QString shownText() const;
  static QColor ShownColour() { return QColor(255, 0, 0); }     // palette colour 12
  static QColor BoxColour() { return QColor(0, 255, 255); }     // palette colour 11
  static QColor Back() { return QColor(0x0b, 0x1a, 0x4a); }

protected:
  void paintEvent(QPaintEvent *) override;

private:
  QString text_;
  int uncovered_ = 0;
};

class frmPlane : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit frmPlane(QWidget *parent = nullptr);
  ~frmPlane() override;

  // The load handler: the bar, the energy bar's full width; no game under way.
  void Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // The energy bar for the energy left (nothing while no game runs).
  void DispEnergy();
  // The ship under its column.
  void PutShoutAirPlane();

  const SkyGame &game() const { return game_; }
  bool GameEnded() const { return game_.ended(); }
  // The random generator the waves draw from (the program's unless a test sets one).
  void setRandom(edu::Random *random) { random_ = random; }
  // The speed factor of the next wave, from the speed dialog (7 慢 until it has been used).
  int SpeedFactor();

  // Controls (tests drive and look at them as a player would).
  PhraseLine *picQuestion = nullptr;
  PlayArea *picMain = nullptr;
  QLabel *lblTitle = nullptr;
  QLabel *lblScore = nullptr;
  QLabel *lblPass = nullptr;
  edu::ImageControl *imgScore = nullptr;
  edu::ImageControl *imgPass = nullptr;
  QFrame *ShpEnergy = nullptr;
  edu::GameTimer *TimShout = nullptr;
  edu::GameTimer *TimGame = nullptr;
  double FullEnergyWidth = 0;      // twips

protected:
  void resizeEvent(QResizeEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void createControls();
  void layOutControls();
  void newWave();
  void showPhrase();
  void gameOver();
  void shoutTick();
  void gameTick();
  void keyDown(int &keyCode);
  void keyPress(int &keyAscii);
  void stopTimers();
  // A game under way ends without its banner (a new game, the window's unload): the timers
  // stop and its score goes to the top-ten table.
  void endRunningGame();

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::KeyPreview *keys_ = nullptr;
  edu::DesignLayout layout_;
  edu::Random *random_ = nullptr;
  QImage background_;
  double energyShown_ = 1.0;   // the part of the energy bar shown
  SkyGame game_;
};

} // namespace skyfire
