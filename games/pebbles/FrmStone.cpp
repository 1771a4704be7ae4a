/*
 * Shows the stone game held in game_ and turns clicks into calls on it. Load must follow the
 * constructor, since it makes the rule dialog and the first deal. Stones are selected and then
 * confirmed with okClicked, which shows both sides' takes in one run under taking_; quickTake
 * takes a single stone and leaves the computer's reply to the timer. Both paths change game_ first
 * and let the board catch up, so shown_ can lag behind game_ while stones vanish. Selecting,
 * confirming, cancelling and quick takes are refused during either run.
 */
#include "games/pebbles/FrmStone.h"
#include "games/pebbles/FrmOptions.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "resources/buttons/Buttons.h"
#include "resources/pebbles/StonePictures.h"
#include "shell/autosave/AutoSave.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/over/FrmOver.h"
#include "shell/phone/Phone.h"
#include "shell/reg/Reg.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace pebbles {

namespace {

// Places in the design, in twips.
constexpr double BoardLeft = 180, BoardTop = 2700, BoardWidth = 8100, BoardHeight = 4560;
// Ten columns and six rows of places fit the board: the last column ends at 240 + 9 * 588 + 480 =
// 6012 twips, the last row at 180 + 5 * 720 + 480 = 4260.
constexpr double StoneSide = 480, RowPitch = 720, ColumnPitch = 588;
constexpr double FirstLeft = 240, FirstTop = 180;   // of place 1, inside the board
constexpr double LineLeft = 120, LineWidth = 6000, LineHeight = 30;
// The separators lie between rows 2 and 3, 4 and 5, 3 and 4 (counting rows from 1).
constexpr int LineBelowRow[3] = {2, 4, 3};
// The bar panel, in the bar's pixels of 12 twips: three columns of 80-pixel buttons and the
// caption strip below them.
constexpr double BarLeft = 8460, BarTop = 150, BarWidth = 3360, BarHeight = 5760;

const QColor Back(255, 192, 128);
const QColor FrameLine(192, 64, 0);
const QColor BoardBack(255, 232, 200);

// The hourglass while a take is shown.
class Hourglass {
public:
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
  Hourglass(const Hourglass &) = delete;
  Hourglass &operator=(const Hourglass &) = delete;
};

} // namespace

FrmStone::FrmStone(QWidget *parent) : QWidget(parent) {
  edu::SetBarGameLook(*this, QStringLiteral("撿石頭"), Back);
  edu::SetButtonProgram(QStringLiteral("pebbles"));
  createControls();
  resize(800, 600);
  // A hidden widget gets its resize event only when it is shown, so the first layout is run by
  // hand, after the controls exist.
  layOutControls();
}

FrmStone::~FrmStone() = default;

edu::Random &FrmStone::random() { return random_ ? *random_ : edu::ProgramRandom(); }

