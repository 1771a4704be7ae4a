/*
 * Shows the number snake and drives it: a key or direction button goes through GiveDirection,
 * which starts the move timer tim1, and its ticks run moveStep, which asks SnakeGame for one step
 * and draws, sounds or announces the result. A lost life or a cleared stage stops tim1 and, unless
 * the game is over, starts the pause timer timNext, whose tick deals again through NewGame.
 * GameStart resets the rules before NewGame deals the first stage. The score goes to the top-ten
 * table when a game ends, is replaced by a new one or is closed midway.
 */
#include "games/snake/FrmMain.h"
#include "games/snake/FrmOptions.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "resources/buttons/Buttons.h"
#include "resources/snake/SnakePictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace snake {

// The bare name on the old system was "snake"; here the program file itself carries that name
// in the program's folder, so the page carries its suffix.
const char *const HelpPage = "snake.htm";

namespace {

const QColor DarkTeal(0, 128, 128);
const QColor Brown = edu::RGBColor(0x004080);
const QColor LightYellow = edu::RGBColor(0xC0FFFF);
const QColor LightCyan = edu::RGBColor(0xFFFFC0);

const QString MessageBorder = QStringLiteral("border: 1px solid black;");
// Shared by the layout and fitPrompt, so that the shrinking starts from the font the layout was
// given.
const edu::DesignFont PromptFont{QStringLiteral("新細明體"), 18, true};

} // namespace

frmMain::frmMain(QWidget *parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("吞數龍"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, DarkTeal);
  setPalette(pal);
  edu::SetButtonProgram(QStringLiteral("snake"));
  // Hands over only the recipe for the form; speedDialog later fetches the form through
  // OptionsForm and relies on this factory making a frmOptions.
  SetOptionsForm([this] { return new frmOptions(this); });
  createControls();
  resize(640, 480);
  // Called directly because Qt holds back the resize event of a hidden widget until it is shown;
  // this way the positions and pictures exist before that.
  layOutControls();

  // The window sees every key before its controls and keeps them all: the arrows and the
  // keypad's 8, 4, 6 and 2 steer.
  auto *keys = new edu::KeyPreview(this);
  keys->onKeyDown = [this](int &key, int) {
    namespace K = edu::KeyCodes;
    switch (key) {
    case K::Down: case K::Numpad2: GiveDirection(Down); break;
    case K::Up: case K::Numpad8: GiveDirection(Up); break;
    case K::Left: case K::Numpad4: GiveDirection(Left); break;
    case K::Right: case K::Numpad6: GiveDirection(Right); break;
    default: break;
    }
    key = 0;
  };
  keys->onKeyPress = [](int &ascii) { ascii = 0; };
}

frmMain::~frmMain() = default;

void frmMain::createControls() {
  picGame = new edu::PictureBox(this);
  picGame->BackColor = Brown;
  picGame->ForeColor = Qt::black;
  picGame->SetFontName(QStringLiteral("新細明體"));
  picGame->SetFontBold(true);
  picGame->SetFontSize(12);
  picGame->setScalePixels();
  picGame->Cls();

  imgHelp = new edu::ImageControl(picGame);
  imgHelp->setStretch(true);

  lblTitle = new QLabel(QStringLiteral("吞  數  龍"), this);
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setStyleSheet(edu::LabelStyle(Qt::white, Qt::red));

  lblScore = new QLabel(QStringLiteral("分數"), this);
  lblScore->setStyleSheet(edu::LabelStyle(Qt::black, LightYellow));
  // A QLabel has no click signal, so clicks on this label and on lblSnake are picked up in
  // eventFilter.
  lblScore->installEventFilter(this);
  lblSnake = new QLabel(QStringLiteral("      : "), this);
  lblSnake->setStyleSheet(edu::LabelStyle(Qt::black, LightYellow));
  lblSnake->installEventFilter(this);
  // Made after lblSnake, because Qt stacks siblings in order of creation and this picture must lie
  // on top of that label.
  imgLives = new edu::ImageControl(this);
  imgLives->setStretch(true);

  // The order must follow Dir (left, right, up, down): the index set below comes back from clicked
  // as the direction.
  const std::array<edu::ImageControl **, 4> arrows = {&imgLeft, &imgRight, &imgUp, &imgDown};
  for (int d = 0; d < 4; ++d) {
    auto *img = new edu::ImageControl(this);
    img->setStretch(true);
    img->setIndex(d);
    connect(img, &edu::ImageControl::clicked, this, [this](int dir) { GiveDirection(dir); });
    *arrows[size_t(d)] = img;
  }

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;

  lblMsg = new QLabel(QStringLiteral("可以開始遊戲了"), this);
  lblMsg->setStyleSheet(edu::LabelStyle(Qt::black, LightYellow, MessageBorder));
  lblPrompt = new QLabel(this);
  lblPrompt->setAlignment(Qt::AlignCenter);
  lblPrompt->setStyleSheet(edu::LabelStyle(Qt::black, LightCyan));

  // Both timers are made disabled: tim1 waits for the first direction, timNext for a lost life or
  // a cleared stage.
  tim1 = new edu::GameTimer(500, false, this);
  connect(tim1, &edu::GameTimer::Timer, this, &frmMain::moveStep);
  timNext = new edu::GameTimer(1500, false, this);
  connect(timNext, &edu::GameTimer::Timer, this, &frmMain::pauseEnd);

  // Where the layout puts them, in twips of the design.
  using F = edu::DesignFont;
  const F labels{QStringLiteral("新細明體"), 14.25, true};
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));
  layout_.place(picGame, {96, 108, 6075, 6075});
  layout_.place(imgHelp, {1536, 2172, 3396, 2004});
  layout_.place(lblTitle, {6156, 96, 3336, 552}, F{QStringLiteral("新細明體"), 24, true});
  layout_.place(lblScore, {6180, 648, 1620, 372}, labels);
  layout_.place(lblSnake, {7812, 660, 1668, 372}, labels);
  layout_.place(imgLives, {7836, 666, 360, 360});
  layout_.place(imgUp, {7476, 1188, 720, 720});
  layout_.place(imgLeft, {6756, 1500, 720, 720});
  layout_.place(imgRight, {8184, 1524, 720, 720});
  layout_.place(imgDown, {7464, 1908, 720, 720});
  layout_.place(picCtrl_, {6192, 2736, 3288, 4344});
  layout_.place(lblMsg, {108, 6168, 6072, 408}, F{QStringLiteral("新細明體"), 14.4, true});
  layout_.place(lblPrompt, {120, 6588, 6036, 492}, PromptFont);
}

