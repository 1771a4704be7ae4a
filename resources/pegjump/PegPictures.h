#pragma once
// Pictures of the peg game and its designer: an empty hole, a peg in its hole, and the peg
// that follows the pointer while it is dragged, drawn from vector sources at any size.
#include <QImage>
#include <QSize>

namespace pegjump {

QImage HolePicture(QSize size);
QImage PegPicture(QSize size);
QImage DragPegPicture(QSize size);   // on a transparent ground

} // namespace pegjump
