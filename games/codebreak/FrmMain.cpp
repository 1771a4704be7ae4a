/*
 * Puts a CodeGame on screen: drags of the symbol pictures become CodeGame::drop calls, and cells
 * and count labels are painted from the game's state. GameStart and ApplyOptions both pick the
 * pictures and go to ShowRule, which makes the new game; the end of the rule display leads through
 * endRule to GameRun, and from then on drops count. The scroll bar's value is the number of the
 * row shown on the top line, so box i on view stands for game cell value * N + i. Load has to
 * follow the constructor, as it connects the bar and starts the first game.
 */
#include "games/codebreak/FrmMain.h"
#include "games/codebreak/FrmOptions.h"
#include "games/codebreak/GameMain.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/GameTimer.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DragDrop.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "resources/buttons/Buttons.h"
#include "resources/codebreak/CodeBreakPictures.h"
#include "shell/autosave/AutoSave.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace codebreak {

namespace {

// Places in the layout, in twips.
constexpr double HeadLeft = 300, HeadTop = 780, HeadWidth = 3072, HeadHeight = 432;
constexpr double CellSide = 495;
constexpr double RowGap = 90;                 // between the rows, and above the first
constexpr double ALeft = 3420, BLeft = 4560, CountWidth = 1092, CountHeight = 492;
constexpr double SymbolTop = 5988, SymbolSide = 384;   // a 32-pixel icon at the design's 12 twips a pixel
constexpr double MsgLeft = 276, MsgTop = 6492, MsgWidth = 5628, MsgHeight = 492;
// Later rows reuse the boxes and labels of these eight lines. With at most six cells a row that
// takes 48 of the 60 boxes.
constexpr int RowsOnView = 8;

// The bar panel, measured in the bar's pixels of 12 twips: 181 x 567 of them, room for two
// columns of buttons and the caption strip below.
constexpr double BarLeft = 6840, BarTop = 120, BarWidth = 2172, BarHeight = 6804;

const QColor Pink = edu::RGBColor(0xFF80FF);
const QColor Cyan = edu::RGBColor(0xFFFF00);
const QColor ButtonFace(212, 208, 200);

} // namespace

frmMain::frmMain(QWidget *parent) : QWidget(parent) {
  edu::SetBarGameLook(*this, QStringLiteral("猜謎遊戲"));
  edu::SetButtonProgram(QStringLiteral("codebreak"));
  createControls();
  resize(640, 480);
  // Qt holds back the resize event of a widget that is not shown yet, so the layout runs here;
  // ShowRule needs its scale when Load starts the first game.
  layOutControls();
}

// The source of a running drag is a picture of this window and is deleted with it, so the drag has
// to end first.
frmMain::~frmMain() { edu::CancelDrag(); }

// Call it before Load to steer the first game too, since Load falls back to the program's
// generator when none is set. The pointer is kept, not owned, and must outlive its use here.
void frmMain::setRandom(edu::Random *random) { random_ = random; }