// Runs at construction and again on a resize. LayOut comes first, because the prompt's font and
// the pictures are made to fit the sizes it gives the controls.
void frmMain::layOutControls() {
  layout_.LayOut();
  fitPrompt();
  imgHelp->setPicture(StartPicture(imgHelp->size()));
  imgLives->setPicture(TilePicture(Tile::Lives, imgLives->size()));
  const std::array<edu::ImageControl *, 4> arrows = {imgLeft, imgRight, imgUp, imgDown};
  for (int d = 0; d < 4; ++d) arrows[size_t(d)]->setPicture(DirectionPicture(d, arrows[size_t(d)]->size()));
  const QSizeF design = layout_.designTwips() / edu::TwipsPerPixel * layout_.scale().scale();
  background_ = BackgroundPicture(design.toSize());
  // The board at its new size, drawn anew while a game shows on it.
  if (!game_.GameEnded()) {
    DrawBoard();
    DispSnake();
  }
  update();
}

void frmMain::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  layOutControls();
}

// The background picture covers just the scaled design area, from its offset on; the fill beneath
// it colours any margin left around that area.
void frmMain::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), DarkTeal);
  p.drawImage(layout_.scale().offset(), background_);
}

void frmMain::Load() {
  edu::InitCtrl(*this, 4);
  // Every click to the bar, and no captions.
  edu::ConnectBarHandlers(*this, {.forwardClicks = true, .captions = false, .clearOverPanel = false});
  // A whole number in the board's own scale units, used for both the width and the height of a
  // cell.
  cellSize_ = edu::CInt(picGame->ScaleWidth() / Columns);
  SetSpeed(0);
  // A generator given through setRandom before Load is kept and not seeded here.
  if (!random_) {
    // Seeded again, with the minutes and seconds of the time (12:34:56 gives 3456).
    const QTime now = edu::ProgramClock().Now().time();
    random_ = &edu::ProgramRandom();
    random_->seed(float(now.minute() * 100 + now.second()));
  }
  edu::SwitchInputMethodOff(this);
}

// The cast gives null for any other type of form, so the factory set in the constructor must go on
// making a frmOptions.
frmOptions &frmMain::speedDialog() {
  // Made (with "慢" chosen) when it is not loaded: the choice is read before any showing.
  return *qobject_cast<frmOptions *>(OptionsForm());
}

// n is the index from the speed dialog: 0 gives 500 ms, 1 gives 375 ms and 2 gives 250 ms.
void frmMain::SetSpeed(int n) { tim1->setInterval(500 - 125 * n); }

void frmMain::ShowMsg(const QString &text) {
  lblMsg->setText(text);
  lblMsg->repaint();
}

