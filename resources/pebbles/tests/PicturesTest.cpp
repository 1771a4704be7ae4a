/*
 * Renders the stone game's pictures, passes each through Shoot under its own name and checks a few
 * sampled pixels instead of whole images.
 */
#include "resources/pebbles/StonePictures.h"
#include "platform/testing/Pixels.h"
#include <gtest/gtest.h>

using pebbles::StonePicture;

TEST(StonePictures, StoneIsGreySelectedIsRedOnClearGround) {
  const QImage stone = edu::test::Shoot(pebbles::Picture(StonePicture::Stone, {64, 64}), "pebbles_stone");
  const QImage red = edu::test::Shoot(pebbles::Picture(StonePicture::Selected, {64, 64}), "pebbles_redstone");
  ASSERT_EQ(stone.size(), QSize(64, 64));
  ASSERT_EQ(red.size(), QSize(64, 64));
  // One pixel in from the left-hand corners, the ground must be fully transparent.
  EXPECT_EQ(qAlpha(stone.pixel(1, 1)), 0);
  EXPECT_EQ(qAlpha(red.pixel(1, 62)), 0);
  const QColor s = stone.pixelColor(40, 36), r = red.pixelColor(40, 36);
  // Red and green less than 20 apart count as grey here; blue is not compared.
  EXPECT_LT(std::abs(s.red() - s.green()), 20) << "grey stone";
  EXPECT_GT(r.red(), 150);
  EXPECT_LT(r.green(), 100);
}

TEST(StonePictures, ThinkingComputerShowsItsScreen) {
  const QImage img = edu::test::Shoot(pebbles::Picture(StonePicture::Thinking, {96, 96}), "pebbles_comgo");
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(edu::test::ColourAt(img, {15, 52}, QColor(0xc8, 0xf0, 0xff), 4));
  EXPECT_TRUE(edu::test::ColourAt(img, {56, 22}, Qt::white, 4));
}
