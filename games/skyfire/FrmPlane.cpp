/*
 * Shows the game and passes keys and timer ticks to SkyGame, which holds the state of play. The
 * play area paints from a reference to that state, so a change needs just a repaint, except that
 * new characters or a new size need new pictures. Load must run before GameStart, which closes a
 * game under way, resets the rules and calls newWave. newWave fetches a phrase, makes the plane
 * pictures and starts the plane timer. From then on shoutTick and gameTick act on what the rules
 * report and lead to newWave or gameOver.
 */
#include "games/skyfire/FrmPlane.h"
#include "games/skyfire/FrmOptions.h"
#include "games/skyfire/GameMain.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "resources/buttons/Buttons.h"
#include "resources/skyfire/SkyfirePictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/over/FrmOver.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace skyfire {

namespace {

// Places in the design, in twips.
constexpr double AreaLeft = 120, AreaTop = 660;
constexpr double QuestionTop = 60, QuestionHeight = 540;
constexpr double SideLeft = 6660, SideWidth = 2820;
constexpr double EnergyLeft = 6912, EnergyTop = 6660, EnergyHeight = 300, EnergyFullWidth = 2316;
// The bar panel, in the bar's pixels of 12 twips: three columns of buttons and the caption
// strip below them.
constexpr double BarLeft = SideLeft, BarTop = 120, BarWidth = SideWidth, BarHeight = 4560;

} // namespace

// ---- The play area.

PlayArea::PlayArea(const SkyGame &game, QWidget *parent) : QWidget(parent), game_(game) {
  // This tells Qt that the widget paints all its pixels itself; the black fill in paintEvent keeps
  // that promise.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
}

void PlayArea::setHelpVisible(bool on) {
  help_ = on;
  setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
  update();
}

QRectF PlayArea::toPixels(const QRectF &t) const {
  // Width and height scale separately. An area of 425 x 432 pixels has 15 twips to the pixel both
  // ways, so a plane of 504 x 540 twips takes 33.6 x 36 pixels.
  const double kx = width() / SkyGame::AreaWidth, ky = height() / SkyGame::AreaHeight;
  return QRectF(t.left() * kx, t.top() * ky, t.width() * kx, t.height() * ky);
}

QRectF PlayArea::planeRect(int i) const {
  return toPixels(QRectF(game_.planeLeft(i), game_.planeTop(i), SkyGame::PlaneWidth, SkyGame::PlaneHeight));
}

QRectF PlayArea::shipRect() const {
  return toPixels(QRectF(game_.shipLeft(), SkyGame::ShipTop, SkyGame::ShipWidth, SkyGame::ShipHeight));
}

QLineF PlayArea::laserLine() const {
  const double x = game_.columnMiddle(game_.shotCol());
  // A rectangle of zero width takes both ends of the laser through toPixels at once; its left edge
  // is the line.
  const QRectF r = toPixels(QRectF(x, game_.shotY1(), 0, game_.shotY2() - game_.shotY1()));
  return QLineF(r.topLeft(), r.bottomLeft());
}

// Runs on each resize, because the pictures are made at their pixel size. plane_ must come before
// makePlanes, which copies it.
void PlayArea::renderPictures() {
  rule_ = RulePicture(size());
  ship_ = ShipPicture(shipRect().size().toSize());
  plane_ = PlanePicture(planeRect(0).size().toSize());
  makePlanes();
}

