#pragma once
// Where the places of the map lie, and how the small figure walks toward them.
// Plain arithmetic in twips, without widgets.
#include <array>
#include <cstddef>
#include <cstdint>

namespace start {

constexpr int SpotCount = 12;

// The window's design client size in twips.
constexpr float DesignWidth = 9600.0f;
constexpr float DesignHeight = 7200.0f;

// Top-left corner of each place in percent of the window's inner width (x) and height (y).
struct SpotPercent {
  float x;
  float y;
};
extern const std::array<SpotPercent, SpotCount> MapSpot;

// Design size of each place's hot spot, in twips; the spots keep it on any window.
struct SpotSize {
  float width;
  float height;
};
extern const std::array<SpotSize, SpotCount> SpotSizes;

// Top-left corner of place i on a window whose inner area is width x height twips.
inline float SpotLeft(int i, float innerWidth) { return innerWidth / 100.0f * MapSpot[static_cast<size_t>(i)].x; }
inline float SpotTop(int i, float innerHeight) { return innerHeight / 100.0f * MapSpot[static_cast<size_t>(i)].y; }

// The walking figure: its design place and size in twips.
constexpr float FigureLeft = 2760.0f;
constexpr float FigureTop = 1320.0f;
constexpr float FigureWidth = 708.0f;
constexpr float FigureHeight = 1272.0f;

// Steps of the walk, in screen pixels.
constexpr int StepPixels = 8;
constexpr int DeadZonePixels = 12;
constexpr int WalkIntervalMs = 350;

enum class PointerShape { Unchanged, Custom, Default };

class Walker {
public:
  // The figure's centre stands at (x, y) and the target is the same point.
  void Place(float x, float y);

  // The pointer moved over the bare map (hover 0) or over place hover - 1. Nothing happens
  // unless the hover state changed; over a place the target becomes its top-left corner.
  // Returns the pointer shape the window should show.
  PointerShape SetWalkTarget(int hover, float innerWidth, float innerHeight);

  // A mouse down on the bare map: the figure's centre walks toward that point.
  void SetTarget(float x, float y);

  // One tick of the walk: the frame changes, and each axis steps 8 pixels toward the target
  // unless the target is within 12 pixels on that axis. Returns the move in pixels.
  struct Move {
    int dx = 0;
    int dy = 0;
  };
  Move Tick(float twipsPerPixelX, float twipsPerPixelY);

  float FigureX = 0, FigureY = 0;  // centre of the figure, twips
  float TargetX = 0, TargetY = 0;  // where that centre walks to, twips
  int16_t FrameIndex = 0;          // frame shown, 0 or 1
  int16_t LastSpot = 0;            // hover state last handled: 0 bare map, i + 1 place i
};

} // namespace start
