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
  // The background is opaque: edges that the drawing covers only in part show its sky.
  img.fill(which == Picture::Background ? QColor(0xcf, 0xe3, 0xf5) : QColor(Qt::transparent));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QRectF target(QPointF(0, 0), QSizeF(size));
  if (which == Picture::Background) {
    // The background keeps its shape: it covers the whole size, centred, and its sides or its
    // top and bottom are cut off as the window's shape asks.
    const QSizeF drawn = renderer.viewBoxF().size().scaled(QSizeF(size), Qt::KeepAspectRatioByExpanding);
    target = QRectF(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
  }
  renderer.render(&p, target);
  return img;
}

} // namespace slider
