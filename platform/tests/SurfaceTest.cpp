#include "platform/Surface.h"
#include "platform/testing/TestSupport.h"
#include <QPainter>
#include <gtest/gtest.h>

using namespace edu;

namespace {
QImage Solid(QSize size, QColor c) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(c);
  return img;
}
QRgb At(const Surface &s, double x, double y) {
  const QPointF d = s.toDevice(QPointF(x, y));
  return s.image().pixel(int(d.x()), int(d.y())) & 0xFFFFFF;
}
} // namespace

TEST(Surface, ScaleModesMapOntoTheImage) {
  Surface s(QSizeF(200, 100), 3.0);
  EXPECT_EQ(s.image().size(), QSize(600, 300));
  EXPECT_EQ(s.ScaleWidth(), 200);
  EXPECT_EQ(s.toDevice(QPointF(10, 20)), QPointF(30, 60));
  s.setScaleTwips();
  EXPECT_EQ(s.ScaleWidth(), 3000);
  EXPECT_EQ(s.toDevice(QPointF(150, 300)), QPointF(30, 60));
  s.setScale(-10, 10, 20, -10);  // y upwards
  EXPECT_EQ(s.toDevice(QPointF(0, 5)), QPointF(300, 150));
  EXPECT_EQ(s.fromDevice(QPointF(600, 300)), QPointF(10, 0));
  s.setScalePixels();
  EXPECT_EQ(s.fromDevice(QPointF(600, 300)), QPointF(200, 100));
  // Resizing keeps the pixel scale following the size and the drawing.
  s.Line(0, 0, 9, 9, Qt::red, LineMode::FilledBox);
  s.resize(QSizeF(400, 200), 1.5);
  EXPECT_EQ(s.ScaleWidth(), 400);
  EXPECT_EQ(At(s, 5, 5), 0xFF0000u);
}

TEST(Surface, TextMeasureFollowsPointsAndScale) {
  // A Chinese character is one em wide: 12 points = 240 twips = 16 design pixels, whatever
  // the device scale or scale mode.
  struct Case {
    double deviceScale;
    bool twips;
    double points;
    double width;  // of "中文" in logical units
  };
  const Case cases[] = {{1, false, 12, 32}, {2.25, false, 12, 32}, {1, true, 12, 480}, {3, true, 9, 360}, {1.5, false, 20, 53.333}};
  for (const Case &c : cases) {
    Surface s(QSizeF(640, 480), c.deviceScale);
    if (c.twips) s.setScaleTwips();
    s.SetFontName(QStringLiteral("標楷體"));
    s.SetFontSize(c.points);
    EXPECT_NEAR(s.TextWidth(QStringLiteral("中文")), c.width, 0.01 * c.width) << c.deviceScale << " " << c.points;
    const double em = c.points * 20 / (c.twips ? 1 : 15);
    EXPECT_NEAR(s.TextHeight(QStringLiteral("中")), em, 0.15 * em);
  }
  // Laid out in the pixels of a 120-dpi screen (12 twips each): the twip scale and the font
  // follow, so 20 points are 400 twips, 33.3 of those pixels.
  Surface big(QSizeF(181, 100), 2);
  big.setTwipsPerDesignPixel(12);
  big.SetFontName(QStringLiteral("標楷體"));
  big.SetFontSize(20);
  EXPECT_NEAR(big.TextWidth(QStringLiteral("中")), 400.0 / 12, 0.4);
  big.setScaleTwips();
  EXPECT_EQ(big.ScaleWidth(), 181 * 12);
  EXPECT_NEAR(big.TextWidth(QStringLiteral("中")), 400, 5);
  big.resize(QSizeF(200, 100), 1);
  EXPECT_EQ(big.ScaleWidth(), 200 * 12);  // the twip scale follows the new size
  big.setTwipsPerDesignPixel(0);
  EXPECT_EQ(big.twipsPerDesignPixel(), 15);

  Surface s(QSizeF(100, 100), 2);
  s.SetFontName(QStringLiteral("Arial"));
  s.SetFontSize(10);
  const double one = s.TextWidth(QStringLiteral("W")), two = s.TextWidth(QStringLiteral("WW"));
  EXPECT_NEAR(two, 2 * one, 0.01);
  EXPECT_EQ(s.TextWidth(QString()), 0);
  EXPECT_GT(s.TextHeight(QStringLiteral("a\nb")), 1.8 * s.TextHeight(QStringLiteral("a")));
}

TEST(Surface, PrintDrawsFromTheTopLeftAndAdvancesCurrentX) {
  Surface s(QSizeF(200, 60), 2);
  s.BackColor = Qt::white;
  s.Cls();
  s.ForeColor = Qt::black;
  s.SetFontName(QStringLiteral("新細明體"));
  s.SetFontSize(15);  // 20 design pixels
  s.CurrentX = 10;
  s.CurrentY = 20;
  const double w = s.TextWidth(QStringLiteral("田口"));
  s.Print(QStringLiteral("田口"));
  EXPECT_DOUBLE_EQ(s.CurrentX, 10 + w);
  EXPECT_DOUBLE_EQ(s.CurrentY, 20);
  // Ink only inside the text's cell, starting near its top.
  const QImage &img = s.image();
  int top = img.height(), bottom = -1, left = img.width(), right = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
      }
  ASSERT_GE(bottom, 0);
  EXPECT_GE(top, 40);
  EXPECT_LT(top, 40 + 8);
  EXPECT_LE(bottom, 80);
  EXPECT_GE(left, 20);
  EXPECT_LE(right, 20 + w * 2);
  // An opaque font fills its cell with the back colour.
  s.FontTransparent = false;
  s.BackColor = Qt::yellow;
  s.CurrentX = 120;
  s.CurrentY = 0;
  s.Print(QStringLiteral(" "));
  EXPECT_EQ(At(s, 121, 5), 0xFFFF00u);
}