// Makes the controls once, as children of the window, so Qt deletes them with it. The sizes are
// left to layOutControls, which runs again at each resize.
void frmMain::createControls() {
  lbltitle = new QLabel(QStringLiteral("猜謎遊戲"), this);
  lbltitle->setStyleSheet(edu::LabelStyle(Qt::white, Qt::black));
  // Drawn from the label's top, as the title's design has it: centred, the line of the large
  // face is taller than the label and its strokes lose their tops.
  lbltitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Label1 = new QLabel(QStringLiteral("您的猜測"), this);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setStyleSheet(edu::LabelStyle(Qt::black, Pink));
  Label2 = new QLabel(QStringLiteral("答對"), this);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setStyleSheet(edu::LabelStyle(Qt::black, Cyan));
  Label3 = new QLabel(QStringLiteral("存在"), this);
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setStyleSheet(edu::LabelStyle(Qt::black, Cyan));

  // The cells: member 0 is the layout's, 1..59 are its copies made at load (hidden).
  for (int i = 0; i < int(picBoard.size()); ++i) {
    auto *cell = new edu::PictureBox(this);
    cell->BackColor = Pink;
    cell->Cls();
    // The handler knows the box, not the game cell: dropOnCell adds the scroll offset when the
    // drop comes.
    connect(cell, &edu::PictureBox::dragDrop, this, [this, i](QWidget *source, double, double) { dropOnCell(i, source); });
    if (i > 0) cell->hide();
    picBoard[size_t(i)] = cell;
  }
  for (int i = 0; i < 10; ++i) {
    for (auto *labels : {&lblA, &lblB}) {
      auto *l = new QLabel(this);
      l->setAlignment(Qt::AlignCenter);
      l->setStyleSheet(edu::LabelStyle(Qt::black, Cyan));
      if (i > 0) l->hide();
      (*labels)[size_t(i)] = l;
    }
  }

  vsbValue = new QScrollBar(Qt::Vertical, this);
  vsbValue->setRange(0, 0);
  vsbValue->setPageStep(1);
  connect(vsbValue, &QScrollBar::valueChanged, this, [this] {
    // ShowRule raises the flag while it resets the bar, so the change of value does not repaint
    // from a game that is being replaced.
    if (!resettingScroll_) RefreshBoard();
  });

  // The symbols on show, dragged onto the cells.
  for (int s = 0; s < int(imgNum.size()); ++s) {
    auto *img = new edu::ImageControl(this);
    img->setStretch(true);
    img->setIndex(s);
    img->setCursor(Qt::OpenHandCursor);
    connect(img, &edu::ImageControl::mouseDown, this, [this, img](int, int button, int, double x, double y) {
      if (button != 1) return;
      // The press comes in the picture's design units and the drag wants real pixels. A picture 32
      // wide in the design and drawn 48 wide gives k = 1.5, so a press at x = 10 becomes 15. A
      // width of 0 in the design falls back to 1.
      const double k = img->designGeometry().width() > 0 ? img->width() / img->designGeometry().width() : 1.0;
      edu::BeginDrag(img, QPoint(int(std::lround(x * k)), int(std::lround(y * k))));
    });
    connect(img, &edu::ImageControl::mouseMove, this, [this](int, int, int, double, double) { symbolMouseMove(); });
    img->hide();
    imgNum[size_t(s)] = img;
  }

  lblMsg = new QLabel(QStringLiteral("請按確定開始遊戲"), this);
  lblMsg->setAlignment(Qt::AlignCenter);
  lblMsg->setStyleSheet(edu::LabelStyle(Qt::black, ButtonFace));
  // Lets eventFilter see the mouse presses on the message line.
  lblMsg->installEventFilter(this);

  picRule = new edu::PictureBox(this);
  picRule->BackColor = Qt::white;
  picRule->hide();
  connect(picRule, &edu::PictureBox::clicked, this, [this] { endRule(); });

  tmrRule = new edu::GameTimer(3000, false, this);
  // The timer and a click on the picture lead to the same place; whichever comes second finds the
  // picture hidden and does nothing.
  connect(tmrRule, &edu::GameTimer::Timer, this, [this] { endRule(); });

  // Collects the record line of each full row for SavePlayLog.
  lstRecord = new QListWidget(this);
  lstRecord->hide();

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;

  // Where the layout puts them, in twips of the design.
  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));
  layout_.place(lbltitle, {0, 0, 6492, 732}, F{QStringLiteral("細明體"), 36, true});
  const F head{QStringLiteral("新細明體"), 15.75, true};
  layout_.place(Label1, {HeadLeft, HeadTop, HeadWidth, HeadHeight}, head);
  layout_.place(Label2, {ALeft, HeadTop, CountWidth, HeadHeight}, head);
  layout_.place(Label3, {BLeft, HeadTop, CountWidth, HeadHeight}, head);
  const F count{QStringLiteral("Arial Black"), 18, true};
  // Only member 0 of the label and cell arrays is placed below. AddRow, placeCell and
  // layOutControls compute the places of the rows in play, so the other labels get just their font
  // here.
  for (int i = 0; i < 10; ++i) {
    layout_.setFont(lblA[size_t(i)], count);
    layout_.setFont(lblB[size_t(i)], count);
  }
  layout_.place(lblA[0], {ALeft, 1320, CountWidth, CountHeight});
  layout_.place(lblB[0], {BLeft, 1320, CountWidth, CountHeight});
  layout_.place(picBoard[0], {HeadLeft, 1320, CellSide, CellSide});
  layout_.place(vsbValue, {5760, 1320, 252, 4692});
  layout_.place(lblMsg, {MsgLeft, MsgTop, MsgWidth, MsgHeight}, F{QStringLiteral("細明體"), 24});
  layout_.place(picRule, {1320, 3240, 3612, 1812});
  layout_.place(picCtrl_, {BarLeft, BarTop, BarWidth, BarHeight});
}

