/*
 * Builds the game window from code in design twips and connects the player's actions to GuessGame,
 * which decides every result shown. GameStart prepares the game, fits the board to its rows and
 * calls newQuestion, which starts the timer. From then on, each dropped tile passes through
 * dropOnCell, which forwards it to the game and refreshes only the labels it changed, until a drop
 * ends the question and stops the timer. The controls must exist before any layout, because the
 * layout methods use their pointers unchecked. The score reaches the top-ten table when a game is
 * completed, when a restart is declined and when the window closes.
 */
#include "games/higherlower/FrmCode.h"
#include "games/higherlower/FrmOptions.h"
#include "games/higherlower/GameMain.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DragDrop.h"
#include "platform/GameTimer.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "resources/buttons/Buttons.h"
#include "resources/higherlower/HigherLowerPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QCloseEvent>
#include <QFrame>
#include <algorithm>
#include <cmath>

namespace higherlower {

namespace {

// Places in the layout, in twips.
constexpr double BigLeft = 228, SmallLeft = 1380, CellWidth = 1164, CellHeight = 732;
constexpr double ResultLeft = 2520, ResultWidth = 3000;
// The rows share these 4392 twips whatever their number, so more chances make flatter rows, not a
// longer board.
constexpr double BoardTop = 1380, BaseY = 5772;          // the first row, and the board's bottom
constexpr double HeadTop = 840, HeadHeight = 480;
constexpr double TileLeft = 228, TileTop = 5940, TileSide = 600, TilePitch = 660;
// The icons are centred over the side labels: 6120 + 720 / 2 and 5640 + 1680 / 2 are both 6480.
constexpr double SideLeft = 5640, SideWidth = 1680, IconLeft = 6120, IconSide = 720;
constexpr double OnePixel = edu::TwipsPerPixel;
// The bar panel: 2172 x 6804 twips, 181 x 567 bar pixels, room for two columns of buttons
// and the caption strip below.
constexpr double BarLeft = 7320, BarTop = 120, BarWidth = 2172, BarHeight = 6804;

const QColor BigColour(0xC0, 0x40, 0x00), SmallColour(0x00, 0x70, 0x00), ResultColour(0x00, 0x50, 0xB0);
const QColor Yellow(0xFF, 0xFF, 0x00);

const QString CellBorder = QStringLiteral("border: 1px solid #404040;");

// Takes the setting's value, not the digit count: 1 gives "二位數". Values outside 0..2 are clamped
// to keep the index inside the table.
QString DigitsCaption(int digits) {
  static const char16_t *const names[3] = {u"一", u"二", u"三"};
  return QString::fromUtf16(names[std::clamp(digits, 0, 2)]) + QStringLiteral("位數");
}

// Runs from 0 to 59 and drops back to 0 each minute, so two readings can't simply be subtracted.
// The start of a question and each tick both use this reading.
int SecondOfMinute() { return edu::ProgramClock().Now().time().second(); }

} // namespace

// The explicit layOutControls() is needed because Qt holds back the resize event of a hidden
// widget until it is shown; without it the controls would have no proper geometry before then.
frmCode::frmCode(QWidget *parent) : QWidget(parent) {
  edu::SetBarGameLook(*this, QStringLiteral("猜數字"));
  edu::SetButtonProgram(QStringLiteral("higherlower"));
  SetOptionsForm([this] { return new frmOptions(this); });
  createControls();
  resize(640, 480);
  layOutControls();
}

// The tiles are child widgets, deleted by the base class after this body, so a drag is ended while
// its source tile still exists.
frmCode::~frmCode() { edu::CancelDrag(); }

void frmCode::createControls() {
  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));

  lblLevel = new QLabel(DigitsCaption(gDigits), this);
  lblLevel->setStyleSheet(edu::LabelStyle(Yellow, Qt::black));
  layout_.place(lblLevel, {BigLeft, 180, 2316, 540}, F{QStringLiteral("標楷體"), 20, true});

  const std::array<QString, 2> heads = {QStringLiteral("大數"), QStringLiteral("小數")};
  const std::array<QColor, 2> headColours = {BigColour, SmallColour};
  for (int i = 0; i < 2; ++i) {
    Label1[size_t(i)] = new QLabel(heads[size_t(i)], this);
    Label1[size_t(i)]->setAlignment(Qt::AlignCenter);
    Label1[size_t(i)]->setStyleSheet(edu::LabelStyle(Qt::white, headColours[size_t(i)]));
    layout_.place(Label1[size_t(i)], {i == 0 ? BigLeft : SmallLeft, HeadTop, CellWidth, HeadHeight},
                  F{QStringLiteral("新細明體"), 16, true});
  }
  Label2 = new QLabel(QStringLiteral("結果"), this);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setStyleSheet(edu::LabelStyle(Qt::white, ResultColour));
  layout_.place(Label2, {ResultLeft, HeadTop, ResultWidth, HeadHeight}, F{QStringLiteral("新細明體"), 16, true});

  // The guess cells: 0 and 1 are the layout's, 2..19 made at load (hidden until a question
  // lays the board out for its rows).
  for (int k = 0; k < GuessGame::CellCount; ++k) {
    auto *cell = new DropLabel(this);
    cell->setAlignment(Qt::AlignCenter);
    cell->setStyleSheet(edu::LabelStyle(k % 2 == 0 ? BigColour : SmallColour, Qt::white, CellBorder));
    // k is captured by value, so each cell reports its own index. Even cells belong to the big
    // number and odd ones to the small, two to a row: cell 7 is the small number of row 3.
    connect(cell, &DropLabel::dragDrop, this, [this, k](QWidget *source, double, double) { dropOnCell(k, source); });
    cell->setVisible(k < 2);
    picBoard[size_t(k)] = cell;
  }
  for (int r = 0; r < GuessGame::ResultCount; ++r) {
    auto *result = new QLabel(this);
    result->setAlignment(Qt::AlignCenter);
    result->setStyleSheet(edu::LabelStyle(Qt::black, QColor(0xFF, 0xFF, 0xC0), CellBorder));
    result->setVisible(r == 0);
    lblNum[size_t(r)] = result;
  }
  lineBase = new QFrame(this);
  lineBase->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
  layout_.place(lineBase, {BigLeft, BaseY, ResultLeft + ResultWidth - BigLeft, OnePixel});

  // The digit tiles, dragged onto the cells.
  for (int d = 1; d <= 9; ++d) {
    auto *tile = new edu::ImageControl(this);
    tile->setStretch(true);
    tile->setIndex(d);
    tile->setCursor(Qt::OpenHandCursor);
    // The press point comes in design units and is scaled to the tile's present size, so the drag
    // starts where the player took hold. With a design width of 50 and a tile now 100 wide, k is 2
    // and a press at 10 becomes 20. The width check prevents a division by zero.
    connect(tile, &edu::ImageControl::mouseDown, this, [tile](int, int button, int, double x, double y) {
      if (button != 1) return;
      const double k = tile->designGeometry().width() > 0 ? tile->width() / tile->designGeometry().width() : 1.0;
      edu::BeginDrag(tile, QPoint(int(std::lround(x * k)), int(std::lround(y * k))));
    });
    // A pitch of 660 leaves 60 twips between tiles; tile 9 starts at 228 + 8 * 660 = 5508.
    layout_.place(tile, {TileLeft + (d - 1) * TilePitch, TileTop, TileSide, TileSide});
    imgNum[size_t(d)] = tile;
  }

  lblMsg = new QLabel(QStringLiteral("請按開始鈕進行"), this);
  lblMsg->setStyleSheet(edu::LabelStyle(Yellow, Qt::black));
  layout_.place(lblMsg, {BigLeft, 6660, 6912, 480}, F{QStringLiteral("新細明體"), 16, true});

  imgPass = new edu::ImageControl(this);
  imgPass->setToolTip(QStringLiteral("關數"));
  layout_.place(imgPass, {IconLeft, BoardTop, IconSide, IconSide});
  lblPass = new QLabel(this);
  lblPass->setAlignment(Qt::AlignCenter);
  lblPass->setStyleSheet(edu::LabelStyle(Qt::white, Qt::black));
  layout_.place(lblPass, {SideLeft, BoardTop + IconSide + 60, SideWidth, 540}, F{QStringLiteral("Arial"), 20, true});
  imgScore = new edu::ImageControl(this);
  imgScore->setToolTip(QStringLiteral("分數"));
  layout_.place(imgScore, {IconLeft, 2880, IconSide, IconSide});
  lblScore = new QLabel(QStringLiteral("0"), this);
  lblScore->setAlignment(Qt::AlignCenter);
  lblScore->setStyleSheet(edu::LabelStyle(Qt::white, Qt::black));
  layout_.place(lblScore, {SideLeft, 2880 + IconSide + 60, SideWidth, 540}, F{QStringLiteral("Arial"), 20, true});
  lblTime = new QLabel(QStringLiteral("0:0"), this);
  lblTime->setAlignment(Qt::AlignCenter);
  lblTime->setStyleSheet(edu::LabelStyle(Qt::red, Qt::black));
  layout_.place(lblTime, {SideLeft, 4500, SideWidth, 540}, F{QStringLiteral("Arial"), 20, true});

  imgRule = new edu::ImageControl(this);
  imgRule->setStretch(true);
  // Created after the cells and result lines, so Qt stacks it above them: the rules cover the
  // board until the first bar click hides them.
  layout_.place(imgRule, {360, 1260, 5040, 3780});

  tmrCount = new edu::GameTimer(500, false, this);
  connect(tmrCount, &edu::GameTimer::Timer, this, &frmCode::countTick);

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;
  layout_.place(picCtrl_, {BarLeft, BarTop, BarWidth, BarHeight});

  // The window sees the keys before its controls: the typed word.
  keys_ = new edu::KeyPreview(this);
  // keyPress gets a copy of the key, so watching for the word never alters what the focused
  // control receives.
  keys_->onKeyPress = [this](int &keyAscii) { keyPress(keyAscii); };
}

