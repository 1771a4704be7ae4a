#include "launcher/start/StartWindow.h"
#include "launcher/start/MapArt.h"
#include "platform/Controls.h"
#include "platform/Design.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TaskBar.h"
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace start {

namespace {

constexpr float TwipsPerPixel = static_cast<float>(edu::TwipsPerPixel);

// The exit picture keeps its design distance from the window's bottom-right corner.
constexpr float ExitSize = 480.0f;
constexpr float ExitRight = DesignWidth - 9060.0f;
constexpr float ExitBottom = DesignHeight - 6672.0f;

// The tooltips' text height on the design map (a 9-point system font).
constexpr double TooltipPixels = 12.0;

// The colour of the ground, shown until the map is laid out.
const QColor GroundColour(0x9b, 0xdc, 0x62);

QRectF ToDesignPixels(const QRectF &twips) {
  return QRectF(twips.left() / TwipsPerPixel, twips.top() / TwipsPerPixel, twips.width() / TwipsPerPixel,
                twips.height() / TwipsPerPixel);
}

} // namespace

StartWindow::StartWindow(const QString &launcherFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), folder_(launcherFolder) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);

  // The window's design size at the screen's scale; the program shows it full screen.
  const QScreen *screen = QGuiApplication::primaryScreen();
  const QSize avail = screen ? screen->availableGeometry().size() : QSize(640, 480);
  const double s = std::max(1.0, edu::DesignScale(QSizeF(DesignWidth, DesignHeight), avail).scale());
  resize(int(DesignWidth / TwipsPerPixel * s), int(DesignHeight / TwipsPerPixel * s));

  for (int i = 0; i < SpotCount; ++i) {
    auto *spot = new edu::ImageControl(this);
    spot->setIndex(i);
    // A double click is one click: it starts its game once.
    connect(spot, &edu::ImageControl::clicked, this, [this](int index) { StartGame(index); });
    connect(spot, &edu::ImageControl::mouseMove, this,
            [this](int index, int, int, double, double) { SetWalkTarget(index + 1); });
    imgMove_[static_cast<size_t>(i)] = spot;
  }
  imgRolePlay_ = new edu::ImageControl(this);
  // The figure never hides a place from the pointer.
  imgRolePlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
  imgExit_ = new edu::ImageControl(this);
  imgExit_->setToolTip(QStringLiteral("離開"));
  connect(imgExit_, &edu::ImageControl::clicked, this, [this](int) { close(); });

  // Load: the figure stands at its design place, and the menu is read.
  walk_.Place(FigureLeft + FigureWidth / 2.0f, FigureTop + FigureHeight / 2.0f);
  menu_ = ReadMenuFile(edu::JoinPath(folder_, QString::fromLatin1(MenuFileName)));

  tmrShow_.setInterval(50);
  connect(&tmrShow_, &QTimer::timeout, this, &StartWindow::LayOut);
  tmrRolePlay_.setInterval(WalkIntervalMs);
  connect(&tmrRolePlay_, &QTimer::timeout, this, &StartWindow::RolePlayTick);
  tmrRolePlay_.start();

  PlaceControls();
}

StartWindow::~StartWindow() = default;

float StartWindow::innerWidth() const { return static_cast<float>(width() / scale_) * TwipsPerPixel; }
float StartWindow::innerHeight() const { return static_cast<float>(height() / scale_) * TwipsPerPixel; }

QRectF StartWindow::SpotRectTwips(int i) const {
  const SpotSize &size = SpotSizes[static_cast<size_t>(i)];
  // Until the layout the spots stand at their design places.
  const float w = laidOut_ ? innerWidth() : DesignWidth;
  const float h = laidOut_ ? innerHeight() : DesignHeight;
  return QRectF(SpotLeft(i, w), SpotTop(i, h), size.width, size.height);
}

void StartWindow::PlaceControls() {
  const double old = scale_;
  scale_ = edu::DesignScale(QSizeF(DesignWidth, DesignHeight), size()).scale();
  for (int i = 0; i < SpotCount; ++i)
    imgMove_[static_cast<size_t>(i)]->setDesignGeometry(ToDesignPixels(SpotRectTwips(i)), scale_);
  const QRectF exit(innerWidth() - ExitRight, innerHeight() - ExitBottom, ExitSize, ExitSize);
  imgExit_->setDesignGeometry(ToDesignPixels(exit), scale_);
  PlaceFigure();

  // The pictures are drawn at the size they are shown.
  if (old != scale_ || imgRole_[0].isNull()) {
    const qreal dpr = devicePixelRatioF();
    const QSize figure = imgRolePlay_->size();
    imgRole_[0] = RenderFigure(0, figure, dpr);
    imgRole_[1] = RenderFigure(1, figure, dpr);
    imgRolePlay_->setPicture(imgRole_[static_cast<size_t>(walk_.FrameIndex)]);
    imgExit_->setPicture(RenderExit(imgExit_->size(), dpr));
    spotCursor_ = SpotCursor(scale_);
    // The places' names are read by children on a large screen: the tooltips grow with the map.
    QFont tip = edu::MakeFont(QStringLiteral("標楷體"), 9);
    tip.setPixelSize(std::max(12, int(std::lround(TooltipPixels * scale_))));
    QToolTip::setFont(tip);
    if (walk_.LastSpot > 0) setCursor(spotCursor_);
  }
}

