#include "games/tankfire/FrmTank.h"
#include "games/tankfire/FrmOptions.h"
#include "games/tankfire/GameMain.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "resources/buttons/Buttons.h"
#include "resources/tankfire/TankPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/phone/Phone.h"
#include "shell/phone/PrintPhone.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tankfire {

namespace {

// Places in the design, in twips.
constexpr double FieldLeft = 120, FieldTop = 990;
constexpr double FieldWidthTwips = 6240, FieldHeightTwips = 6000;   // 520 x 500 at 12 twips a pixel
constexpr double StripWidthTwips = 6228, StripHeightTwips = 720;
// The smallest size an order is brought down to so that it ends inside the strip.
constexpr double SmallestStripPoints = 8;

const QColor WindowBack(128, 128, 255);
// The window's own font, in which the field texts are printed.
const QString FieldFont = QStringLiteral("標楷體");

QColor ColourOf(uint32_t rgb) { return QColor::fromRgb(QRgb(rgb)); }

} // namespace

frmTank::frmTank(QWidget *parent) : QWidget(parent) {
  edu::SetBarGameLook(*this, QStringLiteral("鋼鐵雄師"), WindowBack);
  edu::SetButtonProgram(QStringLiteral("tankfire"));
  createControls();
  resize(640, 480);
  layOutControls();
}

frmTank::~frmTank() = default;

void frmTank::createControls() {
  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));

  picQuestion = new edu::PictureBox(this);
  picQuestion->BackColor = Qt::white;
  picQuestion->ForeColor = Qt::black;
  picQuestion->SetFontName(FieldFont);
  picQuestion->SetFontBold(true);
  picQuestion->SetFontSize(12);
  layout_.place(picQuestion, {132, 180, StripWidthTwips, StripHeightTwips});

  // The field's place on the window: what Show copies from the buffer and the screens' texts.
  picField = new edu::PictureBox(this);
  picField->SetFontName(FieldFont);
  picField->SetFontBold(true);
  layout_.place(picField, {FieldLeft, FieldTop, FieldWidthTwips, FieldHeightTwips});

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;
  layout_.place(picCtrl_, {6504, 996, 3000, 4728});

  lblTitle = new QLabel(QStringLiteral("鋼鐵雄師"), this);
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setStyleSheet(edu::LabelStyle(QColor(205, 209, 24), Qt::transparent,
                                          QStringLiteral("border: 1px solid black;")));
  layout_.place(lblTitle, {6492, 192, 3012, 672}, F{QStringLiteral("新細明體"), 27.6, true});

  const F number{QStringLiteral("新細明體"), 20.4, true};
  imgPass = new edu::ImageControl(this);
  imgPass->setToolTip(QStringLiteral("關數"));
  layout_.place(imgPass, {6516, 5868, 480, 480});
  lblPass = new QLabel(this);
  lblPass->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblPass->setStyleSheet(edu::LabelStyle(QColor(0, 192, 192)));
  layout_.place(lblPass, {7044, 5868, 600, 480}, number);

  imgScore = new edu::ImageControl(this);
  imgScore->setToolTip(QStringLiteral("分數"));
  layout_.place(imgScore, {7704, 5868, 480, 480});
  lblScore = new QLabel(QStringLiteral("0"), this);
  lblScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblScore->setStyleSheet(edu::LabelStyle(QColor(192, 192, 0)));
  layout_.place(lblScore, {8256, 5868, 1200, 480}, number);

  const QPointF reserveAt[3] = {{6660, 6276}, {7596, 6264}, {8556, 6264}};
  for (int i = 0; i < 3; ++i) {
    imgCount[size_t(i)] = new edu::ImageControl(this);
    layout_.place(imgCount[size_t(i)], {reserveAt[i].x(), reserveAt[i].y(), 768, 768});
  }

  for (int i = 0; i < TimerCount; ++i) {
    const Timer t = Timer(i);
    auto *g = new edu::GameTimer(TankBattle::IntervalOf(t), false, this);
    connect(g, &edu::GameTimer::Timer, this, [this, t] { timerTick(t); });
    timers_[size_t(i)] = g;
  }

  // The window sees the keys before its controls.
  keys_ = new edu::KeyPreview(this);
  keys_->onKeyDown = [this](int &keyCode, int) { keyDown(keyCode); };
}

