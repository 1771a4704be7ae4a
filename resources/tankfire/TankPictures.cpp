/*
 * Builds the tank battle's sprites as mask and sprite pairs and draws them with raster operations
 * instead of alpha blending. The sprite functions choose a name, a base size and a frame; Cached
 * looks the pair up by name and pixel size, and Pair makes it when it is absent. The field and the
 * icons bypass the cache.
 */
#include "resources/tankfire/TankPictures.h"
#include "platform/Pictures.h"
#include <QHash>
#include <algorithm>
#include <cmath>

namespace tankfire {

namespace {

QImage Render(const QString &name, QSize size) {
  return edu::RenderSvg(QStringLiteral(":/tankfire/%1.svg").arg(name), size);
}

// The pair of a picture drawn on a transparent ground: what is half opaque or more belongs to
// the sprite.
MaskedSprite Pair(const QString &name, QSize size) {
  // ARGB32 stores colour not multiplied by alpha, so edge pixels keep their full colour once alpha
  // is dropped. The loop below also relies on four bytes per pixel.
  const QImage art = Render(name, size).convertToFormat(QImage::Format_ARGB32);
  MaskedSprite s;
  s.mask = QImage(size, QImage::Format_RGB32);
  s.sprite = QImage(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    const QRgb *in = reinterpret_cast<const QRgb *>(art.constScanLine(y));
    QRgb *mask = reinterpret_cast<QRgb *>(s.mask.scanLine(y));
    QRgb *sprite = reinterpret_cast<QRgb *>(s.sprite.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const bool on = qAlpha(in[x]) >= 128;
      mask[x] = on ? 0xFFFFFFFF : 0xFF000000;
      // Clear pixels are white because AND with white leaves the destination unchanged, as black
      // in the mask does for OR.
      sprite[x] = on ? (qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])) | 0xFF000000) : 0xFFFFFFFF;
    }
  }
  return s;
}

// Each pair is made once for each size, on its first use; a resized window asks for new sizes,
// so the oldest are let go beyond a few sizes of the whole set.
const MaskedSprite &Cached(const QString &name, QSize size, double scale) {
  static QHash<QString, MaskedSprite> cache;
  // Sizes round to whole pixels, halves upwards: the 15 x 5 shell at scale 1.5 becomes 23 x 8. The
  // lower bound of 1 keeps tiny scales from giving an empty image.
  const QSize scaled(std::max(1, int(std::lround(size.width() * scale))),
                     std::max(1, int(std::lround(size.height() * scale))));
  const QString key = QStringLiteral("%1@%2x%3").arg(name).arg(scaled.width()).arg(scaled.height());
  auto it = cache.find(key);
  if (it == cache.end()) {
    // Past 200 entries the whole cache is emptied, which ends the life of references returned
    // earlier. The sprite functions return their pair by value, so callers are not affected.
    if (cache.size() > 200) cache.clear();
    it = cache.insert(key, Pair(name, scaled));
  }
  return *it;
}

} // namespace

QImage FieldPicture(QSize size) { return Render(QStringLiteral("field"), size).convertToFormat(QImage::Format_RGB32); }

MaskedSprite EnemyTankSprite(int trackFrame, double scale) {
  return Cached(QStringLiteral("enemy%1").arg(std::clamp(trackFrame, 0, 1)), QSize(64, 64), scale);
}
MaskedSprite MyTankSprite(double scale) { return Cached(QStringLiteral("mytank"), QSize(64, 64), scale); }
MaskedSprite ShellSprite(double scale) { return Cached(QStringLiteral("shell"), QSize(15, 5), scale); }
// Frames outside the range are clamped, so frame 7 shows the same picture as frame 4.
MaskedSprite EnemyBlastSprite(int frame, double scale) {
  return Cached(QStringLiteral("enemyblast%1").arg(std::clamp(frame, 0, 4)), QSize(64, 64), scale);
}
MaskedSprite MyBlastSprite(int frame, double scale) {
  return Cached(QStringLiteral("myblast%1").arg(std::clamp(frame, 0, 4)), QSize(64, 64), scale);
}
MaskedSprite SmallFlashSprite(double scale) { return Cached(QStringLiteral("flash_small"), QSize(15, 15), scale); }
MaskedSprite LargeFlashSprite(double scale) { return Cached(QStringLiteral("flash_large"), QSize(30, 30), scale); }

void DrawMasked(QPainter &p, const MaskedSprite &s, int x, int y, bool mirrored) {
  const QImage mask = mirrored ? s.mask.mirrored(true, false) : s.mask;
  const QImage sprite = mirrored ? s.sprite.mirrored(true, false) : s.sprite;
  // A mirrored sprite ends at x: with x = 100 and a width of 64 it covers columns 36 to 99.
  const int left = mirrored ? x - s.size().width() : x;
  const auto mode = p.compositionMode();
  // OR with the mask first turns the sprite's shape white, then AND replaces that white with the
  // sprite's colours. In the opposite order the shape would end up plain white.
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  p.drawImage(left, y, mask);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(left, y, sprite);
  // The caller's composition mode is put back so that later drawing is not combined by AND.
  p.setCompositionMode(mode);
}

QImage PassIcon(QSize size) { return Render(QStringLiteral("pass"), size); }
QImage ScoreIcon(QSize size) { return Render(QStringLiteral("score"), size); }
QImage ReserveIcon(QSize size) { return Render(QStringLiteral("mytank"), size); }

} // namespace tankfire