void StartWindow::PlaceFigure() {
  const QRectF figure(walk_.FigureX - FigureWidth / 2.0f, walk_.FigureY - FigureHeight / 2.0f, FigureWidth,
                      FigureHeight);
  imgRolePlay_->setDesignGeometry(ToDesignPixels(figure), scale_);
}

void StartWindow::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (map_.isNull()) p.fillRect(rect(), GroundColour);
  else p.drawImage(QRectF(rect()), map_);
  // The first paint arms the one-time layout.
  if (!layoutArmed_) {
    layoutArmed_ = true;
    tmrShow_.start();
  }
}

void StartWindow::LayOut() {
  tmrShow_.stop();
  tmrShow_.setInterval(0);
  laidOut_ = true;
  // A figure that still stands where it started keeps its place on the map, as the spots do,
  // so that on a wide screen it stands beside the tank field and not in front of it.
  if (!figureOnMap_) {
    figureOnMap_ = true;
    const float sx = innerWidth() / DesignWidth, sy = innerHeight() / DesignHeight;
    const float startX = FigureLeft + FigureWidth / 2.0f, startY = FigureTop + FigureHeight / 2.0f;
    if (walk_.FigureX == startX && walk_.FigureY == startY) {
      const bool standing = walk_.TargetX == startX && walk_.TargetY == startY;
      walk_.FigureX = startX * sx;
      walk_.FigureY = startY * sy;
      if (standing) walk_.SetTarget(walk_.FigureX, walk_.FigureY);
    }
  }
  PlaceControls();
  std::array<QRectF, SpotCount> spots;
  for (int i = 0; i < SpotCount; ++i) spots[static_cast<size_t>(i)] = imgMove_[static_cast<size_t>(i)]->geometry();
  map_ = RenderMap(size(), scale_, spots, devicePixelRatioF());
  for (int i = 0; i < SpotCount; ++i)
    imgMove_[static_cast<size_t>(i)]->setToolTip(menu_.entries[static_cast<size_t>(i)].Tooltip);
  update();
}

void StartWindow::resizeEvent(QResizeEvent *) {
  // A window that changes its size after the layout is laid out again for the new size.
  if (laidOut_) LayOut();
  else PlaceControls();
}

void StartWindow::SetWalkTarget(int hover) {
  switch (walk_.SetWalkTarget(hover, innerWidth(), innerHeight())) {
  case PointerShape::Custom: setCursor(spotCursor_); break;
  case PointerShape::Default: unsetCursor(); break;
  case PointerShape::Unchanged: break;
  }
}

void StartWindow::mouseMoveEvent(QMouseEvent *) { SetWalkTarget(0); }

void StartWindow::mousePressEvent(QMouseEvent *e) {
  const QPointF at = e->position() / scale_ * edu::TwipsPerPixel;
  walk_.SetTarget(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void StartWindow::RolePlayTick() {
  walk_.Tick(TwipsPerPixel, TwipsPerPixel);
  imgRolePlay_->setPicture(imgRole_[static_cast<size_t>(walk_.FrameIndex)]);
  PlaceFigure();
}

void StartWindow::StartGame(int i) {
  if (i < 0 || i >= SpotCount) return;
  const MenuEntry &entry = menu_.entries[static_cast<size_t>(i)];
  // An empty slot starts nothing.
  if (entry.ProgramPath.trimmed().isEmpty()) return;
  // The launcher does not wait for the game; a program that is not there only beeps.
  if (!edu::StartProgram(edu::JoinPath(folder_, entry.ProgramPath))) QApplication::beep();
}

void ShowLauncher(StartWindow &window) {
  window.setWindowTitle(QStringLiteral("遊戲地圖"));
  edu::KeepOffTaskBar(window);
  window.showFullScreen();
  window.raise();
  window.activateWindow();
}

} // namespace start
