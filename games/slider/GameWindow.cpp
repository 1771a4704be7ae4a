/*
 * Turns presses, drops, typed keys and button clicks into calls on the play object, then copies
 * the resulting state onto the controls. The constructor builds and lays out the controls; Load
 * follows it to read the levels and start the first game. A move runs from pieceDown, which begins
 * the drag, to dropOnEmpty, or to ClearTargets when the piece lands elsewhere. ShowBoard carries
 * state to screen, so code that changes play calls it afterwards. Clicks and presses go first to
 * toolClick and toolPieceDown, which lets design mode and the demonstration take them over.
 */
#include "games/slider/GameWindow.h"
#include "games/slider/EndWindow.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DragDrop.h"
#include "platform/Fonts.h"
#include "platform/GameTimer.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "resources/buttons/Buttons.h"
#include "games/slider/PiecePicture.h"
#include "resources/slider/SliderPictures.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/phone/Phone.h"
#include "shell/phone/PrintPhone.h"
#include "shell/reg/Reg.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace slider {

namespace {

// In twips. Four columns and five rows of 900-twip cells take 3600 by 4500, which leaves 15 and 12
// twips over.
constexpr double BoardLeft = 444, BoardTop = 1512, BoardWidth = 3615, BoardHeight = 4512;
const QColor IdleCell = edu::RGBColor(0x808080);
const QColor LitCell = edu::RGBColor(0xFFFFFF);

// The sounds of a move, played by the shell's players.
class WindowSounds : public MoveSounds {
public:
  void PlayClick() override { edu::PlayClick(); }
  void PlayWin(int16_t n) override { edu::PlayWin(n); }
};

} // namespace

