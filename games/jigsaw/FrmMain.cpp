/*
 * Runs the puzzle window from key and mouse input to the final verdict. Positions are kept in
 * twips of a virtual screen 600 pixels high, and layOutControls turns them into real geometry
 * again after each resize. NewPuzzle sizes the tiles, has game deal and scatter them, and paints
 * each picture on the hidden picTemp. A drag then runs through tileDown, tileMove and tileUp, and
 * a successful snap leads to CheckSolved. Load has to run before the first deal, because it sets
 * the grid size, the edge colours and the icons that dealing and drawing use.
 */
#include "games/jigsaw/FrmMain.h"
#include "games/jigsaw/FrmOptions.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "resources/buttons/Buttons.h"
#include "resources/jigsaw/JigsawPictures.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/GameWindow.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <cmath>

namespace jigsaw {

namespace {

constexpr double OnePixel = edu::TwipsPerPixel;   // twips in one pixel of the window
constexpr int IconPixels = 128;                    // the 32 x 32 icons drawn at four times their size
constexpr double IconScale = IconPixels / 32.0;


} // namespace

frmMain::frmMain(QWidget *parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("拼圖"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFocusPolicy(Qt::StrongFocus);
  edu::SetButtonProgram(QStringLiteral("jigsaw"));
  edu::SetMainForm(this);
  // All tiles start stacked on one spot; Scatter gives the dealt ones their real places later.
  places_.fill(QPointF(432, 1332));   // where the layout holds imgMove(0)
  createControls();
  // The window sees every key before its controls: the typed words.
  auto *keys = new edu::KeyPreview(this);
  // TypedKey takes the code by value, so watching for typed words never alters or swallows a key.
  keys->onKeyPress = [this](int &keyAscii) { TypedKey(keyAscii); };
  edu::SwitchInputMethodOff(this);
  // Qt holds back the resize event of a window that is not yet shown, so the first layout is
  // called directly.
  resize(800, 600);
  layOutControls();
}

frmMain::~frmMain() = default;

void frmMain::createControls() {
  shpTarget = new QFrame(this);
  shpTarget->setStyleSheet(QStringLiteral("QFrame { background: white; border: 1px solid black; }"));

  // Hidden scratch surface: DrawTile and ToggleTileNumbers compose a tile here and hand the
  // finished image to its control.
  picTemp = new edu::PictureBox(this);
  picTemp->BackColor = Qt::white;
  picTemp->hide();

  // The controls for the largest puzzle are made once; a deal only shows or hides them. The index
  // set here comes back as t in the handlers, so it must equal the slot in imgMove.
  for (int t = 0; t < MaxTiles; ++t) {
    auto *tile = new edu::ImageControl(this);
    tile->setStretch(true);
    tile->setIndex(t);
    connect(tile, &edu::ImageControl::mouseDown, this,
            [this](int t, int, int, double x, double y) { tileDown(t, x, y); });
    connect(tile, &edu::ImageControl::mouseMove, this,
            [this](int t, int button, int, double x, double y) { tileMove(t, button, x, y); });
    connect(tile, &edu::ImageControl::mouseUp, this, [this](int t, int, int, double, double) { tileUp(t); });
    imgMove[size_t(t)] = tile;
    if (t > 0) tile->hide();   // made by the load handler
  }

  lblMsg = new QLabel(QStringLiteral("開始進行遊戲吧!"), this);
  lblMsg->setAttribute(Qt::WA_TranslucentBackground);
  // Tiles are dealt down to the bottom edge, under the line: a press there takes the tile.
  lblMsg->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblMsg->setStyleSheet(edu::LabelStyle(QColor(255, 0, 0)));

  picCtrl = new edu::PictureBox(this);
  picCtrl->BackColor = Qt::black;
  picCtrl->setTwipsPerDesignPixel(edu::BarTwipsPerPixel);   // measured in the bar's pixels
  picCtrl->Cls();
  // Moving over the bare panel reports 0, which replaces a button's caption with an empty one.
  connect(picCtrl, &edu::PictureBox::mouseMove, this, [this](int, int, double, double) { ShowButtonCaption(0); });
  imgCtrl = new edu::ImageArray(picCtrl);
  connect(imgCtrl, &edu::ImageArray::clicked, this, &frmMain::BarClick);
  connect(imgCtrl, &edu::ImageArray::mouseMove, this,
          [this](int index, int, int, double, double) { ShowButtonCaption(index + 1); });

  // The hidden menus: their items still answer their shortcuts.
  menuBar = new QMenuBar(this);
  menuBar->hide();
  mnuGame = menuBar->addMenu(QStringLiteral("遊戲(&G)"));
  mnuNew = mnuGame->addAction(QStringLiteral("開始新遊戲(&N)"));
  mnuNew->setShortcut(QKeySequence(Qt::Key_F2));
  mnuNew->setShortcutContext(Qt::WindowShortcut);
  connect(mnuNew, &QAction::triggered, this, [this] { NewPuzzle(); });
  mnuExit = mnuGame->addAction(QStringLiteral("結束並離開(&X)"));
  connect(mnuExit, &QAction::triggered, this, [this] { edu::UnloadAndEnd(this); });
  mnuOptions = menuBar->addMenu(QStringLiteral("選項(&O)"));
  const char *const looks[3] = {"數字型", "顏色型", "圖案型"};
  for (int i = 0; i < 3; ++i) {
    mnuLook[size_t(i)] = mnuOptions->addAction(QString::fromUtf8(looks[i]));
    // Choosing a look deals afresh at once, so the puzzle in progress is given up.
    connect(mnuLook[size_t(i)], &QAction::triggered, this, [this, i] {
      PuzzleType = int16_t(i);
      NewPuzzle();
    });
  }
  // Qt matches a shortcut through the widgets its action belongs to, and a hidden menu bar does
  // not count. Adding the actions to the window itself keeps F2 working.
  addActions({mnuNew, mnuExit});

  // The dialog receives references to PuzzleType and EdgeValueCount, so its OK writes straight
  // into the game's settings.
  frmOptions_.setMaker([this] { return new frmOptions(this, PuzzleType, game.EdgeValueCount); });
}

void frmMain::Load() {
  for (int i = 1; i <= 11; ++i) imgCtrl->Load(i)->show();
  for (int i = 0; i <= 11; ++i) imgCtrl->setButtonPicture(i, 101 + i);
  for (int i = 0; i <= 13; ++i) BarCaption[size_t(i)] = edu::ButtonCaption(901 + i);
  SoundOn = true;
  MusicOn = true;
  EdgeColors = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 0, 255), QColor(0, 255, 255), QColor(0, 255, 0)};
  // Edge values index both EdgeColors and icons_. Each has five entries, so values must stay
  // within 0 to 4.
  for (int v = 0; v < 5; ++v) icons_[size_t(v)] = EdgeIcon(101 + v, QSize(IconPixels, IconPixels));
  game.EdgeValueCount = 4;
  game.GridSize = 2;
  for (auto *tile : imgMove) tile->show();
  // Bar buttons 1 to 11 were loaded only just now, so the constructor's layout could not place
  // them.
  layOutControls();
}

