/*
 * Holds the state of one game and changes it as the window calls: start, newWave, then moves,
 * shots and ticks until endGame. It has no timer and draws nothing; shotTick and planeTick report
 * what happened, and the caller has to follow up with newWave, afterWrongHit or endGame.
 */
#include "games/skyfire/rules/SkyGame.h"
#include "shell/basgame/BasGame.h"
#include <algorithm>
#include <cmath>

namespace skyfire {

int SkyGame::PlaneCountOf(int level) { return 5 + 2 * std::clamp(level, 0, 2); }

int SkyGame::SpeedFactorOf(int speed) { return 7 - std::clamp(speed, 0, 2); }

// The spaces at the edges and between the columns are equal: five planes leave (6375 - 5 x 504) /
// 6 = 642.5 twips. The narrower ship gets 662.5.
double SkyGame::gap(double width) const { return (AreaWidth - planeCount_ * width) / (planeCount_ + 1); }

double SkyGame::planeLeft(int i) const { return gap(PlaneWidth) + (gap(PlaneWidth) + PlaneWidth) * i; }

double SkyGame::shipLeft() const { return gap(ShipWidth) + (gap(ShipWidth) + ShipWidth) * shipCol_; }

double SkyGame::columnMiddle(int col) const { return gap(ShipWidth) + (gap(ShipWidth) + ShipWidth) * col + ShipWidth / 2; }

QChar SkyGame::planeChar(int i) const {
  const int place = i >= 0 && i < MaxPlanes ? planeChar_[size_t(i)] : 0;
  return place >= 1 && place <= target_.size() ? target_[place - 1] : QChar();
}

// With 12 characters, 5 planes and nextChar_ at 1 this is 12 - 5 + 1 - 1 = 7; each right hit adds
// one.
int SkyGame::uncovered() const { return int(question_.size()) - planeCount_ + nextChar_ - 1; }

void SkyGame::start(int level) {
  score_ = 0;
  waveCount_ = 0;
  ended_ = false;
  judging_ = false;
  energy_ = FullEnergy;
  planeCount_ = PlaneCountOf(level);
  flying_ = false;
  top_ = 0;
  shown_.fill(false);
  for (int i = 0; i < planeCount_; ++i) shown_[size_t(i)] = true;
}

bool SkyGame::newWave(const WordList &list, edu::Random &rnd, int speedFactor) {
  if (ended_) return false;
  ++waveCount_;
  const int n = list.CountedItems();
  const int phrases = list.PhraseCount();
  // For 300 items and r = 0.5 this is 74.75, rounded down to 74.
  int a = int(std::floor(double(rnd.next()) * (n - 1) / 2));
  // A pair too short for the planes or too long for its line is passed over for the next
  // one that fits.
  int tries = 0;
  // The remainder wraps from the last phrase to the first, so each phrase is tried at most once.
  while (tries < phrases && !fits(list.Phrase(a % std::max(phrases, 1)))) {
    ++a;
    ++tries;
  }
  // An empty list leaves here too, before the remainder below could divide by zero.
  if (phrases < 1 || tries == phrases) {
    question_.clear();
    target_.clear();
    flying_ = false;
    return false;
  }
  question_ = list.Phrase(a % phrases);
  target_ = question_.right(planeCount_);
  std::array<int16_t, MaxPlanes> order{};
  edu::RandomOrderNotFirst(order, int16_t(planeCount_), rnd);
  for (int i = 0; i < planeCount_; ++i) {
    // Places count from 1, so that 0 can mean no character in planeChar.
    planeChar_[size_t(i)] = int16_t(order[size_t(i)] + 1);
    shown_[size_t(i)] = true;
  }
  top_ = FirstTop;
  judging_ = false;
  speedFactor_ = std::clamp(speedFactor, 5, 7);
  shipCol_ = (planeCount_ - 1) / 2;
  nextChar_ = 1;
  return true;
}

bool SkyGame::fits(const QString &phrase) const {
  return phrase.size() >= planeCount_ && phrase.size() <= PhraseLineChars;
}

void SkyGame::moveRight() {
  if (!running()) return;
  shipCol_ = (shipCol_ + 1) % planeCount_;
}

void SkyGame::moveLeft() {
  if (!running()) return;
  // Adding planeCount_ keeps the remainder from going negative: column 0 of 5 gives 4.
  shipCol_ = (shipCol_ + planeCount_ - 1) % planeCount_;
}

bool SkyGame::fire() {
  if (!running()) return false;
  y1_ = ShotTop;
  y2_ = ShotBottom;
  // At top 30 and factor 7 the step is 4590 / 7, rounded to 656. Seven ticks of 58 ms then reach
  // the planes, about the time of one plane step.
  step_ = std::round((ShotTop - top_) / speedFactor_);
  shotCol_ = shipCol_;
  flying_ = true;
  return true;
}

SkyGame::Hit SkyGame::shotTick() {
  if (!running() || !flying_) return Hit::None;
  y1_ -= step_;
  y2_ -= step_;
  if (top_ + PlaneHeight < y1_) return Hit::None;
  flying_ = false;
  // Characters are compared, not places, so when the next character occurs twice among the planes,
  // either one is right.
  if (planeChar(shotCol_) != target_[nextChar_ - 1]) {
    --energy_;
    judging_ = true;
    return Hit::Wrong;
  }
  score_ += RightHitScore;
  shown_[size_t(shotCol_)] = false;
  ++nextChar_;
  return nextChar_ > planeCount_ ? Hit::WaveDone : Hit::Right;
}

SkyGame::Step SkyGame::planeTick() {
  if (!running()) return Step::None;
  top_ += PlaneStep;
  // The limit is 5820 - 400 = 5420. From 30 in steps of 60, the 90th step reaches 5430 and
  // arrives.
  if (top_ < ShipTop - ArriveAbove) return Step::Moved;
  --energy_;
  return Step::Arrived;
}

bool SkyGame::afterWrongHit() {
  if (ended_ || !judging_) return false;
  judging_ = false;
  return energy_ > 0;
}

// The score is left as it is, because gameOver reads it after this call.
bool SkyGame::endGame() {
  if (ended_) return false;
  ended_ = true;
  flying_ = false;
  return true;
}

} // namespace skyfire
