/*
 * Plays a maze game as a state machine that its window drives through key presses, two timers and
 * passwords. A stage goes into grid_, beginStage starts the animation, its last tick sets Playing
 * and starts the clock, and keyDown then moves the figure until an exit or the time limit. state_
 * and preStart_ together decide whether keys move the figure and which screen shows. Timers,
 * sounds, messages and top-ten scores go out through events_.
 */
#include "games/labyrinth/rules/MazeGame.h"

#include "platform/Random.h"
#include "platform/SharedFolders.h"

#include <algorithm>
#include <limits>

namespace labyrinth {

// The sum is formed as int: 32700 + 100 gives 32800, which is cut to 32767 before the narrowing
// cast and cannot wrap to a negative score.
void MazeGame::addScore(int points) {
  // The score is a signed 16-bit value: additions stop at its ends.
  score_ = int16_t(std::clamp(int(score_) + points, int(std::numeric_limits<int16_t>::min()),
                              int(std::numeric_limits<int16_t>::max())));
}

void MazeGame::setPreStart(bool on) {
  preStart_ = on;
  events_.setPreStartTimer(on);
}

void MazeGame::setClock(bool on) {
  clock_ = on;
  events_.setClockTimer(on);
}

void MazeGame::gameStart(int level) {
  setPreStart(false);
  setClock(false);
  // An interrupted game goes to the top ten.
  if (state_ == Playing) events_.modifyScore(score_);
  stagesPerGame_ = 3;
  stageNo_ = 1;
  score_ = 0;
  level_ = int16_t(level);
  // The old score is already handed over, so this calls nextStage, which records nothing when the
  // load fails; nextStageOfGame would add a 0 while state_ is still Playing.
  nextStage();
}

bool MazeGame::loadStage(int group, QString *error) {
  events_.stageChanged();
  const QString path = edu::FileInFolder(events_.stageFolder(), StageFileName(group, DrawVariant(random_)));
  if (!ReadMazeFile(path, grid_, error)) return false;
  ShapeWalls(grid_);
  facing_ = FaceDown;
  return true;
}

void MazeGame::beginStage() {
  keys_ = {};
  origin_ = QPoint(0, 0);
  ticks_ = 0;
  events_.playNewMusic();
  // Zero tells the first preStartTick to look for the start cell, so the stage has to be in the
  // grid by then.
  grow_ = 0;
  // The clock of the stage before stands still while the new one starts.
  setClock(false);
  setPreStart(true);
}

void MazeGame::nextStageOfGame() {
  // A stage that cannot be loaded ends the game: its score still goes to the top ten.
  const bool playing = state_ == Playing;
  // The state is read beforehand because a failed nextStage has already set it to Idle.
  if (!nextStage() && playing) events_.modifyScore(score_);
}

bool MazeGame::nextStage() {
  QString error;
  // Level 2 at stage 1 reads group 3, the same group as level 0 at stage 3.
  if (!loadStage(level_ + stageNo_, &error)) {
    setPreStart(false);
    setClock(false);
    state_ = Idle;
    events_.stageLoadFailed(error);
    return false;
  }
  beginStage();
  return true;
}

void MazeGame::startChosenStage() {
  stagesPerGame_ = 1;
  beginStage();
}

void MazeGame::playGridForTest(int level, int stagesPerGame) {
  level_ = int16_t(level);
  stagesPerGame_ = int16_t(stagesPerGame);
  beginStage();
  while (preStart_) preStartTick();
}

void MazeGame::findStart() {
  // Among the cells of the first view that belong to the maze: the grid beyond a smaller maze
  // holds the cells of an older one.
  for (int r = 0; r < std::min<int>(ViewCells, grid_.height); ++r)
    for (int c = 0; c < std::min<int>(ViewCells, grid_.width); ++c)
      if (grid_.at(c, r) == Start) player_ = QPoint(c, r);
}

void MazeGame::preStartTick() {
  if (!preStart_) return;
  if (grow_ == 0) {
    origin_ = QPoint(0, 0);
    findStart();
  }
  ++grow_;
  if (grow_ >= GrowSteps) {
    setPreStart(false);
    setClock(true);
    state_ = Playing;
  }
}

QString MazeGame::clockText() const {
  const int s = ticks_ / 4;
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60);
}

bool MazeGame::advanceClock() {
  frame_ = int16_t(1 - frame_);
  // Four ticks make a second: a limit of 300 is reached on tick 1200.
  ++ticks_;
  return ticks_ / 4 >= timeLimit_;
}

void MazeGame::clockTick() {
  if (advanceClock()) showTimeUp();
}