void frmMain::fitPrompt() {
  // The rule of the last stages, with ten numbers to eat, is wider than the label at its
  // design font: such a rule is shown in a font just small enough to fit.
  QFont font = layout_.scale().font(PromptFont.family, PromptFont.points, PromptFont.bold);
  const double room = lblPrompt->contentsRect().width();
  const double need = QFontMetricsF(font).horizontalAdvance(lblPrompt->text());
  // Shrinks in proportion: with room for 400 pixels, a text of 500 at pixel size 25 gets size 20.
  // Rounding down keeps the result on the small side, and the floor of 1 is there because Qt
  // rejects a pixel size of 0.
  if (room > 0 && need > room) font.setPixelSize(std::max(1, int(font.pixelSize() * room / need)));
  lblPrompt->setFont(font);
}

void frmMain::showLives(const QString &blanksAndColon) {
  lblSnake->setText(blanksAndColon + QString::number(game_.Lives()));
}

// Both timers stop first, so that no step or waiting deal of the old game reaches the new one. A
// game still running has its score reported before startGame sets it to 0. startGame leaves the
// game marked as ended; the deal in NewGame is what opens it.
void frmMain::GameStart(int16_t level) {
  imgHelp->hide();
  tim1->setEnabled(false);
  timNext->setEnabled(false);
  if (!game_.GameEnded()) edu::TopTen().ModifyScore(game_.score());
  game_.startGame(level);
  lblScore->setText(QStringLiteral("分數:%1").arg(game_.score()));
  SetSpeed(speedDialog().speed());
  NewGame();
}

// Also called after a pause and after the jump to the last stage, so it leaves lives, stage and
// score as they are. The deal must come before the prompt and the board, which both read its
// result.
void frmMain::NewGame() {
  edu::Music().PlayNewMusic();
  picGame->Cls();
  game_.NewGame(random_ ? *random_ : edu::ProgramRandom());
  lblPrompt->setText(game_.prompt());
  fitPrompt();
  // Paints all the cells, so the snake has to be drawn after it or it would be covered.
  DrawBoard();
  ShowMsg(QStringLiteral("請移動蛇"));
  showLives(QStringLiteral("      :   "));
  lblScore->setText(QStringLiteral("分數: %1").arg(game_.score()));
  DispSnake();
}

// Opening the help clears the board, which would wipe the picture of a running game; hence the
// refusal.
void frmMain::GameHelp() {
  if (!game_.GameEnded()) {
    ShowMsg(QStringLiteral("遊戲進行中，無法說明"));
    return;
  }
  picGame->Cls();
  edu::eduHelp().ShowHelp(QString::fromLatin1(HelpPage), QString());
}

// Ignored during the pause, so that tim1 cannot move the old snake before the next deal, and while
// no game runs. The timer starts even when turn refuses the direction: after a deal the snake
// faces left, so pressing right sets it off to the left.
void frmMain::GiveDirection(int dir) {
  if (timNext->Enabled() || game_.GameEnded() || dir < 0 || dir > 3) return;
  tim1->setEnabled(true);
  game_.turn(Dir(dir));
}

// Both corners are rounded, not the size, so neighbouring cells meet without gap or overlap. With
// cells 20.25 device pixels wide the edges fall at 0, 20, 41 and 61, giving tiles 20, 21 and 20
// wide.
QImage frmMain::tile(int n, QRectF cell) const {
  // Rendered for the device pixels the cell covers, so that painting it needs no scaling.
  const QPointF a = picGame->toDevice(cell.topLeft()), b = picGame->toDevice(cell.bottomRight());
  const QSize size(int(std::lround(b.x())) - int(std::lround(a.x())), int(std::lround(b.y())) - int(std::lround(a.y())));
  return TilePicture(n, size.expandedTo(QSize(1, 1)));
}

// A cell off the board is ignored, which also covers the -1 that step reports when nothing was
// vacated. Cell 107 is column 7 (107 % 20) of row 5 (107 / 20).
void frmMain::PutPic(int c, int n) {
  if (c < 0 || c >= CellCount) return;
  const QRectF cell((c % Columns) * cellSize_, (c / Columns) * cellSize_, cellSize_, cellSize_);
  picGame->PaintPicture(tile(n, cell), cell.x(), cell.y(), cell.width(), cell.height());
}

void frmMain::PutChar(int c, const QString &text) {
  // The ground goes down first, since printing the number alone would leave the cell's former
  // picture showing around it.
  PutPic(c, Tile::Ground);
  picGame->SetFontSize(12);
  picGame->CurrentX = (c % Columns) * cellSize_;
  picGame->CurrentY = (c / Columns) * cellSize_;
  picGame->Print(text);
}

void frmMain::DrawBoard() {
  for (int c = 0; c < CellCount; ++c) {
    const int v = game_.FieldCells(c);
    if (v == Wall) PutPic(c, Tile::Skull);
    else if (v == 0) PutPic(c, Tile::Ground);
    else PutChar(c, QString::number(v));
  }
}

// The whole snake is painted, because a step turns the old head into a body piece and moves the
// tail's picture as well.
void frmMain::DispSnake() {
  for (const auto &t : game_.snakeTiles()) PutPic(t.cell, t.tile);
}