// The order matters: createControls fills layout_, resize gives the window a size, and
// layOutControls measures by both. The last call is made by hand because Qt holds back the resize
// event of a hidden window until it is shown.
GameWindow::GameWindow(QWidget *parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("困龍關"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFocusPolicy(Qt::StrongFocus);
  // The custom levels are rewritten at each store: the user's own copy when the program's
  // folder cannot be written.
  levelFile = edu::ProgramDataFile(QStringLiteral("slider"), QStringLiteral("KPZ.INI"));
  edu::SetButtonProgram(QStringLiteral("slider"));
  edu::SetMainForm(this);
  createControls();
  // The window sees every key before its controls: the typed word.
  auto *keys = new edu::KeyPreview(this);
  keys->onKeyPress = [this](int &keyAscii) {
    if (design.DesignMode) return;   // the word wins a game, and none is in view while designing
    if (play.KeyPress(keyAscii)) WinGame();
  };
  edu::SwitchInputMethodOff(this);
  resize(640, 480);
  layOutControls();
}

GameWindow::~GameWindow() = default;

void GameWindow::createControls() {
  lblTitle = new QLabel(QStringLiteral("困龍關"), this);
  lblTitle->setAlignment(Qt::AlignCenter);
  // RGBColor takes red from the low byte, then green, then blue: 0xFF is pure red, 0x8080 is half
  // red with half green, and 0xFFFF is yellow.
  lblTitle->setStyleSheet(edu::LabelStyle(edu::RGBColor(0xFF), edu::RGBColor(0x8080), QStringLiteral("border: 1px solid black;")));

  Shape1 = new QFrame(this);
  Shape1->setStyleSheet(QStringLiteral("QFrame { background: #5c3d1e; border: 1px solid black; }"));
  Shape1->hide();

  picMain = new edu::PictureBox(this);
  picMain->BackColor = QColor(212, 208, 200);
  picMain->setScaleTwips();
  picMain->Cls();

  // Makes the control of piece p. The number is kept as text in the Tag property, where PieceOf
  // reads it back when the piece is pressed or dropped; the index counts within the piece's own
  // kind.
  auto makePiece = [&](int p) {
    auto *piece = new edu::ImageControl(picMain);
    piece->setStretch(true);
    piece->setIndex(IndexInKind(p));
    piece->setProperty("Tag", QString::number(p));
    connect(piece, &edu::ImageControl::mouseDown, this,
            [this, piece](int, int, int, double x, double y) { pieceDown(piece, x, y); });
    connect(piece, &edu::ImageControl::dragDrop, this, [this, piece](QWidget *, double, double) { dropOnPiece(piece); });
    return piece;
  };
  // These offsets fix the numbering: 0 is the big piece, 1 to 4 are Jian, 5 to 8 Heng, 9 to 18
  // Bin. PieceControl subtracts the same offsets, so the two must change together.
  shuai = makePiece(0);
  for (int i = 0; i < 4; ++i) Jian[i] = makePiece(1 + i);
  for (int i = 0; i < 4; ++i) Heng[i] = makePiece(5 + i);
  for (int i = 0; i < 10; ++i) Bin[i] = makePiece(9 + i);
  for (int k = 0; k < 2; ++k) {
    auto *cell = new edu::PictureBox(picMain);
    cell->BackColor = IdleCell;
    cell->Cls();
    // k is captured by value, since the loop variable is gone by the time a drop arrives.
    connect(cell, &edu::PictureBox::dragDrop, this, [this, k](QWidget *source, double, double) { dropOnEmpty(k, source); });
    connect(cell, &edu::PictureBox::dragOver, this, [](QWidget *source, double, double, int state) {
      if (source && state != 1) source->setCursor(Qt::ArrowCursor);
    });
    lblNULL[k] = cell;
  }
  // A piece let go on the board's own surface makes no move. The level panel, the bar and its
  // buttons get the same handler below, so that a drag ending there puts the lit cells out too.
  connect(picMain, &edu::PictureBox::dragDrop, this, [this](QWidget *, double, double) { ClearTargets(); });

  picLevel = new edu::PictureBox(this);
  picLevel->BackColor = edu::RGBColor(0xFFC0C0);
  picLevel->ForeColor = edu::RGBColor(0xFF);
  picLevel->setScaleTwips();
  picLevel->Cls();
  connect(picLevel, &edu::PictureBox::dragDrop, this, [this](QWidget *, double, double) { ClearTargets(); });

  lblStep = new QLabel(QStringLiteral("0"), this);
  lblStep->setAlignment(Qt::AlignCenter);
  lblStep->setStyleSheet(edu::LabelStyle(edu::RGBColor(0xFF0000), edu::RGBColor(0xFFFF)));

  lblScore = new QLabel(QStringLiteral("0"), this);
  lblScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblScore->setStyleSheet(edu::LabelStyle(Qt::black, edu::RGBColor(0x80C0FF), QStringLiteral("border: 1px solid black;")));

  picCtrl = new edu::PictureBox(this);
  picCtrl->BackColor = Qt::black;
  picCtrl->setTwipsPerDesignPixel(edu::BarTwipsPerPixel);   // measured in the bar's pixels
  picCtrl->Cls();
  // Hover numbers are the button index plus one, which leaves 0 free to mean that the pointer is
  // on the bare panel and no caption is due.
  connect(picCtrl, &edu::PictureBox::mouseMove, this, [this](int, int, double, double) { ShowButtonCaption(0); });
  connect(picCtrl, &edu::PictureBox::dragDrop, this, [this](QWidget *, double, double) { ClearTargets(); });
  for (int i = 0; i < 15; ++i) {
    auto *button = new edu::ImageControl(picCtrl);
    button->setStretch(true);
    button->setIndex(i);
    connect(button, &edu::ImageControl::clicked, this, &GameWindow::BarClick);
    connect(button, &edu::ImageControl::mouseMove, this, [this](int index, int, int, double, double) { ShowButtonCaption(index + 1); });
    connect(button, &edu::ImageControl::dragDrop, this, [this](QWidget *, double, double) { ClearTargets(); });
    imgCtrl[i] = button;
    BarCaption[i] = edu::ButtonCaption(901 + i);
  }
  lblDesign = new QLabel(QStringLiteral("設計模式"), picCtrl);
  lblDesign->setWordWrap(true);
  lblDesign->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblDesign->setAttribute(Qt::WA_TranslucentBackground);
  lblDesign->setStyleSheet(edu::LabelStyle(edu::RGBColor(0xFF)));
  lblDesign->hide();
  for (int g = 0; g < 20; ++g) {
    auto *square = new QFrame(picCtrl);
    square->setStyleSheet(QStringLiteral("QFrame { background: white; border: 1px solid black; }"));
    square->hide();
    shpDesign[g] = square;
  }

  tmrDemo = new edu::GameTimer(750, false, this);
  createToolControls();

  // Where the layout puts them: twips of the window; in the bar panel, its pixels for the buttons
  // and twips from its corner for the rest.
  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));
  layout_.place(lblTitle, {480, 480, 3588, 816}, F{QStringLiteral("標楷體"), 36, true});
  layout_.place(Shape1, {444, 1500, 3624, 4548});
  layout_.place(picMain, {BoardLeft, BoardTop, BoardWidth, BoardHeight});
  layout_.place(picLevel, {4680, 1080, 732, 2052});
  layout_.place(lblStep, {4548, 4440, 792, 372}, F{QStringLiteral("MS Sans Serif"), 13.8, true});
  layout_.place(lblScore, {4344, 5568, 1212, 576}, F{QStringLiteral("標楷體"), 12, true});
  layout_.place(picCtrl, {5916, 480, 3240, 6288});
  // Buttons fill the panel column by column, five to a column, 85 pixels apart. Button 7 is in
  // column 1, row 2, so it sits at 95, 180. The division i / 5 has to stay a whole-number one.
  for (int i = 0; i < 15; ++i) layout_.placePx(imgCtrl[i], {(i / 5) * 85 + 10.0, (i % 5) * 85 + 10.0, 80, 80});
  layout_.place(lblDesign, {120, 1680, 972, 3972}, F{QStringLiteral("標楷體"), 48, true});
  // The small map runs row by row, four squares to a row. Square 6 is in column 2, row 1: left 240
  // + 264 = 504, top 480 + 132 = 612.
  for (int g = 0; g < 20; ++g) layout_.place(shpDesign[g], {240 + (g % 4) * 132.0, 480 + (g / 4) * 132.0, 132, 132});
}

