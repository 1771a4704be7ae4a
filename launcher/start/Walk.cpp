/*
 * Keeps a figure point and a target point in twips: hovering or clicking only moves the target,
 * and each tick then brings the figure closer. The spot tables turn a hover number into a target
 * for the current window size.
 */
#include "launcher/start/Walk.h"

namespace start {

// The y values written with 66666 or 33333 are thirds of the design places.
const std::array<SpotPercent, SpotCount> MapSpot = {{
    {45.125f, 71.66666f},
    {20.0f, 22.0f},
    {52.625f, 88.16666f},
    {62.625f, 56.33333f},
    {53.0f, 58.66667f},
    {69.625f, 78.0f},
    {76.625f, 2.666667f},
    {11.5f, 46.0f},
    {1.125f, 84.66666f},
    {16.125f, 80.0f},
    {66.0f, 36.0f},
    {89.0f, 77.66666f},
}};

// Entry i describes the same place as MapSpot[i], so both tables must keep one order.
const std::array<SpotSize, SpotCount> SpotSizes = {{
    {636, 696}, {636, 696}, {636, 696}, {636, 696}, {636, 696}, {636, 696},
    {1896, 732}, {1428, 984}, {636, 696}, {636, 696}, {636, 696}, {636, 696},
}};

void Walker::Place(float x, float y) {
  FigureX = TargetX = x;
  FigureY = TargetY = y;
}

PointerShape Walker::SetWalkTarget(int hover, float innerWidth, float innerHeight) {
  if (hover == LastSpot) return PointerShape::Unchanged;
  PointerShape shape = PointerShape::Default;
  if (hover > 0 && hover <= SpotCount) {
    TargetX = SpotLeft(hover - 1, innerWidth);
    TargetY = SpotTop(hover - 1, innerHeight);
    shape = PointerShape::Custom;
  }
  // Recorded for the bare map too, so returning to the same place sets its target again.
  LastSpot = static_cast<int16_t>(hover);
  return shape;
}

void Walker::SetTarget(float x, float y) {
  TargetX = x;
  TargetY = y;
}

namespace {
// One axis: +step, -step or 0, with the comparisons in single precision.
int Axis(float &figure, float target, float twipsPerPixel) {
  const float dead = static_cast<float>(DeadZonePixels) * twipsPerPixel;
  const float step = static_cast<float>(StepPixels) * twipsPerPixel;
  // The step is shorter than the dead zone, so the figure cannot overshoot and jitter: at 15 twips
  // per pixel, a gap of 181 exceeds 180 and shrinks by 120 to 61.
  if (figure + dead < target) {
    figure += step;
    return StepPixels;
  }
  if (figure - dead > target) {
    figure -= step;
    return -StepPixels;
  }
  return 0;
}
} // namespace

Walker::Move Walker::Tick(float twipsPerPixelX, float twipsPerPixelY) {
  // Flips even when neither axis moves.
  FrameIndex = static_cast<int16_t>(1 - FrameIndex);
  Move m;
  m.dx = Axis(FigureX, TargetX, twipsPerPixelX);
  m.dy = Axis(FigureY, TargetY, twipsPerPixelY);
  return m;
}

} // namespace start