double frmMain::TwipsPerRealPixel() const { return OnePixel / layout_.scale().scale(); }

void frmMain::layOutControls() {
  // The window is a screen 600 pixels high, as wide as the real window's shape makes it.
  const double h = std::max(1, height());
  // The width is rounded to whole design pixels. A 1920 x 1080 window gives 1.778 * 9000 / 15 =
  // 1066.7, rounded to 1067, which is 16005 twips. The minimum height of 1 above prevents a
  // division by zero.
  innerWidth_ = std::round(width() / h * DesignHeightTwips / OnePixel) * OnePixel;
  layout_ = edu::DesignLayout(this, QSizeF(innerWidth_, DesignHeightTwips));
  using F = edu::DesignFont;
  layout_.place(picCtrl, {innerWidth_ - BarWidthTwips, 0, BarWidthTwips, DesignHeightTwips});
  for (int i = 0; i <= 11; ++i) {
    // Two columns of six, filled downwards: button 7 is in column 1, row 1, at x 95, y 105. The
    // last row ends at y 525, above the caption strip that starts at 540.
    if (edu::ImageControl *b = imgCtrl->at(i)) layout_.placePx(b, {(i / 6) * 85 + 10.0, (i % 6) * 85 + 20.0, 80, 80});
  }
  // Resize: the message line sits 10 pixels above the bottom edge.
  layout_.place(lblMsg, {168, DesignHeightTwips - 312 - 10 * OnePixel, 3252, 312}, F{QStringLiteral("新細明體"), 15.6});
  layout_.LayOut();
  picCtrl->setScalePixels();
  picCtrl->Cls();
  placeTarget();
  // Tiles keep their places in twips, so a resize moves them in proportion. Their pictures are not
  // redrawn here; the controls stretch the old ones until the next DrawTile.
  for (int t = 0; t < MaxTiles; ++t) placeTile(t, places_[size_t(t)]);
  picTemp->setDesignGeometry(layout_.scale().designPixels(180, 240, side_, side_), layout_.scale().scale());
  background_ = BackgroundPicture(layout_.scale().rect(0, 0, innerWidth_ - BarWidthTwips, DesignHeightTwips).size());
  // Clearing the panel wiped the caption painted on it. The hovered button is read before the
  // reset so that its caption can be painted again.
  const int hover = caption_.last();
  caption_.reset();
  if (hover != 0) ShowButtonCaption(hover);
  update();
}