QRectF GameWindow::designRect(double left, double top, double width, double height) const {
  return designScale().designPixels(left, top, width, height);
}

// Runs once from the constructor and again at each resize. LayOut comes first because the scale
// used for the pictures and the board below belongs to layout_.
void GameWindow::layOutControls() {
  layout_.LayOut();
  picMain->Cls();
  for (int i = 0; i < 15; ++i) imgCtrl[i]->setPicture(edu::ButtonPicture(101 + i, picCtrl->deviceScale()));

  // The pictures, drawn for the size they are shown at.
  const QSize cell(int(std::lround(designScale().px(CellWidth))), int(std::lround(designScale().px(CellHeight))));
  for (int p = 0; p < PieceCount; ++p) {
    const Kind k = KindOf(p);
    // The cell is rounded to whole pixels before it is multiplied, so a piece two cells wide gets
    // a picture exactly twice as wide as a single cell's.
    PieceControl(p)->setPicture(RenderPicture(PictureOf(k), QSize(cell.width() * WidthOf(k), cell.height() * HeightOf(k))));
  }
  background_ = RenderPicture(Picture::Background, size());

  ShowBoard();
  DrawPassName();
  // Read before forget(), so that the button under the pointer is still known when its caption is
  // drawn again.
  const int hover = caption_.last();
  caption_.forget();   // drawn again on the panel at its new size
  ShowButtonCaption(hover);
}

void GameWindow::resizeEvent(QResizeEvent *) { layOutControls(); }

void GameWindow::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // The grey shows wherever the background picture leaves the window uncovered.
  p.fillRect(rect(), edu::RGBColor(0xC0C0C0));
  p.drawImage(rect(), background_);
  // shpBorder: a dotted red frame with curved corners, sized to the window.
  const double pen = 5 * designScale().scale();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(edu::RGBColor(0xFF), pen, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  const QRectF frame(0, 0, width() + designScale().px(100), height() - designScale().px(100));
  const double radius = 12 * designScale().scale();
  // A pen is centred on the path it follows, so drawing half its width further in keeps the whole
  // stroke within the frame.
  p.drawRoundedRect(frame.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), radius, radius);
}

// Finds the control by taking the first number of the kind from p: piece 11 is a soldier, 11 - 9 =
// 2, so Bin[2]. A number of no kind gives null, which the loops over PieceCount do not test for;
// each number below PieceCount must therefore have a control.
edu::ImageControl *GameWindow::PieceControl(int p) const {
  switch (KindOf(p)) {
  case Kind::Big: return shuai;
  case Kind::Vertical: return Jian[p - 1];
  case Kind::Horizontal: return Heng[p - 5];
  case Kind::Soldier: return Bin[p - 9];
  case Kind::None: break;
  }
  return nullptr;
}

