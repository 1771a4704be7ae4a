#include "launcher/start/Walk.h"
#include <gtest/gtest.h>

namespace start {
namespace {

constexpr float Tpp = 15.0f;  // twips per pixel

TEST(Walk, SpotPercentagesAreTheDesignPlaces) {
  const float left[12] = {4332, 1920, 5052, 6012, 5088, 6684, 7356, 1104, 108, 1548, 6336, 8544};
  const float top[12] = {5160, 1584, 6348, 4056, 4224, 5616, 192, 3312, 6096, 5760, 2592, 5592};
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(SpotLeft(i, DesignWidth), left[i], 0.01f) << i;
    EXPECT_NEAR(SpotTop(i, DesignHeight), top[i], 0.01f) << i;
  }
}

TEST(Walk, StepsThenStandsWithinTwelvePixels) {
  struct Case {
    float dxPixels, dyPixels;  // target minus figure
    int steps[3][2];           // moves of the first three ticks
  };
  const Case cases[] = {
      {20, 0, {{8, 0}, {0, 0}, {0, 0}}},       // 20 pixels: one step, then 12 away
      {-20, 0, {{-8, 0}, {0, 0}, {0, 0}}},
      {0, 20, {{0, 8}, {0, 0}, {0, 0}}},
      {0, -20, {{0, -8}, {0, 0}, {0, 0}}},
      {12, 12, {{0, 0}, {0, 0}, {0, 0}}},      // exactly 12: no step
      {-12, -12, {{0, 0}, {0, 0}, {0, 0}}},
      {13, 0, {{8, 0}, {0, 0}, {0, 0}}},
      {28, 20, {{8, 8}, {8, 0}, {0, 0}}},      // diagonal, then straight on
      {-20, 40, {{-8, 8}, {0, 8}, {0, 8}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.dxPixels << "," << c.dyPixels);
    Walker w;
    w.Place(3114, 1956);
    w.SetTarget(3114 + c.dxPixels * Tpp, 1956 + c.dyPixels * Tpp);
    float x = w.FigureX, y = w.FigureY;
    for (const auto &s : c.steps) {
      const Walker::Move m = w.Tick(Tpp, Tpp);
      EXPECT_EQ(m.dx, s[0]);
      EXPECT_EQ(m.dy, s[1]);
      x += float(s[0]) * Tpp;
      y += float(s[1]) * Tpp;
      EXPECT_FLOAT_EQ(w.FigureX, x);
      EXPECT_FLOAT_EQ(w.FigureY, y);
    }
  }
}

TEST(Walk, FramesAlternateAlsoWhileStanding) {
  Walker w;
  w.Place(100, 100);
  EXPECT_EQ(w.FrameIndex, 0);
  w.Tick(Tpp, Tpp);
  EXPECT_EQ(w.FrameIndex, 1);
  w.Tick(Tpp, Tpp);
  EXPECT_EQ(w.FrameIndex, 0);
  EXPECT_FLOAT_EQ(w.FigureX, 100);
}

TEST(Walk, TargetIsSetOnlyWhenTheHoverChanges) {
  const float iw = 12800, ih = 7200;
  Walker w;
  w.Place(3114, 1956);
  // Onto spot 3: the target becomes its top-left corner and the pointer the custom one.
  EXPECT_EQ(w.SetWalkTarget(4, iw, ih), PointerShape::Custom);
  EXPECT_FLOAT_EQ(w.TargetX, iw / 100 * 62.625f);
  EXPECT_FLOAT_EQ(w.TargetY, ih / 100 * 56.33333f);
  EXPECT_EQ(w.LastSpot, 4);
  // A click elsewhere, then resting on the same spot: the target stays where it was clicked.
  w.SetTarget(500, 600);
  EXPECT_EQ(w.SetWalkTarget(4, iw, ih), PointerShape::Unchanged);
  EXPECT_FLOAT_EQ(w.TargetX, 500);
  EXPECT_FLOAT_EQ(w.TargetY, 600);
  // Back on the bare map: default pointer, the target stays.
  EXPECT_EQ(w.SetWalkTarget(0, iw, ih), PointerShape::Default);
  EXPECT_FLOAT_EQ(w.TargetX, 500);
  EXPECT_EQ(w.SetWalkTarget(0, iw, ih), PointerShape::Unchanged);
  // Re-entering the spot sets the target again.
  EXPECT_EQ(w.SetWalkTarget(4, iw, ih), PointerShape::Custom);
  EXPECT_FLOAT_EQ(w.TargetX, iw / 100 * 62.625f);
  // Straight from one spot to another.
  EXPECT_EQ(w.SetWalkTarget(7, iw, ih), PointerShape::Custom);
  EXPECT_FLOAT_EQ(w.TargetX, iw / 100 * 76.625f);
  EXPECT_FLOAT_EQ(w.TargetY, ih / 100 * 2.666667f);
}

} // namespace
} // namespace start