// For the controls that take a design rectangle and a scale through setDesignGeometry; twipsRect
// serves the plain labels, which take real pixels.
QRectF frmMain::designRect(double left, double top, double width, double height) const {
  return layout_.scale().designPixels(left, top, width, height);
}

QRect frmMain::twipsRect(double left, double top, double width, double height) const {
  return layout_.scale().rect(left, top, width, height);
}

// Places the controls registered with layout_, then those whose place depends on the game. It also
// runs before the first game, so it has to cope with no rows and no symbols.
void frmMain::layOutControls() {
  layout_.LayOut();
  const double s = layout_.scale().scale();
  // The rule picture is rendered for the box's present image size, so each layout draws it anew.
  picRule->Cls();
  picRule->PaintPicture(RulePicture(picRule->image().size()), 0, 0, picRule->ScaleWidth(), picRule->ScaleHeight());

  // The rows and symbols laid out so far keep their places at the new scale.
  const int n = game_.ansCount();
  // From the ninth row on the rows share the eight lines, so no more than eight need a place.
  for (int r = 0; r < std::min(game_.rowCount(), RowsOnView); ++r) {
    for (int c = 0; c < n; ++c) placeCell(r * n + c, r);
    const double top = r * CellSide + (r + 1) * RowGap + HeadTop + HeadHeight;
    lblA[size_t(r)]->setGeometry(twipsRect(ALeft, top, CountWidth, CountHeight));
    lblB[size_t(r)]->setGeometry(twipsRect(BLeft, top, CountWidth, CountHeight));
  }
  const int m = game_.selCount();
  for (int sym = 0; sym < int(imgNum.size()); ++sym) {
    // Spreads the M symbols evenly over the width of the message line: with M = 4 they stand 5628
    // / 4 = 1407 twips apart. The max avoids dividing by zero when there is no symbol.
    const double left = MsgLeft + double(sym) * MsgWidth / std::max(1, m);
    imgNum[size_t(sym)]->setDesignGeometry(designRect(left, SymbolTop, SymbolSide, SymbolSide), s);
    if (sym < m && game_.phase() != CodeGame::Phase::None) {
      const int icon = symbolBase_ + symMap_[size_t(sym)];
      const QImage picture = symbolPicture(icon, imgNum[size_t(sym)]->size());
      imgNum[size_t(sym)]->setPicture(picture);
      imgNum[size_t(sym)]->setProperty("DragIcon", picture);
    }
  }
  // isHidden tells whether the box itself was hidden, so cells in use are painted even while the
  // window is not on screen.
  for (int i = 0; i < int(picBoard.size()); ++i)
    if (!picBoard[size_t(i)]->isHidden()) paintCell(i);
}

void frmMain::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  layOutControls();
}

void frmMain::Load() {
  edu::InitCtrl(*this, 6);
  SetOptionsForm([this] { return new frmOptions(this); });
  edu::BarHandlers handlers;
  // Clicks come to CtrlButtonClick through the connection below, which passes on to the bar what
  // it does not handle itself.
  handlers.forwardClicks = false;
  handlers.captions = true;
  handlers.clearOverPanel = false;
  edu::ConnectBarHandlers(*this, handlers);
  connect(imgCtrl_, &edu::ImageArray::clicked, this, &frmMain::CtrlButtonClick);
  // A generator given through setRandom stays in use and the program's one is not reseeded. This
  // has to come before GameStart, which draws from it.
  if (!random_) {
    edu::ProgramRandom().seedFromClock(edu::ProgramClock());
    random_ = &edu::ProgramRandom();
  }
  GameStart(0);
}

// The level picks the symbol set as well as the counts: level 2 gives 5 hidden symbols out of 8, a
// limit of 15 and set 2. Levels outside 0..2 go to the nearest end.
void frmMain::GameStart(int16_t level) {
  level = int16_t(std::clamp<int>(level, 0, 2));
  PicType = level;
  lstRecord->clear();
  const Settings settings = LevelSettings(level);
  AnsCount = settings.ansCount;
  SelCount = settings.selCount;
  MaxCanGuess = settings.maxCanGuess;
  setSize_ = int16_t(SetSize(PicType));
  symbolBase_ = int16_t(SymbolBase(PicType));
  // symMap_ turns a symbol number of the game into a picture of the set. It has to be filled
  // before ShowRule, which renders the pictures from it.
  symMap_ = PickPictures(setSize_, SelCount, random_ ? *random_ : edu::ProgramRandom());
  ShowRule();
}

