#include "games/tankfire/FieldBuffer.h"
#include "platform/testing/Pixels.h"
#include "resources/tankfire/TankPictures.h"
#include <gtest/gtest.h>

using namespace tankfire;

namespace {

int Yellow(const QImage &img, const QRect &r) {
  return edu::test::CountPixels(img, r, [](const QColor &c) { return c.red() > 220 && c.green() > 220 && c.blue() < 60; });
}

} // namespace

TEST(TankFieldBuffer, ColumnTankAndShellReachTheWindowOnlyWhenShown) {
  FieldBuffer f;
  const std::array<int16_t, 6> numbers{7, 12, 3, 4, 5, 6};
  // The column drawn and shown: the tank's own colours inside its mask, the ground beside it.
  f.apply(FieldPlan::Column(30, 0, numbers));
  const MaskedSprite tank = EnemyTankSprite(0);
  const int top = FieldPlan::SpriteTop(2);
  int same = 0, inside = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if ((tank.mask.pixel(x, y) & 0xFFFFFF) && !(x >= 6 && x < 40 && y >= 25 && y < 50)) {
        ++inside;
        same += (f.shown().pixel(30 + x, top + y) & 0xFFFFFF) == (tank.sprite.pixel(x, y) & 0xFFFFFF);
      }
  EXPECT_EQ(same, inside);
  EXPECT_EQ(f.shown().pixel(200, top + 5), f.field().pixel(200, top + 5));
  EXPECT_GT(Yellow(f.shown(), QRect(36, FieldPlan::SpriteTop(1) + 25, 30, 20)), 10);   // " 12"
  // The player's tank is drawn into its strip and shown with it.
  f.apply(FieldPlan::MyTank(3));
  const MaskedSprite mine = MyTankSprite();
  EXPECT_EQ(f.shown().pixel(456 + 32, FieldPlan::SpriteTop(3) + 30) & 0xFFFFFF,
            mine.sprite.pixel(32, 30) & 0xFFFFFF);
  // The column moved on: the old place shows the ground again.
  f.apply(FieldPlan::Column(60, 1, numbers));
  EXPECT_EQ(f.shown().pixel(32, top + 30), f.field().pixel(32, top + 30));
  // The picture copy erases what was shown without touching the buffer.
  const QRect gap = FieldPlan::GapStrip(60, 3);
  std::vector<DrawStep> shot{DrawStep::Of(DrawStep::Kind::ShowPicture, gap)};
  f.apply(shot);
  EXPECT_EQ(f.shown().copy(gap), f.field().copy(gap));
}
