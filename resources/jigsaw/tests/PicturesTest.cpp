// The tile puzzle's pictures: icons whose every half shows its own colour, so that two halves
// of one icon across a seam are told from halves of the others; the looks and the background.
#include "resources/jigsaw/JigsawPictures.h"
#include <QColor>
#include <gtest/gtest.h>

using jigsaw::EdgeIcon;

namespace {

// The average colour of the opaque pixels in rect.
QColor MainColour(const QImage &img, const QRect &rect) {
  long r = 0, g = 0, b = 0, n = 0;
  const QImage a = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = a.pixelColor(x, y);
      if (c.alpha() < 250) continue;
      r += c.red(); g += c.green(); b += c.blue(); ++n;
    }
  if (n < 20) return QColor();
  return QColor(int(r / n), int(g / n), int(b / n));
}

int HueDistance(int a, int b) {
  const int d = std::abs(a - b) % 360;
  return std::min(d, 360 - d);
}

} // namespace

TEST(JigsawPictures, EveryHalfOfAnIconShowsTheIconsOwnColour) {
  const QRect halves[4] = {{0, 0, 64, 32}, {0, 32, 64, 32}, {0, 0, 32, 64}, {32, 0, 32, 64}};
  std::vector<int> hues;
  for (int n = 100; n <= 106; ++n) {
    const QImage icon = EdgeIcon(n, QSize(64, 64));
    if (n < 101 || n > 105) {
      EXPECT_TRUE(icon.isNull()) << n;
      continue;
    }
    ASSERT_EQ(icon.size(), QSize(64, 64)) << n;
    EXPECT_EQ(EdgeIcon(n).size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << n << ": the corners stay transparent";
    const QColor whole = MainColour(icon, icon.rect());
    ASSERT_TRUE(whole.isValid()) << n;
    EXPECT_GT(whole.hsvSaturation(), 120) << n;
    for (const QRect &half : halves) {
      const QColor c = MainColour(icon, half);
      ASSERT_TRUE(c.isValid()) << n;
      EXPECT_LT(HueDistance(c.hsvHue(), whole.hsvHue()), 15) << n << " half at " << half.x() << "," << half.y();
    }
    for (int other : hues) EXPECT_GT(HueDistance(other, whole.hsvHue()), 25) << n << " looks like another icon";
    hues.push_back(whole.hsvHue());
  }
}

TEST(JigsawPictures, LooksAndBackground) {
  for (int look = 0; look < 3; ++look) {
    const QImage img = jigsaw::LookPicture(look, QSize(120, 120));
    ASSERT_EQ(img.size(), QSize(120, 120)) << look;
    // A black seam runs down the middle of the four tiles.
    EXPECT_LT(img.pixelColor(60, 3).lightness(), 60) << look;
  }
  EXPECT_TRUE(jigsaw::LookPicture(3).isNull());
  // The colour look: red at the top of the top-left tile, magenta and magenta across the seam.
  const QImage colours = jigsaw::LookPicture(1);
  EXPECT_EQ(colours.pixelColor(24, 6), QColor(255, 0, 0));
  EXPECT_EQ(colours.pixelColor(42, 24), QColor(255, 0, 255));
  EXPECT_EQ(colours.pixelColor(54, 24), QColor(255, 0, 255));
  // The background leaves the middle free for the puzzle.
  const QImage back = jigsaw::BackgroundPicture(QSize(640, 600));
  ASSERT_EQ(back.size(), QSize(640, 600));
  EXPECT_EQ(back.pixelColor(320, 300).alpha(), 0);
  EXPECT_GT(back.pixelColor(40, 30).alpha(), 200);   // a star in the top-left corner
}