// Like GameStart, but the counts and the set are taken as the dialog left them. The pictures are
// drawn again because the set or the number of symbols may have changed.
void frmMain::ApplyOptions() {
  setSize_ = int16_t(SetSize(PicType));
  symbolBase_ = int16_t(SymbolBase(PicType));
  symMap_ = PickPictures(setSize_, SelCount, random_ ? *random_ : edu::ProgramRandom());
  lstRecord->clear();
  ShowRule();
}

void frmMain::GameHelp() { edu::StandardGameHelp(); }

void frmMain::ShowRule() {
  edu::Random &random = random_ ? *random_ : edu::ProgramRandom();
  // The settings as the game can play them: the symbols on show come from the set, and the
  // hidden symbols are distinct symbols on show.
  const int m = std::clamp<int>(SelCount, 1, std::min<int>(setSize_, CodeGame::MaxSymbols));
  // N is limited after M, because it may not exceed it: settings of 6 hidden and 4 shown are
  // played as 4 and 4. The global settings themselves are not changed.
  const int n = std::clamp<int>(AnsCount, 1, m);

  // No drop is taken and "反悔" does nothing until the rule display ends.
  tmrRule->setEnabled(false);
  game_ = CodeGame();
  for (auto *img : imgNum) img->hide();
  for (int i = 1; i < 10; ++i) {
    lblA[size_t(i)]->hide();
    lblB[size_t(i)]->hide();
  }
  for (int i = 1; i < int(picBoard.size()); ++i) picBoard[size_t(i)]->hide();
  // Back to the top with an empty range before the old rows go, so a new game never starts
  // scrolled.
  resettingScroll_ = true;
  vsbValue->setValue(0);
  vsbValue->setMaximum(0);
  resettingScroll_ = false;
  for (int i = 0; i < 10; ++i) {
    lblA[size_t(i)]->clear();
    lblB[size_t(i)]->clear();
  }

  edu::Music().PlayNewMusic();

  const double s = layout_.scale().scale();
  for (int sym = 0; sym < m; ++sym) {
    edu::ImageControl *img = imgNum[size_t(sym)];
    img->setDesignGeometry(designRect(MsgLeft + double(sym) * MsgWidth / m, SymbolTop, SymbolSide, SymbolSide), s);
    // The icon number is the set's base plus the mapped picture: base 111 and a mapped 3 give icon
    // 114.
    const int icon = symbolBase_ + symMap_[size_t(sym)];
    const QImage picture = symbolPicture(icon, img->size());
    img->setPicture(picture);
    img->setProperty("DragIcon", picture);   // the symbol itself follows the pointer
    img->show();
    img->raise();
  }

  // The code, drawn after the song; a new game starts in the rule display with one empty row.
  game_.newGame(n, m, MaxCanGuess, random);
  for (int i = 0; i < n; ++i) paintCell(i);
  // With M equal to N each symbol on show is in the code, so B would always be N minus A and tell
  // the player nothing.
  lblB[0]->setVisible(m != n);
  AddRow(0);
  // Kept as text for the Alt+click on the message line and for the play log.
  answerText_ = game_.answerText();

  picRule->show();
  picRule->raise();
  tmrRule->setEnabled(true);
}

// Runs for the timer and for the click. The timer is stopped first, and the check on the picture
// keeps a second call from running the game again and losing what is laid.
void frmMain::endRule() {
  tmrRule->setEnabled(false);
  if (picRule->isHidden()) return;
  picRule->hide();
  GameRun();
}

void frmMain::GameRun() {
  game_.run();
  lblMsg->setText(QStringLiteral("請進行第 %1 次猜謎").arg(game_.guessRow()));
}

// Places box index on line row, counted from 0 on the screen. The row is used for the height
// alone; the column is index modulo N.
void frmMain::placeCell(int index, int row) {
  const int n = std::max(1, game_.ansCount());
  // The cells spread over the heading's width. With N = 4 the gap is (3072 - 4 * 495) / 3 = 364,
  // so they start at 300, 1159, 2018 and 2877, and the last ends at 3372, the heading's right
  // edge. A single cell has no gap to share out.
  const double gap = n > 1 ? (HeadWidth - n * CellSide) / (n - 1) : 0;
  const double top = row * CellSide + (row + 1) * RowGap + HeadTop + HeadHeight;
  const double left = (CellSide + gap) * (index % n) + HeadLeft;
  edu::PictureBox *cell = picBoard[size_t(index)];
  cell->setDesignGeometry(designRect(left, top, CellSide, CellSide), layout_.scale().scale());
  cell->setScalePixels();
}