void FrmStone::createControls() {
  lblTitle = new QLabel(QStringLiteral("撿   石   頭"), this);
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setStyleSheet(edu::LabelStyle(Qt::white, QColor(0, 0, 255)));

  lblPrompt = new QLabel(this);
  lblPrompt->setWordWrap(true);
  lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblPrompt->setMargin(4);
  lblPrompt->setStyleSheet(edu::LabelStyle(Qt::black, QColor(255, 255, 192)));
  lblPrompt->setCursor(Qt::PointingHandCursor);
  // QLabel has no clicked signal; eventFilter turns mouse releases on the watched labels into
  // clicks.
  lblPrompt->installEventFilter(this);

  lstRecord = new QListWidget(this);
  lstRecord->setFocusPolicy(Qt::NoFocus);

  picMain = new edu::PictureBox(this);
  picMain->BackColor = BoardBack;
  picMain->Cls();
  // Index 0 is made like the rest but stays hidden, as showPlace ignores it; that keeps index and
  // place number equal.
  for (int p = 0; p < int(imgStone.size()); ++p) {
    auto *img = new edu::ImageControl(picMain);
    img->setStretch(true);
    img->setIndex(p);
    img->setCursor(Qt::PointingHandCursor);
    img->hide();
    connect(img, &edu::ImageControl::clicked, this, [this, p](int) { stoneClicked(p); });
    imgStone[size_t(p)] = img;
  }
  for (auto &line : LinSplit) {
    line = new QWidget(picMain);
    line->setAutoFillBackground(true);
    QPalette lp = line->palette();
    lp.setColor(QPalette::Window, FrameLine);
    line->setPalette(lp);
    line->hide();
  }
  imgComGo = new edu::ImageControl(picMain);
  imgComGo->setStretch(true);
  imgComGo->hide();

  const QString boxCss = QStringLiteral("border: 2px solid rgb(192, 64, 0);");
  lblmsg[0] = new QLabel(QStringLiteral("你要拿這"), this);
  lblmsg[1] = new QLabel(QStringLiteral("顆石頭"), this);
  for (QLabel *l : lblmsg) {
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(edu::LabelStyle(Qt::black));
  }
  lblNum = new QLabel(this);
  lblNum->setAlignment(Qt::AlignCenter);
  lblNum->setStyleSheet(edu::LabelStyle(QColor(0, 0, 160), Qt::white, boxCss));
  lblNum->installEventFilter(this);
  const QString rounded = QStringLiteral("border: 3px solid rgb(0, 0, 160); border-radius: 14px;");
  lblOK = new QLabel(QStringLiteral("確定"), this);
  lblOK->setStyleSheet(edu::LabelStyle(Qt::black, QColor(128, 255, 128), rounded));
  lblCancel = new QLabel(QStringLiteral("取消"), this);
  lblCancel->setStyleSheet(edu::LabelStyle(Qt::black, QColor(255, 255, 128), rounded));
  for (QLabel *l : {lblOK, lblCancel}) {
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }

  TimPickStone = new edu::GameTimer(500, false, this);
  connect(TimPickStone, &edu::GameTimer::Timer, this, &FrmStone::pickStoneTick);

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;

  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));
  layout_.place(lblTitle, {BoardLeft, 150, BoardWidth, 800}, F{QStringLiteral("標楷體"), 32, true});
  layout_.place(lblPrompt, {BoardLeft, 1080, 5400, 1500}, F{QStringLiteral("新細明體"), 14, true});
  layout_.place(lstRecord, {5700, 1080, BoardLeft + BoardWidth - 5700, 1500}, F{QStringLiteral("新細明體"), 12});
  layout_.place(picMain, {BoardLeft, BoardTop, BoardWidth, BoardHeight});
  layout_.place(imgStone[0], {FirstLeft, FirstTop, StoneSide, StoneSide});
  for (int p = 1; p <= StoneGame::Places; ++p) {
    const int row = (p - 1) / 10, column = (p - 1) % 10;
    layout_.place(imgStone[size_t(p)], {FirstLeft + column * ColumnPitch, FirstTop + row * RowPitch, StoneSide, StoneSide});
  }
  for (int i = 0; i < 3; ++i) {
    // Centres the line in the gap between two rows: below row 2 the gap runs from 1380 to 1620,
    // and y = 180 + 1440 - 120 - 15 = 1485 puts the 30 high line round 1500.
    const double y = FirstTop + LineBelowRow[i] * RowPitch - (RowPitch - StoneSide) / 2 - LineHeight / 2;
    layout_.place(LinSplit[size_t(i)], {LineLeft, y, LineWidth, LineHeight});
  }
  layout_.place(imgComGo, {6360, 1320, 1440, 1440});
  const F big{QStringLiteral("標楷體"), 20, true};
  layout_.place(lblmsg[0], {300, 7500, 1560, 600}, big);
  layout_.place(lblNum, {1920, 7440, 900, 720}, F{QStringLiteral("Arial"), 24, true});
  layout_.place(lblmsg[1], {2880, 7500, 1440, 600}, big);
  layout_.place(lblOK, {4620, 7440, 1560, 720}, big);
  layout_.place(lblCancel, {6420, 7440, 1560, 720}, big);
  layout_.place(picCtrl_, {BarLeft, BarTop, BarWidth, BarHeight});
}

void FrmStone::layOutControls() {
  layout_.LayOut();
  // Pictures are made for the control's size, so each place is drawn again once the layout has
  // changed it.
  for (int p = 1; p <= StoneGame::Places; ++p) showPlace(p, shown_[size_t(p)]);
  imgComGo->setPicture(Picture(StonePicture::Thinking, imgComGo->size()));
}

void FrmStone::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  layOutControls();
}

void FrmStone::paintEvent(QPaintEvent *e) {
  QWidget::paintEvent(e);
  // The frame line, five pixels wide, round the window.
  QPainter painter(this);
  painter.fillRect(QRect(0, 0, width(), 5), FrameLine);
  painter.fillRect(QRect(0, height() - 5, width(), 5), FrameLine);
  painter.fillRect(QRect(0, 0, 5, height()), FrameLine);
  painter.fillRect(QRect(width() - 5, 0, 5, height()), FrameLine);
}

void FrmStone::Load() {
  edu::frmReg().ShowModal();
  edu::LoadPhone(QString());
  options_ = new frmOptions(this);
  options_->hide();
  edu::InitCtrl(*this, 4);
  edu::BarHandlers handlers;
  handlers.forwardClicks = false;
  handlers.captions = true;
  handlers.clearOverPanel = false;
  edu::ConnectBarHandlers(*this, handlers);
  connect(imgCtrl_, &edu::ImageArray::clicked, this, &FrmStone::CtrlButtonClick);
  StartNewGame();
}

