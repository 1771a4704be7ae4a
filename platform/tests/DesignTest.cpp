#include "platform/Design.h"
#include <gtest/gtest.h>

using namespace edu;

TEST(Design, OneUniformScaleCentredOnTheScreen) {
  struct Case {
    QSizeF designTwips;
    QSize actual;
    double scale;
    QPointF offset;
  };
  const Case cases[] = {
      {{9600, 7200}, {1920, 1080}, 2.25, {240, 0}},   // 640 x 480 on a wide screen
      {{9600, 7200}, {640, 480}, 1.0, {0, 0}},
      {{9600, 7200}, {1280, 1200}, 2.0, {0, 120}},     // tall: bands above and below
      {{9600, 7200}, {0, 0}, 1.0, {0, 0}},             // no size yet
  };
  for (const Case &c : cases) {
    const DesignScale d(c.designTwips, c.actual);
    EXPECT_DOUBLE_EQ(d.scale(), c.scale);
    EXPECT_EQ(d.offset(), c.offset);
  }
}

TEST(Design, TwipsPixelsAndFontsMapWithTheScale) {
  const DesignScale d(QSizeF(9600, 7200), QSize(1920, 1080));
  EXPECT_DOUBLE_EQ(d.px(1500), 225.0);
  EXPECT_EQ(d.rect(1500, 750, 3000, 1500), QRect(240 + 225, 113, 450, 225));  // 112.5 rounds up
  EXPECT_EQ(d.rectPx(0, 0, 640, 480), QRect(240, 0, 1440, 1080));
  // Neighbours in the design stay neighbours on the screen.
  const QRect a = d.rectPx(10, 0, 33.3, 10), b = d.rectPx(43.3, 0, 33.3, 10);
  EXPECT_EQ(a.right() + 1, b.left());
  EXPECT_DOUBLE_EQ(d.fontPixels(12), 16 * 2.25);  // 12 points = 240 twips = 16 design pixels
  EXPECT_DOUBLE_EQ(DesignScale().fontPixels(9), 12.0);
}