void frmTank::layOutControls() {
  layout_.LayOut();
  imgPass->setPicture(PassIcon(imgPass->size()));
  imgScore->setPicture(ScoreIcon(imgScore->size()));
  for (auto *img : imgCount) img->setPicture(ReserveIcon(img->size()));
  // The buffer at the field's new size; during play the player's tank is drawn again at once,
  // the column with its next step.
  picMain_.resize(picField->image().size());
  picMain_.setWindow(&picField->image());
  if (battle_.screen() == Screen::Play) DrawMyTank();
}

void frmTank::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  unsetCursor();
  layOutControls();
}

void frmTank::paintEvent(QPaintEvent *e) {
  QWidget::paintEvent(e);
  // The window was uncovered (not only a label behind which it shows): its screen is drawn
  // again shortly. During play only the order strip is; the field keeps its picture.
  if (e->rect() == rect()) {
    battle_.requestRefresh();
    syncTimers();
  }
}

void frmTank::Load() {
  edu::LoadPhone(QString());
  edu::TopTen().LoadScore(QStringLiteral("tankfire"));
  const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  twipsFactor_ = screen && screen->geometry().width() == 640 ? 15 : 12;
  if (!random_) random_ = &edu::ProgramRandom();
  edu::InitCtrl(*this, 4);
  SetOptionsForm([this] { return new frmOptions(this); });
  edu::ConnectBarHandlers(*this, edu::BarHandlers{});
  edu::SwitchInputMethodOff(this);
}

void frmTank::syncTimers() {
  for (int i = 0; i < TimerCount; ++i) {
    const Timer t = Timer(i);
    edu::GameTimer *g = timers_[size_t(i)];
    const int interval = battle_.interval(t);
    if (g->Interval() != interval) g->setInterval(interval);
    g->setEnabled(battle_.timerOn(t));
  }
}

void frmTank::GameStart(int16_t level) {
  level = int16_t(std::clamp<int>(level, 0, 2));
  // The game's digit count: the options' OK always starts a new game.
  battle_.setNumberDigits(NumberDigits);
  const std::optional<int32_t> running = battle_.gameStart(level);
  syncTimers();
  if (running) edu::TopTen().ModifyScore(*running);
  edu::Music().PlayNewMusic();
  showReserve();
  lblScore->setText(QStringLiteral("0"));
  drawRules(level);
  battle_.rulesShown();
  syncTimers();
}

void frmTank::GameHelp() { edu::eduHelp().ShowHelp(QStringLiteral("U58Tank"), QString()); }

void frmTank::keyDown(int &keyCode) {
  if (keyCode != edu::KeyCodes::Up && keyCode != edu::KeyCodes::Down && keyCode != edu::KeyCodes::Space) return;
  const int key = keyCode;
  keyCode = 0;   // the arrows and the space bar are the tank's, not a control's
  if (battle_.key(key) == Outcome::None) return;
  syncTimers();
  if (key != edu::KeyCodes::Space) DrawMyTank();
}

void frmTank::timerTick(Timer t) {
  if (!battle_.timerOn(t)) return;   // switched off since the tick was due
  const int32_t scoreBefore = battle_.score();
  const Tick r = battle_.tick(t);
  syncTimers();
  switch (t) {
  case Timer::Refresh: drawScreen(r.screen); return;
  case Timer::Sound: playSound(r.sound); return;
  case Timer::NextPass:
    if (r.outcome == Outcome::RoundStart) roundStart();
    return;
  default: break;
  }
  apply(FieldPlan::ForTick(r, battle_));
  if (battle_.score() != scoreBefore) lblScore->setText(QString::number(battle_.score()));
  if (r.outcome == Outcome::GameOver) gameOver(battle_.score());
  else if (r.outcome == Outcome::Victory) victory(battle_.score());
}

