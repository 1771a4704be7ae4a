/*
 * Scales two controls from design coordinates to the screen, paints their pictures and turns Qt
 * mouse events into signals with numeric button and shift values. The picture box paints from its
 * Surface image and converts pointer positions with fromDevice; the image control keeps its own
 * picture and divides positions by its scale. A release emits mouseUp before clicked, and since a
 * handler may delete the sender, a QPointer guards what follows a signal.
 */
#include "platform/Controls.h"
#include <utility>
#include "platform/DragDrop.h"
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace edu {

// The values are bits: left and right together give 3, and a button outside these three adds
// nothing.
int OldButton(Qt::MouseButtons b) {
  int v = 0;
  if (b & Qt::LeftButton) v |= 1;
  if (b & Qt::RightButton) v |= 2;
  if (b & Qt::MiddleButton) v |= 4;
  return v;
}

int OldShift(Qt::KeyboardModifiers m) {
  int v = 0;
  if (m & Qt::ShiftModifier) v |= 1;
  if (m & Qt::ControlModifier) v |= 2;
  if (m & Qt::AltModifier) v |= 4;
  return v;
}

// Rounds the edges, not the size, so rectangles that touch still touch once scaled: left 10.5 and
// width 5 at scale 1.5 have edges 15.75 and 23.25, hence 16 and 23, a width of 7. An empty
// rectangle still gets 1 x 1.
static QRect DeviceRect(const QRectF &design, double scale) {
  const int l = int(std::lround(design.left() * scale)), t = int(std::lround(design.top() * scale));
  const int r = int(std::lround(design.right() * scale)), b = int(std::lround(design.bottom() * scale));
  return QRect(l, t, std::max(1, r - l), std::max(1, b - t));
}

// ---- PictureBox

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
  // Qt then clears no background for this widget, so paintEvent has to cover the whole exposed
  // area, including any part beyond the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  QWidget::resize(image().size());
}

void PictureBox::setDesignGeometry(const QRectF &designPixels, double deviceScale) {
  const QRect r = DeviceRect(designPixels, deviceScale);
  Surface::resize(designPixels.size(), deviceScale);
  setGeometry(r);
}

void PictureBox::setPicture(const QImage &picture) { SetPicture(picture); }

void PictureBox::paintEvent(QPaintEvent *e) {
  // Only what is to be painted: a game that shows a small part of a large box many times a
  // second repaints only that part.
  QPainter p(this);
  const QRect area = e->rect();
  const QRect drawn = area.intersected(image().rect());
  if (drawn != area) p.fillRect(area, BackColor);
  p.drawImage(drawn.topLeft(), image(), drawn);
}

void PictureBox::mousePressEvent(QMouseEvent *e) {
  const QPointF at = fromDevice(e->position());
  emit mouseDown(OldButton(e->button()), OldShift(e->modifiers()), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent *e) {
  const QPointF at = fromDevice(e->position());
  // A move reports the buttons being held, not one that changed: 0 with none down.
  emit mouseMove(OldButton(e->buttons()), OldShift(e->modifiers()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e) {
  const QPointF at = fromDevice(e->position());
  const QPoint where = e->position().toPoint();
  // A handler may close the window and delete this box.
  const QPointer<PictureBox> self(this);
  const bool endsDoubleClick = std::exchange(endsDoubleClick_, false);
  emit mouseUp(OldButton(e->button()), OldShift(e->modifiers()), at.x(), at.y());
  if (self && !endsDoubleClick && rect().contains(where)) emit clicked();
}

// As the old toolkit did: a double click is one click and a double click, so the release that
// ends it is no second click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *e) {
  // mousePressEvent emits mouseDown, whose handler may delete the box; setting the flag after that
  // would write to freed memory.
  const QPointer<PictureBox> self(this);
  mousePressEvent(e);
  if (!self) return;
  endsDoubleClick_ = true;
  emit dblClicked();
}

// ---- ImageControl

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
}

// Without stretch the control takes the picture's size and keeps its design position: a 40 x 30
// picture at (10, 20) with scale 2 fills 80 x 60 from (20, 40). A null picture leaves the geometry
// as it was.
void ImageControl::setPicture(const QImage &picture) {
  picture_ = picture;
  if (!stretch_ && !picture_.isNull()) {
    const QSizeF s = picture_.deviceIndependentSize();
    setDesignGeometry(QRectF(design_.topLeft(), s), scale_);
  }
  update();
}

void ImageControl::setDesignGeometry(const QRectF &designPixels, double deviceScale) {
  design_ = designPixels;
  // The mouse handlers divide by scale_, so a zero or negative scale becomes 1.
  scale_ = deviceScale > 0 ? deviceScale : 1.0;
  setGeometry(DeviceRect(design_, scale_));
}

void ImageControl::paintEvent(QPaintEvent *) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (stretch_) p.drawImage(rect(), picture_);
  else p.drawImage(QRectF(QPointF(0, 0), picture_.deviceIndependentSize() * scale_), picture_);
}

void ImageControl::mousePressEvent(QMouseEvent *e) {
  pressed_ = true;
  const QPointF at = e->position() / scale_;
  emit mouseDown(index_, OldButton(e->button()), OldShift(e->modifiers()), at.x(), at.y());
}

void ImageControl::mouseMoveEvent(QMouseEvent *e) {
  const QPointF at = e->position() / scale_;
  emit mouseMove(index_, OldButton(e->buttons()), OldShift(e->modifiers()), at.x(), at.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent *e) {
  const QPointF at = e->position() / scale_;
  const QPoint where = e->position().toPoint();
  const bool wasPressed = pressed_;
  pressed_ = false;
  // A handler may close the window and delete this image.
  const QPointer<ImageControl> self(this);
  // Copied so that clicked carries the same index as mouseUp even if a handler calls setIndex in
  // between.
  const int index = index_;
  emit mouseUp(index, OldButton(e->button()), OldShift(e->modifiers()), at.x(), at.y());
  if (self && wasPressed && rect().contains(where)) emit clicked(index);
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent *e) {
  const QPointer<ImageControl> self(this);
  const int index = index_;
  mousePressEvent(e);
  if (!self) return;
  pressed_ = false;           // the release that ends a double click is no second click
  emit dblClicked(index);
}

QString LabelStyle(const QColor &fore, const QColor &back, const QString &extra) {
  // name() gives #rrggbb, so an alpha between clear and opaque is not passed on.
  const auto css = [](const QColor &c) { return c.alpha() == 0 ? QStringLiteral("transparent") : c.name(); };
  return QStringLiteral("QLabel { color: %1; background: %2; %3 }").arg(css(fore), css(back), extra);
}

} // namespace edu
