/*
 * Joins the widgets to two rule objects: a click or a level button goes to PairsGame, whose answer
 * decides which cards are drawn, blanked or hidden, and a timer does the same with Celebration.
 * Load follows construction and prepares the bar, the celebration's field and the random generator
 * before the first deal. GameStart and cardClick pause in Delay, which handles events, so further
 * clicks and level buttons can run inside a pause; cardClick asks the rules again once its pause
 * ends. faceStyle_ records what stands on each card, so a resize can draw it again.
 */
#include "games/pairs/FrmMemory.h"
#include "games/pairs/FrmOptions.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Random.h"
#include "resources/buttons/Buttons.h"
#include "resources/pairs/PairsPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "platform/Paths.h"
#include <QCloseEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace pairs {

namespace {

constexpr double CardWidth = 855, CardHeight = 1155;
constexpr double TitleLeft = 1044, TitleTop = 204, TitleWidth = 5400, TitleHeight = 900;
constexpr double BarLeft = 7356, BarTop = 120, BarWidth = 2124, BarHeight = 6972;

// The cards' places (left, top) by index.
struct Place {
  double left, top;
};
constexpr std::array<Place, CardCount> CardPlaces = {{
    {576, 1440}, {1668, 1440}, {2748, 1440}, {3852, 1440}, {4944, 1440}, {6024, 1440},   // 0..5
    {2760, 5580}, {6036, 5580},                                                            // 6, 7
    {576, 2820}, {1668, 2820}, {2748, 2820}, {3852, 2820}, {4932, 2820}, {6024, 2820},   // 8..13
    {1668, 5580}, {4944, 5580},                                                            // 14, 15
    {576, 4200}, {1668, 4200}, {2748, 4200}, {3852, 4200}, {4932, 4200}, {6024, 4200},   // 16..21
    {576, 5580}, {3852, 5580},                                                             // 22, 23
}};

} // namespace

// The sign is dropped, so both cards of a pair look alike: 5 and -5 both show 5. A style that is
// neither picture nor disc is drawn as digits.
void DrawFace(edu::Surface &card, int style, int value) {
  card.Cls();
  const int v = std::abs(value);
  const double w = card.ScaleWidth(), h = card.ScaleHeight();
  switch (style) {
  case PictureStyle: {
    // The picture at the card's top left corner, at its own size.
    const double k = card.deviceScale();
    // The picture is made for the surface's device scale, while its painted size stays 660 by 900
    // twips, inside the 855 by 1155 card. Value 1 takes picture 0 and value 12 or -12 takes
    // picture 11.
    QImage face = FacePicture(v - 1, QSize(int(std::lround(FaceSize.width() * k)), int(std::lround(FaceSize.height() * k))));
    if (face.isNull()) return;
    card.PaintPicture(face, 0, 0, ShapeWidth, ShapeHeight);
    return;
  }
  case DiscStyle: {
    // The card's surface is used again for later faces, so the fill settings are put back after
    // the disc.
    const bool solid = card.FillSolid;
    const QColor fill = card.FillColor;
    card.FillSolid = true;
    card.FillColor = edu::QBColor(std::clamp(v, 1, 12));
    card.Circle(w / 2, h / 2, w / 2, card.ForeColor);
    card.FillSolid = solid;
    card.FillColor = fill;
    return;
  }
  default: {
    const QString digits = QString::number(v);
    card.CurrentX = (w - card.TextWidth(digits)) / 2;
    card.CurrentY = (h - card.TextHeight(digits)) / 2;
    card.Print(digits);
    return;
  }
  }
}

frmMemory::frmMemory(QWidget *parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("-"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  edu::SetButtonProgram(QStringLiteral("pairs"));
  // Here -1 means blank. Left at zero, the entries would mean NumberStyle, and layOut below would
  // print a 0 on every undealt card.
  faceStyle_.fill(-1);

  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));

  imgtitle = new edu::ImageControl(this);
  imgtitle->setStretch(true);
  connect(imgtitle, &edu::ImageControl::mouseDown, this, [this](int, int, int shift, double, double) {
    if (shift == 2) Celebrate();   // exactly Ctrl
  });
  layout_.place(imgtitle, {TitleLeft, TitleTop, TitleWidth, TitleHeight});

  for (int i = 0; i < CardCount; ++i) {
    auto *card = new edu::PictureBox(this);
    card->BackColor = Qt::white;
    card->SetFontName(QStringLiteral("Arial Black"));
    card->SetFontSize(24);
    card->setCursor(Qt::PointingHandCursor);
    connect(card, &edu::PictureBox::clicked, this, [this, i] { cardClick(i); });
    const Place &p = CardPlaces[std::size_t(i)];
    layout_.place(card, {p.left, p.top, CardWidth, CardHeight});
    picCard[std::size_t(i)] = card;
  }

  // The falling shapes: images below the bar panel, placed by the celebration itself.
  for (int i = 0; i < ShapeCount; ++i) {
    auto *shape = new edu::ImageControl(this);
    shape->setStretch(true);
    // Mouse events pass through a shape, so the title can still take a Ctrl click while shapes
    // fall over it.
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->hide();
    imgShape[std::size_t(i)] = shape;
  }

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;
  // This bar's buttons show their pictures at their own size.
  if (edu::ImageControl *first = imgCtrl_->at(0)) first->setStretch(false);
  layout_.place(picCtrl_, {BarLeft, BarTop, BarWidth, BarHeight});

  // Kept loaded after OK, so it shows the same choice; its close box unloads it.
  SetOptionsForm([this] { return new frmOptions(this); });

  timSys = new edu::GameTimer(Celebration::TickMs, false, this);
  connect(timSys, &edu::GameTimer::Timer, this, &frmMemory::celebrationTick);

  resize(640, 480);
  // Qt holds back the resize event of a hidden window until it is shown, so the first layout is
  // done here directly.
  layOut();
}

