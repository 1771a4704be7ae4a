#include "games/pairs/rules/Celebration.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include <cmath>

namespace pairs {

namespace {
// Int(a * r + b) of the old runtime: the largest whole number not above it.
int32_t IntOf(double v) { return int32_t(std::floor(v)); }
} // namespace

CelebrationField FieldOf(int32_t innerHeight, int32_t outerHeight, int32_t panelLeft, int32_t titleBottom) {
  CelebrationField f;
  // A shape at the rightmost place keeps the margin of the left side from the panel.
  f.maxX = panelLeft - ShapeMargin - ShapeWidth;
  f.maxY = innerHeight - titleBottom - ShapeMargin - ShapeHeight;
  f.outerHeight = outerHeight;
  f.restartY = titleBottom;
  return f;
}

void Celebration::start() {
  step_ = 0;
  running_ = true;
}

void Celebration::stop() {
  step_ = EndStep;
  running_ = false;
}

Celebration::Tick Celebration::tick(edu::Random &random, const edu::Clock &clock) {
  Tick kind;
  if (step_ == 0) {
    scatter(random, clock);
    kind = Tick::Scatter;
  } else if (step_ >= 1 && step_ < EndStep) {
    fall(random);
    kind = Tick::Fall;
  } else {
    running_ = false;
    kind = Tick::End;
  }
  ++step_;
  return kind;
}

void Celebration::scatter(edu::Random &random, const edu::Clock &clock) {
  random.seedFromClock(clock);
  for (Point &p : next_) {
    p.x = IntOf(double(field_.maxX) * random.next() + 1);
    p.y = IntOf(double(field_.maxY) * random.next() + 1);
  }
}

void Celebration::fall(edu::Random &random) {
  for (int i = 0; i < ShapeCount; ++i) {
    Point &p = next_[size_t(i)];
    shown_[size_t(i)] = p;
    p.x += drift_;
    p.y += IntOf(100.0 * random.next() + 1);
    if (p.x < ShapeMargin) p.x = field_.maxX;
    if (p.x > field_.maxX) p.x = ShapeMargin;
    if (p.y > field_.outerHeight) {
      // Again at a random place of the width the shapes scatter over, left of the panel.
      p.x = IntOf(double(random.next()) * field_.maxX + 1);
      p.y = field_.restartY;
    }
  }
  drift_ = IntOf(201.0 * random.next() - 100);
}

} // namespace pairs
