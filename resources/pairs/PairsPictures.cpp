/*
 * Renders the card faces, the title and the background of the pairs game from SVG resources.
 */
#include "resources/pairs/PairsPictures.h"
#include "platform/Pictures.h"

namespace pairs {

QImage FacePicture(int n, QSize size) {
  if (n < 0 || n > 11) return QImage();
  // File numbers start at 1 and have two digits: n = 0 gives face01.svg, n = 11 gives face12.svg.
  return edu::RenderSvg(QStringLiteral(":/pairs/face%1.svg").arg(n + 1, 2, 10, QLatin1Char('0')), size);
}

QImage TitlePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/pairs/title.svg"), size); }

QImage BackgroundPicture(QSize size) {
  edu::SvgOptions options;
  options.aspect = Qt::KeepAspectRatioByExpanding;
  return edu::RenderSvg(QStringLiteral(":/pairs/background.svg"), size, options);
}

} // namespace pairs
