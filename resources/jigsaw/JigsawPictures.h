#pragma once
// Pictures of the tile puzzle: the five edge icons, the pictures of the three looks on the
// options buttons and the window's background, drawn from vector sources at the size shown.
#include <QImage>
#include <QSize>

namespace jigsaw {

// Edge icon 101..105 (one per edge value) at size pixels; 32 x 32 is its own size. A null
// image for any other number.
QImage EdgeIcon(int number, QSize size = QSize(32, 32));
// The picture of look 0 (numbers), 1 (colours) or 2 (pictures); 96 x 96 is its own size.
QImage LookPicture(int look, QSize size = QSize(96, 96));
// The window's background: stars and puzzle pieces on a transparent ground (640 x 600).
QImage BackgroundPicture(QSize size);

} // namespace jigsaw
