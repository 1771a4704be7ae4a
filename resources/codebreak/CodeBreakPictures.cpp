/*
 * Turns icon numbers into SVG resource names after checking them against three ranges with a gap
 * at 108 to 110, so 108 gives a null image without a render.
 */
#include "resources/codebreak/CodeBreakPictures.h"
#include "platform/Pictures.h"

namespace codebreak {

bool HasSymbolIcon(int number) {
  return (number >= 101 && number <= 107) || (number >= 111 && number <= 120) ||
         (number >= 121 && number <= 128);
}

QImage SymbolIcon(int number, QSize size) {
  if (!HasSymbolIcon(number)) return QImage();
  return edu::RenderSvg(QStringLiteral(":/codebreak/%1.svg").arg(number), size);
}

QImage RulePicture(QSize size) {
  return edu::RenderSvg(QStringLiteral(":/codebreak/rule.svg"), size);
}

} // namespace codebreak