void FrmStone::GameStart(int16_t level) {
  // Levels 0 to 2 pick one to three piles; another level keeps the dialog's choice. A new game is
  // dealt either way.
  if (level >= 0 && level <= 2 && options_) options_->selectPileGroup(level);
  StartNewGame();
}

void FrmStone::GameHelp() {
  edu::eduHelp().ShowHelp(edu::JoinPath(edu::AppPath(), QStringLiteral("\\stohlp.txt")), QString());
}

void FrmStone::StartNewGame() {
  // A quick answer still vanishing belongs to the game dropped now.
  TimPickStone->setEnabled(false);
  takeAnim_ = 0;
  edu::Music().PlayNewMusic();
  StoneGame::Rules rules;
  // Without a dialog the defaults of Rules apply. The running game keeps the rules it was dealt
  // with; a later change in the dialog waits for the next deal.
  if (options_) rules = {options_->pileGroup(), options_->limit(), options_->lastStoneWins()};
  game_.deal(rules, random());
  lblNum->clear();
  for (int i = 0; i < 3; ++i) {
    const bool on = (game_.pileCount() == 2 && i == 2) || (game_.pileCount() == 3 && i < 2);
    LinSplit[size_t(i)]->setVisible(on);
  }
  lstRecord->clear();
  showPiles();
  lblPrompt->setText(game_.ruleText());
}

FrmStone::Shown FrmStone::placeShows(int place) const {
  return place >= 1 && place <= StoneGame::Places ? shown_[size_t(place)] : Shown::Empty;
}

bool FrmStone::animating() const { return TimPickStone->Enabled(); }

// Notes the state in shown_ before drawing, so layOutControls can draw it again at a new size.
// Places outside 1..60 are ignored, among them the 0 that StoneGame::quickTake returns when
// nothing can be taken.
void FrmStone::showPlace(int place, Shown what) {
  if (place < 1 || place > StoneGame::Places) return;
  shown_[size_t(place)] = what;
  edu::ImageControl *img = imgStone[size_t(place)];
  if (what == Shown::Empty) {
    img->hide();
    return;
  }
  img->setPicture(Picture(what == Shown::Stone ? StonePicture::Stone : StonePicture::Selected, img->size()));
  img->show();
}

void FrmStone::showPiles() {
  for (int p = 1; p <= StoneGame::Places; ++p)
    showPlace(p, !game_.hasStone(p) ? Shown::Empty : game_.isSelected(p) ? Shown::Selected : Shown::Stone);
}

void FrmStone::showCount() {
  const auto n = game_.selection().size();
  lblNum->setText(n == 0 ? QString() : QString::number(n));
}

void FrmStone::stoneClicked(int place) {
  if (taking_ || animating()) return;
  // Only the result Selected means that the selection has changed; the other results leave it as
  // it was, so nothing is redrawn for them.
  switch (game_.select(place)) {
  case StoneGame::Pick::Nothing:
    return;
  case StoneGame::Pick::TooMany:
    edu::MsgBox(QStringLiteral("您不能超過%1顆石頭").arg(game_.maxTake()), edu::MsgButtons::Ok,
                edu::MsgIcon::None, edu::ProgramTitle(), this);
    return;
  case StoneGame::Pick::OtherPile:
    edu::MsgBox(QStringLiteral("必須選擇同一堆"), edu::MsgButtons::Ok, edu::MsgIcon::None, edu::ProgramTitle(), this);
    return;
  case StoneGame::Pick::Selected:
    showPlace(place, Shown::Selected);
    showCount();
    return;
  }
}

void FrmStone::cancelClicked() {
  if (taking_ || animating()) return;
  // The board is redrawn first, because the loop reads the selection that is dropped next.
  for (int p : game_.selection()) showPlace(p, Shown::Stone);
  game_.cancelSelection();
  lblNum->clear();
}

