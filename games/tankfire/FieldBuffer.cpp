/*
 * Composes each batch of steps out of view: Restore, Draw and Number change only the buffer, and
 * their result reaches the shown picture when a Show step copies its rectangle. The order of the
 * steps therefore decides what is seen. The class's own three images get one size and one scale
 * together in resize, so a single mapped rectangle serves as source and target alike.
 */
#include "games/tankfire/FieldBuffer.h"
#include "resources/tankfire/TankPictures.h"
#include <QPainter>
#include <cmath>

namespace tankfire {

namespace {

MaskedSprite SpriteOf(const DrawStep &d, double scale) {
  switch (d.sprite) {
  case Sprite::EnemyTank: return EnemyTankSprite(d.frame, scale);
  case Sprite::MyTank: return MyTankSprite(scale);
  case Sprite::Shell: return ShellSprite(scale);
  case Sprite::EnemyBlast: return EnemyBlastSprite(d.frame, scale);
  case Sprite::MyBlast: return MyBlastSprite(d.frame, scale);
  case Sprite::SmallFlash: return SmallFlashSprite(scale);
  case Sprite::LargeFlash: return LargeFlashSprite(scale);
  }
  return MyTankSprite(scale);
}

} // namespace

FieldBuffer::FieldBuffer(QSize deviceSize) {
  numberFont_.setPixelSize(20);
  numberFont_.setBold(true);
  resize(deviceSize);
}

void FieldBuffer::resize(QSize deviceSize) {
  // An empty size becomes one pixel, because a painter cannot open on a null image and a zero
  // width would make the scale 0.
  deviceSize = deviceSize.expandedTo(QSize(1, 1));
  scale_ = deviceSize.width() / double(FieldPlan::Width);
  field_ = FieldPicture(deviceSize);
  buffer_ = field_.copy();
  shown_ = field_.copy();
}

QPoint FieldBuffer::toDevice(QPoint p) const {
  return {int(std::lround(p.x() * scale_)), int(std::lround(p.y() * scale_))};
}

QRect FieldBuffer::toDevice(const QRect &r) const {
  // The far corner is mapped as the start of the next rectangle, so neighbours meet without gap or
  // overlap. At scale 1.5, left 3 and width 5 give edges 5 and 12, so pixels 5 to 11; a rectangle
  // starting at 8 begins at 12.
  const QPoint a = toDevice(r.topLeft()), b = toDevice(QPoint(r.left() + r.width(), r.top() + r.height()));
  return QRect(a, b - QPoint(1, 1)).intersected(field_.rect());
}

void FieldBuffer::apply(const std::vector<DrawStep> &steps) {
  QPainter buffer(&buffer_);
  QPainter shown(&target());
  shown.setCompositionMode(QPainter::CompositionMode_Source);
  buffer.setPen(QColor(255, 255, 0));   // yellow numbers
  QFont font = numberFont_;
  font.setPixelSize(std::max(1, int(std::lround(numberFont_.pixelSize() * scale_))));
  buffer.setFont(font);
  for (const auto &d : steps) {
    switch (d.kind) {
    case DrawStep::Kind::Restore: {
      const QRect r = toDevice(d.rect);
      buffer.drawImage(r.topLeft(), field_, r);
      break;
    }
    case DrawStep::Kind::Draw: {
      const QPoint at = toDevice(d.at);
      DrawMasked(buffer, SpriteOf(d, scale_), at.x(), at.y(), d.mirrored);
      break;
    }
    case DrawStep::Kind::Number: {
      // Printed from the top of the text at its place, as far as the lane's bottom at most.
      const QPoint at = toDevice(d.at);
      const int laneBottom = (d.at.y() / FieldPlan::LaneHeight + 1) * FieldPlan::LaneHeight;
      const QPoint end = toDevice(QPoint(d.at.x() + FieldPlan::SpriteSide, laneBottom));
      buffer.drawText(QRect(at, end), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, d.text);
      break;
    }
    case DrawStep::Kind::Show:
    // ShowPicture copies the field picture past the buffer, whose contents stay as they were for a
    // later Show.
    case DrawStep::Kind::ShowPicture: {
      const QRect r = toDevice(d.rect);
      shown.drawImage(r.topLeft(), d.kind == DrawStep::Kind::Show ? buffer_ : field_, r);
      break;
    }
    }
  }
}

} // namespace tankfire
