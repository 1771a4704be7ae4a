#pragma once
// The launcher's pictures: the map of the small world with its twelve places, the walking
// figure's two frames, the exit picture and the pointer shown over the places. Drawn from
// vector sources at the size they are shown.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <array>

namespace start {

// The map for a window of size pixels whose design pixel is scale pixels wide; the places
// stand where the hot spots lie (spot rectangles in pixels).
QImage RenderMap(QSize size, double scale, const std::array<QRectF, 12> &spots, qreal dpr = 1.0);

// One frame (0 or 1) of the walking figure, a picture of size pixels.
QImage RenderFigure(int frame, QSize size, qreal dpr = 1.0);

// The exit picture.
QImage RenderExit(QSize size, qreal dpr = 1.0);

// The pointer shown over the places, about 32 design pixels high.
QCursor SpotCursor(double scale);

// The launcher's icon, for its window.
QIcon AppIcon();

// Renders one vector picture of the launcher ("figure0", "exit", "place03_pebbles" ...).
QImage RenderArt(const QString &name, QSize size, qreal dpr = 1.0);

} // namespace start
