#pragma once
// The rounds of the tank battle, without widgets. Six numbered enemy tanks roll in from the
// left, one per lane; the player's tank at the right moves from lane to lane and fires along
// its lane. The window's timers drive this class: each one it models keeps its on/off state and
// interval here, the window mirrors them onto its GameTimers after every call and hands each
// tick to tick(), which moves the state and says what that tick draws.
//
// A round ends once: the moment a round-ending animation (won round, return fire, the column
// at its firing line) is switched on, the keys lock and the shot and both advances stop, so no
// later judgement can end it a second time.
#include "games/tankfire/rules/Orders.h"
#include <array>
#include <cstdint>
#include <optional>

namespace edu { class Random; }

namespace tankfire {

enum class Timer {
  Refresh,    // 60 ms, one-shot: draws the screen
  NextPass,   // 500 ms, one-shot: starts the next round
  Run,        // 100 ms: the column's advance, 3 px a tick
  Run2,       // 250 ms: the slowed advance with the first chief's explosion (advanced level)
  Shout,      // 110 ms: the player's shot, 5 steps, then the hit test
  Win,        // 100 ms then 300 ms: the enemy tanks' explosion, then the score
  Fail,       // 100 ms: return fire after a shot into a lane without a chief
  Lost,       // 58 ms: the column at its line fires along the player's lane
  Lost2,      // 58 ms: the same from the lane beside the destroyed chief's empty lane
  Sound,      // 55 ms, one-shot: plays the sound of soundKind()
};
constexpr int TimerCount = 10;

enum class Screen { Title = 0, Banner = 2, Play = 3, GameOver = 8, Victory = 9 };
enum class SoundKind { EnemyShot = 0, PlayerShot = 1, Explosion = 2 };

// What a tick (or a key) asks the window to do after it.
enum class Outcome {
  None,
  Drawn,        // only the frame described in Tick
  RoundStart,   // NextPass: draw the banner, wait, then call startRound
  GameOver,     // the last life is lost: run the game-over sequence, then record the score
  Victory,      // the twentieth won round: draw the victory screen, then record the score
};

struct Tick {
  Timer timer = Timer::Refresh;
  int step = -1;          // the animation step this tick drew (-1: none)
  Outcome outcome = Outcome::None;
  // Run / Run2: the column drawn at x with the track frame.
  int columnX = 0;
  int trackFrame = 0;
  // Run2: the explosion frame shown in lane blastLane (1..5; 0: the lane is empty).
  int blastStep = 0;
  int blastLane = -1;
  // Shout: the lane the shell flies in.
  int lane = 0;
  // Refresh: the screen to draw. Sound: the sound to play.
  Screen screen = Screen::Title;
  SoundKind sound = SoundKind::EnemyShot;
};

class TankBattle {
public:
  static constexpr int FireLine = 300;
  static constexpr int AdvanceStep = 3;
  static constexpr int Lives = 3;
  static constexpr int WinsToVictory = 20;

  static int IntervalOf(Timer t);   // the timer's first interval

  // The digit count of the tank numbers (0, 1, 2) set by the options; read at each round start
  // and at each won round's score.
  void setNumberDigits(int digits) { numberDigits_ = digits; }
  int numberDigits() const { return numberDigits_; }

  // A new game at level 0..2. Everything of a game under way stops (its shot too), the keys
  // lock and every animation starts again from its first step. Returns the running game's
  // score when one was under way (to record), else nothing. The window then shows the rules
  // screen and calls rulesShown().
  std::optional<int32_t> gameStart(int level);
  void rulesShown();   // the first round starts after NextPass's period
  // The window closes: as gameStart without a new game.
  std::optional<int32_t> unload();

  // The round, after the banner: the numbers and order, the player in lane 3, the column at 0.
  void startRound(edu::Random &random);
  void startRound(const Question &q);   // the same with a given question

  // A key of the old key codes: 38 up, 40 down, 32 space. Outcome::Drawn when it moved the
  // player's tank (draw it) or fired; None when ignored.
  Outcome key(int keyCode);

  // One tick of the timer (the window calls it only while its timer is on).
  Tick tick(Timer t);

  // The paint and the game-over sequence switch the refresh on.
  void requestRefresh() { setOn(Timer::Refresh, true); }

  bool timerOn(Timer t) const { return on_[size_t(t)]; }
  int interval(Timer t) const { return t == Timer::Win ? winInterval_ : IntervalOf(t); }

  int level() const { return level_; }
  bool gameRunning() const { return gameRunning_; }
  bool keysLocked() const { return keysLocked_; }
  Screen screen() const { return screen_; }
  SoundKind soundKind() const { return soundKind_; }
  int32_t score() const { return score_; }
  int livesLeft() const { return livesLeft_; }
  int roundNo() const { return roundNo_; }
  bool reserveShown(int i) const { return i >= 0 && i < 3 && reserve_[size_t(i)]; }
  int myLane() const { return myLane_; }
  int tankX() const { return tankX_; }
  int blastX() const { return blastX_; }
  int blastStep() const { return blastStep_; }
  bool chiefDown() const { return chiefDown_; }
  const Question &question() const { return q_; }
  int step(Timer t) const { return steps_[size_t(t)]; }
  // The track frame the next tick of Run or Run2 draws the column with.
  int trackFrame(Timer t) const { return track_[size_t(t)]; }
  bool roundEnding() const { return ending_; }

private:
  void setOn(Timer t, bool on) { on_[size_t(t)] = on; }
  void stopAll();
  void resetSteps();
  void endRound(Timer ending);   // switches a round-ending animation on, once
  Tick animationStep(Timer t);   // the tick of an animation at its present step
  void endGame(Screen screen);    // game over or victory: no round follows
  Tick advance(Timer t);         // Run and Run2: draw, then one step of the column
  Tick shout();
  Tick win();
  Tick fire(Timer t, int shellSteps, int lastStep);
  Outcome loseLife();
  void sound(SoundKind k);

  std::array<bool, TimerCount> on_{};
  std::array<int, TimerCount> steps_{};
  std::array<int, TimerCount> track_{};
  int winInterval_ = 100;
  int numberDigits_ = 0;
  int level_ = 0;
  bool gameRunning_ = false;
  bool gameLive_ = false;   // a game started and not yet over or won
  bool keysLocked_ = true;
  bool ending_ = false;     // the round's end is under way
  Screen screen_ = Screen::Title;
  SoundKind soundKind_ = SoundKind::EnemyShot;
  int32_t score_ = 0;
  int livesLeft_ = Lives;
  int roundNo_ = 0;
  std::array<bool, 3> reserve_{true, true, true};
  Question q_;
  int myLane_ = 3;
  int tankX_ = 0;
  int blastX_ = 0;
  int blastStep_ = 0;
  bool chiefDown_ = false;
};

} // namespace tankfire
