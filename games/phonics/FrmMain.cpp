/*
 * Runs the board as a loop between PieceGame, which decides, and the controls, which show the
 * result. GameStart leads to showQuestion, which draws, voices and cuts one character and starts
 * the life timer. slotClick and lifeTick then feed the game until the picture is solved or the
 * life is lost, and both endings pass through nextQuestion, which shows another question or stops.
 * question_, grid_ and pieces_ are derived from game_ and the window scale, so a change of level
 * or scale must refresh them in that order of dependence.
 */
#include "games/phonics/FrmMain.h"
#include "games/phonics/FrmOptions.h"
#include "games/phonics/GameMain.h"
#include "games/phonics/Pieces.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/GameTimer.h"
#include "platform/Random.h"
#include "platform/SharedFolders.h"
#include "platform/Surface.h"
#include "resources/phonics/PhonicsPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/phone/Phone.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

namespace phonics {

namespace {

const QColor PalePink = edu::RGBColor(0xE0E0FF);
// The centre line of the life bar, not its left edge: placeLife takes half the width off. At 15
// twips to a pixel the bar runs from 5853 to 6003.
constexpr double LifeX = 5928;
constexpr double LifeWidthPx = 10;
constexpr double Slot0Left = 360, Slot0Top = 1020;
// The bar: three columns of buttons 70 pixels a side, and under them the strip where the
// caption of the button under the pointer is drawn with its reading, in the room left down
// to the window's bottom edge.
constexpr double BarLeft = 6336, BarTop = 2496, BarWidth = 3000, BarHeight = 4656;

} // namespace

// The controls must exist before layOutControls touches them. It is called directly because Qt
// holds back the resize event of a window that is not yet shown.
frmMain::frmMain(QWidget *parent) : QWidget(parent) {
  edu::SetBarGameLook(*this, QStringLiteral("文字拼湊"), PalePink);
  createControls();
  resize(640, 480);
  layOutControls();
}

frmMain::~frmMain() = default;

void frmMain::createControls() {
  using F = edu::DesignFont;
  const F form{QStringLiteral("新細明體"), 20.4};
  setFont(edu::MakeFont(form.family, form.points));

  lblName = new QLabel(QStringLiteral("文字拼湊"), this);
  lblName->setAlignment(Qt::AlignCenter);
  lblName->setStyleSheet(edu::LabelStyle(edu::RGBColor(0x800080)));

  shpMain = new QFrame(this);
  shpMain->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #0000ff; background: transparent; }"));

  imgRule = new edu::ImageControl(this);
  imgRule->setStretch(true);

  // The index given to each slot comes back as k in clicked, so one handler serves the whole
  // array. Slots stay hidden until layOutGrid decides which ones the level uses.
  for (int i = 0; i < PieceGame::MaxSlots; ++i) {
    auto *slot = new edu::ImageControl(this);
    slot->setStretch(true);
    slot->setIndex(i);
    slot->hide();
    connect(slot, &edu::ImageControl::clicked, this, [this](int k) { slotClick(k); });
    imgSpell[size_t(i)] = slot;
  }

  linLife = new QWidget(this);
  linLife->setAutoFillBackground(true);
  QPalette lp = linLife->palette();
  lp.setColor(QPalette::Window, edu::RGBColor(LifeGreen));
  linLife->setPalette(lp);

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;

  lblMsg = new QLabel(this);
  lblMsg->setStyleSheet(edu::LabelStyle(Qt::blue));
  lblText = new QLabel(this);
  lblText->setAlignment(Qt::AlignCenter);
  lblText->setStyleSheet(edu::LabelStyle(Qt::black, Qt::white));
  // QLabel has no clicked signal, so eventFilter watches its mouse releases.
  lblText->installEventFilter(this);

  imgPass = new edu::ImageControl(this);
  imgPass->setStretch(true);
  imgPass->setToolTip(QStringLiteral("關數"));
  lblQNo = new QLabel(this);
  lblQNo->setStyleSheet(edu::LabelStyle(Qt::red));

  tmrLife = new edu::GameTimer(350, false, this);
  connect(tmrLife, &edu::GameTimer::Timer, this, &frmMain::lifeTick);

  SetOptionsForm([this] { return new frmOptions(this); });

  // The spelling slots and the life bar are absent from this list because layOutGrid and placeLife
  // set their geometry as the game changes.
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));
  layout_.place(lblName, {0, 96, 5928, 780}, F{QStringLiteral("標楷體"), 32, true});
  layout_.place(shpMain, {300, 960, 5130, 4830});
  layout_.place(imgRule, {Slot0Left, Slot0Top, PicTextWidth, PicTextHeight});
  layout_.place(imgPass, {6360, 1020, 480, 480});
  layout_.place(lblQNo, {6900, 960, 1020, 600}, F{QStringLiteral("Arial"), 24, true});
  layout_.place(lblText, {7980, 900, 1440, 1320}, F{QStringLiteral("標楷體"), 54});
  layout_.place(picCtrl_, {BarLeft, BarTop, BarWidth, BarHeight});
  layout_.place(lblMsg, {360, 5940, 5700, 600}, form);
}

