#pragma once
// The falling-shapes celebration of the memory pairs game, without widgets: the twelve face
// pictures scatter over the window and drift down for 99 ticks of 80 ms, then the cards come
// back. Positions are in twips of the window (its top left corner is 0, 0) and held in 32 bits,
// so wide screens give no overflow.
#include <array>
#include <cstddef>
#include <cstdint>

namespace edu {
class Clock;
class Random;
} // namespace edu

namespace pairs {

constexpr int ShapeCount = 12;
constexpr int32_t ShapeWidth = 660, ShapeHeight = 900;   // twips
constexpr int32_t ShapeMargin = 108;                     // the left edge a shape wraps at

// Where the shapes may go: worked out from the window's size. They stay left of the bar
// panel, which stands wherever the window's layout puts it.
struct CelebrationField {
  int32_t maxX = 0;          // the rightmost scatter, wrap and restart place
  int32_t maxY = 0;          // the lowest scatter place
  int32_t outerHeight = 0;   // the window's outer height: a shape below it starts again
  int32_t restartY = 0;      // just below the title picture
};

// The field of a window: its inner and outer height, the left edge of the bar panel and the
// title's bottom, all in twips of the window.
CelebrationField FieldOf(int32_t innerHeight, int32_t outerHeight, int32_t panelLeft, int32_t titleBottom);

class Celebration {
public:
  static constexpr int TickMs = 80;
  static constexpr int EndStep = 100;   // the tick that ends it; 101 ticks in all

  struct Point {
    int32_t x = 0, y = 0;
  };
  enum class Tick { Scatter, Fall, End };

  void setField(const CelebrationField &field) { field_ = field; }
  const CelebrationField &field() const { return field_; }

  // Starts (or starts again) from the scatter; the timer runs while running() is true.
  void start();
  // A new deal stops it where it is.
  void stop();
  bool running() const { return running_; }
  int step() const { return step_; }

  // One tick of 80 ms. Scatter: the shapes get places at random (the generator seeded from the
  // clock) and the cards go; Fall: every shape is shown at shown(i) and moves on; End: the
  // shapes go and the cards come back blank.
  Tick tick(edu::Random &random, const edu::Clock &clock);

  // Where shape i shows after a falling tick (the place it reached the tick before).
  Point shown(int i) const { return shown_[std::size_t(i)]; }
  // Where shape i will show at the next falling tick.
  Point next(int i) const { return next_[std::size_t(i)]; }
  int32_t drift() const { return drift_; }
  // Tests set a state to follow one step.
  void setNext(int i, Point p) { next_[std::size_t(i)] = p; }
  void setDrift(int32_t d) { drift_ = d; }

private:
  void scatter(edu::Random &random, const edu::Clock &clock);
  void fall(edu::Random &random);

  CelebrationField field_;
  std::array<Point, ShapeCount> next_{};
  std::array<Point, ShapeCount> shown_{};
  int32_t drift_ = 0;   // kept from one celebration to the next
  int step_ = EndStep;
  bool running_ = false;
};

} // namespace pairs
