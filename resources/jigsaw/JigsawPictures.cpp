/*
 * Turns a picture number into a resource path and renders that SVG at the requested size; numbers
 * outside the known range give a null image before any path is built.
 */
#include "resources/jigsaw/JigsawPictures.h"
#include "platform/Pictures.h"

namespace jigsaw {

QImage EdgeIcon(int number, QSize size) {
  if (number < 101 || number > 105) return QImage();
  return edu::RenderSvg(QStringLiteral(":/jigsaw/%1.svg").arg(number), size);
}

QImage LookPicture(int look, QSize size) {
  if (look < 0 || look > 2) return QImage();
  return edu::RenderSvg(QStringLiteral(":/jigsaw/look%1.svg").arg(look), size);
}

QImage BackgroundPicture(QSize size) {
  return edu::RenderSvg(QStringLiteral(":/jigsaw/background.svg"), size);
}

} // namespace jigsaw
