/*
 * Keeps the rules of the number snake, without any drawing: DealStage makes a board from stage and
 * level, and SnakeGame moves the snake over it. startGame resets score, lives and stage, NewGame
 * then deals and opens play, turn sets the direction and step advances one cell and reports what
 * happened. After AteLast the caller is expected to call clearStage, then NewGame for the next
 * stage. The snake lies in snake_ with the head at 0, BodyCount_ body cells after it and the tail
 * at BodyCount_ + 1.
 */
#include "games/snake/rules/SnakeGame.h"
#include "platform/Random.h"
#include <algorithm>
#include <cmath>

namespace snake {

// Cells that get no wall or number: three in each corner, the five where the snake starts, and the
// cells left of, above and below its head at 107. The list must stay sorted, because IsReserved
// uses a binary search.
const std::array<int16_t, 20> ReservedCells = {0,   1,   18,  19,  20,  39,  87,  106, 107, 108,
                                               109, 110, 111, 127, 360, 379, 380, 381, 398, 399};

namespace {

constexpr int PoolSize = CellCount - int(ReservedCells.size());   // 380
// Head first: the snake starts with its head at 107 and faces left.
constexpr std::array<int16_t, 5> StartCells = {107, 108, 109, 110, 111};

// Int(r x n): a whole number 0..n-1 drawn uniformly (0 when n is not positive).
int Draw(edu::Random &random, int n) {
  if (n <= 0) return 0;
  // The clamp keeps the result in range even if the product reaches n. A draw of 0.5 with n = 80
  // gives 40.
  return std::clamp(int(std::floor(double(random.next()) * n)), 0, n - 1);
}

} // namespace

bool IsReserved(int cell) { return std::binary_search(ReservedCells.begin(), ReservedCells.end(), cell); }

// Whole-number division raises the counts in steps. Stage 10 at level 1 gives 10 / 7 + 3 = 4, 10 /
// 5 + 1 + 1 = 4 and 10 / 3 + 3 + 1 = 7.
StageCounts CountsOf(int stage, int level) {
  return {stage / 7 + 3, stage / 5 + level + 1, stage / 3 + 3 * level + 1};
}

Deal DealStage(int stage, int level, edu::Random &random) {
  Deal d;
  d.counts = CountsOf(stage, level);
  const int t = d.counts.targets, w = d.counts.decoys;
  // The ranges fit together: low is at least 12, so a wrong number below it exists, and high is at
  // least low + t + 1, so t different values fit between them. With t = 3 and w = 1, low is
  // 12..87, and for low = 12 high is 16..99.
  const int low = Draw(random, 80 - t - w) + 12;
  const int high = Draw(random, 100 - w - low - t) + low + t + 1;
  d.lowBound = int16_t(low);
  d.highBound = int16_t(high);

  // The pool of the cells that are not reserved: walls, targets, wrong numbers, then empty.
  std::array<int16_t, PoolSize> pool{};
  size_t k = 0;
  for (int i = 0; i < d.counts.walls && k < pool.size(); ++i) pool[k++] = Wall;
  // Strictly between the bounds, low + 1 to high - 1; the same number may come up twice.
  for (int i = 0; i < t && k < pool.size(); ++i) pool[k++] = int16_t(Draw(random, high - low - 1) + low + 1);
  for (int i = 0; i < w && k < pool.size(); ++i) {
    // 11..low-1 together with high+1..99.
    const int y = Draw(random, low - high + 88);
    // Skips the span from low to high. With low 20 and high 50, y runs 0..57: 0..8 become 11..19,
    // 9 becomes 51 and 57 becomes 99.
    pool[k++] = int16_t(y < low - 11 ? y + 11 : y + high - low + 12);
  }
  // Every place is swapped with a place drawn from the whole pool.
  for (int i = 0; i < PoolSize; ++i) std::swap(pool[size_t(i)], pool[size_t(Draw(random, PoolSize))]);

  // k moves on only at cells that are not reserved; there are 380 of them, as many as the pool
  // holds.
  k = 0;
  for (int c = 0; c < CellCount; ++c)
    if (!IsReserved(c)) d.field[size_t(c)] = pool[k++];
  return d;
}

QString PromptText(int lowBound, int highBound, int targetCount) {
  return QStringLiteral("請吃掉比%1小，比%2大的數字共 %3 個").arg(highBound).arg(lowBound).arg(targetCount);
}

SnakeGame::SnakeGame() { std::copy(StartCells.begin(), StartCells.end(), snake_.begin()); }

// Leaves GameEnded_ true, so step does nothing until NewGame has dealt. A level outside 0..2 is
// brought to the nearer end.
void SnakeGame::startGame(int level) {
  GameEnded_ = true;
  score_ = 0;
  GameLevel_ = int16_t(std::clamp(level, 0, 2));
  Lives_ = 3;
  Stage_ = 1;
  PendingGrowth_ = 0;
}

void SnakeGame::NewGame(edu::Random &random) {
  snake_.fill(0);
  std::copy(StartCells.begin(), StartCells.end(), snake_.begin());
  BodyCount_ = 3;
  const Deal d = DealStage(Stage_, GameLevel_, random);
  counts_ = d.counts;
  TargetCount_ = int16_t(d.counts.targets);
  LowBound_ = d.lowBound;
  HighBound_ = d.highBound;
  field_ = d.field;
  // Starts at 1, not 0; step allows for this by comparing with TargetCount_ + 1.
  EatenCount_ = 1;
  Direction_ = Left;
  GameEnded_ = false;
}

void SnakeGame::jumpToLastStage() {
  Stage_ = LastStage;
  score_ = 490;
}

// The range check must come first, as dir indexes the table. Heading left, a turn to the right is
// refused; the current direction itself is accepted.
bool SnakeGame::turn(Dir dir) {
  static constexpr Dir Opposite[4] = {Right, Left, Down, Up};
  if (dir < Left || dir > Down || Direction_ == Opposite[dir]) return false;
  Direction_ = dir;
  return true;
}

// Copies from the tail forwards, so no cell is overwritten before it has been passed on. Edges are
// not checked here: step has done that.
void SnakeGame::MoveSnake(Dir dir) {
  Direction_ = dir;
  for (int i = BodyCount_ + 1; i >= 1; --i) snake_[size_t(i)] = snake_[size_t(i - 1)];
  static constexpr int Offset[4] = {-1, 1, -Columns, Columns};
  snake_[0] = int16_t(snake_[0] + Offset[dir]);
}

SnakeGame::Step SnakeGame::step(int *vacated) {
  if (vacated) *vacated = -1;
  if (GameEnded_) return Step::None;
  const int h = snake_[0];
  // The edges first: only a cell of the board is looked at.
  int n = -1;
  switch (Direction_) {
  // Without the column test, a step left from cell 40 would land on 39, the far end of the row
  // above. Up and down need no such test, since leaving the board gives a number outside 0..399,
  // caught below.
  case Left: n = h % Columns == 0 ? -1 : h - 1; break;
  case Right: n = h % Columns == Columns - 1 ? -1 : h + 1; break;
  case Up: n = h - Columns; break;
  case Down: n = h + Columns; break;
  }
  bool collision = n < 0 || n >= CellCount || field_[size_t(n)] == Wall;
  // The body and the tail (which counts although it would move away).
  for (int i = 1; !collision && i <= BodyCount_ + 1; ++i) collision = snake_[size_t(i)] == n;

  if (collision) {
    // The snake stays where it is. With lives left the game remains open, and the next NewGame
    // puts the snake back at its start.
    --Lives_;
    if (Lives_ > 0) return Step::Died;
    GameEnded_ = true;
    return Step::Lost;
  }

  const int16_t v = field_[size_t(n)];
  if (v > 0) {
    if (!isTarget(v)) {
      // The number goes, the snake stays, and it grows over the next steps.
      field_[size_t(n)] = 0;
      PendingGrowth_ = int16_t(PendingGrowth_ + 3);
      return Step::Wrong;
    }
    field_[size_t(n)] = 0;
    ++EatenCount_;
    score_ += 5;
    // Read before MoveSnake, which overwrites the tail's entry.
    if (vacated) *vacated = snake_[size_t(BodyCount_ + 1)];
    MoveSnake(Direction_);
    // With 3 targets the count goes from 1 to 4 on the third one, which makes it the last.
    return EatenCount_ == TargetCount_ + 1 ? Step::AteLast : Step::Ate;
  }

  if (PendingGrowth_ >= 1 && snakeLength() < MaxSnakeCells) {
    // Lengthening first makes the shift copy the old tail into the new last place, so the tail
    // stays put and no cell is vacated. One step uses up one unit of growth.
    ++BodyCount_;
    for (int i = BodyCount_ + 1; i >= 1; --i) snake_[size_t(i)] = snake_[size_t(i - 1)];
    snake_[0] = int16_t(n);
    --PendingGrowth_;
    return Step::Grew;
  }
  // A snake of 101 cells has no room to grow: what growth is pending is dropped.
  if (PendingGrowth_ >= 1) PendingGrowth_ = 0;
  if (vacated) *vacated = snake_[size_t(BodyCount_ + 1)];
  MoveSnake(Direction_);
  return Step::Moved;
}

// The bonus is 10, 20 or 30 for levels 0, 1 and 2, with 500 more after the last stage. Once the
// game has ended nothing is added.
SnakeGame::Step SnakeGame::clearStage() {
  if (GameEnded_) return Step::None;
  score_ += GameLevel_ * 10 + 10;
  ++Stage_;
  if (Stage_ > LastStage) {
    score_ += 500;
    GameEnded_ = true;
    return Step::Won;
  }
  return Step::Cleared;
}

// Consecutive numbers are not always neighbours: 39 ends one row and 40 begins the next. The
// column tests give -1 for such a pair.
int SnakeGame::sideOf(int from, int to) const {
  if (to == from - 1 && from % Columns != 0) return 0;
  if (to == from + 1 && from % Columns != Columns - 1) return 1;
  if (to == from - Columns) return 2;
  if (to == from + Columns) return 3;
  return -1;
}

int SnakeGame::tileOf(int i) const {
  if (i < 0 || i > BodyCount_ + 1) return -1;
  if (i == 0) return Tile::Head + Direction_;
  const int c = snake_[size_t(i)];
  if (i == BodyCount_ + 1) {
    const int side = sideOf(c, snake_[size_t(BodyCount_)]);
    return side < 0 ? -1 : Tile::Tail + side;
  }
  // The sides on which the neighbours towards the head and the tail lie.
  const int a = sideOf(c, snake_[size_t(i - 1)]), b = sideOf(c, snake_[size_t(i + 1)]);
  if (a < 0 || b < 0 || a == b) return -1;
  // Neighbours on the right (1) and above (2) give 0b0010 | 0b0100 = 0b0110, the AboveRight piece.
  // The order of head and tail does not matter.
  const int sides = (1 << a) | (1 << b);   // bit 0 left, 1 right, 2 above, 3 below
  switch (sides) {
  case 0b0011: return Tile::Straight;
  case 0b1100: return Tile::Upright;
  case 0b0110: return Tile::AboveRight;
  case 0b0101: return Tile::AboveLeft;
  case 0b1001: return Tile::BelowLeft;
  case 0b1010: return Tile::BelowRight;
  default: return -1;
  }
}

std::vector<SnakeGame::CellTile> SnakeGame::snakeTiles() const {
  std::vector<CellTile> tiles;
  tiles.reserve(size_t(BodyCount_ + 2));
  for (int i = 0; i <= BodyCount_ + 1; ++i) {
    const int tile = tileOf(i);
    if (tile >= 0) tiles.push_back({snake_[size_t(i)], int16_t(tile)});
  }
  return tiles;
}

void SnakeGame::setFieldCell(int c, int16_t value) {
  if (c >= 0 && c < CellCount) field_[size_t(c)] = value;
}

// Needs at least a head and a tail, so shorter lists change nothing; longer ones are cut at
// MaxSnakeCells. Five cells give a BodyCount_ of 3.
void SnakeGame::setSnake(const std::vector<int16_t> &cells, Dir direction) {
  if (cells.size() < 2) return;
  const size_t n = std::min(cells.size(), size_t(MaxSnakeCells));
  snake_.fill(0);
  std::copy(cells.begin(), cells.begin() + long(n), snake_.begin());
  BodyCount_ = int16_t(n - 2);
  Direction_ = direction;
}

} // namespace snake