void PlayArea::makePlanes() {
  planes_.clear();
  // With no plane picture to copy, planes_ stays empty; renderPictures calls again once it has
  // made one.
  if (plane_.isNull()) return;
  // The character in white at the plane's top-left corner, 24 points of 標楷體 bold at the
  // area's scale.
  QFont font(QStringLiteral("標楷體"));
  font.setBold(true);
  // In an area 432 pixels high the 480 twips become 32 pixels. The lower bound is there because Qt
  // does not accept a pixel size of 0.
  font.setPixelSize(std::max(1, int(std::lround(toPixels(QRectF(0, 0, 0, 24 * 20)).height()))));
  for (int i = 0; i < game_.planeCount(); ++i) {
    // QImage shares its pixels until one copy is painted on, so plane_ itself stays without a
    // character.
    QImage img = plane_;
    const QChar ch = game_.planeChar(i);
    if (!ch.isNull()) {
      // White, with a thin dark edge so that it stays clear over the plane's lines.
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      const QFontMetricsF m(font);
      QPainterPath path;
      // The baseline lies one ascent down, which puts the top of the text at the picture's top
      // edge.
      path.addText(QPointF(0, m.ascent()), font, QString(ch));
      p.setPen(QPen(QColor(0x30, 0x00, 0x00), std::max(1.0, m.height() / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      // The outline is drawn first, so that the white fill covers its inner half and leaves the
      // dark edge outside the character.
      p.drawPath(path);
      p.fillPath(path, Qt::white);
    }
    planes_.push_back(img);
  }
}

void PlayArea::resizeEvent(QResizeEvent *) { renderPictures(); }

void PlayArea::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (help_) {
    p.drawImage(0, 0, rule_);
    return;
  }
  for (int i = 0; i < game_.planeCount(); ++i) {
    if (!game_.planeShown(i)) continue;
    // After a change of level the plane count can exceed the pictures of the last wave, for
    // example 9 against 5, until makePlanes has run; the plain plane stands in for the rest.
    const QImage &img = i < int(planes_.size()) ? planes_[size_t(i)] : plane_;
    p.drawImage(planeRect(i).topLeft(), img);
  }
  p.drawImage(shipRect().topLeft(), ship_);
  if (game_.shotFlying()) {
    QPen pen(LaserColour());
    pen.setWidthF(std::max(2.0, toPixels(QRectF(0, 0, 30, 0)).width()));
    p.setPen(pen);
    p.drawLine(laserLine());
  }
}

void PlayArea::mousePressEvent(QMouseEvent *) {
  // Clicks count only while the rules picture is shown; the window answers them with GameHelp.
  if (help_) emit helpClicked();
}

// ---- The phrase line.

PhraseLine::PhraseLine(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PhraseLine::setPhrase(const QString &text, int uncovered) {
  text_ = text;
  // The clamp keeps shownText from asking for a negative number of boxes.
  uncovered_ = std::clamp(uncovered, 0, int(text.size()));
  update();
}

QString PhraseLine::shownText() const {
  // A phrase of 12 characters with 7 uncovered gives those 7 and then 5 boxes.
  return text_.left(uncovered_) + QString(text_.size() - uncovered_, QChar(u'□'));
}

void PhraseLine::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), Back());
  p.setFont(font());
  const QFontMetricsF m(font());
  double x = 0;
  const double y = (height() - m.height()) / 2 + m.ascent();
  const QString shown = shownText();
  // The characters are drawn one at a time because the colour changes at uncovered_. shownText is
  // as long as the phrase, so i is also a place in the phrase.
  for (int i = 0; i < shown.size(); ++i) {
    p.setPen(i < uncovered_ ? ShownColour() : BoxColour());
    const QString ch(shown[i]);
    p.drawText(QPointF(x, y), ch);
    x += m.horizontalAdvance(ch);
  }
}

// ---- The window.

frmPlane::frmPlane(QWidget *parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("銀河突擊"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  edu::SetButtonProgram(QStringLiteral("skyfire"));
  createControls();
  resize(640, 480);
  // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
  // done here directly.
  layOutControls();
}

frmPlane::~frmPlane() = default;

void frmPlane::createControls() {
  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));

  picQuestion = new PhraseLine(this);
  layout_.place(picQuestion, {AreaLeft, QuestionTop, SkyGame::AreaWidth, QuestionHeight},
                F{QStringLiteral("新細明體"), SkyGame::PhrasePoints, true});

  picMain = new PlayArea(game_, this);
  layout_.place(picMain, {AreaLeft, AreaTop, SkyGame::AreaWidth, SkyGame::AreaHeight});
  connect(picMain, &PlayArea::helpClicked, this, &frmPlane::GameHelp);

  lblTitle = new QLabel(QStringLiteral("銀河突擊"), this);
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setStyleSheet(edu::LabelStyle(Qt::white, QColor(0xd0, 0, 0)));
  layout_.place(lblTitle, {SideLeft, 4800, SideWidth, 660}, F{QStringLiteral("標楷體"), 26, true});

  imgScore = new edu::ImageControl(this);
  imgScore->setToolTip(QStringLiteral("分數"));
  layout_.place(imgScore, {6780, 5580, 480, 480});
  lblScore = new QLabel(QStringLiteral("0"), this);
  lblScore->setStyleSheet(edu::LabelStyle(Qt::yellow));
  layout_.place(lblScore, {7380, 5580, 2100, 480}, F{QStringLiteral("Arial"), 18, true});
  imgPass = new edu::ImageControl(this);
  imgPass->setToolTip(QStringLiteral("關數"));
  layout_.place(imgPass, {6780, 6120, 480, 480});
  lblPass = new QLabel(this);
  lblPass->setStyleSheet(edu::LabelStyle(Qt::yellow));
  layout_.place(lblPass, {7380, 6120, 2100, 480}, F{QStringLiteral("Arial"), 18, true});

  // The energy bar: its width follows the energy (DispEnergy), so the window places it.
  ShpEnergy = new QFrame(this);
  ShpEnergy->setStyleSheet(QStringLiteral("QFrame { background: #00ff00; border: 1px solid #006000; }"));

  TimShout = new edu::GameTimer(SkyGame::ShotIntervalMs, false, this);
  connect(TimShout, &edu::GameTimer::Timer, this, &frmPlane::shoutTick);
  // The interval of 0 is a placeholder: newWave sets the real one, which depends on the chosen
  // speed.
  TimGame = new edu::GameTimer(0, false, this);
  connect(TimGame, &edu::GameTimer::Timer, this, &frmPlane::gameTick);

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;
  layout_.place(picCtrl_, {BarLeft, BarTop, BarWidth, BarHeight});

  // The window sees the keys before its controls.
  keys_ = new edu::KeyPreview(this);
  keys_->onKeyDown = [this](int &keyCode, int) { keyDown(keyCode); };
  keys_->onKeyPress = [this](int &keyAscii) { keyPress(keyAscii); };
}

