#pragma once
// frmMemory "翻翻卡": the memory pairs game's window. Twenty-four cards hide the numbers 1..12
// once positive and once negative; a deal shows every face for a few seconds, then the player
// turns two cards at a time, and two cards whose values sum to zero leave the board. The
// twelfth pair starts the falling-shapes celebration. The window is a bar game with six
// buttons per column; the rules live in PairsGame and Celebration, the window shows them.
#include "games/pairs/rules/Celebration.h"
#include "games/pairs/rules/PairsGame.h"
#include "platform/Layout.h"
#include "shell/ctrl/GameWindow.h"
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

namespace edu {
class GameTimer;
class ImageControl;
class PictureBox;
class Random;
class Surface;
} // namespace edu

namespace pairs {

// The window's design size, in twips.
constexpr double DesignWidthTwips = 9600;
constexpr double DesignHeightTwips = 7200;

// Face styles.
enum Style : int16_t { NumberStyle = 0, PictureStyle = 1, DiscStyle = 2 };

// Draws the face of a card of value v in a style onto a surface of a card's size in twips,
// after clearing it (the cards and the options dialog's samples).
void DrawFace(edu::Surface &card, int style, int value);

class frmMemory : public QWidget, public edu::GameWindow {
  Q_OBJECT
public:
  explicit frmMemory(QWidget *parent = nullptr);
  ~frmMemory() override;

  // The load handler: the bar, the celebration's field, the settings, the generator seeded
  // from the clock. Twenty-four blank cards stand locked until a level button deals.
  void Load();

  // GameWindow.
  void GameStart(int16_t level) override;
  void GameHelp() override;
  edu::PictureBox &picCtrl() override { return *picCtrl_; }
  edu::ImageArray &imgCtrl() override { return *imgCtrl_; }

  // Draws card i's face in the current style.
  void showCard(int i);
  // Pauses for ms milliseconds while handling events; false when the window went away meanwhile.
  bool Delay(int ms);
  // Starts (or starts again) the celebration.
  void Celebrate();

  int16_t gStyle = NumberStyle;
  const PairsGame &game() const { return game_; }
  const Celebration &celebration() const { return celebration_; }
  // The style card i's face was drawn in, or -1 for a blank card.
  int faceStyle(int i) const { return faceStyle_[std::size_t(i)]; }

  // The random generator the game draws from (the program's generator unless a test sets one).
  void setRandom(edu::Random *random) { random_ = random; }

  // Controls (tests drive them as a player would).
  edu::ImageControl *imgtitle = nullptr;
  std::array<edu::PictureBox *, CardCount> picCard{};
  std::array<edu::ImageControl *, ShapeCount> imgShape{};
  edu::GameTimer *timSys = nullptr;

protected:
  void resizeEvent(QResizeEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void cardClick(int i);
  void clearCard(int i);
  void celebrationTick();
  void placeShape(int i, Celebration::Point at);
  void computeField();
  void layOut();
  edu::Random &random() const;

  edu::PictureBox *picCtrl_ = nullptr;
  edu::ImageArray *imgCtrl_ = nullptr;
  edu::DesignLayout layout_;
  PairsGame game_;
  Celebration celebration_;
  std::array<int, CardCount> faceStyle_{};
  edu::Random *random_ = nullptr;
  QImage background_;
};

} // namespace pairs
