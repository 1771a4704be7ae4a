#pragma once
// Pictures of the number snake, drawn from vector sources at whatever size they are shown: the
// board tiles 0..15 and the lives icon 21 (20 x 20 each), the four direction buttons, the start
// picture and the window's background.
#include <QImage>
#include <QRectF>
#include <QSize>
#include <array>

namespace snake {

// Tiles: 0..3 heads travelling left, right, up, down; 4..7 tails whose body neighbour lies
// left, right, above, below; 8..13 body cells (above-right, above-left, below-left,
// below-right, left-right, above-below); 14 the ground; 15 a wall; 21 the lives icon.
constexpr QSize TileSize(20, 20);
bool HasTile(int n);
// The tile drawn at size pixels; a null image for a number that is no tile.
QImage TilePicture(int n, QSize size = TileSize);

// The direction buttons, by direction of travel 0 left, 1 right, 2 up, 3 down (48 x 48).
QImage DirectionPicture(int dir, QSize size = QSize(48, 48));

// The start picture: "請按下", the three level buttons and "開始" (226 x 134).
constexpr QSize StartPictureSize(226, 134);
QImage StartPicture(QSize size = StartPictureSize);
// Where the level buttons stand in the start picture, in its own pixels.
extern const std::array<QRectF, 3> StartButtonPlaces;

// The window's background picture, dark teal (640 x 480, the window's design size).
constexpr QSize BackgroundSize(640, 480);
QImage BackgroundPicture(QSize size = BackgroundSize);

} // namespace snake