TEST(Surface, PaintPictureWithRasterOpsAndMirroring) {
  Surface s(QSizeF(40, 20), 2);
  s.BackColor = QColor(0x10, 0x20, 0x40);
  s.Cls();
  // A picture with a left half red and a right half blue, 10 x 4 pixels.
  QImage pic = Solid(QSize(10, 4), Qt::red);
  {
    QPainter p(&pic);
    p.fillRect(5, 0, 5, 4, Qt::blue);
  }
  s.PaintPicture(pic, 0, 0);
  EXPECT_EQ(At(s, 1, 1), 0xFF0000u);
  EXPECT_EQ(At(s, 9, 1), 0x0000FFu);
  EXPECT_EQ(At(s, 11, 1), 0x102040u);  // picture is 10 design pixels wide
  // Mirrored: a negative width extends to the left of x.
  s.PaintPicture(pic, 30, 5, -10, 4);
  EXPECT_EQ(At(s, 21, 6), 0x0000FFu);
  EXPECT_EQ(At(s, 29, 6), 0xFF0000u);
  EXPECT_EQ(At(s, 31, 6), 0x102040u);
  // OR then AND: the masked drawing of a sprite.
  s.PaintPicture(Solid(QSize(4, 4), QColor(0x0F, 0x0F, 0x0F)), 0, 10, 4, 4, QRectF(), RasterOp::Or);
  EXPECT_EQ(At(s, 1, 11), 0x1F2F4Fu);
  s.PaintPicture(Solid(QSize(4, 4), QColor(0xF0, 0x0F, 0xFF)), 0, 10, 4, 4, QRectF(), RasterOp::And);
  EXPECT_EQ(At(s, 1, 11), 0x100F4Fu);
  // A part of the picture, stretched: the blue half over 8 x 8.
  s.PaintPicture(pic, 10, 10, 8, 8, QRectF(5, 0, 5, 4));
  EXPECT_EQ(At(s, 10, 10), 0x0000FFu);
  EXPECT_EQ(At(s, 17.5, 17.5), 0x0000FFu);
  // Transparent parts change nothing, whatever the operation.
  QImage clear(4, 4, QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  for (RasterOp op : {RasterOp::Copy, RasterOp::Or, RasterOp::And}) {
    s.PaintPicture(clear, 0, 10, 4, 4, QRectF(), op);
    EXPECT_EQ(At(s, 1, 11), 0x100F4Fu);
  }
}

TEST(Surface, PictureStaysApartFromTheDrawing) {
  Surface s(QSizeF(20, 20), 1.5);
  s.SetPicture(Solid(QSize(20, 20), Qt::green));
  EXPECT_EQ(At(s, 10, 10), 0x00FF00u);
  s.Line(0, 0, 9, 9, Qt::red, LineMode::FilledBox);
  EXPECT_EQ(At(s, 9, 9), 0xFF0000u);  // both corners inside the box
  EXPECT_EQ(At(s, 10.5, 10.5), 0x00FF00u);
  // Restoring a rectangle from the picture erases the drawing there.
  s.PaintPicture(s.Picture(), 0, 0, 5, 5, QRectF(0, 0, 5, 5));
  EXPECT_EQ(At(s, 2, 2), 0x00FF00u);
  EXPECT_EQ(At(s, 7, 7), 0xFF0000u);
  s.Cls();
  EXPECT_EQ(At(s, 7, 7), 0x00FF00u);
  EXPECT_EQ(s.CurrentX, 0);
  // The drawing becomes the picture and survives Cls.
  s.Line(10, 10, 19, 19, Qt::blue, LineMode::FilledBox);
  s.PictureFromImage();
  s.Cls();
  EXPECT_EQ(At(s, 15, 15), 0x0000FFu);
  EXPECT_EQ(s.Picture().deviceIndependentSize(), QSizeF(20, 20));
}

TEST(Surface, LinesBoxesCirclesAndPolygons) {
  Surface s(QSizeF(50, 50), 2);
  s.BackColor = Qt::white;
  s.Cls();
  s.Line(5, 5, 20, 5, Qt::black);
  EXPECT_EQ(At(s, 12, 5), 0u);
  EXPECT_EQ(s.CurrentX, 20);
  s.Line(30, 30, 40, 40, Qt::blue, LineMode::Box);
  EXPECT_EQ(At(s, 30, 35), 0x0000FFu);
  EXPECT_EQ(At(s, 35, 35), 0xFFFFFFu);
  s.FillSolid = true;
  s.FillColor = Qt::red;
  s.Circle(12, 30, 6, Qt::black);
  EXPECT_EQ(At(s, 12, 30), 0xFF0000u);
  EXPECT_EQ(At(s, 12, 38), 0xFFFFFFu);
  s.FillPolygon(QPolygonF({QPointF(40, 0), QPointF(49, 0), QPointF(49, 9)}), Qt::green);
  EXPECT_EQ(At(s, 47, 2), 0x00FF00u);
  EXPECT_EQ(At(s, 41, 8), 0xFFFFFFu);
  s.PSet(2, 45, Qt::magenta);
  EXPECT_EQ(At(s, 2, 45), 0xFF00FFu);
  EXPECT_EQ(QBColor(12), QColor(255, 0, 0));
  EXPECT_EQ(QBColor(6), QColor(128, 128, 0));
  EXPECT_EQ(RGBColor(0xFF80FF), QColor(255, 128, 255));
  EXPECT_EQ(RGBColor(0x0000FF), QColor(255, 0, 0));
  test::SaveScreenshot(s.image(), "platform-surface");
}