// Shows row r of the game, counted from 0, after CodeGame has added it. The first eight rows get
// boxes and labels of their own; a later one moves the view down.
void frmMain::AddRow(int r) {
  const int n = game_.ansCount();
  // For rows past the eighth the second bound ends the loop at once: r = 8 with N = 4 starts at
  // 32, which is not below 32.
  for (int i = r * n; i < (r + 1) * n && i < RowsOnView * n; ++i) {
    placeCell(i, r);
    paintCell(i);
    picBoard[size_t(i)]->show();
  }
  // Row 8 makes the maximum 1, so the lines then show rows 1 to 8.
  if (r > RowsOnView - 1) {
    // The new row is the bottom row on view.
    vsbValue->setMaximum(r - (RowsOnView - 1));
    vsbValue->setValue(vsbValue->maximum());
    RefreshBoard();
    return;
  }
  const double top = r * CellSide + (r + 1) * RowGap + HeadTop + HeadHeight;
  lblA[size_t(r)]->setGeometry(twipsRect(ALeft, top, CountWidth, CountHeight));
  lblA[size_t(r)]->show();
  if (game_.showsPresent()) {
    lblB[size_t(r)]->setGeometry(twipsRect(BLeft, top, CountWidth, CountHeight));
    lblB[size_t(r)]->show();
  }
}

QImage frmMain::symbolPicture(int icon, QSize size) const {
  size = size.expandedTo(QSize(1, 1));
  // Packs width and height into one number, 48 x 48 as 480048, which is unique while heights stay
  // below 10000. A picture is rendered once for each icon and size and then reused.
  const auto key = qMakePair(icon, size.width() * 10000 + size.height());
  auto it = pictures_.find(key);
  if (it == pictures_.end()) it = pictures_.insert(key, SymbolIcon(icon, size));
  return it.value();
}

// With N = 4 and the bar at 2, box 5 shows game cell 2 * 4 + 5 = 13. A result of 0 can mean an
// empty cell because the sets' bases start at 101.
int frmMain::CellIcon(int index) const {
  const int n = game_.ansCount();
  if (index < 0 || index >= RowsOnView * n) return 0;
  const int sym = game_.cell(vsbValue->value() * n + index);
  return sym < 0 || sym >= CodeGame::MaxSymbols ? 0 : symbolBase_ + symMap_[size_t(sym)];
}

void frmMain::paintCell(int index) {
  if (index < 0 || index >= int(picBoard.size())) return;
  edu::PictureBox *cell = picBoard[size_t(index)];
  // Cleared before the test for an icon, so a cell that was taken back or scrolled away loses its
  // old picture.
  cell->Cls();
  const int icon = CellIcon(index);
  if (icon == 0) return;
  // The whole icon scaled to the box, drawn for the box's real pixels.
  cell->PaintPicture(symbolPicture(icon, cell->image().size()), 0, 0, cell->ScaleWidth(), cell->ScaleHeight());
}

void frmMain::RefreshBoard() {
  const int n = game_.ansCount();
  const int v = vsbValue->value();
  for (int i = 0; i < RowsOnView * n; ++i) paintCell(i);
  if (game_.rowCount() <= RowsOnView) return;   // nothing scrolls: the labels show the rows as scored
  // Once rows scroll, each line's labels are rewritten, and the row under way shows the 0 that
  // CodeGame gave it when it was added.
  for (int line = 0; line < RowsOnView; ++line) showRowCounts(line, v + line);
}

void frmMain::showRowCounts(int line, int row) {
  lblA[size_t(line)]->setText(QString::number(game_.rightCount(row)));
  if (game_.showsPresent()) lblB[size_t(line)]->setText(QString::number(game_.presentCount(row)));
}