// LayOut comes first because the rule and pass pictures are drawn at the size their controls have
// just received.
void frmMain::layOutControls() {
  layout_.LayOut();
  imgRule->setPicture(RulePicture(imgRule->size()));
  imgPass->setPicture(PassIcon(imgPass->size()));
  // With no game running, the grid on show is kept by turning its size back into a level: 3 x 3
  // gives 3 - 2 = 1, as level 0 is 2 x 2.
  layOutGrid(game_.ended() ? grid_.gridSize - 2 : game_.level());
  placeLife();
  // A question on show is cut again at the new scale.
  if (!game_.ended() && !question_.isNull()) {
    // Only the pictures are made again. The order of the pieces is in game_, so resizing in
    // mid-question does not disturb the player's progress.
    question_ = QuestionPicture(game_.currentChar(), layout_.scale().scale());
    showPieces();
  }
}

void frmMain::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  layOutControls();
}

// Resets the shared settings as well as the game. A generator given through setRandom before this
// call is kept and not seeded here, which leaves its sequence in the caller's hands.
void frmMain::Load() {
  edu::InitCtrl(*this, 4);
  edu::ConnectBarHandlers(*this, {.forwardClicks = true, .captions = true, .clearOverPanel = true});
  gSettings = Settings{};
  game_ = PieceGame();
  if (!random_) {
    random_ = &edu::ProgramRandom();
    random_->seedFromClock(edu::ProgramClock());
  }
  edu::LoadPhone(QString());
  layOutGrid(0);
  showHint_ = true;
  placeLife();
}

edu::Random &frmMain::random() { return random_ ? *random_ : edu::ProgramRandom(); }

// Works out the grid in twips, moves its origin to the board's corner and then scales each slot.
// It must run before showPieces, which cuts to the slot and piece sizes held in grid_.
void frmMain::layOutGrid(int level) {
  grid_ = LayoutFor(level, float(PicTextWidth), float(PicTextHeight));
  grid_.left0 = float(Slot0Left);
  grid_.top0 = float(Slot0Top);
  const edu::DesignScale &s = layout_.scale();
  for (int i = 0; i < PieceGame::MaxSlots; ++i) {
    edu::ImageControl *slot = imgSpell[size_t(i)];
    slot->setDesignGeometry(s.designPixels(grid_.slotLeft(i), grid_.slotTop(i), grid_.slotWidth, grid_.slotHeight),
                            s.scale());
    slot->setVisible(grid_.slotShown(i));
  }
}

// The bottom edge is fixed at LifeBottomY and the top comes from the game, so the bar shortens
// downwards as lifeTop grows. A top below the bottom edge gives height 0, not a negative one.
void frmMain::placeLife() {
  const edu::DesignScale &s = layout_.scale();
  const double top = game_.lifeTop();
  const double halfTwips = LifeWidthPx * edu::TwipsPerPixel / 2;
  linLife->setGeometry(s.rect(LifeX - halfTwips, top, 2 * halfTwips, std::max(0.0, LifeBottomY - top)));
  QPalette lp = linLife->palette();
  lp.setColor(QPalette::Window, edu::RGBColor(game_.lifeColour()));
  linLife->setPalette(lp);
  linLife->setVisible(game_.lifeShown() || game_.ended());
}

// repaint draws at once, where setText alone would wait for the event loop. The callers go on to
// long work or sounds, and the first message of showQuestion is replaced before control returns to
// the loop.
void frmMain::showMsg(const QString &text) {
  lblMsg->setText(text);
  lblMsg->repaint();
}

// The timer is stopped first so that no tick from an earlier game reaches the new one. The level
// is read back from game_ after start, and the grid is laid out before showQuestion cuts pieces to
// fit it.
void frmMain::GameStart(int16_t level) {
  if (edu::eduHelp().isVisible()) edu::eduHelp().hide();
  tmrLife->setEnabled(false);
  edu::Music().PlayNewMusic();
  game_.start(level, gSettings, random());
  layOutGrid(game_.level());
  showQuestion();
}

void frmMain::GameHelp() { edu::StandardGameHelp(); }

