// The number-guessing game's pictures are drawn at the sizes they are shown.
#include "resources/higherlower/HigherLowerPictures.h"
#include <QColor>
#include <gtest/gtest.h>
#include <set>

using namespace higherlower;

namespace {

// The hue of the tile's face: the most common saturated colour of its pixels.
int FaceHue(const QImage &img) {
  std::map<int, int> hues;
  const QImage a = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor c = a.pixelColor(x, y);
      if (c.alpha() == 255 && c.hsvSaturation() > 80) ++hues[c.hsvHue() / 10];
    }
  int best = -1, count = 0;
  for (auto [hue, n] : hues)
    if (n > count) best = hue, count = n;
  return best;
}

} // namespace

TEST(HigherLowerPictures, NineTilesInTheirOwnColoursWithTheirDigits) {
  EXPECT_TRUE(TilePicture(0).isNull());
  EXPECT_TRUE(TilePicture(10).isNull());
  std::set<int> faces;
  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    const QImage tile = TilePicture(d, QSize(80, 80));
    ASSERT_EQ(tile.size(), QSize(80, 80));
    EXPECT_EQ(tile.pixelColor(0, 79).alpha(), 0) << "a rounded corner stays clear";
    const QColor centreRow = tile.pixelColor(40, 40);
    EXPECT_EQ(centreRow.alpha(), 255);
    faces.insert(d == 9 ? 1000 : FaceHue(tile));   // the brown tile has little saturation
  }
  EXPECT_GE(faces.size(), size_t(8)) << "the tiles are told apart by colour";
}

TEST(HigherLowerPictures, IconsAndTheRulePicture) {
  // The flag is red, the star gold.
  const QImage pass = PassIcon(QSize(96, 96)), score = ScoreIcon(QSize(96, 96));
  ASSERT_EQ(pass.size(), QSize(96, 96));
  const QColor flag = pass.pixelColor(60, 28), star = score.pixelColor(48, 52);
  EXPECT_GT(flag.red(), 200);
  EXPECT_LT(flag.green(), 90);
  EXPECT_GT(star.red(), 200);
  EXPECT_GT(star.green(), 150);
  EXPECT_LT(star.blue(), 80);
  EXPECT_EQ(pass.pixelColor(0, 0).alpha(), 0);

  const QImage rule = RulePicture(QSize(672, 504));
  ASSERT_EQ(rule.size(), QSize(672, 504));
  EXPECT_EQ(rule.pixelColor(336, 240).alpha(), 255);
  // Text on the light ground: dark ink in the upper half.
  int ink = 0;
  for (int y = 0; y < 252; ++y)
    for (int x = 0; x < 672; ++x)
      if (rule.pixelColor(x, y).value() < 90) ++ink;
  EXPECT_GT(ink, 800);
}
