/*
 * Renders the hole, the peg and the dragged peg, each from its own SVG, at the size the caller
 * passes.
 */
#include "resources/pegjump/PegPictures.h"
#include "platform/Pictures.h"

namespace pegjump {

QImage HolePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/pegjump/hole.svg"), size); }
QImage PegPicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/pegjump/peg.svg"), size); }
QImage DragPegPicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/pegjump/drag.svg"), size); }

} // namespace pegjump
