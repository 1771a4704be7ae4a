#pragma once
// frmMain "拼圖": the tile puzzle's window. It fills the screen: the puzzle area with the grid
// frame on the left, a black panel of twelve picture buttons of its own at the right edge.
// Tiles are dragged with the mouse and snap into the cells; once all lie in the grid the
// arrangement is judged. The rules live in TileGame; the window draws the tiles and moves them.
// Places kept here are twips of the window, which is laid out as a screen 600 pixels high.
#include "games/jigsaw/rules/TileGame.h"
#include "platform/Layout.h"
#include "platform/TypedWord.h"
#include "shell/ctrl/OptionsDialog.h"
#include "shell/ctrl/eduCtrl.h"
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QMenu;

namespace edu {
class ImageArray;
class ImageControl;
class PictureBox;
class Random;
} // namespace edu

namespace jigsaw {

// The window's height in twips; its width follows the screen's shape.
constexpr double DesignHeightTwips = 9000;
constexpr double BarWidthTwips = 2124;
constexpr double TargetLeft = 1572, TargetTop = 1212;

class frmMain : public QWidget {
  Q_OBJECT
public:
  explicit frmMain(QWidget *parent = nullptr);
  ~frmMain() override;

  // The load handler: the bar, the captions, the switches, the edge colours and icons.
  void Load();

  // The puzzle and its look.
  TileGame game;
  int16_t PuzzleType = 0;            // 0 numbers, 1 colours, 2 pictures
  bool NumbersShown = false;
  std::array<QColor, 5> EdgeColors;
  std::array<QString, 14> BarCaption;
  bool MusicOn = true;
  bool SoundOn = true;
  QColor BackColor = Qt::black;      // the window's background colour

  // A new puzzle of the present size, value count and look.
  void NewPuzzle();
  void DrawTile(int t);
  void ToggleTileNumbers();
  // The judgement after a snap (nothing until every tile lies in the grid).
  void CheckSolved();
  // The bar's dispatch and its hover caption (button index + 1, 0 none).
  void BarClick(int index);
  void ShowButtonCaption(int hover);
  int lastHover() const { return caption_.last(); }
  // One typed character, as the window sees it before its controls.
  void TypedKey(int keyAscii);

  // Geometry in twips: the tile side, the frame, a tile's top-left corner, a cell's corner.
  double TileSide() const { return side_; }
  QRectF TargetRect() const { return target_; }
  QPointF TilePlace(int t) const { return places_[size_t(t)]; }
  QPointF CellCorner(int cell) const;
  double InnerWidthTwips() const { return innerWidth_; }
  double TwipsPerRealPixel() const;
  bool dealt() const { return dealt_; }

  // The random generator the deals draw from (the program's unless a test sets one).
  void setRandom(edu::Random *random) { random_ = random; }

  // Controls (tests drive them as a player would).
  edu::PictureBox *picCtrl = nullptr;
  edu::ImageArray *imgCtrl = nullptr;
  std::array<edu::ImageControl *, MaxTiles> imgMove{};
  QFrame *shpTarget = nullptr;
  edu::PictureBox *picTemp = nullptr;
  QLabel *lblMsg = nullptr;
  QMenuBar *menuBar = nullptr;
  QMenu *mnuGame = nullptr;
  QMenu *mnuOptions = nullptr;
  QAction *mnuNew = nullptr;         // F2
  QAction *mnuExit = nullptr;
  std::array<QAction *, 3> mnuLook{};

protected:
  void resizeEvent(QResizeEvent *) override;
  void paintEvent(QPaintEvent *) override;
  void closeEvent(QCloseEvent *) override;

private:
  void createControls();
  void layOutControls();
  void placeTile(int t, QPointF place);
  void placeTarget();
  void DrawTriangle(edu::PictureBox &surface, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3);
  void tileDown(int t, double x, double y);
  void tileMove(int t, int button, double x, double y);
  void tileUp(int t);
  void showOptions();
  void setMessage(const QString &text);

  edu::DesignLayout layout_;
  edu::OptionsSlot frmOptions_;             // the options dialog, made for each showing
  edu::HoverCaption caption_;
  edu::TypedWord typed_;
  edu::Random *random_ = nullptr;
  std::array<QImage, 5> icons_;              // EdgeIcons, drawn large for stretching
  std::array<QPointF, MaxTiles> places_{};   // each tile's Left, Top
  QRectF target_{TargetLeft, TargetTop, 4404, 3936};
  double side_ = 852;
  double innerWidth_ = 9000;
  double x0_ = 0, y0_ = 0;                   // where the pointer holds the tile
  bool dealt_ = false;
  QImage background_;
};

} // namespace jigsaw
