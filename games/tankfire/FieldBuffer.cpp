#include "games/tankfire/FieldBuffer.h"
#include "resources/tankfire/TankPictures.h"
#include <QPainter>

namespace tankfire {

namespace {

MaskedSprite SpriteOf(const DrawStep &d) {
  switch (d.sprite) {
  case Sprite::EnemyTank: return EnemyTankSprite(d.frame);
  case Sprite::MyTank: return MyTankSprite();
  case Sprite::Shell: return ShellSprite();
  case Sprite::EnemyBlast: return EnemyBlastSprite(d.frame);
  case Sprite::MyBlast: return MyBlastSprite(d.frame);
  case Sprite::SmallFlash: return SmallFlashSprite();
  case Sprite::LargeFlash: return LargeFlashSprite();
  }
  return MyTankSprite();
}

} // namespace

FieldBuffer::FieldBuffer() : field_(FieldPicture()), buffer_(field_.copy()), shown_(field_.copy()) {
  numberFont_.setPixelSize(16);
  numberFont_.setBold(true);
}

void FieldBuffer::showField() { shown_ = field_.copy(); }

void FieldBuffer::apply(const std::vector<DrawStep> &steps) {
  QPainter buffer(&buffer_);
  QPainter shown(&shown_);
  buffer.setPen(QColor(255, 255, 0));   // yellow numbers
  buffer.setFont(numberFont_);
  for (const auto &d : steps) {
    switch (d.kind) {
    case DrawStep::Kind::Restore: buffer.drawImage(d.rect.topLeft(), field_, d.rect); break;
    case DrawStep::Kind::Draw: DrawMasked(buffer, SpriteOf(d), d.at.x(), d.at.y(), d.mirrored); break;
    case DrawStep::Kind::Number:
      buffer.drawText(QRect(d.at, QSize(64, 64 - d.at.y() % FieldPlan::LaneHeight)),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, d.text);
      break;
    case DrawStep::Kind::Show: shown.drawImage(d.rect.topLeft(), buffer_, d.rect); break;
    case DrawStep::Kind::ShowPicture: shown.drawImage(d.rect.topLeft(), field_, d.rect); break;
    }
  }
}

} // namespace tankfire