void FrmStone::okClicked() {
  if (taking_ || animating() || game_.over()) return;   // nothing is taken once the game is over
  if (game_.selection().empty()) {
    edu::MsgBox(QStringLiteral("要選擇石頭才可以按下確定"), edu::MsgButtons::Ok, edu::MsgIcon::None,
                QStringLiteral("撿石頭"), this);
    return;
  }
  taking_ = true;
  {
    Hourglass wait;
    // The selection is used up at once: a second "確定" finds nothing to take.
    const std::optional<StoneGame::PlayerTake> take = game_.takeSelected();
    lblNum->clear();
    // The selection was not empty and the game not over, so takeSelected returned a value. The
    // stones are already gone from game_; this loop only shows it.
    for (int p : take->places) {
      edu::PlayClick();
      showPlace(p, Shown::Empty);
      edu::WaitTicks(3);
    }
    edu::WaitTicks(5);
    // A pile is only a count, so the stones left close up to its front: with stones in places 1 to
    // 5 and 2 and 4 taken, places 1 to 3 are shown.
    showPiles();
    lstRecord->addItem(game_.moves().last());
  }
  if (game_.over()) {
    taking_ = false;
    endGame(true);
    return;
  }
  {
    Hourglass wait;
    imgComGo->show();
    imgComGo->raise();
    edu::WaitTicks(13);
    const std::optional<StoneGame::ComputerTake> com = game_.computerTake(random());
    imgComGo->hide();
    // This is the pile's last place before the take, and the stones go from there downwards: last
    // 17 and take 3 clear 17, 16 and 15, which leaves no gap to close.
    const int e = com->last;
    for (int i = 0; i < com->move.take; ++i) {
      showPlace(e - i, Shown::Selected);
      edu::WaitTicks(3);
    }
    edu::WaitTicks(15);
    for (int i = 0; i < com->move.take; ++i) {
      edu::PlayClick();
      showPlace(e - i, Shown::Empty);
      edu::WaitTicks(3);
    }
    // The list must hold this move before endGame runs, which saves its items as the play log.
    lstRecord->addItem(game_.moves().last());
  }
  taking_ = false;
  if (game_.over()) endGame(false);
}

void FrmStone::endGame(bool playerTookLast) {
  // The rule of the deal decides, whatever the dialog shows now.
  const Outcome outcome = GameOutcome(playerTookLast, game_.lastStoneWins());
  edu::SavePlayLog(game_.recordHeader(), edu::ListBoxItems(*lstRecord), outcome.result);
  edu::frmOver().ShowWin(outcome.banner);
}

// One stone of the current pile goes at once and computerGo replies. These takes add no line to
// the record, and the endings on this path show the banner without saving a play log.
void FrmStone::quickTake() {
  if (taking_ || animating() || !game_.canQuickTake()) return;
  // Stones selected for "確定" go back: the quick take may take one of them.
  for (int p : game_.selection()) showPlace(p, Shown::Stone);
  lblNum->clear();
  const int place = game_.quickTake();
  showPlace(place, Shown::Empty);
  edu::PlayClick();
  if (game_.stonesLeft() == 0) {
    game_.setGameEnded();
    edu::frmOver().ShowWin(GameOutcome(true, game_.lastStoneWins()).banner);
    return;
  }
  // Stones remain at this point, and computerGo returns no value only for an empty board, so the
  // answer can be read.
  const std::optional<StoneGame::QuickTake> answer = game_.computerGo(random());
  if (answer->givesUp) {
    edu::frmOver().ShowWin(QStringLiteral("電腦認輸"));
    return;
  }
  // The reply is already applied to game_; the timer only clears the places, and animating() holds
  // back further takes until it is done.
  takeAnim_ = answer->move.take;
  animStone_ = int16_t(answer->last);
  TimPickStone->setEnabled(true);
}

void FrmStone::pickStoneTick() {
  showPlace(animStone_, Shown::Empty);
  edu::PlayMoveTo();
  --animStone_;
  // With last place 8 and take 2, the first tick clears 8, the second clears 7 and stops the
  // timer.
  if (--takeAnim_ > 0) return;
  TimPickStone->setEnabled(false);
  if (game_.stonesLeft() == 0) {
    game_.setGameEnded();
    edu::frmOver().ShowWin(GameOutcome(false, game_.lastStoneWins()).banner);
  }
}

void FrmStone::ShowRules() {
  // Centred on the game each time it opens, wherever it stood when it closed.
  edu::CentreOn(options_, this);
  options_->exec();
}

void FrmStone::CtrlButtonClick(int index) {
  if (index == 3) {
    ShowRules();
    // Deals anew even when no choice was changed. A click on the prompt opens the same dialog but
    // lets the running game go on.
    StartNewGame();
    return;
  }
  edu::CtrlClick(*this, index);
}

bool FrmStone::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto *e = static_cast<QMouseEvent *>(event);
    // Like a button, a label counts as clicked only when the left button comes up inside it; a
    // release dragged outside does nothing. The cast holds because the filter is installed on
    // labels only.
    if (e->button() == Qt::LeftButton && static_cast<QWidget *>(watched)->rect().contains(e->position().toPoint())) {
      if (watched == lblOK) okClicked();
      else if (watched == lblCancel) cancelClicked();
      else if (watched == lblNum) quickTake();
      else if (watched == lblPrompt) ShowRules();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FrmStone::closeEvent(QCloseEvent *e) {
  TimPickStone->setEnabled(false);
  edu::UnloadAllForms();
  e->accept();
}

// The first game is dealt before the window appears, and the window lives on this stack until the
// event loop ends.
int Main(QApplication &app) {
  FrmStone window;
  window.Load();
  edu::ShowProgramWindow(&window);
  return app.exec();
}

} // namespace pebbles
