/*
 * Turns a battle tick into an ordered list of drawing steps, without drawing anything itself.
 * ForTick picks the plan by timer and step, and the other functions work out rectangles and
 * assemble the steps, keeping no state. Sprites are drawn after a clean piece of the picture is
 * restored in the buffer and before a rectangle is shown, so old sprites vanish without a
 * half-drawn frame on the window. Some positions are read from the battle, so a plan must be built
 * before the battle moves on.
 */
#include "games/tankfire/rules/FieldPlan.h"
#include <cmath>

namespace tankfire {

namespace {

using Kind = DrawStep::Kind;

DrawStep Restore(const QRect &r) { return DrawStep::Of(Kind::Restore, r); }
DrawStep Show(const QRect &r) { return DrawStep::Of(Kind::Show, r); }
DrawStep ShowPicture(const QRect &r) { return DrawStep::Of(Kind::ShowPicture, r); }
DrawStep Draw(Sprite s, int frame, int x, int y, bool mirrored = false) {
  DrawStep d = DrawStep::Of(Kind::Draw);
  d.sprite = s;
  d.frame = frame;
  d.at = QPoint(x, y);
  d.mirrored = mirrored;
  return d;
}
DrawStep Number(int value, int x, int y) {
  DrawStep d = DrawStep::Of(Kind::Number);
  d.at = QPoint(x, y);
  d.text = value > 0 ? QStringLiteral(" %1").arg(value) : QString::number(value);
  return d;
}

// x0 + fraction x g across a gap strip.
int Across(const QRect &gap, double fraction) { return gap.left() + int(std::lround(fraction * gap.width())); }

// A tick of the player's shot, the return fire or the column's fire at the line.
std::vector<DrawStep> ShotStep(Timer timer, int step, int tankX, int lane) {
  const QRect gap = FieldPlan::GapStrip(tankX, lane);
  const int ys = FieldPlan::ShellLine(lane);
  std::vector<DrawStep> v{Restore(gap)};
  auto enemyShell = [&](double f) { v.push_back(Draw(Sprite::Shell, 0, Across(gap, f), ys, true)); };
  if (timer == Timer::Shout) {
    // One entry for each shot step 0 to 4, running leftwards from the player. With the column at 0
    // the strip starts at 64 and is 392 wide, so 0.8 puts the shell at 64 + 314 = 378.
    static constexpr double At[] = {0.8, 0.6, 0.45, 0.3, 0.15};
    v.push_back(Draw(Sprite::Shell, 0, Across(gap, At[step]), ys));
  } else if (timer == Timer::Fail) {
    // The flash goes small, large, small over steps 0 to 2, while the shell appears at step 1 and
    // is last drawn at step 3.
    const int fx = Across(gap, 0.15);
    if (step == 0 || step == 2) v.push_back(Draw(Sprite::SmallFlash, 0, fx, ys));
    if (step == 1) v.push_back(Draw(Sprite::LargeFlash, 0, fx, ys));
    if (step == 1) enemyShell(0.35);
    if (step == 2) enemyShell(0.6);
    if (step == 3) enemyShell(0.8);
  } else if (timer == Timer::Lost) {
    enemyShell(step == 0 ? 0.3 : 0.7);
  } else {   // Lost2: across the band from the neighbouring lane
    const QRect band = FieldPlan::NeighbourBand(tankX, lane);
    // The shell crosses a different rectangle here, so the queued restore of the gap strip is
    // replaced.
    v.front() = Restore(band);
    const double fy = (lane == 0) == (step == 0) ? 0.3 : 0.7;
    const int x = band.left() + int(std::lround((step == 0 ? 0.3 : 0.7) * band.width()));
    v.push_back(Draw(Sprite::Shell, 0, x, band.top() + int(std::lround(fy * band.height())), true));
    v.push_back(Show(band));
    return v;
  }
  v.push_back(Show(gap));
  return v;
}

} // namespace

QRect FieldPlan::GapStrip(int tankX, int lane) {
  const int x0 = tankX + SpriteSide;
  return {x0, lane * LaneHeight, Width - SpriteSide - x0, LaneHeight};
}

int FieldPlan::ShellLine(int lane) { return lane * LaneHeight + int(std::lround(0.4 * LaneHeight)); }

QRect FieldPlan::NeighbourBand(int tankX, int lane) {
  const int x0 = tankX + SpriteSide;
  // Lane 3 gives 2 x 500 / 6 = 166, where lane 2 begins; lane 0 has no lane above it and uses its
  // own top.
  const int top = lane == 0 ? 0 : (lane - 1) * Height / LaneCount;
  return {x0, top, Width - SpriteSide - x0, Height / 12};
}

std::vector<DrawStep> FieldPlan::MyTank(int lane) {
  // The strip is restored over its full height because the tank may have come from another lane,
  // even from the opposite end.
  return {Restore(PlayerStrip()), Draw(Sprite::MyTank, 0, PlayerLeft, SpriteTop(lane)), Show(PlayerStrip())};
}

std::vector<DrawStep> FieldPlan::Fail(int lane, int k) {
  return {Restore(PlayerStrip()), Draw(Sprite::MyBlast, k, PlayerLeft, SpriteTop(lane)), Show(PlayerStrip())};
}

std::vector<DrawStep> FieldPlan::Win(int tankX, int k, int emptyLane) {
  std::vector<DrawStep> v{Restore(Whole())};
  for (int i = 0; i < LaneCount; ++i)
    if (i != emptyLane) v.push_back(Draw(Sprite::EnemyBlast, k, tankX, SpriteTop(i)));
  v.push_back(Show(EnemyPart()));
  return v;
}

std::vector<DrawStep> FieldPlan::Column(int x, int frame, const std::array<int16_t, LaneCount> &numbers,
                                        int blastLane, int blastStep, int blastX) {
  std::vector<DrawStep> v{Restore(Whole())};
  for (int i = 0; i < LaneCount; ++i) {
    if (i == blastLane) {
      if (blastStep >= 1 && blastStep <= 5) v.push_back(Draw(Sprite::EnemyBlast, blastStep - 1, blastX, SpriteTop(i)));
      continue;
    }
    v.push_back(Draw(Sprite::EnemyTank, frame, x, SpriteTop(i)));
    v.push_back(Number(numbers[size_t(i)], x + 6, SpriteTop(i) + 25));
  }
  // The player's strip is left out, so the tank stays on the window although the buffer no longer
  // holds it.
  v.push_back(Show(EnemyPart()));
  return v;
}

std::vector<DrawStep> FieldPlan::ForTick(const Tick &t, const TankBattle &b) {
  const int lane = t.lane;
  switch (t.timer) {
  case Timer::Run:
    if (t.outcome == Outcome::None) return {};
    return Column(t.columnX, t.trackFrame, b.question().tankNo);
  case Timer::Run2:
    if (t.outcome == Outcome::None) return {};
    return Column(t.columnX, t.trackFrame, b.question().tankNo, t.blastLane, t.blastStep, b.blastX());
  case Timer::Shout:
    return t.step < 0 ? std::vector<DrawStep>{} : ShotStep(Timer::Shout, t.step, b.tankX(), lane);
  case Timer::Win: {
    // Step 0 shows the buffer as it stands; steps 1 to 5 become explosion frames 0 to 4.
    if (t.step == 0) return {Show(EnemyPart())};
    if (t.step < 1) return {};
    return Win(b.tankX(), t.step - 1, b.chiefDown() ? b.question().chiefLane2 : -1);
  }
  case Timer::Fail:
  case Timer::Lost:
  case Timer::Lost2: {
    // Number of shell steps before the player's explosion. It must match the shell count
    // TankBattle::tick passes to fire(), or the frame number would leave 0 to 4.
    const int blastFrom = t.timer == Timer::Fail ? 4 : 2;
    if (t.step < 0) return {};
    if (t.step < blastFrom) return ShotStep(t.timer, t.step, b.tankX(), lane);
    std::vector<DrawStep> v;
    if (t.step == blastFrom) {
      // The explosion plan shows only the player's strip, so the last shell is wiped from the
      // window here, once, over the rectangle it flew in.
      const QRect erase = t.timer == Timer::Lost2 ? NeighbourBand(b.tankX(), lane) : GapStrip(b.tankX(), lane);
      v.push_back(ShowPicture(erase));
    }
    const auto fail = Fail(lane, t.step - blastFrom);
    v.insert(v.end(), fail.begin(), fail.end());
    return v;
  }
  default: return {};
  }
}

} // namespace tankfire
