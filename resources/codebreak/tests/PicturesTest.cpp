/*
 * Renders the game's icons and rule picture and judges them by their pixels instead of by stored
 * images. MainColour reduces an icon to one average colour, which the ball and digit tests
 * compare; the trigram and rule tests sample fixed places, so their coordinates hold only for the
 * sizes they ask for.
 */
#include "resources/codebreak/CodeBreakPictures.h"
#include <gtest/gtest.h>
#include <QColor>
#include <set>

using codebreak::SymbolIcon;

namespace {

// The colour of the most opaque pixels' average, of a picture drawn on a transparent ground.
QColor MainColour(const QImage &img) {
  long r = 0, g = 0, b = 0, n = 0;
  const QImage a = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor c = a.pixelColor(x, y);
      // Half-transparent edge pixels are left out, as they would blur the average.
      if (c.alpha() < 250) continue;
      r += c.red(); g += c.green(); b += c.blue(); ++n;
    }
  // With no opaque pixel the result is an invalid colour, which the first test takes as "draws
  // nothing"; it also avoids a division by zero.
  if (n == 0) return QColor();
  return QColor(int(r / n), int(g / n), int(b / n));
}

} // namespace

TEST(CodeBreakPictures, EveryIconOfTheThreeSetsIsDrawnAtItsOwnSizeAndLarger) {
  // Runs past both ends and through the gap at 108 to 110, so numbers that are no icons are tested
  // too.
  for (int n = 100; n <= 130; ++n) {
    const bool icon = (n >= 101 && n <= 107) || (n >= 111 && n <= 120) || (n >= 121 && n <= 128);
    EXPECT_EQ(codebreak::HasSymbolIcon(n), icon) << n;
    const QImage img = SymbolIcon(n);
    if (!icon) {
      EXPECT_TRUE(img.isNull()) << n;
      continue;
    }
    ASSERT_FALSE(img.isNull()) << n;
    EXPECT_EQ(img.size(), QSize(32, 32));
    EXPECT_TRUE(MainColour(img).isValid()) << n << " draws nothing";
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << n << " corner must stay transparent";
    EXPECT_EQ(SymbolIcon(n, QSize(96, 96)).size(), QSize(96, 96));
  }
}

TEST(CodeBreakPictures, BallsShowTheirColoursInIconOrder) {
  // magenta, yellow, red, green, cyan, blue, grey
  const int hues[] = {300, 60, 0, 120, 180, 240, -1};
  for (int i = 0; i < 7; ++i) {
    const QColor c = MainColour(SymbolIcon(101 + i, QSize(64, 64)));
    SCOPED_TRACE(101 + i);
    // Grey has no meaningful hue, so -1 asks for low saturation instead.
    if (hues[i] < 0) {
      EXPECT_LT(c.hsvSaturation(), 30);
      continue;
    }
    EXPECT_GT(c.hsvSaturation(), 100);
    int d = std::abs(c.hsvHue() - hues[i]);
    // Hue is a circle: for red at 0, a measured 350 differs by 350 one way but by only 10 the
    // other.
    d = std::min(d, 360 - d);
    EXPECT_LT(d, 20) << "hue " << c.hsvHue();
  }
}

TEST(CodeBreakPictures, DigitsEachHaveTheirOwnColour) {
  // A set drops duplicates, so two digits with the same average colour would leave fewer than ten.
  std::set<QRgb> colours;
  for (int d = 0; d < 10; ++d) colours.insert(MainColour(SymbolIcon(111 + d, QSize(64, 64))).rgb());
  EXPECT_EQ(colours.size(), 10u);
}

TEST(CodeBreakPictures, TrigramsHaveTheirLinesInTheListedOrder) {
  // Read from the top, 1 a solid line, 0 a broken one: ☰ ☴ ☶ ☷ ☳ ☲ ☵ ☱.
  const char *lines[] = {"111", "110", "100", "000", "001", "101", "010", "011"};
  for (int i = 0; i < 8; ++i) {
    const QImage img = SymbolIcon(121 + i, QSize(64, 64)).convertToFormat(QImage::Format_ARGB32);
    std::string seen;
    for (int k = 0; k < 3; ++k) {
      // Scan the middle column from the top for the k-th red band.
      int band = -1, y = 0;
      // A band begins where an opaque pixel follows a clear one. The loop steps once more after
      // the k-th start, so a band starting at row 10 leaves y at 11 and the samples below are
      // taken at row 13, inside the line.
      for (; y < 64 && band < k; ++y) {
        const bool red = img.pixelColor(12, y).alpha() > 200;
        const bool prev = y > 0 && img.pixelColor(12, y - 1).alpha() > 200;
        if (red && !prev) ++band;
      }
      ASSERT_EQ(band, k) << "trigram " << 121 + i << " lacks line " << k;
      const QColor mid = img.pixelColor(32, y + 2);
      const QColor left = img.pixelColor(12, y + 2);
      EXPECT_GT(left.red(), 150);
      EXPECT_LT(left.green(), 60);
      // Column 12 is covered by solid and broken lines alike, while column 32 falls in the gap of
      // a broken one; its opacity alone decides between 1 and 0.
      seen += mid.alpha() > 200 ? '1' : '0';
    }
    EXPECT_EQ(seen, lines[i]) << "trigram " << 121 + i;
  }
}

TEST(CodeBreakPictures, RulePictureIsWhiteWithTextAndButton) {
  const QImage img = codebreak::RulePicture().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(img.size(), QSize(302, 152));
  EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(290, 140), QColor(Qt::white));
  // Ink in each of the two text lines and around the oval button.
  auto inkIn = [&](int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 20; x < 282; ++x)
        if (img.pixelColor(x, y).lightness() < 128) ++dark;
    return dark;
  };
  // Each strip is 262 pixels wide, and more than 200 dark pixels are needed, so a few stray dots
  // don't pass for text.
  EXPECT_GT(inkIn(15, 45), 200);
  EXPECT_GT(inkIn(52, 82), 200);
  EXPECT_GT(inkIn(98, 140), 200);
  EXPECT_EQ(codebreak::RulePicture(QSize(604, 304)).size(), QSize(604, 304));
}