void frmMain::placeTarget() {
  shpTarget->setGeometry(layout_.scale().rect(target_.left(), target_.top(), target_.width(), target_.height()));
}

// Tile positions go through here after construction, which keeps places_ and the control's
// geometry in step. Once a puzzle is dealt, controls beyond the tile count fall back to the
// initial side of 852.
void frmMain::placeTile(int t, QPointF place) {
  places_[size_t(t)] = place;
  const QSizeF size = t < game.tileCount() || !dealt_ ? QSizeF(side_, side_) : QSizeF(852, 852);
  imgMove[size_t(t)]->setDesignGeometry(
      layout_.scale().designPixels(place.x(), place.y(), size.width(), size.height()), layout_.scale().scale());
}

QPointF frmMain::CellCorner(int cell) const {
  // Cells begin one pixel inside the frame, past its border line.
  return game.CellCorner(cell, target_.topLeft() + QPointF(OnePixel, OnePixel), side_);
}

void frmMain::resizeEvent(QResizeEvent *) { layOutControls(); }

void frmMain::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), BackColor);
  p.drawImage(layout_.scale().rect(0, 0, innerWidth_ - BarWidthTwips, DesignHeightTwips).topLeft(), background_);
}

void frmMain::closeEvent(QCloseEvent *e) {
  // Every other loaded window goes with this one, the last made first.
  edu::UnloadAllForms();
  e->accept();
}

// ---- The deal and the tile pictures.

void frmMain::NewPuzzle() {
  // A generator set through setRandom takes precedence over the program's own, which makes deals
  // repeatable.
  edu::Random &random = random_ ? *random_ : edu::ProgramRandom();
  const int w = game.GridSize, n = game.tileCount();
  // The grid takes 1 / 2.2 of the window's width whatever its size. At 12000 twips a 2 x 2 puzzle
  // has tiles of about 2727 and a 4 x 4 one of about 1364. Everything below that sizes or places
  // something depends on this value, so it comes first. A later resize leaves it unchanged until
  // the next deal.
  side_ = innerWidth_ / 2.2 / w;
  dealt_ = true;
  for (int t = n; t < MaxTiles; ++t) imgMove[size_t(t)]->hide();
  // The two extra pixels make room for the border on both sides.
  target_.setSize(QSizeF(w * side_ + 2 * OnePixel, w * side_ + 2 * OnePixel));
  placeTarget();
  picTemp->setDesignGeometry(layout_.scale().designPixels(180, 240, side_, side_), layout_.scale().scale());
  game.Deal(random);
  // The frame goes to the bottom of the stacking order so that it cannot cover tiles.
  shpTarget->lower();
  const auto at = game.Scatter(target_, random);
  // DrawTile paints plain pictures, so any numbers shown before are gone.
  NumbersShown = false;
  for (int t = 0; t < n; ++t) {
    DrawTile(t);
    placeTile(t, at[size_t(t)]);
    imgMove[size_t(t)]->show();
  }
  edu::Music().PlayNewMusic();
  setMessage(QStringLiteral("遊戲開始了"));
}

