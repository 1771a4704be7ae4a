#pragma once
// The shooting game's rules, in twips of the play area: a phrase from the word list with its
// last 5, 7 or 9 characters hidden; the hidden characters ride on as many planes, one in each
// column, in shuffled order, and sink towards the ship; the ship moves from column to column
// (wrapping at the edges) and fires a laser; the planes must be shot in the order of the
// phrase. A right hit scores 20 and uncovers the character; a wrong hit or planes that reach
// the ship cost one of five energies; the game ends when the energy is gone, once.
#include "games/skyfire/rules/WordList.h"
#include "platform/Random.h"
#include <QString>
#include <array>
#include <cstdint>

namespace skyfire {

class SkyGame {
public:
  // The play area and its pieces, in twips.
  static constexpr double AreaWidth = 6375, AreaHeight = 6480;
  static constexpr double PlaneWidth = 504, PlaneHeight = 540;
  static constexpr double ShipWidth = 480, ShipHeight = 480, ShipTop = 5820;
  static constexpr double FirstTop = 30, PlaneStep = 60, ArriveAbove = 400;
  static constexpr double ShotTop = 4620, ShotBottom = 5040;
  static constexpr int ShotIntervalMs = 58;
  static constexpr int MaxPlanes = 9;
  static constexpr int FullEnergy = 5;
  static constexpr int RightHitScore = 20;
  // The phrase line above the play area, as wide as it, in 20.4-point characters: a phrase
  // of more characters than it holds would run off its end.
  static constexpr double PhrasePoints = 20.4;
  static constexpr int PhraseLineChars = int(AreaWidth / (PhrasePoints * 20));

  enum class Hit { None, Right, WaveDone, Wrong };
  enum class Step { None, Moved, Arrived };

  // The planes of a level: 5, 7 or 9.
  static int PlaneCountOf(int level);
  // The speed dialog's choice 0 慢, 1 普通, 2 快 as the factor 7, 6, 5.
  static int SpeedFactorOf(int speed);

  // A new game at level 0..2: score and waves 0, full energy, the columns. The first wave is
  // newWave's.
  void start(int level);
  // A wave: the phrase (the pair a = Int(r x (N - 1) / 2) of the N counted items; a pair too
  // short for the planes, or too long for the phrase line, is passed over for the next one
  // that fits), the planes shuffled so that plane 0 never carries the first character, at
  // top 30; the ship in the middle column. False when the list holds no phrase that fits
  // (the caller ends the game).
  bool newWave(const WordList &list, edu::Random &rnd, int speedFactor);
  // Whether a phrase can be asked at this level: a character for each plane and no more
  // than the phrase line holds.
  bool fits(const QString &phrase) const;

  // The ship's moves, wrapping from one edge to the other; nothing while no game runs.
  void moveRight();
  void moveLeft();
  // Space: the laser from the ship's column, from ShotTop to ShotBottom (a new shot while one
  // flies starts again). False while no game runs.
  bool fire();
  // One tick of the laser: it rises; when it reaches the bottom of the plane in its column the
  // shot is judged (a wrong hit costs energy; the window then calls afterWrongHit).
  Hit shotTick();
  // After the message of a wrong hit (the wave stands still until then): true when the game
  // goes on with the next wave, false when the energy is gone (the caller ends the game).
  bool afterWrongHit();
  // One step of the planes (60 twips); Arrived when plane 0 has reached the ship's top minus
  // 400: that costs one energy (the caller starts the next wave or ends the game).
  Step planeTick();
  // The end of the game: true the first time only; the laser stops.
  bool endGame();

  bool ended() const { return ended_; }
  // A game runs and its wave is open to moves, shots and steps (not while a wrong hit waits
  // for its message).
  bool running() const { return !ended_ && !judging_; }
  int32_t score() const { return score_; }
  int16_t waveCount() const { return waveCount_; }
  int16_t energy() const { return energy_; }
  int planeCount() const { return planeCount_; }
  int shipCol() const { return shipCol_; }
  int nextChar() const { return nextChar_; }          // 1-based
  const QString &questionText() const { return question_; }
  const QString &targetChars() const { return target_; }
  QChar planeChar(int i) const;                       // the character plane i carries
  int planePlace(int i) const { return planeChar_[size_t(i)]; }   // 1-based place in the target
  bool planeShown(int i) const { return shown_[size_t(i)]; }
  double planeLeft(int i) const;
  double planeTop(int /*i*/) const { return top_; }   // the planes of a wave sink together
  double shipLeft() const;
  double columnMiddle(int col) const;   // the laser's x in a column
  // Characters of the phrase shown (uncovered); the rest are boxes.
  int uncovered() const;
  // The laser: whether it flies, its column and ends.
  bool shotFlying() const { return flying_; }
  int shotCol() const { return shotCol_; }
  double shotY1() const { return y1_; }
  double shotY2() const { return y2_; }
  double shotStep() const { return step_; }

private:
  double gap(double width) const;
  bool ended_ = true;
  bool judging_ = false;   // a wrong hit waits for its message
  int32_t score_ = 0;
  int16_t waveCount_ = 0;
  int16_t energy_ = FullEnergy;
  int planeCount_ = 5;
  int speedFactor_ = 7;
  QString question_, target_;
  std::array<int16_t, MaxPlanes> planeChar_{};
  std::array<bool, MaxPlanes> shown_{};
  int nextChar_ = 1;
  int shipCol_ = 2;
  double top_ = FirstTop;
  bool flying_ = false;
  int shotCol_ = 0;
  double y1_ = ShotTop, y2_ = ShotBottom, step_ = 0;
};

} // namespace skyfire
