#include "resources/codebreak/CodeBreakPictures.h"
#include <QPainter>
#include <QSvgRenderer>

namespace codebreak {
namespace {

QImage Render(const QString &resource, QSize size) {
  if (size.isEmpty()) return QImage();
  QSvgRenderer renderer(resource);
  if (!renderer.isValid()) return QImage();
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return img;
}

} // namespace

bool HasSymbolIcon(int number) {
  return (number >= 101 && number <= 107) || (number >= 111 && number <= 120) ||
         (number >= 121 && number <= 128);
}

QImage SymbolIcon(int number, QSize size) {
  if (!HasSymbolIcon(number)) return QImage();
  return Render(QStringLiteral(":/codebreak/%1.svg").arg(number), size);
}

QImage RulePicture(QSize size) {
  return Render(QStringLiteral(":/codebreak/rule.svg"), size);
}

} // namespace codebreak
