/*
 * Renders the snake's tiles, direction buttons and background from SVG resources, and composes the
 * start picture by painting three level buttons over a rendered base.
 */
#include "resources/snake/SnakePictures.h"
#include "platform/Pictures.h"
#include "resources/buttons/Buttons.h"
#include <QPainter>

namespace snake {

const std::array<QRectF, 3> StartButtonPlaces = {QRectF(39, 44, 44, 44), QRectF(91, 44, 44, 44),
                                                 QRectF(143, 44, 44, 44)};

bool HasTile(int n) { return (n >= 0 && n <= 15) || n == 21; }

QImage TilePicture(int n, QSize size) {
  if (!HasTile(n)) return QImage();
  return edu::RenderSvg(QStringLiteral(":/snake/%1.svg").arg(n), size);
}

QImage DirectionPicture(int dir, QSize size) {
  static const char *const Names[4] = {"left", "right", "up", "down"};
  if (dir < 0 || dir > 3) return QImage();
  return edu::RenderSvg(QStringLiteral(":/snake/%1.svg").arg(QLatin1String(Names[dir])), size);
}

QImage StartPicture(QSize size) {
  QImage img = edu::RenderSvg(QStringLiteral(":/snake/start.svg"), size);
  // A painter needs a real image to draw on, so a null render is returned before QPainter is
  // opened.
  if (img.isNull()) return img;
  const double sx = double(size.width()) / StartPictureSize.width();
  const double sy = double(size.height()) / StartPictureSize.height();
  QPainter p(&img);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int i = 0; i < 3; ++i) {
    const QRectF r = StartButtonPlaces[size_t(i)];
    // At 452 x 268 both factors are 2, so the first button moves from (39, 44) to (78, 88) and
    // grows from 44 to 88 pixels a side.
    const QRectF at(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
    // The level button's own picture, rendered for the size it takes here.
    QImage button = edu::ButtonPicture(101 + i, at.width() / 80.0);
    // With a ratio of 1 the button's size counts in real pixels, and the target rectangle alone
    // decides how large it appears.
    button.setDevicePixelRatio(1.0);
    p.drawImage(at, button);
  }
  return img;
}

QImage BackgroundPicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/snake/background.svg"), size); }

} // namespace snake
