/*
 * Renders the SVG that belongs to a StonePicture.
 */
#include "resources/pebbles/StonePictures.h"
#include "platform/Pictures.h"

namespace pebbles {

QImage Picture(StonePicture which, QSize size) {
  // Indexed by the enum's value, so the order must match StonePicture.
  static const char *const sources[] = {":/pebbles/stone.svg", ":/pebbles/redstone.svg", ":/pebbles/comgo.svg"};
  return edu::RenderSvg(QString::fromLatin1(sources[int(which)]), size);
}

} // namespace pebbles