void frmMain::showQuestion() {
  showMsg(QStringLiteral("出題中，請稍後..."));
  lblQNo->setText(QString::number(game_.questionNo()));
  const QChar ch = game_.currentChar();
  lblText->setText(showHint_ ? QString(ch) : QString());
  question_ = QuestionPicture(ch, layout_.scale().scale());

  // The voice, read from the folder setting at every question; the game does not wait.
  const uint16_t code = game_.letterSet() ? 0 : edu::PhoneCode(ch);
  lastVoice_ = edu::ShareFile(edu::ShareSection::Wav, VoiceFileName(ch, code));
  edu::PlayVoice(lastVoice_);

  // The game sets up the question's pieces here, so this must come before showPieces reads their
  // tags.
  game_.showQuestion(random());
  showPieces();
  showMsg(QStringLiteral("遊戲開始了"));
  placeLife();
  // The timer starts last, so drawing and cutting cost the player no life.
  tmrLife->setEnabled(true);
}

void frmMain::showPieces() {
  std::array<int16_t, PieceGame::MaxSlots> tags{};
  // A negative tag becomes 0, which keeps the row and column worked out in CutPieces inside the
  // picture.
  for (int i = 0; i < PieceGame::MaxSlots; ++i) tags[size_t(i)] = int16_t(std::max(0, game_.tag(i)));
  pieces_ = CutPieces(question_, grid_, tags, layout_.scale().scale());
  for (int i = 0; i < grid_.shownSlots(); ++i) {
    edu::ImageControl *slot = imgSpell[size_t(i)];
    // A piece waiting for its partner gets its red frame again, since a resize can redraw the
    // board between the two clicks.
    const bool picked = !game_.firstPick() && game_.pickedSlot() == i;
    slot->setPicture(picked ? PickedPicture(pieces_[size_t(i)], layout_.scale().scale()) : pieces_[size_t(i)]);
    slot->raise();
  }
}

void frmMain::slotClick(int k) {
  // Read before click, which may change the pick; a swap still needs the slot chosen first.
  const int picked = game_.pickedSlot();
  switch (game_.click(k)) {
  case PieceGame::Click::NotStarted:
    showMsg(QStringLiteral("請按下開始鈕"));
    break;
  case PieceGame::Click::Ignored:
    break;
  case PieceGame::Click::Picked:
    imgSpell[size_t(k)]->setPicture(PickedPicture(pieces_[size_t(k)], layout_.scale().scale()));
    break;
  case PieceGame::Click::Unpicked:
    imgSpell[size_t(k)]->setPicture(pieces_[size_t(k)]);
    break;
  case PieceGame::Click::Swapped:
  case PieceGame::Click::Solved: {
    // The cached pictures follow the swap made in the game, so nothing is cut again. If slot 0 was
    // picked and slot 3 is clicked, entries 0 and 3 change places, and showing the clean pictures
    // also removes the red frame.
    std::swap(pieces_[size_t(k)], pieces_[size_t(picked)]);
    imgSpell[size_t(k)]->setPicture(pieces_[size_t(k)]);
    imgSpell[size_t(picked)]->setPicture(pieces_[size_t(picked)]);
    // A solved picture is drawn whole before the win sound blocks (the sound shows what was
    // drawn before it).
    if (game_.solved() && !game_.ended()) CheckOver();
    break;
  }
  }
}

// Does nothing unless a running game is solved, so a stray call cannot skip a question. The timer
// stops before the sound so that no life runs out while it plays.
void frmMain::CheckOver() {
  if (!game_.solved() || game_.ended()) return;
  tmrLife->setEnabled(false);
  showMsg(QStringLiteral("恭喜你!正確拼出[ ") + QString(game_.currentChar()) + QStringLiteral(" ]"));
  edu::PlayWin(3);
  nextQuestion();
}

// The bar is redrawn before the result is examined, so the player sees its last state when the
// life is lost. Idle means there is nothing to count, and the timer switches itself off.
void frmMain::lifeTick() {
  const PieceGame::Tick t = game_.tick();
  placeLife();
  if (t == PieceGame::Tick::Idle) {
    tmrLife->setEnabled(false);
    return;
  }
  if (t == PieceGame::Tick::Lost) {
    tmrLife->setEnabled(false);
    showMsg(QStringLiteral("糟糕!時間到了"));
    edu::PlayFail(1);
    nextQuestion();
  }
}

// Both callers have already stopped tmrLife. showQuestion starts it again, and when no question is
// left it stays stopped.
void frmMain::nextQuestion() {
  edu::WaitTicks(25);
  if (game_.nextQuestion()) {
    showQuestion();
    return;
  }
  edu::Music().StopMusic();
  showMsg(QStringLiteral("遊戲結束"));
}

bool frmMain::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lblText && event->type() == QEvent::MouseButtonRelease) {
    const auto *e = static_cast<QMouseEvent *>(event);
    // The release must fall inside the label, so dragging off it before letting go cancels the
    // click.
    if (e->button() == Qt::LeftButton && lblText->rect().contains(e->position().toPoint())) {
      showHint_ = !showHint_;   // from the next question on
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent *e) {
  tmrLife->setEnabled(false);
  edu::StopVoice();
  edu::UnloadAllForms();
  e->accept();
}

} // namespace phonics
