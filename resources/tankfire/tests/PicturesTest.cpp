/*
 * Checks the tank game's masked sprites in two stages. The first test reads each sprite and its
 * mask pixel by pixel for size and for agreement between the two. The second paints sprites onto a
 * copy of the field and compares the result with the untouched picture, so it relies on the sprite
 * and mask rules that the first one checks.
 */
#include "resources/tankfire/TankPictures.h"
#include <gtest/gtest.h>
#include <QColor>

using namespace tankfire;

TEST(TankPictures, SpritesComeInPairsAtTheirSizes) {
  struct Case { const char *name; MaskedSprite s; QSize size; } cases[] = {
      {"enemy0", EnemyTankSprite(0), {64, 64}}, {"enemy1", EnemyTankSprite(1), {64, 64}},
      {"mytank", MyTankSprite(), {64, 64}},     {"shell", ShellSprite(), {15, 5}},
      {"small", SmallFlashSprite(), {15, 15}},  {"large", LargeFlashSprite(), {30, 30}},
      {"eb0", EnemyBlastSprite(0), {64, 64}},   {"eb4", EnemyBlastSprite(4), {64, 64}},
      {"mb0", MyBlastSprite(0), {64, 64}},      {"mb4", MyBlastSprite(4), {64, 64}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The sizes are asserted, not just expected, because the loops below read pixels up to c.size
    // in both pictures.
    ASSERT_EQ(c.s.sprite.size(), c.size);
    ASSERT_EQ(c.s.mask.size(), c.size);
    int on = 0;
    for (int y = 0; y < c.size.height(); ++y)
      for (int x = 0; x < c.size.width(); ++x) {
        // The & 0xFFFFFF drops the alpha byte, so only the colour is compared.
        const QRgb m = c.s.mask.pixel(x, y) & 0xFFFFFF;
        ASSERT_TRUE(m == 0 || m == 0xFFFFFF);
        if (m == 0) {
          EXPECT_EQ(c.s.sprite.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);   // clear where the mask is black
        }
        on += m != 0;
      }
    // More than a twentieth of the mask must be white, so an all-black mask fails: over 204 pixels
    // of a 64 x 64 sprite, over 3 of the 15 x 5 shell.
    EXPECT_GT(on, c.size.width() * c.size.height() / 20);
  }
  // The track frames and the explosion frames differ from one another.
  EXPECT_NE(EnemyTankSprite(0).sprite, EnemyTankSprite(1).sprite);
  EXPECT_NE(EnemyBlastSprite(0).mask, EnemyBlastSprite(2).mask);
  EXPECT_NE(EnemyBlastSprite(1).sprite, MyBlastSprite(1).sprite);
}

TEST(TankPictures, MaskedDrawingKeepsTheGroundAroundTheSprite) {
  QImage field = FieldPicture();
  ASSERT_EQ(field.size(), FieldSize);
  const QImage before = field;
  const MaskedSprite tank = MyTankSprite();
  {
    // The inner block ends the painter before the field's pixels are read.
    QPainter p(&field);
    DrawMasked(p, tank, 100, 100);
    DrawMasked(p, ShellSprite(), 300, 40, true);
  }
  int changed = 0, kept = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const QRgb now = field.pixel(100 + x, 100 + y) & 0xFFFFFF;
      if (tank.mask.pixel(x, y) & 0xFFFFFF) {
        EXPECT_EQ(now, tank.sprite.pixel(x, y) & 0xFFFFFF);   // the sprite's own colour
        ++changed;
      } else {
        EXPECT_EQ(now, before.pixel(100 + x, 100 + y) & 0xFFFFFF);   // the ground shows through
        ++kept;
      }
    }
  // Of the 4096 pixels both kinds must be well represented, or one branch above would have checked
  // next to nothing.
  EXPECT_GT(changed, 500);
  EXPECT_GT(kept, 200);
  // The mirrored shell extends to the left of its point; its point (x 0 of the picture) is at 299.
  EXPECT_EQ(field.pixel(305, 42), before.pixel(305, 42));
  EXPECT_NE(field.pixel(292, 42), before.pixel(292, 42));
  // The icons.
  EXPECT_EQ(PassIcon().size(), QSize(32, 32));
  EXPECT_GT(QColor(ScoreIcon().pixel(16, 16)).alpha(), 200);
  EXPECT_EQ(ReserveIcon(QSize(48, 48)).size(), QSize(48, 48));
}
