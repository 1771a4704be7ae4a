#pragma once
// Rules of the number snake, without widgets: the 20 x 20 board with its walls and two-digit
// numbers, the deal of a stage from the stage number and the level, the snake and its move
// step (edges, walls and its own body, the numbers to eat between the stage's two bounds, the
// wrong numbers that make it longer), stages, lives and the score.
//
// A cell is numbered row x 20 + column (0..399), row 0 at the top, column 0 at the left.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace edu { class Random; }

namespace snake {

constexpr int Columns = 20;
constexpr int Rows = 20;
constexpr int CellCount = Columns * Rows;
constexpr int MaxSnakeCells = 101;    // head, 99 body cells and the tail
constexpr int LastStage = 50;
constexpr int16_t Wall = -1;

// Directions of travel.
enum Dir : int16_t { Left = 0, Right = 1, Up = 2, Down = 3 };

// Tiles of the board pictures.
namespace Tile {
constexpr int Head = 0;              // 0..3: the head travelling left, right, up, down
constexpr int Tail = 4;              // 4..7: the tail whose body neighbour lies left, right, above, below
constexpr int AboveRight = 8, AboveLeft = 9, BelowLeft = 10, BelowRight = 11;
constexpr int Straight = 12;         // left and right
constexpr int Upright = 13;          // above and below
constexpr int Ground = 14;
constexpr int Skull = 15;            // a wall
constexpr int Lives = 21;            // the small snake beside the lives label
} // namespace Tile

// The 20 cells every deal leaves empty, in ascending order: three at each corner, the snake's
// start cells 107..111 and the cells above, left of and below its head.
extern const std::array<int16_t, 20> ReservedCells;
bool IsReserved(int cell);

// The counts of a stage at a level (0..2).
struct StageCounts {
  int targets = 0;   // numbers to eat
  int decoys = 0;    // wrong numbers
  int walls = 0;
};
StageCounts CountsOf(int stage, int level);

// The deal of a stage: the bounds and the board.
struct Deal {
  StageCounts counts;
  int16_t lowBound = 0, highBound = 0;
  std::array<int16_t, CellCount + 1> field{};   // 0..399 the cells; 400 stays 0
};
// Draws the bounds, fills the pool of the 380 cells that are not reserved (walls, targets,
// wrong numbers, empty), shuffles it and lays it onto the board around the reserved cells.
Deal DealStage(int stage, int level, edu::Random &random);

// "請吃掉比<high>小，比<low>大的數字共 <n> 個".
QString PromptText(int lowBound, int highBound, int targetCount);

class SnakeGame {
public:
  // What a move step did.
  enum class Step {
    None,      // no game under way
    Moved,     // one cell on (also into a target while growth was pending)
    Grew,      // one cell on, the tail stayed
    Ate,       // a target eaten, more remain
    AteLast,   // the last target of the stage eaten: clearStage() comes next
    Cleared,   // (clearStage) a stage before the last cleared
    Won,       // (clearStage) the last stage cleared: the game is over
    Wrong,     // a wrong number: the snake stayed, growth of 3 is pending
    Died,      // a collision, lives remain
    Lost,      // a collision with the last life: the game is over
  };

  SnakeGame();

  // A new game at level 0..2: no score, 3 lives, stage 1 and no growth pending; no game is
  // under way until the next deal.
  void startGame(int level);
  // Deals the stage Stage() at the level GameLevel() and puts the snake at its start (head
  // 107, body 108..110, tail 111, travelling left); a game is under way from here.
  void NewGame(edu::Random &random);
  // The hidden stage jump: stage 50 with 490 points (then NewGame).
  void jumpToLastStage();

  // A direction asked for: set unless it is the opposite of the direction set last. Returns
  // whether it was set.
  bool turn(Dir dir);
  // The move step. vacated is set to the cell the tail left (-1 when it left none).
  Step step(int *vacated = nullptr);
  // After the last target of a stage: the stage's points, and the next stage (Cleared) or,
  // after the last stage, 500 points more and the end of the game (Won).
  Step clearStage();

  // The snake's tiles as DispSnake paints them: head, body cells and tail, each with its tile.
  struct CellTile {
    int16_t cell;
    int16_t tile;
  };
  std::vector<CellTile> snakeTiles() const;
  // The tile of snake entry i (0 head .. BodyCount() + 1 tail); -1 for a body cell whose
  // neighbours do not lie beside it on two sides.
  int tileOf(int i) const;

  // State, by the names the game uses.
  int16_t FieldCells(int c) const { return c >= 0 && c < CellCount ? field_[size_t(c)] : int16_t(0); }
  int16_t SnakeCells(int i) const { return i >= 0 && i < MaxSnakeCells ? snake_[size_t(i)] : int16_t(-1); }
  int snakeLength() const { return BodyCount_ + 2; }
  int16_t BodyCount() const { return BodyCount_; }
  Dir Direction() const { return Direction_; }
  int16_t Stage() const { return Stage_; }
  int16_t GameLevel() const { return GameLevel_; }
  int16_t TargetCount() const { return TargetCount_; }
  int16_t LowBound() const { return LowBound_; }
  int16_t HighBound() const { return HighBound_; }
  int16_t EatenCount() const { return EatenCount_; }
  int16_t PendingGrowth() const { return PendingGrowth_; }
  int16_t Lives() const { return Lives_; }
  int32_t score() const { return score_; }
  bool GameEnded() const { return GameEnded_; }
  const StageCounts &counts() const { return counts_; }
  QString prompt() const { return PromptText(LowBound_, HighBound_, TargetCount_); }
  bool isTarget(int value) const { return value > LowBound_ && value < HighBound_; }

  // A position set by hand (tests): a cell's content, and the snake (head first) with its
  // direction of travel; at most 101 cells.
  void setFieldCell(int c, int16_t value);
  void setSnake(const std::vector<int16_t> &cells, Dir direction);
  void setPendingGrowth(int n) { PendingGrowth_ = int16_t(n); }
  void setLives(int n) { Lives_ = int16_t(n); }

private:
  void MoveSnake(Dir dir);
  int sideOf(int from, int to) const;   // the side of from on which to lies: 0 left .. 3 below, -1 none

  std::array<int16_t, CellCount + 1> field_{};
  std::array<int16_t, MaxSnakeCells> snake_{};
  int16_t BodyCount_ = 3;
  Dir Direction_ = Left;
  int16_t Stage_ = 1;
  int16_t GameLevel_ = 0;
  int16_t TargetCount_ = 0;
  int16_t LowBound_ = 0, HighBound_ = 0;
  int16_t EatenCount_ = 1;
  int16_t PendingGrowth_ = 0;
  int16_t Lives_ = 0;
  int32_t score_ = 0;
  bool GameEnded_ = true;
  StageCounts counts_;
};

} // namespace snake
