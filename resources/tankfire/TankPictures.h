#pragma once
// Pictures of the tank battle, drawn from vector sources: the 520 x 500 battlefield, the
// tanks, the shell, the muzzle flashes, the explosion frames and the icons of the round count,
// the score and the reserve tanks. Every sprite comes as a pair for masked drawing: the mask,
// white where the sprite is and black elsewhere, drawn first combining OR; then the sprite,
// white where it is clear, drawn at the same place combining AND.
#include <QImage>
#include <QPainter>
#include <QSize>

namespace tankfire {

constexpr QSize FieldSize(520, 500);
// The field at size (the field's 520 x 500 pixels at one scale).
QImage FieldPicture(QSize size = FieldSize);

struct MaskedSprite {
  QImage mask;
  QImage sprite;
  QSize size() const { return sprite.size(); }
};

// Sizes in field pixels; scale gives the pair for a field shown scale times larger (each side
// rounded to whole pixels).
MaskedSprite EnemyTankSprite(int trackFrame, double scale = 1);   // 64 x 64, frame 0 or 1
MaskedSprite MyTankSprite(double scale = 1);                      // 64 x 64
MaskedSprite ShellSprite(double scale = 1);                       // 15 x 5, flying left
MaskedSprite EnemyBlastSprite(int frame, double scale = 1);       // 64 x 64, frame 0..4
MaskedSprite MyBlastSprite(int frame, double scale = 1);          // 64 x 64, frame 0..4
MaskedSprite SmallFlashSprite(double scale = 1);                  // 15 x 15
MaskedSprite LargeFlashSprite(double scale = 1);                  // 30 x 30

// Draws the pair with its top left at (x, y) through the painter's raster operations; a
// mirrored sprite is flipped left to right and extends to the left of x. The painter's
// device must be an RGB32 image.
void DrawMasked(QPainter &p, const MaskedSprite &s, int x, int y, bool mirrored = false);

QImage PassIcon(QSize size = QSize(32, 32));      // "關數"
QImage ScoreIcon(QSize size = QSize(32, 32));     // "分數"
QImage ReserveIcon(QSize size = QSize(64, 64));   // a reserve tank

} // namespace tankfire