frmMemory::~frmMemory() = default;

edu::Random &frmMemory::random() const { return random_ ? *random_ : edu::ProgramRandom(); }

void frmMemory::layOut() {
  layout_.LayOut();
  const double s = layout_.scale().scale();
  imgtitle->setPicture(TitlePicture(imgtitle->size().expandedTo(QSize(1, 1))));
  for (int i = 0; i < CardCount; ++i) {
    edu::PictureBox *card = picCard[std::size_t(i)];
    card->setScaleTwips();
    // Faces are drawn again for the new scale, each in the style it was drawn in.
    const int style = faceStyle_[std::size_t(i)];
    if (style < 0) card->Cls();
    else DrawFace(*card, style, game_.value(i));
  }
  for (int i = 0; i < ShapeCount; ++i) {
    edu::ImageControl *shape = imgShape[std::size_t(i)];
    // The shape keeps its top left corner in design pixels and gets only its size anew, 44 by 60,
    // so a resize during the celebration leaves it at the same relative place.
    const QRectF at = shape->designGeometry();
    shape->setDesignGeometry(QRectF(at.topLeft(), QSizeF(ShapeWidth / edu::TwipsPerPixel, ShapeHeight / edu::TwipsPerPixel)), s);
    shape->setPicture(FacePicture(i, shape->size().expandedTo(QSize(1, 1))));
  }
  // A null image has no size, so the next paintEvent finds a mismatch and makes the background
  // again; other repaints reuse it.
  background_ = QImage();
  update();
}

void frmMemory::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  // The layout comes first, because computeField reads the new scale and the bar panel's new
  // position.
  layOut();
  computeField();
}

void frmMemory::paintEvent(QPaintEvent *) {
  if (background_.size() != size()) background_ = BackgroundPicture(size());
  QPainter p(this);
  p.drawImage(0, 0, background_);
}

void frmMemory::computeField() {
  // The window's twips: its pixels at the layout's scale, 15 twips to a design pixel.
  const edu::DesignScale &scale = layout_.scale();
  // At scale 2 a pixel is 7.5 twips, so a window 960 pixels high counts as the design's 7200. At
  // scale 1 without offset the title ends at 204 + 900 = 1104.
  const double perPixel = edu::TwipsPerPixel / scale.scale();
  const auto twips = [&](double px) { return int32_t(std::lround(px * perPixel)); };
  const int32_t titleBottom = twips(scale.offset().y()) + int32_t(TitleTop + TitleHeight);
  celebration_.setField(FieldOf(twips(height()), twips(frameGeometry().height()), twips(picCtrl_->x()), titleBottom));
}

void frmMemory::Load() {
  edu::InitCtrl(*this, 6);
  edu::BarHandlers handlers;
  handlers.forwardClicks = true;
  handlers.captions = false;
  handlers.clearOverPanel = false;
  edu::ConnectBarHandlers(*this, handlers);
  // The constructor lays the window out but leaves the celebration's field at zeros, so it is
  // worked out here.
  computeField();
  gStyle = NumberStyle;
  random().seedFromClock(edu::ProgramClock());
}

void frmMemory::GameStart(int16_t level) {
  // A running celebration stops where it is.
  celebration_.stop();
  timSys->setEnabled(false);
  for (auto *shape : imgShape) shape->hide();
  edu::Music().PlayNewMusic();
  // beginDeal refuses while an earlier call of GameStart is still in its pause below; that outer
  // call then finishes the deal, so this one must neither draw nor wait.
  if (!game_.beginDeal(level, random())) {
    // A deal is showing its faces: they stay up until its pause ends, also where a
    // celebration stopped just now had hidden the cards.
    for (auto *card : picCard) card->show();
    return;
  }
  for (int i = 0; i < CardCount; ++i) {
    picCard[std::size_t(i)]->show();
    showCard(i);
  }
  // The board stays locked through this pause, so card clicks are ignored until endDeal. When
  // Delay reports that the window is gone, nothing here may be touched any more.
  if (!Delay(PairsGame::FaceTimeMs(game_.level()))) return;
  for (int i = 0; i < CardCount; ++i) clearCard(i);
  game_.endDeal();
}

