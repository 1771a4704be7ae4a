// The snake's pictures: every tile fills its cell and meets the cell's sides where the snake
// goes on, so that neighbouring tiles join; the direction buttons point their way; the start
// picture holds the three level buttons.
#include "resources/snake/SnakePictures.h"
#include "resources/buttons/Buttons.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QPainter>
#include <gtest/gtest.h>

using namespace snake;

namespace {

// The snake's green against the sandy ground.
bool IsSnake(const QColor &c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }

enum Side { L = 1, R = 2, A = 4, B = 8 };

} // namespace

TEST(SnakePictures, EveryTileFillsItsCellAndJoinsItsNeighboursAtTheirSides) {
  // The sides on which the snake leaves each tile.
  const int sides[16] = {R, L, B, A,            // heads: the neck behind them
                         L, R, A, B,            // tails: their body neighbour
                         A | R, A | L, B | L, B | R, L | R, A | B,
                         0, 0};                 // ground, wall
  for (int n = -1; n <= 22; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(HasTile(n), (n >= 0 && n <= 15) || n == 21);
    if (!HasTile(n)) {
      EXPECT_TRUE(TilePicture(n).isNull());
      continue;
    }
    ASSERT_EQ(TilePicture(n).size(), TileSize);
    if (n == 21) continue;
    const QImage img = TilePicture(n, QSize(60, 60)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), QSize(60, 60));
    for (int y = 0; y < 60; y += 3)
      for (int x = 0; x < 60; x += 3) ASSERT_EQ(img.pixelColor(x, y).alpha(), 255) << x << "," << y;
    const struct { Side side; QPoint at; } edges[] = {
        {L, {0, 30}}, {R, {59, 30}}, {A, {30, 0}}, {B, {30, 59}}};
    for (const auto &e : edges)
      EXPECT_EQ(IsSnake(img.pixelColor(e.at)), (sides[n] & e.side) != 0) << "side " << e.side;
    // The corners are ground in every tile (the ground's colour).
    EXPECT_TRUE(edu::test::ColourAt(img, QPoint(2, 2), TilePicture(14, QSize(60, 60)).pixelColor(2, 2), 4));
  }
  // The skull is white in the middle of the wall tile; the ground has no snake on it.
  EXPECT_TRUE(edu::test::ColourIn(TilePicture(15, QSize(60, 60)), QRect(20, 10, 20, 10), Qt::white, 12));
  EXPECT_EQ(edu::test::CountPixels(TilePicture(14, QSize(60, 60)), QRect(0, 0, 60, 60), IsSnake), 0);
  // All of them side by side, for the eye.
  QImage sheet(17 * 64, 64, QImage::Format_ARGB32);
  sheet.fill(QColor(0, 123, 123));
  QPainter p(&sheet);
  for (int i = 0; i < 17; ++i) p.drawImage(QPoint(i * 64 + 2, 2), TilePicture(i < 16 ? i : 21, QSize(60, 60)));
  p.end();
  edu::test::SaveScreenshot(sheet, "snake_tiles");
  // The lives icon stands on the label's colour: its corner is transparent.
  const QImage lives = TilePicture(21, QSize(40, 40));
  EXPECT_EQ(lives.pixelColor(0, 0).alpha(), 0);
  EXPECT_GT(edu::test::CountPixels(lives, lives.rect(), IsSnake), 200);
}

TEST(SnakePictures, TheDirectionButtonsPointTheirWay) {
  auto red = [](const QColor &c) { return c.red() > 180 && c.green() < 110 && c.blue() < 80; };
  // A strip across the middle, 7 pixels in from the side the arrow points to, and the same
  // strip at the other side: the tip reaches the first, the shaft ends before the second.
  const QRect strips[4][2] = {
      {{7, 20, 4, 8}, {37, 20, 4, 8}},
      {{37, 20, 4, 8}, {7, 20, 4, 8}},
      {{20, 7, 8, 4}, {20, 37, 8, 4}},
      {{20, 37, 8, 4}, {20, 7, 8, 4}},
  };
  EXPECT_TRUE(DirectionPicture(4).isNull());
  for (int d = 0; d < 4; ++d) {
    const QImage img = DirectionPicture(d);
    ASSERT_EQ(img.size(), QSize(48, 48)) << d;
    EXPECT_GT(edu::test::CountPixels(img, strips[d][0], red), 4) << d;
    EXPECT_EQ(edu::test::CountPixels(img, strips[d][1], red), 0) << d;
  }
}

TEST(SnakePictures, TheStartPictureShowsTheThreeLevelButtonsBetweenItsTwoLines) {
  const QSize size(452, 268);
  const QImage img = StartPicture(size);
  ASSERT_EQ(img.size(), size);
  for (int i = 0; i < 3; ++i) {
    const QRectF r = StartButtonPlaces[size_t(i)];
    const QRect at(int(r.x() * 2), int(r.y() * 2), int(r.width() * 2), int(r.height() * 2));
    QImage button = edu::ButtonPicture(101 + i, 88.0 / 80);
    ASSERT_FALSE(button.isNull());
    button.setDevicePixelRatio(1);
    const QPoint mid(button.width() / 2, button.height() / 2 + 10);
    EXPECT_TRUE(edu::test::ColourAt(img, at.topLeft() + mid, button.pixelColor(mid), 24)) << i;
  }
  // The two lines of text: dark blue above, red below.
  auto blue = [](const QColor &c) { return c.blue() > 120 && c.red() < 80; };
  auto red = [](const QColor &c) { return c.red() > 150 && c.green() < 80; };
  EXPECT_GT(edu::test::CountPixels(img, QRect(140, 20, 172, 60), blue), 300);
  EXPECT_GT(edu::test::CountPixels(img, QRect(170, 190, 112, 60), red), 200);
  EXPECT_EQ(edu::test::CountPixels(img, QRect(140, 20, 172, 60), red), 0);
}

TEST(SnakePictures, TheBackgroundIsDarkTeal) {
  const QImage img = BackgroundPicture();
  ASSERT_EQ(img.size(), BackgroundSize);
  for (QPoint p : {QPoint(5, 5), QPoint(320, 240), QPoint(635, 300)}) {
    const QColor c = img.pixelColor(p);
    EXPECT_LT(c.red(), 40) << p.x();
    EXPECT_GT(c.green(), 80) << p.x();
    EXPECT_NEAR(c.green(), c.blue(), 12) << p.x();
  }
}
