#pragma once
// Pictures of the memory pairs game, drawn from vector sources at the size they are shown.
#include <QImage>
#include <QSize>

namespace pairs {

// Face picture n (0..11) at size pixels; 44 x 60 (660 x 900 twips) is its own size. A null
// image for another n.
constexpr QSize FaceSize(44, 60);
QImage FacePicture(int n, QSize size = FaceSize);

// The title picture "翻翻卡"; 360 x 60 (5400 x 900 twips) is its own size.
constexpr QSize TitleSize(360, 60);
QImage TitlePicture(QSize size = TitleSize);

// The window's background, covering size (its overhang cut evenly).
QImage BackgroundPicture(QSize size);

} // namespace pairs