void frmTank::roundStart() {
  const int round = battle_.roundNo();
  lblPass->setText(QString::number(round));
  drawScreen(Screen::Banner);
  edu::WaitTicks(36);
  // What was pressed while the banner held the window waits in the queue. It is handled now,
  // while the keys are still locked, so that no key pressed before the round counts in it. A
  // level button among it starts a new game instead of this round; the exit button ends it.
  if (!edu::DoEvents(this)) return;
  if (!battle_.gameRunning() || battle_.roundNo() != round) return;
  // The tank numbers: yellow, bold, 12 points (14 on a 640-pixel screen) in the buffer's pixels.
  QFont numbers(QStringLiteral("Arial"));
  numbers.setBold(true);
  const double points = twipsFactor_ == 15 ? 14 : 12;
  numbers.setPixelSize(int(std::lround(points * 20 / twipsFactor_)));
  picMain_.setNumberFont(numbers);
  battle_.startRound(*random_);
  drawScreen(Screen::Play);   // the order in the strip
  syncTimers();
  showReserve();
  // The column stands at its start at once, as its first step will draw it: a shot fired
  // before that step must not fly at a field without tanks that still shows the banner.
  apply(FieldPlan::Column(battle_.tankX(), battle_.trackFrame(Timer::Run), battle_.question().tankNo));
  DrawMyTank();
}

void frmTank::gameOver(int32_t score) {
  edu::Music().StopMusic();
  // The game-over screen is drawn by the refresh, which the events run to; a level button
  // pressed meanwhile starts a new game, and the table still gets this game's score.
  if (!edu::RunEventsUntil([this] { return !battle_.timerOn(Timer::Refresh); }, this)) return;
  edu::WaitTicks(3);
  edu::TopTen().ModifyScore(score);
}

void frmTank::victory(int32_t score) {
  drawScreen(Screen::Victory);
  edu::TopTen().ModifyScore(score);
}

void frmTank::showReserve() {
  for (int i = 0; i < 3; ++i) imgCount[size_t(i)]->setVisible(battle_.reserveShown(i));
}

void frmTank::apply(const std::vector<DrawStep> &steps) {
  if (steps.empty()) return;
  picMain_.apply(steps);
  // Only the rectangles shown on the window are painted again.
  for (const DrawStep &d : steps)
    if (d.kind == DrawStep::Kind::Show || d.kind == DrawStep::Kind::ShowPicture) picField->update(picMain_.toDevice(d.rect));
}

void frmTank::DrawMyTank() { apply(FieldPlan::MyTank(battle_.myLane())); }
void frmTank::DrawWin(int k) {
  apply(FieldPlan::Win(battle_.tankX(), k, battle_.chiefDown() ? battle_.question().chiefLane2 : -1));
}

void frmTank::print(edu::PictureBox &box, const TextLine &line) {
  box.setScaleTwips();
  box.SetFontSize(line.size);
  box.ForeColor = ColourOf(line.rgb);
  edu::PrintPhone(box, line.text, line.at.x(), line.at.y(), line.pauseTicks);
}

TextLine frmTank::fitToStrip(TextLine line) {
  // The longest orders (three-digit bounds: 19 characters) run past the strip at 12 points:
  // they come down a point at a time until they end inside it, as far from its right edge as
  // they start from its left.
  picQuestion->setScaleTwips();
  while (line.size > SmallestStripPoints) {
    picQuestion->SetFontSize(line.size);
    if (edu::PrintPhoneRight(*picQuestion, line.text, line.at.x(), line.at.y()) <= StripWidthTwips - line.at.x()) break;
    line.size -= 1;
  }
  return line;
}

void frmTank::showWholeField() { apply({DrawStep::Of(DrawStep::Kind::ShowPicture, FieldPlan::Whole())}); }

void frmTank::drawRules(int level) {
  showWholeField();
  for (const TextLine &line : RulesScreen(level)) print(*picField, line);
  edu::WaitTicks(10);
}

void frmTank::drawScreen(Screen screen) {
  const ScreenTexts s = RefreshScreen(screen, battle_.level(), battle_.roundNo(), battle_.question().orderText);
  if (s.drawField) showWholeField();
  if (s.clearStrip) picQuestion->Cls();
  for (const TextLine &line : s.strip) print(*picQuestion, fitToStrip(line));
  for (const TextLine &line : s.field) print(*picField, line);
}

void frmTank::playSound(SoundKind kind) {
  switch (kind) {
  case SoundKind::EnemyShot: edu::PlayShot(2); break;
  case SoundKind::PlayerShot: edu::PlayShot(1); break;
  case SoundKind::Explosion: edu::PlayBomb(); break;
  }
}

void frmTank::closeEvent(QCloseEvent *e) {
  const std::optional<int32_t> running = battle_.unload();
  syncTimers();
  if (running) edu::TopTen().ModifyScore(*running);
  edu::UnloadAllForms();
  e->accept();
}

} // namespace tankfire