void frmMain::DrawTile(int t) {
  edu::PictureBox &pic = *picTemp;
  pic.SetPicture(QImage());
  pic.Cls();
  pic.setScalePixels();
  // These are the last pixel's coordinates, not the size: a surface 100 wide gives w = 99.
  const int16_t w = edu::CInt(pic.ScaleWidth() - 1), h = edu::CInt(pic.ScaleHeight() - 1);
  pic.SetFontName(QStringLiteral("新細明體"));
  // The size has to be set on each call, since ToggleTileNumbers leaves the shared surface at 30.
  pic.SetFontSize(14);
  pic.SetFontBold(true);
  pic.ForeColor = Qt::black;
  const Tile &tile = game.Tiles[size_t(t)];
  const int16_t values[4] = {tile.top, tile.left, tile.right, tile.bottom};
  switch (PuzzleType) {
  case 0: {
    // The printed text is a space plus a digit; the width of one full-width character stands for
    // both when centring it and aligning it to the right.
    const double u = pic.TextWidth(QStringLiteral("國")), v = pic.TextHeight(QStringLiteral("9"));
    const QPointF places[4] = {{(w - u) / 2, 0}, {0, (h - v) / 2}, {w - u, (h - v) / 2}, {(w - u) / 2, h - v}};
    for (int e = 0; e < 4; ++e) {
      pic.CurrentX = places[e].x();
      pic.CurrentY = places[e].y();
      pic.Print(QLatin1Char(' ') + QString::number(values[e]));
    }
    break;
  }
  case 1: {
    const int16_t cx = edu::CInt(w / 2.0), cy = edu::CInt(h / 2.0);
    pic.ForeColor = EdgeColors[size_t(tile.top)];
    DrawTriangle(pic, 0, 0, cx, cy, w, 0);
    pic.ForeColor = EdgeColors[size_t(tile.bottom)];
    DrawTriangle(pic, 0, h, cx, cy, w, h);
    pic.ForeColor = EdgeColors[size_t(tile.left)];
    DrawTriangle(pic, 0, 0, cx, cy, 0, h);
    pic.ForeColor = EdgeColors[size_t(tile.right)];
    DrawTriangle(pic, w, 0, cx, cy, w, h);
    break;
  }
  default: {
    // Each edge shows the half icon that its neighbour completes: a bottom edge has the upper half
    // and the top edge beneath it the lower half, so equal values join into a whole picture.
    // Source rectangles are scaled by 4 to match the enlarged icons, so the lower half starts at y
    // 64.
    const double k = IconScale;
    pic.PaintPicture(icons_[size_t(tile.top)], w / 4.0, 0, w / 2.0, h / 4.0, QRectF(0, 16 * k, 32 * k, 16 * k));
    pic.PaintPicture(icons_[size_t(tile.bottom)], w / 4.0, h - h / 4.0, w / 2.0, h / 4.0, QRectF(0, 0, 32 * k, 16 * k));
    pic.PaintPicture(icons_[size_t(tile.left)], 0, h / 4.0, w / 4.0, h / 2.0, QRectF(16 * k, 0, 16 * k, 32 * k));
    pic.PaintPicture(icons_[size_t(tile.right)], w - w / 4.0, h / 4.0, w / 4.0, h / 2.0, QRectF(0, 0, 16 * k, 32 * k));
    break;
  }
  }
  // Drawn last, so the outline stays on top of the colours or icons.
  pic.Line(0, 0, pic.ScaleWidth() - 1, pic.ScaleHeight() - 1, Qt::black, edu::LineMode::Box);
  imgMove[size_t(t)]->setPicture(pic.image());
}

void frmMain::DrawTriangle(edu::PictureBox &surface, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                           int16_t y3) {
  // A closed figure in the drawing colour, filled with it by the surface's default rule
  // (alternate: a triangle is filled whole either way).
  const QPolygonF corners({QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3)});
  surface.FillPolygon(corners, surface.ForeColor, false);
}

void frmMain::ToggleTileNumbers() {
  const int n = game.tileCount();
  // Numbers are painted into the pictures themselves, so hiding them means drawing each tile again
  // from its edge values.
  if (NumbersShown) {
    for (int t = 0; t < n; ++t) DrawTile(t);
    NumbersShown = false;
    return;
  }
  edu::PictureBox &pic = *picTemp;
  pic.SetPicture(QImage());
  pic.SetFontSize(30);
  pic.SetFontBold(true);
  for (int t = 0; t < n; ++t) {
    pic.Cls();
    pic.setScalePixels();
    pic.PaintPicture(imgMove[size_t(t)]->picture(), 0, 0, pic.ScaleWidth(), pic.ScaleHeight());
    // This is the tile's index from 0, which is also the cell that CANPASS puts it in, not an edge
    // value.
    const QString number = QLatin1Char(' ') + QString::number(t);
    const double x = (pic.ScaleWidth() - pic.TextWidth(QStringLiteral("國"))) / 2;
    const double y = (pic.ScaleHeight() - pic.TextHeight(number)) / 2;
    pic.ForeColor = edu::RGBColor(0x202020);
    pic.CurrentX = x;
    pic.CurrentY = y;
    pic.Print(number);
    // The lighter copy, one pixel up and to the left, leaves the dark one showing as a shadow.
    pic.ForeColor = edu::RGBColor(0x808080);
    pic.CurrentX = x - 1;
    pic.CurrentY = y - 1;
    pic.Print(number);
    imgMove[size_t(t)]->setPicture(pic.image());
  }
  NumbersShown = true;
}

// ---- Dragging, snapping, the verdict.

void frmMain::tileDown(int t, double x, double y) {
  x0_ = x * OnePixel;   // the tile's design pixels are the window's twips / 15
  y0_ = y * OnePixel;
  game.Take(t);
  imgMove[size_t(t)]->raise();
}

