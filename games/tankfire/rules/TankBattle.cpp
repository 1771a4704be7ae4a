/*
 * Runs the game as a state machine driven by timer ticks and keys, with no drawing or clock of its
 * own. NextPass opens a round, startRound sets the column rolling on Run, and a shot runs on
 * Shout. A round closes through endRound into Win, Fail, Lost or Lost2, which lead to NextPass
 * again or to the end of the game. Each tick reports the step it stands for, while the members
 * already hold the next one.
 */
#include "games/tankfire/rules/TankBattle.h"
#include "platform/Random.h"
#include <utility>

namespace tankfire {

int TankBattle::IntervalOf(Timer t) {
  switch (t) {
  case Timer::Refresh: return 60;
  case Timer::NextPass: return 500;
  case Timer::Run: return 100;
  case Timer::Run2: return 250;
  case Timer::Shout: return 110;
  case Timer::Win: return 100;
  case Timer::Fail: return 100;
  case Timer::Lost: return 58;
  case Timer::Lost2: return 58;
  case Timer::Sound: return 55;
  }
  return 0;
}

void TankBattle::stopAll() { on_.fill(false); }

void TankBattle::resetSteps() {
  steps_.fill(0);   // the track frames go on alternating from where they are
  winInterval_ = IntervalOf(Timer::Win);
}

std::optional<int32_t> TankBattle::gameStart(int level) {
  // Must come before the resets: it hands back the score of a game still running, which is cleared
  // below.
  std::optional<int32_t> running = unload();
  gameLive_ = true;
  roundNo_ = 0;
  level_ = level;
  reserve_ = {true, true, true};
  score_ = 0;
  livesLeft_ = Lives;
  return running;
}

void TankBattle::rulesShown() {
  // The game may have been unloaded while the rules were on screen; then no round may start.
  if (gameLive_) setOn(Timer::NextPass, true);
}

std::optional<int32_t> TankBattle::unload() {
  std::optional<int32_t> running;
  if (gameRunning_) running = score_;
  stopAll();
  resetSteps();
  keysLocked_ = true;
  ending_ = false;
  gameRunning_ = false;
  gameLive_ = false;
  blastStep_ = 0;
  return running;
}

void TankBattle::startRound(edu::Random &random) { startRound(MakeQuestion(numberDigits_, level_, random)); }

void TankBattle::startRound(const Question &q) {
  // NextPass sets this flag before the banner, so a game unloaded during the banner's pause does
  // not come back to life here.
  if (!gameRunning_) return;
  myLane_ = 3;
  tankX_ = 0;
  q_ = q;
  keysLocked_ = false;
  ending_ = false;
  chiefDown_ = false;
  blastStep_ = 0;
  screen_ = Screen::Play;
  setOn(Timer::Run2, false);
  setOn(Timer::Run, true);
  // With three lives left the tank at index 2 leaves the reserve; replaying with the same number
  // of lives changes nothing more.
  if (livesLeft_ >= 1 && livesLeft_ <= 3) reserve_[size_t(livesLeft_ - 1)] = false;
}

Outcome TankBattle::key(int keyCode) {
  if (keysLocked_) return Outcome::None;
  switch (keyCode) {
  // Adding 5 modulo 6 is one lane up without a negative remainder: lane 0 wraps to 5.
  case 38: myLane_ = (myLane_ + 5) % LaneCount; return Outcome::Drawn;
  case 40: myLane_ = (myLane_ + 1) % LaneCount; return Outcome::Drawn;
  case 32:
    // Only Run stops. Once Run2 drives the column in the advanced level, it keeps rolling while
    // the shell flies.
    setOn(Timer::Run, false);
    setOn(Timer::Shout, true);
    return Outcome::Drawn;
  default: return Outcome::None;
  }
}

void TankBattle::sound(SoundKind k) {
  // There is one slot, so a second request before the Sound tick replaces the first.
  soundKind_ = k;
  setOn(Timer::Sound, true);
}

void TankBattle::endRound(Timer ending) {
  // A landing shell and the column reaching the line can both ask for an ending; the first one
  // wins, so a round cannot cost a life and score as well.
  if (ending_) return;
  ending_ = true;
  keysLocked_ = true;
  setOn(Timer::Shout, false);
  steps_[size_t(Timer::Shout)] = 0;
  setOn(Timer::Run, false);
  setOn(Timer::Run2, false);
  setOn(ending, true);
}

Tick TankBattle::tick(Timer t) {
  Tick r;
  r.timer = t;
  // A tick that arrives after its timer was turned off changes nothing.
  if (!timerOn(t)) return r;
  switch (t) {
  case Timer::Refresh:
    setOn(t, false);
    r.screen = screen_;
    r.outcome = Outcome::Drawn;
    return r;
  case Timer::Sound:
    setOn(t, false);
    r.sound = soundKind_;
    r.outcome = Outcome::Drawn;
    return r;
  case Timer::NextPass:
    setOn(t, false);
    if (!gameLive_ || livesLeft_ <= 0) return r;
    gameRunning_ = true;
    ++roundNo_;
    screen_ = Screen::Banner;
    r.outcome = Outcome::RoundStart;
    return r;
  case Timer::Run:
  case Timer::Run2: return advance(t);
  case Timer::Shout: return shout();
  case Timer::Win: return win();
  case Timer::Fail: return fire(t, 4, 8);
  case Timer::Lost:
  case Timer::Lost2: return fire(t, 2, 6);
  }
  return r;
}

Tick TankBattle::advance(Timer t) {
  Tick r;
  r.timer = t;
  if (!gameRunning_) return r;
  int &frame = track_[size_t(t)];
  r.trackFrame = frame;   // drawn with this frame, the next tick with the other
  frame = 1 - frame;
  // Taken before the step below, so the tick draws the column where it was and tankX_ is already
  // one step ahead.
  r.columnX = tankX_;
  r.outcome = Outcome::Drawn;
  if (t == Timer::Run2) {
    r.blastLane = q_.chiefLane2;
    r.blastStep = blastStep_;
    if (blastStep_ == 1) sound(SoundKind::Explosion);
    // The explosion takes five Run2 ticks, reported as 1 to 5; the chief counts as destroyed only
    // after the fifth.
    if (blastStep_ >= 1 && blastStep_ <= 4) {
      ++blastStep_;
    } else if (blastStep_ == 5) {
      blastStep_ = 0;
      chiefDown_ = true;
    }
  }
  tankX_ += AdvanceStep;
  if (tankX_ >= FireLine) {
    // The player's lane holds no tank any more, so the shot has to come from the neighbouring one.
    const bool besideEmpty = t == Timer::Run2 && chiefDown_ && myLane_ == q_.chiefLane2;
    endRound(besideEmpty ? Timer::Lost2 : Timer::Lost);
  }
  return r;
}

Tick TankBattle::animationStep(Timer t) {
  Tick r;
  r.timer = t;
  r.step = steps_[size_t(t)];
  r.lane = myLane_;
  r.outcome = Outcome::Drawn;
  return r;
}

void TankBattle::endGame(Screen screen) {
  screen_ = screen;
  gameRunning_ = false;
  gameLive_ = false;
}

Tick TankBattle::shout() {
  Tick r = animationStep(Timer::Shout);
  int &s = steps_[size_t(Timer::Shout)];
  if (s == 0) sound(SoundKind::PlayerShot);
  // The shell flies for steps 0 to 4, and the hit is judged on the last one with the lane the
  // player is in by then.
  if (s < 4) {
    ++s;
    return r;
  }
  setOn(Timer::Shout, false);
  s = 0;
  if (ending_) return r;
  if (level_ >= 2) {
    if (!chiefDown_) {
      if (myLane_ == q_.chiefLane || myLane_ == q_.chiefLane2) {
        // The struck chief's lane becomes the second one, whose explosion the slowed column shows.
        if (myLane_ == q_.chiefLane) std::swap(q_.chiefLane, q_.chiefLane2);
        // The column rolls on during the explosion, so the place of the hit is kept apart from
        // tankX_.
        blastX_ = tankX_;
        blastStep_ = 1;
        setOn(Timer::Run2, true);
      } else {
        endRound(Timer::Fail);
      }
    } else if (myLane_ == q_.chiefLane) {
      // After the swap above, chiefLane is the chief still standing.
      endRound(Timer::Win);
    } else if (myLane_ != q_.chiefLane2) {
      endRound(Timer::Fail);
    }
    // A shell into the destroyed chief's empty lane meets nothing: the round goes on.
    return r;
  }
  // With a single chief any landed shot settles the round.
  endRound(myLane_ == q_.chiefLane ? Timer::Win : Timer::Fail);
  return r;
}

Tick TankBattle::win() {
  Tick r = animationStep(Timer::Win);
  int &s = steps_[size_t(Timer::Win)];
  if (s == 0) {
    // The first tick only shows the field; the five explosion frames then follow at the slower
    // pace.
    winInterval_ = 300;
    keysLocked_ = true;
    s = 1;
    return r;
  }
  if (s == 1) sound(SoundKind::Explosion);
  if (s < 5) {
    ++s;
    return r;
  }
  setOn(Timer::Win, false);
  s = 0;
  winInterval_ = IntervalOf(Timer::Win);
  score_ += 100 + 20 * numberDigits_ + 10 * level_;
  // Rounds begun minus lives lost is the number of wins, and lives lost is Lives - livesLeft_. The
  // test therefore holds once the wins, this round included, reach WinsToVictory.
  if (roundNo_ + livesLeft_ > WinsToVictory + Lives - 1) {
    endGame(Screen::Victory);
    r.outcome = Outcome::Victory;
  } else {
    setOn(Timer::NextPass, true);
  }
  return r;
}

Tick TankBattle::fire(Timer t, int shellSteps, int lastStep) {
  Tick r = animationStep(t);
  int &s = steps_[size_t(t)];
  if (s == 0) {
    keysLocked_ = true;
    sound(SoundKind::EnemyShot);
  }
  // The shell steps are over and the player's tank blows up: steps 4 to 8 for Fail, 2 to 6 for
  // Lost and Lost2, five frames either way.
  if (s == shellSteps) sound(SoundKind::Explosion);
  if (s < lastStep) {
    ++s;
    return r;
  }
  s = 0;
  setOn(t, false);
  r.outcome = loseLife();
  return r;
}

Outcome TankBattle::loseLife() {
  --livesLeft_;
  if (livesLeft_ <= 0) {
    endGame(Screen::GameOver);
    setOn(Timer::Refresh, true);
    return Outcome::GameOver;
  }
  setOn(Timer::NextPass, true);
  return Outcome::Drawn;
}

} // namespace tankfire