// LayOut must come first, since the icons are made at the sizes it gives their controls. The
// energy bar is not in layout_; it is placed by hand from energyShown_, so a resize keeps the part
// last shown.
void frmPlane::layOutControls() {
  layout_.LayOut();
  background_ = BackgroundPicture(size());
  imgScore->setPicture(ScoreIcon(imgScore->size()));
  imgPass->setPicture(PassIcon(imgPass->size()));
  FullEnergyWidth = EnergyFullWidth;
  ShpEnergy->setGeometry(layout_.scale().rect(EnergyLeft, EnergyTop, FullEnergyWidth * energyShown_, EnergyHeight));
}

void frmPlane::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  layOutControls();
}

void frmPlane::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, background_);
}

void frmPlane::Load() {
  edu::InitCtrl(*this, 4);
  SetOptionsForm([this] { return new frmoptions(this); });
  edu::BarHandlers handlers;
  handlers.forwardClicks = true;
  handlers.captions = true;
  handlers.clearOverPanel = true;
  edu::ConnectBarHandlers(*this, handlers);
  FullEnergyWidth = EnergyFullWidth;
  // A generator given earlier through setRandom is kept. newWave dereferences random_, so it must
  // be set before a game starts.
  if (!random_) random_ = &edu::ProgramRandom();
  edu::SwitchInputMethodOff(this);
}

int frmPlane::SpeedFactor() {
  // Reading the dialog's choice loads it when it is not loaded, with 慢 selected.
  auto *options = qobject_cast<frmoptions *>(OptionsForm());
  return options ? options->SpeedFactor() : SkyGame::SpeedFactorOf(0);
}

void frmPlane::DispEnergy() {
  // Once the game has ended the bar keeps its last width, so a loss of energy must be shown before
  // endGame is called.
  if (game_.ended()) return;
  // An energy of 3 out of 5 gives 0.6, which is 1389.6 of the 2316 twips.
  const double fraction = std::max(0, int(game_.energy())) / double(SkyGame::FullEnergy);
  energyShown_ = fraction;
  ShpEnergy->setGeometry(layout_.scale().rect(EnergyLeft, EnergyTop, FullEnergyWidth * energyShown_, EnergyHeight));
  // repaint draws at once instead of waiting for the event loop, so the loss is visible before a
  // message box or the banner opens.
  ShpEnergy->repaint();
}

void frmPlane::PutShoutAirPlane() { picMain->update(); }

void frmPlane::stopTimers() {
  TimShout->setEnabled(false);
  TimGame->setEnabled(false);
}

void frmPlane::endRunningGame() {
  stopTimers();
  // A finished game leaves here, because gameOver enters its score and it must not be entered
  // twice. A new window's game also counts as ended, so the first start enters no score.
  if (game_.ended()) return;
  const int32_t score = game_.score();
  game_.endGame();
  edu::TopTen().ModifyScore(score);
}

void frmPlane::GameStart(int16_t level) {
  level = int16_t(std::clamp<int>(level, 0, 2));
  // This must come before game_.start, which sets the score to 0. DispEnergy must come after it,
  // as it does nothing for an ended game.
  endRunningGame();
  edu::Music().PlayNewMusic();
  picMain->setHelpVisible(false);
  game_.start(level);
  lblScore->setText(QStringLiteral("0"));
  lblPass->clear();
  DispEnergy();
  newWave();   // it makes the wave's planes
}

