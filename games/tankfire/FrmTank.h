#pragma once
// frmTank "鋼鐵雄師": the tank battle's window. Six numbered enemy tanks roll in from the left,
// one per lane; the order strip above the field names the chief's tank; the player's tank at
// the right moves with the up and down arrows and fires with the space bar. A bar game with
// four buttons per column.
//
// The rounds live in TankBattle: it keeps every timer's state, interval and step. The window
// mirrors them onto its GameTimers after each call, hands each tick back to the battle, and
// draws what the tick says: the field's steps through the off-screen buffer, the screens with
// their Zhuyin readings, the sounds.
#include "games/tankfire/FieldBuffer.h"
#include "games/tankfire/rules/ScreenTexts.h"
#include "games/tankfire/rules/TankBattle.h"
#include "platform/Layout.h"
#include "shell/ctrl/GameWindow.h"
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;

namespace edu {
class GameTimer;
class ImageControl;
class KeyPreview;
class PictureBox;
class Random;
} // namespace edu

namespace tankfire {

constexpr double DesignWidthTwips = 9588;
constexpr double DesignHeightTwips = 7200;

class frmTank : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit frmTank(QWidget *parent = nullptr);
  ~frmTank() override;

  // The load handler: the Zhuyin tables, the top-ten table "tankfire", the screen's twips
  // factor and the bar. The keys stay locked until a round starts.
  void Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // The player's tank in its lane; the enemy explosion frame k in every lane still holding a
  // tank.
  void DrawMyTank();
  void DrawWin(int k);

  const TankBattle &battle() const { return battle_; }
  edu::GameTimer *timer(Timer t) const { return timers_[size_t(t)]; }
  // The random generator the rounds draw from (the program's, never seeded, unless a test
  // sets one).
  void setRandom(edu::Random *random) { random_ = random; }
  // Twips per pixel assumed for the old copies: 15 on a screen 640 pixels wide, else 12.
  int TwipsFactor() const { return twipsFactor_; }
  // The field as the window shows it (device pixels of picField), and the buffer behind it.
  const FieldBuffer &field() const { return picMain_; }

  // Controls (tests drive and look at them as a player would).
  edu::PictureBox *picQuestion = nullptr;   // the order strip
  edu::PictureBox *picField = nullptr;      // the field's place on the window
  QLabel *lblTitle = nullptr;
  edu::ImageControl *imgPass = nullptr;
  QLabel *lblPass = nullptr;
  edu::ImageControl *imgScore = nullptr;
  QLabel *lblScore = nullptr;
  std::array<edu::ImageControl *, 3> imgCount{};   // the reserve tanks

protected:
  void resizeEvent(QResizeEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void createControls();
  void layOutControls();
  void syncTimers();            // the battle's timers onto the GameTimers
  void timerTick(Timer t);
  void keyDown(int &keyCode);
  void roundStart();            // the banner, its pause, then the round
  void gameOver(int32_t score);
  void victory(int32_t score);
  void drawScreen(Screen screen);
  void drawRules(int level);
  void showWholeField();
  // A screen's line printed with its readings in the order strip or on the field.
  void print(edu::PictureBox &box, const TextLine &line);
  // The line at its size, or smaller when it would run past the order strip.
  TextLine fitToStrip(TextLine line);
  void apply(const std::vector<DrawStep> &steps);
  void playSound(SoundKind kind);
  void showReserve();

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::KeyPreview *keys_ = nullptr;
  std::array<edu::GameTimer *, TimerCount> timers_{};
  edu::DesignLayout layout_;
  edu::Random *random_ = nullptr;
  int twipsFactor_ = 12;
  FieldBuffer picMain_;         // the off-screen field buffer
  TankBattle battle_;
};

} // namespace tankfire