// The order matters: LayOut() sizes the placed controls, and drawPictures() then draws at those
// sizes. The cells and result lines were never given to layout_, so layOutBoard() positions them.
void frmCode::layOutControls() {
  layout_.LayOut();
  layOutBoard();
  drawPictures();
}

void frmCode::drawPictures() {
  for (int d = 1; d <= 9; ++d) {
    edu::ImageControl *tile = imgNum[size_t(d)];
    const QImage picture = TilePicture(d, tile->size());
    tile->setPicture(picture);
    tile->setProperty("DragIcon", picture);   // the tile itself follows the pointer
  }
  imgPass->setPicture(PassIcon(imgPass->size()));
  imgScore->setPicture(ScoreIcon(imgScore->size()));
  imgRule->setPicture(RulePicture(imgRule->size()));
}

// Divides the board's height among the rows of the current game. With 6 rows the step is 4392 / 6
// = 732 and each cell is one pixel higher, so neighbouring borders coincide and the last row's
// bottom edge falls on lineBase. Uses boardRows_ and cellPoints_, which must be set before the
// call.
void frmCode::layOutBoard() {
  const edu::DesignScale &scale = layout_.scale();
  // The rows of the question (or the one designed row before the first), each overlapping the
  // one above by a pixel; all in twips of the design.
  const int rows = std::max(1, boardRows_);
  const double height = boardRows_ > 0 ? (BaseY - BoardTop) / rows + OnePixel : CellHeight;
  const double step = height - OnePixel;
  const QFont cellFont = scale.font(QStringLiteral("Arial"), cellPoints_, true);
  const QFont resultFont = scale.font(QStringLiteral("新細明體"), 14, true);
  for (int k = 0; k < GuessGame::CellCount; ++k) {
    DropLabel *cell = picBoard[size_t(k)];
    const int row = k / 2;
    cell->setGeometry(scale.rect(k % 2 == 0 ? BigLeft : SmallLeft, BoardTop + row * step, CellWidth, height));
    cell->setFont(cellFont);
    cell->setVisible(row < rows);
  }
  for (int r = 0; r < GuessGame::ResultCount; ++r) {
    QLabel *result = lblNum[size_t(r)];
    result->setGeometry(scale.rect(ResultLeft, BoardTop + r * step, ResultWidth, height));
    result->setFont(resultFont);
    // The last result line stays hidden whatever the number of rows.
    result->setVisible(r < rows && r < GuessGame::ResultCount - 1);
  }
}