// Accepts whatever widget a drag hands over. Null, a control without a Tag, text that is no number
// and a number that is no piece all give -1, so callers need one test, p < 0.
int GameWindow::PieceOf(const QWidget *control) {
  if (!control) return -1;
  const QVariant tag = control->property("Tag");
  bool ok = false;
  const int p = tag.toString().toInt(&ok);
  return ok && IsPiece(p) ? p : -1;
}

// Places everything afresh from play.board, so it can be called after any change, however large. A
// piece at column 2, row 3 has its corner at 1800, 2700 twips; the division by TwipsPerPixel turns
// that into design pixels, and s carries it to real ones.
void GameWindow::ShowBoard() {
  const double s = designScale().scale();
  const double cw = CellWidth / edu::TwipsPerPixel, ch = CellHeight / edu::TwipsPerPixel;
  for (int p = 0; p < PieceCount; ++p) {
    edu::ImageControl *piece = PieceControl(p);
    const Cell at = play.board.pos[p];
    const Kind k = KindOf(p);
    piece->setDesignGeometry(QRectF(at.c * cw, at.r * ch, WidthOf(k) * cw, HeightOf(k) * ch), s);
    piece->setVisible(play.board.visible[p]);
  }
  // k names the same empty cell in play.board.empty, play.lit, lblNULL and the handler
  // dropOnEmpty, so the four must stay in step.
  for (int k = 0; k < 2; ++k) {
    const Cell at = play.board.empty[k];
    lblNULL[k]->setDesignGeometry(QRectF(at.c * cw, at.r * ch, cw, ch), s);
    const QColor colour = play.lit[k] ? LitCell : IdleCell;
    if (lblNULL[k]->BackColor != colour) {
      lblNULL[k]->BackColor = colour;
    }
    lblNULL[k]->Cls();
  }
  lblStep->setText(QString::number(play.StepsTaken));
  lblScore->setText(play.ScoreText);
  // Last, because the loop above has just put the pieces at their board cells.
  if (design.DesignMode) ShowDesignPieces();   // in design mode the pieces lie on the window
}

void GameWindow::DrawPassName() {
  picLevel->Cls();
  picLevel->SetFontSize(18);
  picLevel->SetFontName(QStringLiteral("標楷體"));
  const QString &name = play.level.PassName;
  // Centres the upright name. A character of 18 points is 360 twips high, so in a panel of 2052
  // twips four characters start at (2052 - 1440) / 2 = 306. Six characters need 2160 and start at
  // -54, above the panel's top edge.
  const double y = (picLevel->ScaleHeight() - name.size() * 360.0) / 2;
  edu::PrintPhoneV(*picLevel, name, 24, y);
}

void GameWindow::ShowButtonCaption(int hover) {
  // Under the buttons, a quarter of the panel in, the height of a button above its bottom.
  edu::HoverCaption::Style style;
  style.clearAll = true;
  style.at = QPointF(picCtrl->ScaleWidth() / 4, picCtrl->ScaleHeight() - 80);
  style.colour = edu::RGBColor(0xFFFF);
  style.fontSize = 28;
  // A hover number outside 1 to 15 passes an empty caption; the range test also keeps the index
  // within BarCaption.
  caption_.show(*picCtrl, hover, hover >= 1 && hover <= 15 ? BarCaption[hover - 1] : QString(), style);
}

// The level file is read before StartLevel, which works on a copy of play and so takes the levels
// along. The cell size also has to be set by then, as ShowBoard multiplies by it.
void GameWindow::Load() {
  edu::frmReg().ShowModal();
  edu::LoadPhone(QString());
  edu::ShowProgramWindow(this);
  edu::TopTen().LoadScore(QStringLiteral("W47"));
  play.level.ReadLevelFile(levelFile);
  play.GameOn = false;
  CellWidth = 900;   // the size of Bin(0) in the layout
  CellHeight = 900;
  StartLevel(-3);
  play.GameOn = true;
}