void frmMain::tileMove(int t, int button, double x, double y) {
  if (button != 1) return;   // exactly the left button
  // The pointer position is relative to the tile, which itself moves, so each step adds only the
  // drift from the grip. Gripped at x 10 and now reported at x 14, the tile moves 4 pixels, or 60
  // twips, and the pointer is back over the grip.
  const QPointF at = places_[size_t(t)];
  placeTile(t, QPointF(at.x() + x * OnePixel - x0_, at.y() + y * OnePixel - y0_));
}

void frmMain::tileUp(int t) {
  // Controls that are not part of the present puzzle can be dragged but never snap or count.
  if (t >= game.tileCount()) return;
  const int cell = game.SnapCell(places_[size_t(t)], CellCorner(0), side_);
  if (cell < 0) return;   // stays where it was let go, outside the grid
  placeTile(t, CellCorner(cell));
  game.Place(t, cell);
  CheckSolved();
}

void frmMain::CheckSolved() {
  // None means there is nothing to judge yet, so the music and message stay as they are.
  const Verdict verdict = game.CheckSolved();
  if (verdict == Verdict::None) return;
  edu::Music().StopMusic();
  if (verdict == Verdict::Right) {
    setMessage(QStringLiteral("恭喜,完成了"));
    edu::PlayWin(4);
  } else {
    setMessage(QStringLiteral("不對唷"));
    edu::PlayFail(1);
  }
}

void frmMain::setMessage(const QString &text) {
  lblMsg->setText(text);
  lblMsg->repaint();   // drawn at once, before a sound holds the window
}

void frmMain::TypedKey(int keyAscii) {
  // Each key must reach typed_, so this comes before the test for Enter; the collected word is
  // acted on only when Enter arrives.
  const QString word = typed_.KeyPress(keyAscii);
  if (keyAscii != 13) return;
  if (word == QLatin1String("CANPASS")) {
    if (!dealt_) return;   // no tiles to lay out before the first deal
    // The last tile is left to the player: in a 2 x 2 puzzle tiles 0 to 2 go to cells 0 to 2, and
    // snapping tile 3 brings the verdict.
    for (int t = 0; t < game.tileCount() - 1; ++t) {
      placeTile(t, CellCorner(t));
      imgMove[size_t(t)]->raise();
    }
    game.PlaceAllButLast();
  } else if (word == QLatin1String("ZOVK")) {
    if (dealt_) ToggleTileNumbers();
  } else if (word == QLatin1String("PRAZM")) {
    // Inverting twice restores the colours, so typing the word again undoes it.
    auto inverted = [](const QColor &c) { return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()); };
    BackColor = inverted(BackColor);
    picCtrl->BackColor = inverted(picCtrl->BackColor);
    picCtrl->Cls();   // a new background colour clears the panel
    caption_.reset();
    update();
  }
}

// ---- The bar.

void frmMain::BarClick(int index) {
  switch (index) {
  case 0:
  case 1:
  case 2:
    // Buttons 0, 1 and 2 choose grids of 2, 3 and 4 tiles a side.
    game.GridSize = int16_t(index + 2);
    NewPuzzle();
    break;
  case 3: showOptions(); break;
  case 5:
    edu::StandardGameHelp();
    activateWindow();
    break;
  case 9: edu::FlipMusicSwitch(*imgCtrl, 9, BarCaption[9], MusicOn); break;
  case 10: edu::FlipSoundSwitch(*imgCtrl, 10, BarCaption[10], SoundOn); break;
  case 11: edu::UnloadAndEnd(this); break;
  default: break;   // 4, 6, 7, 8: features this game does not have
  }
}

void frmMain::showOptions() {
  // The flag is global and stays true after an earlier OK, so it is cleared before each showing;
  // otherwise closing the dialog without OK would start a new puzzle.
  OptionsAccepted = false;
  frmOptions_.ShowModal();
  activateWindow();   // the keys come back to the puzzle
  if (OptionsAccepted) NewPuzzle();
}

void frmMain::ShowButtonCaption(int hover) {
  edu::HoverCaption::Style style;
  style.clear = QRectF(10, 540, 170, 60);
  style.at = QPointF(10, 540);
  style.colour = edu::RGBColor(0xFF80FF);
  style.fontSize = 20;
  // hover is the button index plus one, leaving 0 for no button. Values outside 1 to 14 give an
  // empty text, which just clears the strip.
  const QString text = hover >= 1 && hover <= 14 ? BarCaption[size_t(hover - 1)] : QString();
  caption_.show(*picCtrl, hover, text, style);
}

} // namespace jigsaw