void frmCode::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  layOutControls();
}

void frmCode::Load() {
  edu::InitCtrl(*this, 6);
  edu::BarHandlers handlers;
  // Clicks go through CtrlButtonClick, connected below, which hides the rule picture and then
  // calls the bar's own handler itself.
  handlers.forwardClicks = false;
  handlers.captions = true;
  handlers.clearOverPanel = false;
  edu::ConnectBarHandlers(*this, handlers);
  connect(imgCtrl_, &edu::ImageArray::clicked, this, &frmCode::CtrlButtonClick);
  lblLevel->setText(DigitsCaption(gDigits));
  edu::SwitchInputMethodOff(this);
  edu::Music().PlayNewMusic();
}

void frmCode::CtrlButtonClick(int index) {
  imgRule->hide();
  edu::CtrlClick(*this, index);
}

void frmCode::GameStart(int16_t level) {
  // The level also indexes the start messages below, so it is forced into 0..2 first; 5 would play
  // as 2.
  level = int16_t(std::clamp<int>(level, 0, 2));
  if (game_.asksBeforeRestart()) {
    const edu::MsgResult answer =
        edu::MsgBox(QStringLiteral("您確定要結束本遊戲嗎?") + QLatin1Char('\n') + QStringLiteral("那會影響分數喔!!!"),
                    edu::MsgButtons::OkCancel, edu::MsgIcon::None, QStringLiteral("遊戲已經開始了"), this);
    // Any answer but OK counts as a refusal. Returning before prepare() leaves the board, the
    // question and the timer untouched.
    if (answer != edu::MsgResult::Ok) {
      // The question goes on with its numbers; the score so far is an entry of its own, once.
      if (game_.claimScoreEntry()) edu::TopTen().ModifyScore(game_.score());
      return;
    }
  }
  lblLevel->setText(DigitsCaption(gDigits));
  // The counters go back to 0 only when prepare() returns true; otherwise the score shown stands
  // and play goes on to another question.
  if (game_.prepare(level, gDigits)) {
    lblPass->setText(QStringLiteral("0"));
    lblScore->setText(QStringLiteral("0"));
  }
  // Rows and chances are read after prepare(), which receives the level and digit setting, and
  // before layOutBoard(), which depends on both fields.
  boardRows_ = game_.rows();
  cellPoints_ = CellFontPoints(game_.chances());
  layOutBoard();
  static const char16_t *const started[3] = {u"初級遊戲開始了", u"中級遊戲開始了", u"高級遊戲開始了"};
  lblMsg->setText(QString::fromUtf16(started[level]));
  newQuestion();
}

