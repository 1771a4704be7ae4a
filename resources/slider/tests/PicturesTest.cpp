// Every picture of the puzzle draws, fills its tile and keeps its size.
#include "resources/slider/SliderPictures.h"
#include <gtest/gtest.h>

namespace {

TEST(SliderPictures, EveryPictureDrawsAtTheSizeAsked) {
  using slider::Picture;
  const struct {
    Picture which;
    QSize size;
  } cases[] = {{Picture::Dragon, {120, 120}},    {Picture::Vertical, {60, 120}},
               {Picture::Horizontal, {120, 60}}, {Picture::Soldier, {60, 60}},
               {Picture::Background, {320, 240}}, {Picture::WinWindow, {255, 191}}};
  for (const auto &c : cases) {
    const QImage img = slider::RenderPicture(c.which, c.size);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), c.size);
    // The middle is drawn, and the picture is not one flat colour.
    const QRgb mid = img.pixel(c.size.width() / 2, c.size.height() / 2);
    EXPECT_GT(qAlpha(mid), 200);
    int differing = 0;
    for (int y = 0; y < c.size.height(); y += 7)
      for (int x = 0; x < c.size.width(); x += 7) differing += img.pixel(x, y) != mid;
    EXPECT_GT(differing, 20);
  }
  EXPECT_TRUE(slider::RenderPicture(Picture::Dragon, QSize()).isNull());
}

TEST(SliderPictures, TheBackgroundCoversWindowsOfEveryShape) {
  // Wide, 4 : 3 and tall windows: every corner and edge is drawn, nothing left transparent.
  for (const QSize size : {QSize(384, 216), QSize(320, 240), QSize(200, 300)}) {
    const QImage img = slider::RenderPicture(slider::Picture::Background, size);
    ASSERT_EQ(img.size(), size);
    for (const QPoint at : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                            QPoint(size.width() - 1, size.height() - 1), QPoint(size.width() / 2, 0),
                            QPoint(0, size.height() / 2)})
      EXPECT_EQ(qAlpha(img.pixel(at)), 255) << size.width() << "x" << size.height() << " at " << at.x() << "," << at.y();
  }
}

} // namespace
