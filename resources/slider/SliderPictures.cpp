#include "resources/slider/SliderPictures.h"
#include <QPainter>
#include <QSvgRenderer>

namespace slider {

namespace {
QString ResourceOf(Picture which) {
  switch (which) {
  case Picture::Dragon: return QStringLiteral(":/slider/shuai.svg");
  case Picture::Vertical: return QStringLiteral(":/slider/jian.svg");
  case Picture::Horizontal: return QStringLiteral(":/slider/heng.svg");
  case Picture::Soldier: return QStringLiteral(":/slider/bin.svg");
  case Picture::Background: return QStringLiteral(":/slider/background.svg");
  case Picture::WinWindow: return QStringLiteral(":/slider/end.svg");
  }
  return QString();
}
} // namespace

QImage RenderPicture(Picture which, QSize size) {
  if (size.isEmpty()) return QImage();
  QSvgRenderer renderer(ResourceOf(which));
  if (!renderer.isValid()) return QImage();
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return img;
}

} // namespace slider