// Draws from the generator given to setRandom(), or the program's own if none was set. The time
// label is not cleared here; it keeps its old text until the next tick.
void frmCode::newQuestion() {
  game_.newQuestion(gDigits, random_ ? *random_ : edu::ProgramRandom(), SecondOfMinute());
  showBoard();
  tmrCount->setEnabled(true);
  lblPass->setText(QString::number(game_.questionCount()));
}

// Refreshes hidden rows as well, so no text of the previous question remains in any label.
void frmCode::showBoard() {
  for (int k = 0; k < GuessGame::CellCount; ++k) picBoard[size_t(k)]->setText(game_.cellText(k));
  for (int r = 0; r < GuessGame::ResultCount; ++r) lblNum[size_t(r)]->setText(game_.resultText(r));
}

void frmCode::GameHelp() { edu::StandardGameHelp(); }

void frmCode::dropOnCell(int cell, QWidget *source) {
  // The search skips slot 0, which is null, so the position found is the digit itself: imgNum[7]
  // is tile 7. Drops from any other widget are ignored.
  const auto it = std::find(imgNum.begin() + 1, imgNum.end(), source);
  if (!source || it == imgNum.end()) return;
  const int digit = int(it - imgNum.begin());
  const GuessGame::DropResult result = game_.drop(cell, digit);
  if (result == GuessGame::DropResult::Ignored) return;
  picBoard[size_t(cell)]->setText(game_.cellText(cell));
  // Neither result changes the row's verdict or the message, so the new cell text is all there is
  // to show.
  if (result == GuessGame::DropResult::Laid || result == GuessGame::DropResult::Judged) return;

  const int row = cell / 2;
  lblNum[size_t(row)]->setText(game_.resultText(row));
  if (result == GuessGame::DropResult::Answered) {
    // With 6 chances and curRow() at 2, the player is told 4 are left.
    lblMsg->setText(QStringLiteral("你還有 %1 次機會 ").arg(game_.chances() - game_.curRow()));
    return;
  }
  tmrCount->setEnabled(false);
  lblScore->setText(QString::number(game_.score()));
  // Tested before Solved, so the last question brings the closing message whether or not it was
  // solved.
  if (game_.gameComplete()) {
    lblMsg->setText(QStringLiteral("看看成績,您可以再來一次"));
    edu::TopTen().ModifyScore(game_.score());
  } else if (result == GuessGame::DropResult::Solved) {
    lblMsg->setText(QStringLiteral("完全正確!!請繼續下一關"));
  } else {
    lblMsg->setText(QStringLiteral("再加油喔!!下一關會更好"));
  }
}

// Hands the game the clock's second, not a count of ticks, and shows the elapsed time the game
// works out.
void frmCode::countTick() {
  game_.tick(SecondOfMinute());
  lblTime->setText(ClockText(game_.elapsedSeconds()));
}

// Typing the word shows both secret numbers. The timer is not stopped for the message, and the
// game's state is only read.
void frmCode::keyPress(int keyAscii) {
  const QString word = typed_.KeyPress(keyAscii);
  if (word != QLatin1String("VUXE")) return;
  const Secrets s = game_.secrets();
  edu::MsgBox(QStringLiteral("big=%1,small=%2").arg(s.big).arg(s.small), edu::MsgButtons::Ok, edu::MsgIcon::None,
              edu::ProgramTitle(), this);
}

void frmCode::closeEvent(QCloseEvent *e) {
  edu::CancelDrag();
  tmrCount->setEnabled(false);
  // claimScoreEntry() decides whether this score may still be entered, so closing does not add one
  // unconditionally.
  if (game_.claimScoreEntry()) edu::TopTen().ModifyScore(game_.score());
  edu::UnloadAllForms();
  e->accept();
}

} // namespace higherlower