void frmMemory::GameHelp() {
  edu::eduHelp().ShowHelp(edu::JoinPath(edu::AppPath(), QStringLiteral("\\help.htm")), QStringLiteral("翻翻卡規則說明"));
}

void frmMemory::showCard(int i) {
  if (i < 0 || i >= CardCount) return;
  DrawFace(*picCard[std::size_t(i)], gStyle, game_.value(i));
  // The style is kept for each card, because gStyle can change while the face is up; layOut then
  // draws it as it was, not in the new style.
  faceStyle_[std::size_t(i)] = gStyle;
}

void frmMemory::clearCard(int i) {
  picCard[std::size_t(i)]->Cls();
  faceStyle_[std::size_t(i)] = -1;
}

bool frmMemory::Delay(int ms) { return edu::Delay(ms, this); }

void frmMemory::cardClick(int i) {
  switch (game_.click(i)) {
  case PairsGame::Click::Ignored:
    return;
  case PairsGame::Click::First:
    showCard(i);
    return;
  case PairsGame::Click::Second:
    break;
  }
  // Copied before the pause, since another click during it overwrites pending(). With card 3 first
  // and 7 second, a quick click on 9 makes the pick 3 and 9, and this call must still judge 3 and
  // 7.
  const PairsGame::Pick pick = game_.pending();
  showCard(i);
  // The second face stays visible for 200 ms before the verdict. False means the window went away,
  // so neither the rules nor the cards are used again.
  if (!Delay(200)) return;
  switch (game_.judge(pick)) {
  case PairsGame::Verdict::None:
    // Another deal began during the pause and has drawn its own faces on these cards, so they are
    // left as they are.
    return;
  case PairsGame::Verdict::TurnBack:
    clearCard(pick.first);
    clearCard(pick.second);
    return;
  case PairsGame::Verdict::Remove:
    picCard[std::size_t(pick.first)]->hide();
    picCard[std::size_t(pick.second)]->hide();
    return;
  case PairsGame::Verdict::Won:
    picCard[std::size_t(pick.first)]->hide();
    picCard[std::size_t(pick.second)]->hide();
    Celebrate();
    return;
  }
}

// Can be called while a celebration runs: start() sets the step back to 0 and the shapes scatter
// afresh. PairsGame is not told, so a Ctrl click on the title leaves the deal and its count
// unchanged.
void frmMemory::Celebrate() {
  edu::PlayWin(2);
  celebration_.start();
  timSys->setEnabled(true);
}

void frmMemory::placeShape(int i, Celebration::Point at) {
  edu::ImageControl *shape = imgShape[std::size_t(i)];
  // Positions come in twips and the control takes design pixels, so x = 1500 becomes 100 before
  // the layout's scale is applied.
  shape->setDesignGeometry(QRectF(at.x / edu::TwipsPerPixel, at.y / edu::TwipsPerPixel,
                                  ShapeWidth / edu::TwipsPerPixel, ShapeHeight / edu::TwipsPerPixel),
                           layout_.scale().scale());
}

void frmMemory::celebrationTick() {
  switch (celebration_.tick(random(), edu::ProgramClock())) {
  case Celebration::Tick::Scatter:
    // Only the cards change on this tick. The shapes have their next places but shown() is first
    // filled by the following Fall tick, so they appear then.
    for (auto *card : picCard) card->hide();
    break;
  case Celebration::Tick::Fall:
    for (int i = 0; i < ShapeCount; ++i) {
      // Placed before it is shown, so a shape does not flash up at its place from an earlier
      // celebration.
      placeShape(i, celebration_.shown(i));
      imgShape[std::size_t(i)]->show();
    }
    break;
  case Celebration::Tick::End:
    // Without this, each further tick would return End again and blank the cards every 80 ms, even
    // those of a later pick.
    timSys->setEnabled(false);
    for (auto *shape : imgShape) shape->hide();
    for (int i = 0; i < CardCount; ++i) {
      clearCard(i);
      // All twenty-four cards return, also those whose pairs were removed, because the rules keep
      // their own record of what has left the board.
      picCard[std::size_t(i)]->show();
    }
    break;
  }
}

void frmMemory::closeEvent(QCloseEvent *e) {
  // Stopped first, so no celebration tick arrives while the forms are being unloaded.
  timSys->setEnabled(false);
  edu::UnloadAllForms();
  e->accept();
}

} // namespace pairs