bool MazeGame::keyDown(int keyCode) {
  if (state_ != Playing) return false;
  // Keys queued while a stage starts move nothing.
  if (preStart_) return true;
  QPoint target = player_;
  switch (keyCode) {
  case KeyLeft: target.rx() -= 1; facing_ = FaceLeft; break;
  case KeyRight: target.rx() += 1; facing_ = FaceRight; break;
  case KeyUp: target.ry() -= 1; facing_ = FaceUp; break;
  case KeyDown: target.ry() += 1; facing_ = FaceDown; break;
  default: return true;
  }
  if (!grid_.inside(target.x(), target.y())) return true;
  const uint8_t b = grid_.at(target.x(), target.y());
  if (KindOf(b) == Wall) return true;
  // The clock stops for the step, which counts a tick of its own in advanceClock; setting it on
  // again starts a full interval. A door that stays shut costs no tick.
  setClock(false);
  if (KindOf(b) == Door) {
    const int colour = HighOf(b);
    if (keys_[colour] <= 0) {
      setClock(true);
      return true;
    }
    --keys_[colour];
    grid_.set(target.x(), target.y(), Floor);
    addScore(100);
  } else if (KindOf(b) == Key) {
    grid_.set(target.x(), target.y(), Floor);
    ++keys_[HighOf(b)];
    addScore(50);
  }
  const int w = grid_.width, h = grid_.height;
  // The chain shifts the view by at most one cell: in a 30-column maze a step onto column 10 moves
  // the origin from 0 to 1, which leaves the figure at view column 9.
  if (target.x() == origin_.x() && origin_.x() > 0) origin_.rx() -= 1;
  else if (origin_.x() < w - ViewCells && target.x() == origin_.x() + ViewCells - 1) origin_.rx() += 1;
  else if (target.y() == origin_.y() && origin_.y() > 0) origin_.ry() -= 1;
  else if (origin_.y() < h - ViewCells && target.y() == origin_.y() + ViewCells - 1) origin_.ry() += 1;
  if (b == Energy) events_.playWin(2);
  player_ = target;
  // The step's own tick: on the exit, even the last quarter second counts as reaching it.
  const bool timeUp = advanceClock();
  if (grid_.at(player_.x(), player_.y()) != Exit) {
    if (timeUp) showTimeUp();
    else setClock(true);
    return true;
  }
  events_.stopMusic();
  events_.playWin(3);
  // At level 2 after 160 ticks this adds 1400, and the time bonus below 300 - 40 = 260. The 300 is
  // fixed, whatever timeLimit_ holds.
  addScore(1000 + 200 * level_);
  const int s = ticks_ / 4;
  if (s < 300) addScore(300 - s);
  ++stageNo_;
  if (stageNo_ > stagesPerGame_) {
    showSuccess();
    if (stagesPerGame_ > 1) events_.modifyScore(score_);
  } else {
    nextStageOfGame();
  }
  return true;
}

void MazeGame::showTimeUp() {
  setClock(false);
  events_.stopMusic();
  state_ = TimeUp;
}

void MazeGame::showSuccess() {
  setClock(false);
  state_ = Won;
}

MazeGame::Screen MazeGame::screen() const {
  // While a stage starts the view shows it, whatever ended the stage before.
  if (preStart_) return grow_ > 0 ? Screen::View : Screen::Title;
  switch (state_) {
  case Playing: return Screen::View;
  case TimeUp: return Screen::TimeUpScreen;
  case Won: return Screen::SuccessScreen;
  default: return Screen::Title;
  }
}

QStringList MazeGame::password(const QString &text) {
  QStringList boxes;
  const int w = grid_.width, h = grid_.height;
  if (text == QLatin1String("RAISEPTS")) {
    // With next() from 0 to below 1 the bonus is a multiple of 10 from 10 to 1000: 0.374 gives
    // 380.
    addScore(10 * (int(double(random_.next()) * 100.0) + 1));
  } else if (text == QLatin1String("JUMPSTAGE7")) {
    stageNo_ = 9;
    nextStageOfGame();
  } else if (text == QLatin1String("LEAPEND")) {
    setClock(false);
    bool found = false;
    for (int c = 0; c < w && !found; ++c)
      for (int r = 0; r < h && !found; ++r) {
        if (grid_.at(c, r) != Exit) continue;
        const QPoint around[4] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (const QPoint &p : around)
          if (grid_.inside(p.x(), p.y()) && grid_.at(p.x(), p.y()) == Floor) {
            player_ = p;
            found = true;
            break;
          }
      }
    // The figure is put at view column 5 where the maze allows: with 30 columns, x = 25 gives
    // min(20, 19) = 19. The outer max keeps the origin at 0 when the maze is narrower than the
    // view.
    origin_.setX(std::max(0, std::min(player_.x() - 5, w - ViewCells)));
    origin_.setY(std::max(0, std::min(player_.y() - 5, h - ViewCells)));
    setPreStart(false);
    state_ = Playing;
    setClock(true);
  } else if (text == QLatin1String("QAPH")) {
    showTimeUp();
    events_.modifyScore(score_);
  } else if (text == QLatin1String("GIVE ME IT")) {
    events_.stopMusic();
    events_.playWin(3);
    addScore(1000);
    showSuccess();
    events_.modifyScore(score_);
  } else if (text == QLatin1String("SEEGATE")) {
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r)
        if (KindOf(grid_.at(c, r)) == Key) boxes << QStringLiteral("%1,%2").arg(c).arg(r);
  }
  return boxes;
}

void MazeGame::unload() {
  if (state_ == Playing) events_.modifyScore(score_);
  setPreStart(false);
  setClock(false);
}

} // namespace labyrinth
