#pragma once
// Rules of the maze game, without widgets: stages of a game, the start animation, the steps
// with keys and doors, the scrolling view, the clock and its time limit, the score and the
// special passwords. The window draws what the state says and runs the two timers the game
// switches through its events.
#include "games/labyrinth/rules/MazeFile.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace edu { class Random; }

namespace labyrinth {

// What the game asks of its window.
class MazeEvents {
public:
  virtual ~MazeEvents() = default;
  virtual QString stageFolder() = 0;           // the maze folder as the settings say now
  virtual void stageLoadFailed(const QString &message) = 0;
  virtual void playWin(int n) = 0;             // 2 hidden energy, 3 an exit
  virtual void playNewMusic() = 0;
  virtual void stopMusic() = 0;
  virtual void modifyScore(int score) = 0;     // hands a score to the top-ten table
  // The start-animation timer (110 ms) and the clock (250 ms); on starts the interval afresh.
  virtual void setPreStartTimer(bool on) = 0;
  virtual void setClockTimer(bool on) = 0;
  virtual void stageChanged() = 0;             // the stage number to show
};

class MazeGame {
public:
  enum State : int16_t { Idle = 0, Playing = 1, TimeUp = 2, Won = 3 };
  enum Facing : int16_t { FaceLeft = 0, FaceRight = 1, FaceDown = 2, FaceUp = 3 };
  // What the view shows.
  enum class Screen { Title, View, TimeUpScreen, SuccessScreen };

  static constexpr int DefaultTimeLimit = 300;
  static constexpr int GrowSteps = 15;
  static constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;

  MazeGame(MazeEvents &events, edu::Random &random) : events_(events), random_(random) {}

  // A three-stage game at level 0..2 (an interrupted game is handed to the top ten first).
  void gameStart(int level);
  // Loads the stage of group level + stage number and begins its start animation. False when
  // the stage cannot be loaded: the game then goes idle and the window has the message.
  bool nextStage();
  // The same within a game being played: when the stage cannot be loaded the game ends and its
  // score is handed to the top ten.
  void nextStageOfGame();
  // A single stage already read into the grid by the stage choice.
  void startChosenStage();
  // LoadStage: variant drawn, file read and shaped, the figure faces down.
  bool loadStage(int group, QString *error);

  void preStartTick();    // one tick of the start animation
  void clockTick();       // one clock tick (also run once after every step)
  // A key while the game is shown; true when the game consumed it.
  bool keyDown(int keyCode);

  void showTimeUp();
  void showSuccess();
  // The special passwords; the texts of the message boxes "SEEGATE" asks for.
  QStringList password(const QString &text);
  // Called when the window closes.
  void unload();

  Screen screen() const;
  // The cells of the overview map and the hidden-energy signal.
  MazeGrid &grid() { return grid_; }
  const MazeGrid &grid() const { return grid_; }

  State state() const { return state_; }
  int score() const { return score_; }
  int level() const { return level_; }
  int stageNo() const { return stageNo_; }
  int stagesPerGame() const { return stagesPerGame_; }
  int32_t clockTicks() const { return ticks_; }
  QString clockText() const;
  QPoint player() const { return player_; }
  QPoint viewOrigin() const { return origin_; }
  int facing() const { return facing_; }
  int spriteFrame() const { return frame_; }
  int growStep() const { return grow_; }
  int keysHeld(int colour) const { return colour >= 0 && colour < 4 ? keys_[colour] : 0; }
  bool animating() const { return preStart_; }
  bool clockRunning() const { return clock_; }
  int timeLimit() const { return timeLimit_; }
  void setTimeLimit(int seconds) { timeLimit_ = seconds; }

  // Test access: a stage laid in the grid by hand, played at once.
  void playGridForTest(int level, int stagesPerGame);

private:
  void addScore(int points);
  bool advanceClock();   // the tick's frame and count; true when the time limit is reached
  void setPreStart(bool on);
  void setClock(bool on);
  void findStart();
  void beginStage();

  MazeEvents &events_;
  edu::Random &random_;
  MazeGrid grid_;
  State state_ = Idle;
  int16_t score_ = 0;
  int16_t level_ = 0;
  int16_t stageNo_ = 1;
  int16_t stagesPerGame_ = 3;
  int32_t ticks_ = 0;
  QPoint player_;
  QPoint origin_;
  int16_t facing_ = FaceDown;
  int16_t frame_ = 0;
  int16_t grow_ = 0;
  std::array<int16_t, 4> keys_{};
  int16_t timeLimit_ = DefaultTimeLimit;
  bool preStart_ = false;
  bool clock_ = false;
};

} // namespace labyrinth