void frmPlane::newWave() {
  // The speed is read once for each wave, so a new choice in the dialog counts from the next wave.
  // The rules and the timer get the same factor: at 7 the planes step every 7 x 58 = 406 ms.
  const int factor = SpeedFactor();
  if (!game_.newWave(Words(), *random_, factor)) {
    edu::MsgBox(QStringLiteral("詞庫裡沒有長短合用的句子,不能玩這一級。"), edu::MsgButtons::Ok, edu::MsgIcon::Exclamation,
                edu::ProgramTitle(), this);
    // start has already opened the game, so it has to be closed again when no phrase fits the
    // level.
    gameOver();
    return;
  }
  lblPass->setText(QString::number(game_.waveCount()));
  showPhrase();
  // The pictures can be made only now, because their characters come from the shuffle in
  // game_.newWave.
  picMain->makePlanes();
  PutShoutAirPlane();
  TimGame->setInterval(factor * TimShout->Interval());
  TimGame->setEnabled(true);
}

void frmPlane::showPhrase() { picQuestion->setPhrase(game_.questionText(), game_.uncovered()); }

void frmPlane::GameHelp() { edu::StandardGameHelp(); }

void frmPlane::keyDown(int &keyCode) {
  if (keyCode != edu::KeyCodes::Right && keyCode != edu::KeyCodes::Left) return;
  const int key = keyCode;
  keyCode = 0;   // the arrows are the ship's, not a control's
  // The key is cleared before this test, so the arrows are taken between games as well.
  if (game_.ended()) return;
  if (key == edu::KeyCodes::Right) game_.moveRight();
  else game_.moveLeft();
  PutShoutAirPlane();
}

void frmPlane::keyPress(int &keyAscii) {
  if (keyAscii != edu::KeyCodes::Space) return;
  keyAscii = 0;
  // fire refuses between games and while a wrong hit waits for its message; then there is neither
  // laser nor sound.
  if (!game_.fire()) return;
  TimShout->setEnabled(true);
  picMain->repaint();
  edu::PlayShot(3);
}

void frmPlane::shoutTick() {
  const SkyGame::Hit hit = game_.shotTick();
  // shotTick ends the flight when it judges the shot, so the timer is off before a message box or
  // a new wave follows.
  if (!game_.shotFlying()) TimShout->setEnabled(false);
  picMain->update();
  switch (hit) {
  case SkyGame::Hit::None:
    return;
  case SkyGame::Hit::Right:
  case SkyGame::Hit::WaveDone:
    lblScore->setText(QString::number(game_.score()));
    showPhrase();
    if (hit == SkyGame::Hit::WaveDone) newWave();
    return;
  case SkyGame::Hit::Wrong:
    edu::PlayFail(1);
    DispEnergy();
    // The box shows the whole phrase, hidden characters included. Until afterWrongHit is called
    // the rules ignore moves, shots and plane steps, so the wave stands still behind it.
    edu::MsgBox(game_.questionText(), edu::MsgButtons::Ok, edu::MsgIcon::None, QStringLiteral("次序錯誤"), this);
    if (game_.afterWrongHit()) newWave();
    else gameOver();
    return;
  }
}

void frmPlane::gameTick() {
  // TimGame is not stopped for a wrong hit's message; a tick that comes then gets None and only
  // redraws the unchanged scene.
  if (game_.planeTick() != SkyGame::Step::Arrived) {
    picMain->update();
    return;
  }
  // The timer stops here and newWave starts it again with the factor then chosen. DispEnergy comes
  // before gameOver so that the emptied bar is still drawn.
  TimGame->setEnabled(false);
  DispEnergy();
  if (game_.energy() <= 0) gameOver();
  else newWave();
}

void frmPlane::gameOver() {
  if (!game_.endGame()) return;   // a game ends once
  stopTimers();
  picMain->update();
  // The score is kept before the banner: a level button pressed while it blinks starts a new
  // game at 0, and the table still gets this game's score.
  const int32_t score = game_.score();
  edu::ShowOver();
  edu::TopTen().ModifyScore(score);
}

void frmPlane::closeEvent(QCloseEvent *e) {
  // A game under way enters its score before the forms are unloaded.
  endRunningGame();
  edu::UnloadAllForms();
  e->accept();
}

} // namespace skyfire