// Tries the level on a copy. A refused level shows a message and returns with play, the board and
// the music untouched; the copy replaces play only once the level has been accepted.
bool GameWindow::StartLevel(int n) {
  Play next = play;
  if (!next.StartLevel(n)) {
    edu::MsgBox(QStringLiteral("這一局的資料有錯誤，不能開始。"), edu::MsgButtons::Ok, edu::MsgIcon::Exclamation,
                QStringLiteral("困龍關"), this);
    return false;
  }
  edu::Music().PlayNewMusic();
  play = std::move(next);
  ShowBoard();
  DrawPassName();
  return true;
}

// Unlike StartLevel, this works on play itself, shows no message and leaves the music alone. On
// false the screen is not refreshed, and the caller has to deal with the refusal.
bool GameWindow::LayOutLevel(int n) {
  if (!play.LayOutLevel(n)) return false;
  ShowBoard();
  DrawPassName();
  return true;
}

void GameWindow::ClearTargets() {
  play.ClearTargets();
  ShowBoard();
}

void GameWindow::pieceDown(edu::ImageControl *piece, double x, double y) {
  const int p = PieceOf(piece);
  if (p < 0) return;
  if (toolPieceDown(piece, x, y)) return;   // design mode, or the demonstration running
  if (KindOf(p) != Kind::Big) piece->setCursor(Qt::SizeAllCursor);
  if (!play.Press(p)) return;
  // The cells that Press has lit are shown before the drag starts, so the player sees the targets
  // while dragging.
  ShowBoard();
  const double s = designScale().scale();
  // The press point arrives in design pixels and the drag wants real ones, hence the factor s.
  edu::BeginDrag(piece, QPoint(int(std::lround(x * s)), int(std::lround(y * s))));
}

void GameWindow::dropOnEmpty(int k, QWidget *source) {
  const int p = PieceOf(source);
  if (source) source->unsetCursor();
  if (p < 0) {
    ClearTargets();
    return;
  }
  WindowSounds sounds;
  const Play::MoveResult r = play.Drop(p, k, sounds);
  // Shown before WinGame, so the winning position is on the board behind the end window.
  ShowBoard();
  if (r.won) WinGame();
}

void GameWindow::dropOnPiece(QWidget *target) {
  // A piece let go over itself is its own target, and this takes off the cursor that pieceDown
  // gave it.
  if (target) target->unsetCursor();
  ClearTargets();
}

// Reached from a winning drop and from the typed word. A running demonstration is ended first,
// because until then play is not the player's own game.
void GameWindow::WinGame() {
  if (demoRunning()) DemoEnd();   // the player's own game is the one won
  edu::PlayWin(5);
  {
    EndWindow end(this, designScale().scale());
    const QRect at = designScale().rect(2088, 1620, 0, 0);
    // A window of its own is moved in screen coordinates, so the layout position is mapped from
    // this window first.
    end.move(mapToGlobal(at.topLeft()));
    end.exec();
  }
  // Runs after the end window has closed and before FinalScore is read for the top-ten table and
  // the signal.
  play.Win();
  ShowBoard();
  edu::TopTen().ModifyScore(play.FinalScore);
  AutoSave(QStringLiteral("困龍關"), 1);
  emit gameWon(play.FinalScore);
}

void GameWindow::UndoMove() {
  play.UndoMove();
  ShowBoard();
}

// A case below runs only when toolClick has returned false for that button, so a new button
// handled there needs no case here.
void GameWindow::BarClick(int i) {
  if (toolClick(i)) return;   // design, save, load, demonstration, print, custom levels
  switch (i) {
  case 0: StartLevel(-1); break;
  case 1: StartLevel(-2); break;
  case 2: StartLevel(-3); break;
  case 5: edu::StandardGameHelp(); break;
  case 6: edu::TopTen().ShowOnly(); break;
  case 9: edu::Music().selectMusic(); break;
  case 10: edu::NoSound = !edu::NoSound; break;
  case 11: edu::UnloadAndEnd(this); break;   // the stop window went first (toolClick)
  case 14: UndoMove(); break;
  default: break;   // 3 custom levels, 4 demonstration, 7 save, 8 load, 12 designer, 13 print
  }
}

// Qt calls this when the system asks the window to close as well as on close() in code, so the
// other forms are unloaded either way.
void GameWindow::closeEvent(QCloseEvent *e) {
  // Every other loaded window goes with this one, the last made first.
  edu::UnloadAllForms();
  e->accept();
}

} // namespace slider