// Hands a drop to the game and shows what came of it. CodeGame decides whether the cell is free
// and in the current row; here only the source, the state of the window and the view are checked.
void frmMain::dropOnCell(int index, QWidget *source) {
  auto *img = qobject_cast<edu::ImageControl *>(source);
  const auto it = std::find(imgNum.begin(), imgNum.end(), img);
  if (!img || it == imgNum.end()) return;
  // The place of the picture in imgNum is the symbol number the game and its code use.
  const int s = int(it - imgNum.begin());
  const int n = game_.ansCount();
  // Nothing while no game is played (the rule display, the end) or outside the rows laid.
  if (!game_.playing() || picRule->isVisible() || index >= game_.guessRow() * n) return;
  const int v = vsbValue->value();
  // With ten rows and N = 4 the bar stands at 2, and box 30 is game cell 2 * 4 + 30 = 38, in the
  // last row.
  const CodeGame::DropResult result = game_.drop(v * n + index, s);
  if (result == CodeGame::DropResult::Refused) return;
  paintCell(index);
  if (result == CodeGame::DropResult::Laid) return;

  // The row is full: the symbol shows while the sound plays, then the counts.
  edu::PlayMoveTo();
  // Taken from the records because guessRow has already moved on, unless the row won. Each full
  // row writes one record, so the last one belongs to the row just scored.
  const int row = int(game_.records().size()) - 1;
  const int line = row - v;
  if (line >= 0 && line < RowsOnView) {
    lblA[size_t(line)]->setText(QString::number(game_.rightCount(row)));
    if (game_.showsPresent()) lblB[size_t(line)]->setText(QString::number(game_.presentCount(row)));
  }
  // Added before the outcome is looked at, so the saved log includes the final guess.
  lstRecord->addItem(game_.records().last());

  // A winning row is not followed by a new one in CodeGame, so this returns before AddRow. The log
  // gets 1 for a win and 2 for a loss.
  if (result == CodeGame::DropResult::Won) {
    lblMsg->setText(QStringLiteral("恭喜你,答對了"));
    edu::SavePlayLog(answerText_, edu::ListBoxItems(*lstRecord), 1);
    edu::Music().StopMusic();
    edu::PlayWin(3);   // the counts and the message show while it plays
    return;
  }
  // CodeGame has added the next row by now, after a lost game as well, so the last row is always
  // the one to show.
  AddRow(game_.rowCount() - 1);
  if (result == CodeGame::DropResult::Scored) {
    lblMsg->setText(QStringLiteral("請繼續進行第 %1 次猜謎").arg(game_.guessRow()));
  } else {
    lblMsg->setText(QStringLiteral("請繼續努力!"));
    edu::SavePlayLog(answerText_, edu::ListBoxItems(*lstRecord), 2);
    edu::Music().StopMusic();
    paintCell(index);
    edu::PlayFail(2);
  }
  paintCell(index);
}

// Moving over the symbols brings the last row back into view before a drag starts. The change of
// value repaints the board through the bar's signal.
void frmMain::symbolMouseMove() {
  if (vsbValue->value() != vsbValue->maximum()) vsbValue->setValue(vsbValue->maximum());
}

// Clears all symbols laid in the unfinished row, not just the last one. A full row is already
// scored and stays.
void frmMain::takeBack() {
  const int n = game_.ansCount();
  const int row = game_.guessRow() - 1;
  if (!game_.takeBack()) return;
  const int v = vsbValue->value();
  for (int p = 0; p < n; ++p) {
    // The row may be scrolled out of view, in part of the range below 0 or past the last box; such
    // cells need no painting, as scrolling repaints them.
    const int index = row * n + p - v * n;
    if (index >= 0 && index < RowsOnView * n) paintCell(index);
  }
}

void frmMain::CtrlButtonClick(int index) {
  switch (index) {
  case 3:
    // Shown here, not by the bar: an accepted dialog keeps its counts instead of a level.
    if (ShowOptions()) ApplyOptions();
    break;
  case 7:
    takeBack();
    break;
  default:
    edu::CtrlClick(*this, index);
    break;
  }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lblMsg && event->type() == QEvent::MouseButtonPress) {
    // Alt+click, with any mouse button, shows the code.
    const auto *e = static_cast<QMouseEvent *>(event);
    if (edu::OldShift(e->modifiers()) == 4) {
      edu::MsgBox(answerText_, edu::MsgButtons::Ok, edu::MsgIcon::None, edu::ProgramTitle(), this);
      // Swallows the press, so the label does not handle it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The drag and the timer are stopped before the forms are unloaded, so neither can call into the
// game while the window goes away.
void frmMain::closeEvent(QCloseEvent *e) {
  edu::CancelDrag();
  tmrRule->setEnabled(false);
  edu::UnloadAllForms();
  e->accept();
}

} // namespace codebreak