void frmMain::moveStep() {
  // Cleared before the step, so that a message set by this step stays at least until the next
  // tick.
  if (!lblMsg->text().isEmpty()) lblMsg->setText(QString());
  int vacated = -1;
  const SnakeGame::Step step = game_.step(&vacated);
  switch (step) {
  case SnakeGame::Step::None:
    tim1->setEnabled(false);
    break;
  case SnakeGame::Step::Moved:
    // Plain ground is right here: the snake only enters cells whose number has been taken off the
    // field, so nothing can reappear behind the tail.
    PutPic(vacated, Tile::Ground);
    DispSnake();
    break;
  case SnakeGame::Step::Grew:
    DispSnake();
    break;
  case SnakeGame::Step::Ate:
  case SnakeGame::Step::AteLast:
    lblScore->setText(QStringLiteral("分數:%1").arg(game_.score()));
    PutPic(vacated, Tile::Ground);
    DispSnake();
    edu::PlayWave(QStringLiteral("choo"));
    // Comes after the drawing and the score, because it stops the timer and clearStage then adds
    // the stage's bonus.
    if (step == SnakeGame::Step::AteLast) stageCleared();
    break;
  case SnakeGame::Step::Wrong:
    // The number stays on the board until the head covers it.
    edu::PlayWave(QStringLiteral("woop"));
    ShowMsg(QStringLiteral("請注意!!蛇身變長了"));
    break;
  case SnakeGame::Step::Died:
  case SnakeGame::Step::Lost:
    collision(step);
    break;
  case SnakeGame::Step::Cleared:
  case SnakeGame::Step::Won:
    break;
  }
}

// clearStage adds the bonus and moves to the next stage, so the score is written again after it.
// Any stage but the last ends in the pause, whose end deals the next one; a won game returns early
// and leaves both timers off.
void frmMain::stageCleared() {
  tim1->setEnabled(false);
  ShowMsg(QStringLiteral("過關了"));
  const SnakeGame::Step result = game_.clearStage();
  lblScore->setText(QStringLiteral("分數:%1").arg(game_.score()));
  if (result == SnakeGame::Step::Won) {
    // Draws the final score now instead of leaving it to the event loop, before the music and the
    // top-ten calls run.
    lblScore->repaint();
    ShowMsg(QStringLiteral("恭喜恭喜!!您已經闖關成功，遊戲結束"));
    edu::Music().StopMusic();
    edu::PlayWin(5);
    edu::TopTen().ModifyScore(game_.score());
    return;
  }
  edu::Music().StopMusic();
  edu::PlayWin(1);
  timNext->setEnabled(true);
}

// Called after the rules have taken the life, so Lives() is already the number left. Died keeps
// the game open and lets the pause lead to a new deal of the same stage; Lost has ended it, so the
// score is reported and no timer is started.
void frmMain::collision(SnakeGame::Step step) {
  tim1->setEnabled(false);
  // The colon one place further right than after a deal.
  showLives(QStringLiteral("       :  "));
  if (step == SnakeGame::Step::Died) {
    ShowMsg(QStringLiteral("吞數龍已經死亡!!重新開始---您還有%1次機會").arg(game_.Lives()));
    timNext->setEnabled(true);
    edu::Music().StopMusic();
    edu::PlayFail(1);
    return;
  }
  ShowMsg(QStringLiteral("對不起!!您已經輸了---遊戲結束"));
  edu::Music().StopMusic();
  edu::TopTen().ModifyScore(game_.score());
}

// Turning the timer off makes the pause happen once; it also lets GiveDirection accept input
// again, now for the fresh deal.
void frmMain::pauseEnd() {
  NewGame();
  timNext->setEnabled(false);
}

// Makes the two labels clickable: the score opens the top-ten table, the lives label jumps ahead.
// Other events go on to QWidget.
bool frmMain::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == lblScore || watched == lblSnake) && event->type() == QEvent::MouseButtonRelease) {
    const auto *e = static_cast<QMouseEvent *>(event);
    const auto *label = static_cast<QWidget *>(watched);
    // A press followed by a release outside the label does not count, as with a button.
    if (e->button() == Qt::LeftButton && label->rect().contains(e->position().toPoint())) {
      if (watched == lblScore) {
        edu::TopTen().ShowOnly();
      } else {
        // The hidden jump to the last stage, whatever the state.
        game_.jumpToLastStage();
        NewGame();
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// An unfinished game still has its score reported. The timers stop before that, so no further move
// or deal follows.
void frmMain::closeEvent(QCloseEvent *e) {
  if (!game_.GameEnded()) {
    tim1->setEnabled(false);
    timNext->setEnabled(false);
    edu::TopTen().ModifyScore(game_.score());
  }
  edu::UnloadAllForms();
  e->accept();
}

} // namespace snake
