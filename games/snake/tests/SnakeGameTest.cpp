// The snake's rules with fixed generators: counts and bounds of the deal, the board around the
// reserved cells, the tiles of the snake, turning, the move step with its collisions, targets,
// wrong numbers and growth, stages, lives and scores.
#include "games/snake/rules/SnakeGame.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <set>

using namespace snake;
using Step = SnakeGame::Step;

namespace {

// A generator in the first state (from 0 upwards) whose next draws pass the test.
edu::Random FirstStateWhere(const std::function<bool(edu::Random &)> &pass) {
  for (uint32_t s = 0; s < (1u << 24); ++s) {
    edu::Random r;
    r.setState(s);
    if (pass(r)) {
      edu::Random found;
      found.setState(s);
      return found;
    }
  }
  ADD_FAILURE() << "no generator state passes";
  return edu::Random();
}

edu::Random Seeded(uint32_t state) {
  edu::Random r;
  r.setState(state);
  return r;
}

// A game of stage 1 at level 0 as dealt, then with an empty board, so that a test lays out
// only what it needs.
SnakeGame DealtGame() {
  SnakeGame g;
  g.startGame(0);
  edu::Random r = Seeded(12345);
  g.NewGame(r);
  for (int c = 0; c < CellCount; ++c) g.setFieldCell(c, 0);
  return g;
}

// Deals the stage anew, puts the snake at the right end of row 10 travelling left with the
// stage's targets in a row before it, and eats all but `leave` of them.
void EatTargets(SnakeGame &g, uint32_t state, int leave = 0) {
  edu::Random r = Seeded(state);
  g.NewGame(r);
  for (int c = 0; c < CellCount; ++c) g.setFieldCell(c, 0);
  g.setSnake({219, 239, 259, 279}, Left);
  for (int i = 0; i < g.TargetCount(); ++i) g.setFieldCell(218 - i, int16_t(g.LowBound() + 1));
  for (int i = 0; i < g.TargetCount() - leave; ++i)
    if (g.step() == Step::AteLast) g.clearStage();
}

int16_t ATarget(const SnakeGame &g) { return int16_t(g.LowBound() + 1); }
int16_t AWrongNumber(const SnakeGame &g) { return int16_t(g.HighBound() + 1 <= 99 ? g.HighBound() + 1 : g.LowBound() - 1); }

std::vector<int16_t> Cells(const SnakeGame &g) {
  std::vector<int16_t> v;
  for (int i = 0; i < g.snakeLength(); ++i) v.push_back(g.SnakeCells(i));
  return v;
}

std::map<int, int> Tiles(const SnakeGame &g) {
  std::map<int, int> m;
  for (const auto &t : g.snakeTiles()) m[t.cell] = t.tile;
  return m;
}

} // namespace

TEST(SnakeDeal, CountsOfAStage) {
  struct Case { int stage, level, targets, decoys, walls; } cases[] = {
      {1, 0, 3, 1, 1},   {1, 2, 3, 3, 7},   {7, 0, 4, 2, 3},    {7, 2, 4, 4, 9},   {21, 0, 6, 5, 8},
      {21, 2, 6, 7, 14}, {50, 0, 10, 11, 17}, {50, 2, 10, 13, 23}, {7, 1, 4, 3, 6}, {50, 1, 10, 12, 20},
  };
  for (const auto &c : cases) {
    const StageCounts n = CountsOf(c.stage, c.level);
    EXPECT_EQ(n.targets, c.targets) << c.stage << "/" << c.level;
    EXPECT_EQ(n.decoys, c.decoys) << c.stage << "/" << c.level;
    EXPECT_EQ(n.walls, c.walls) << c.stage << "/" << c.level;
  }
}

TEST(SnakeDeal, EveryDealKeepsItsBoundsCountsAndReservedCells) {
  std::set<int> lows[2];
  for (int stage : {1, 7, 21, 50}) {
    for (int level = 0; level <= 2; ++level) {
      const StageCounts n = CountsOf(stage, level);
      for (uint32_t state = 1; state < 1500000; state += 4999) {
        edu::Random r = Seeded(state);
        const Deal d = DealStage(stage, level, r);
        const std::string at = std::to_string(stage) + "/" + std::to_string(level) + " state " + std::to_string(state);
        ASSERT_GE(d.lowBound, 12) << at;
        ASSERT_LE(d.lowBound, 91 - n.targets - n.decoys) << at;
        ASSERT_GE(d.highBound, d.lowBound + n.targets + 1) << at;
        ASSERT_LE(d.highBound, 100 - n.decoys) << at;
        if (level == 0 && (stage == 1 || stage == 50)) lows[stage == 50].insert(d.lowBound);
        int walls = 0, targets = 0, decoys = 0, empty = 0;
        for (int c = 0; c < CellCount; ++c) {
          const int v = d.field[size_t(c)];
          ASSERT_TRUE(!IsReserved(c) || v == 0) << at << " cell " << c;
          if (v == Wall) ++walls;
          else if (v == 0) ++empty;
          else {
            // Two digits, and a wrong number never equals a bound.
            ASSERT_GE(v, 11) << at;
            ASSERT_LE(v, 99) << at;
            ASSERT_NE(v, d.lowBound) << at;
            ASSERT_NE(v, d.highBound) << at;
            (v > d.lowBound && v < d.highBound ? targets : decoys)++;
          }
        }
        EXPECT_EQ(walls, n.walls) << at;
        EXPECT_EQ(targets, n.targets) << at;
        EXPECT_EQ(decoys, n.decoys) << at;
        EXPECT_EQ(empty, CellCount - n.walls - n.targets - n.decoys) << at;
        EXPECT_EQ(d.field[CellCount], 0);
      }
    }
  }
  // The draws reach both ends of the low bound's range.
  EXPECT_EQ(*lows[0].begin(), 12);
  EXPECT_EQ(*lows[0].rbegin(), 87);
  EXPECT_EQ(*lows[1].begin(), 12);
}

TEST(SnakeDeal, TheSmallestAndLargestDrawsGiveTheEndsOfTheBounds) {
  // Stage 1 at level 0: 3 targets, 1 wrong number.
  edu::Random low = FirstStateWhere([](edu::Random &r) { return r.next() < 1.0f / 76 && r.next() < 1.0f / 84; });
  Deal d = DealStage(1, 0, low);
  EXPECT_EQ(d.lowBound, 12);
  EXPECT_EQ(d.highBound, 16);
  // Stage 50 at level 2: 10 targets, 13 wrong numbers.
  edu::Random high = FirstStateWhere([](edu::Random &r) { return r.next() >= 56.0f / 57 && r.next() >= 8.0f / 9; });
  d = DealStage(50, 2, high);
  EXPECT_EQ(d.lowBound, 68);
  EXPECT_EQ(d.highBound, 87);
  // Between them lie exactly the 18 possible targets 69..86; the wrong numbers are 11..67 or 88..99.
  for (int c = 0; c < CellCount; ++c) {
    const int v = d.field[size_t(c)];
    EXPECT_TRUE(v <= 0 || (v >= 11 && v <= 67) || (v >= 69 && v <= 86) || (v >= 88 && v <= 99)) << v;
  }
}

TEST(SnakeDeal, ThePromptNamesBothBoundsAndTheTargetCount) {
  EXPECT_EQ(PromptText(20, 50, 3), "請吃掉比50小，比20大的數字共 3 個");
  SnakeGame g;
  g.startGame(0);
  edu::Random r = Seeded(99);
  g.NewGame(r);
  EXPECT_EQ(g.prompt(), PromptText(g.LowBound(), g.HighBound(), 3));
}

TEST(SnakeGame, ADealPutsTheSnakeAtItsStartAndDrawsIt) {
  SnakeGame g;
  EXPECT_TRUE(g.GameEnded());
  g.startGame(1);
  EXPECT_TRUE(g.GameEnded());
  EXPECT_EQ(g.Lives(), 3);
  EXPECT_EQ(g.score(), 0);
  edu::Random r = Seeded(777);
  g.NewGame(r);
  EXPECT_FALSE(g.GameEnded());
  EXPECT_EQ(Cells(g), std::vector<int16_t>({107, 108, 109, 110, 111}));
  EXPECT_EQ(g.BodyCount(), 3);
  EXPECT_EQ(g.EatenCount(), 1);
  EXPECT_EQ(g.Direction(), Left);
  EXPECT_EQ(g.TargetCount(), 3);
  EXPECT_EQ(g.counts().decoys, 2);
  // The head faces left, three straight body cells, the tail with its body neighbour on its left.
  EXPECT_EQ(Tiles(g), (std::map<int, int>{{107, 0}, {108, 12}, {109, 12}, {110, 12}, {111, 4}}));
}

TEST(SnakeGame, BodyTilesFollowTheSidesOfTheirNeighbours) {
  struct Case {
    std::vector<int16_t> cells;   // head first
    Dir dir;
    std::map<int, int> tiles;
  } cases[] = {
      // Travelling up, then a bend to each side; along a row; the tail by its neighbour.
      {{50, 70, 71, 72}, Up, {{50, 2}, {70, 8}, {71, 12}, {72, 4}}},
      {{44, 64, 63, 62}, Up, {{44, 2}, {64, 9}, {63, 12}, {62, 5}}},
      {{110, 90, 89, 88}, Down, {{110, 3}, {90, 10}, {89, 12}, {88, 5}}},
      {{86, 66, 67, 68}, Down, {{86, 3}, {66, 11}, {67, 12}, {68, 4}}},
      {{64, 65, 85, 105}, Left, {{64, 0}, {65, 10}, {85, 13}, {105, 6}}},
      {{73, 72, 52, 32}, Right, {{73, 1}, {72, 8}, {52, 13}, {32, 7}}},
      // A body cell whose neighbours are not beside it on two sides draws nothing.
      {{40, 41, 99, 119}, Left, {{40, 0}, {119, 6}}},
  };
  for (const auto &c : cases) {
    SnakeGame g = DealtGame();
    g.setSnake(c.cells, c.dir);
    EXPECT_EQ(Tiles(g), c.tiles) << c.cells[0];
  }
}

TEST(SnakeGame, TurningRightAfterADealAndWithinOneInterval) {
  SnakeGame g = DealtGame();
  // Right is the opposite of the left of a deal: the snake keeps going left.
  EXPECT_FALSE(g.turn(Right));
  EXPECT_EQ(g.step(), Step::Moved);
  EXPECT_EQ(g.SnakeCells(0), 106);
  EXPECT_EQ(Tiles(g).at(106), Tile::Head + Left);
  // Up, then right within one interval: right is tested against up and taken, and the next
  // step turns into the body.
  EXPECT_TRUE(g.turn(Up));
  EXPECT_TRUE(g.turn(Right));
  EXPECT_EQ(g.Direction(), Right);
  const auto before = Cells(g);
  EXPECT_EQ(g.step(), Step::Died);
  EXPECT_EQ(Cells(g), before);
  EXPECT_EQ(g.Lives(), 2);
  // Each direction refuses only its opposite.
  struct Case { Dir from, to; bool taken; } cases[] = {
      {Down, Up, false}, {Up, Down, false}, {Left, Right, false}, {Right, Left, false},
      {Down, Left, true}, {Up, Right, true}, {Left, Down, true}, {Right, Up, true}, {Up, Up, true},
  };
  for (const auto &c : cases) {
    g.setSnake({150, 170, 190}, c.from);
    EXPECT_EQ(g.turn(c.to), c.taken) << c.from << "->" << c.to;
    EXPECT_EQ(g.Direction(), c.taken ? c.to : c.from);
  }
}

TEST(SnakeGame, CollisionsAtTheEdgesWallsAndBody) {
  // The edge is tested before any cell is looked at: what lies beyond a row's end in the next
  // row (or outside the board) never counts.
  enum Lay { Nothing, Empty, Target, AWall };
  struct Case {
    std::vector<int16_t> cells;
    Dir dir;
    int cell = -1;     // a cell laid before the step
    Lay lay = Nothing;
  } cases[] = {
      {{0, 1, 2}, Left},
      {{20, 21, 22}, Left, 19, Empty},     // 19 ends the row above
      {{40, 41, 42}, Left, 39, Target},
      {{19, 18, 17}, Right, 20, Target},
      {{5, 25, 45}, Up},
      {{395, 375, 355}, Down},
      {{399, 379, 359}, Down},
      {{150, 151, 152}, Left, 149, AWall},
      {{150, 130, 131, 151, 171}, Right},   // into the body
      {{150, 130, 131, 151}, Right},        // into the tail, although it would move away
  };
  for (const auto &c : cases) {
    SnakeGame g = DealtGame();
    const int16_t value = c.lay == Target ? ATarget(g) : c.lay == AWall ? Wall : int16_t(0);
    if (c.cell >= 0) g.setFieldCell(c.cell, value);
    g.setSnake(c.cells, c.dir);
    int vacated = 0;
    EXPECT_EQ(g.step(&vacated), Step::Died) << c.cells[0];
    EXPECT_EQ(vacated, -1);
    EXPECT_EQ(Cells(g), c.cells) << c.cells[0];
    EXPECT_EQ(g.Lives(), 2);
    EXPECT_EQ(g.score(), 0);
    EXPECT_EQ(g.EatenCount(), 1);
    EXPECT_EQ(g.FieldCells(c.cell), c.cell >= 0 ? value : int16_t(0));
  }
}

TEST(SnakeGame, AWrongNumberStopsTheSnakeAndItGrowsOverTheNextThreeSteps) {
  SnakeGame g = DealtGame();
  g.setFieldCell(106, AWrongNumber(g));
  EXPECT_EQ(g.step(), Step::Wrong);
  EXPECT_EQ(Cells(g), std::vector<int16_t>({107, 108, 109, 110, 111}));
  EXPECT_EQ(g.FieldCells(106), 0);
  EXPECT_EQ(g.PendingGrowth(), 3);
  EXPECT_EQ(g.score(), 0);
  // Three steps that each add a cell at the head while the tail stays.
  for (int k = 1; k <= 3; ++k) {
    int vacated = 0;
    EXPECT_EQ(g.step(&vacated), Step::Grew) << k;
    EXPECT_EQ(vacated, -1);
    EXPECT_EQ(g.snakeLength(), 5 + k);
    EXPECT_EQ(g.SnakeCells(0), 107 - k);
    EXPECT_EQ(g.SnakeCells(g.BodyCount() + 1), 111);
    EXPECT_EQ(g.PendingGrowth(), 3 - k);
  }
  int vacated = 0;
  EXPECT_EQ(g.step(&vacated), Step::Moved);
  EXPECT_EQ(vacated, 111);
  EXPECT_EQ(g.snakeLength(), 8);
  EXPECT_EQ(Tiles(g).at(110), Tile::Tail + Left);
}

TEST(SnakeGame, ATargetIsEatenWithoutGrowingAndCountsFivePoints) {
  SnakeGame g = DealtGame();
  g.setFieldCell(106, AWrongNumber(g));
  g.setFieldCell(105, ATarget(g));
  EXPECT_EQ(g.step(), Step::Wrong);
  EXPECT_EQ(g.step(), Step::Grew);
  // The step onto the target moves the snake whole, though growth is pending.
  int vacated = 0;
  EXPECT_EQ(g.step(&vacated), Step::Ate);
  EXPECT_EQ(vacated, 111);
  EXPECT_EQ(g.snakeLength(), 6);
  EXPECT_EQ(g.PendingGrowth(), 2);
  EXPECT_EQ(g.FieldCells(105), 0);
  EXPECT_EQ(g.EatenCount(), 2);
  EXPECT_EQ(g.score(), 5);
}

TEST(SnakeGame, StageScores) {
  struct Case { int stage, level; Step last; int32_t points; } cases[] = {
      {1, 0, Step::Cleared, 3 * 5 + 10},
      {3, 2, Step::Cleared, 3 * 5 + 30},
      {7, 1, Step::Cleared, 4 * 5 + 20},
      // The last stage adds 500 more and ends the game.
      {50, 0, Step::Won, 10 * 5 + 10 + 500},
  };
  for (const auto &c : cases) {
    SnakeGame g;
    g.startGame(c.level);
    if (c.stage == LastStage) g.jumpToLastStage();
    while (g.Stage() < c.stage) EatTargets(g, uint32_t(g.Stage()));
    ASSERT_EQ(g.Stage(), c.stage);
    const int32_t before = g.score();
    EatTargets(g, 5, 1);
    EXPECT_EQ(g.score() - before, (g.TargetCount() - 1) * 5);
    EXPECT_FALSE(g.GameEnded());
    EXPECT_EQ(g.step(), Step::AteLast) << c.stage;
    EXPECT_EQ(g.score() - before, g.TargetCount() * 5);
    EXPECT_EQ(g.clearStage(), c.last) << c.stage;
    EXPECT_EQ(g.score() - before, c.points) << c.stage;
    EXPECT_EQ(g.Stage(), c.stage + 1);
    EXPECT_EQ(g.GameEnded(), c.last == Step::Won);
    EXPECT_EQ(g.EatenCount(), g.TargetCount() + 1);
  }
}

TEST(SnakeGame, LivesAndTheLastLife) {
  SnakeGame g = DealtGame();
  g.setPendingGrowth(2);
  for (int lives = 2; lives >= 1; --lives) {
    g.setSnake({0, 1, 2}, Left);
    EXPECT_EQ(g.step(), Step::Died);
    EXPECT_EQ(g.Lives(), lives);
    EXPECT_FALSE(g.GameEnded());
    // The same stage is dealt anew; pending growth carries over to it.
    edu::Random r = Seeded(3);
    g.NewGame(r);
    EXPECT_EQ(g.Stage(), 1);
    EXPECT_EQ(g.TargetCount(), 3);
    EXPECT_EQ(g.PendingGrowth(), 2);
  }
  g.setSnake({0, 1, 2}, Left);
  EXPECT_EQ(g.step(), Step::Lost);
  EXPECT_EQ(g.Lives(), 0);
  EXPECT_TRUE(g.GameEnded());
  EXPECT_EQ(g.step(), Step::None);
}

TEST(SnakeGame, TheStageJumpKeepsLivesLevelAndMayHaveNoLives) {
  // Before any game: no lives, so the first collision ends the game.
  SnakeGame g;
  g.jumpToLastStage();
  edu::Random r = Seeded(8);
  g.NewGame(r);
  EXPECT_EQ(g.Stage(), 50);
  EXPECT_EQ(g.score(), 490);
  EXPECT_EQ(g.Lives(), 0);
  EXPECT_EQ(g.TargetCount(), 10);
  EXPECT_EQ(g.counts().decoys, 11);
  EXPECT_EQ(g.counts().walls, 17);
  EXPECT_FALSE(g.GameEnded());
  g.setSnake({0, 1, 2}, Left);
  EXPECT_EQ(g.step(), Step::Lost);
  EXPECT_EQ(g.Lives(), -1);
  EXPECT_TRUE(g.GameEnded());
  // During a game at level 2 with one life lost.
  g.startGame(2);
  g.NewGame(r);
  g.setSnake({0, 1, 2}, Left);
  g.step();
  g.jumpToLastStage();
  g.NewGame(r);
  EXPECT_EQ(g.Lives(), 2);
  EXPECT_EQ(g.GameLevel(), 2);
  EXPECT_EQ(g.counts().walls, 23);
}

TEST(SnakeGame, ANewGameStartsAtStageOneWithNoGrowthPending) {
  SnakeGame g;
  g.jumpToLastStage();
  g.setPendingGrowth(9);
  g.setLives(1);
  g.startGame(1);
  EXPECT_EQ(g.Stage(), 1);
  EXPECT_EQ(g.PendingGrowth(), 0);
  EXPECT_EQ(g.Lives(), 3);
  EXPECT_EQ(g.score(), 0);
  EXPECT_EQ(g.GameLevel(), 1);
}

TEST(SnakeGame, TheSnakeGrowsOnlyWhileItHasRoom) {
  // A snake of 100 cells winding over rows 1..5 from the tail at 39 to the head at 100.
  std::vector<int16_t> path;
  for (int row = 1; row <= 5; ++row)
    for (int k = 0; k < Columns; ++k) path.push_back(int16_t(row * Columns + (row % 2 ? Columns - 1 - k : k)));
  ASSERT_EQ(path.size(), 100u);
  std::vector<int16_t> cells(path.rbegin(), path.rend());
  ASSERT_EQ(cells[0], 100);
  SnakeGame g = DealtGame();
  g.setSnake(cells, Down);
  g.setPendingGrowth(3);
  EXPECT_EQ(g.step(), Step::Grew);
  EXPECT_EQ(g.snakeLength(), MaxSnakeCells);
  EXPECT_EQ(g.PendingGrowth(), 2);
  // Full: the next steps move it whole and the growth left is dropped.
  int vacated = 0;
  EXPECT_EQ(g.step(&vacated), Step::Moved);
  EXPECT_EQ(vacated, cells.back());
  EXPECT_EQ(g.snakeLength(), MaxSnakeCells);
  EXPECT_EQ(g.PendingGrowth(), 0);
  EXPECT_EQ(g.SnakeCells(0), 140);
  EXPECT_EQ(g.SnakeCells(MaxSnakeCells - 1), cells[cells.size() - 2]);
  // A wrong number eaten at full length adds growth that is dropped again.
  g.setFieldCell(160, AWrongNumber(g));
  EXPECT_EQ(g.step(), Step::Wrong);
  EXPECT_EQ(g.step(), Step::Moved);
  EXPECT_EQ(g.snakeLength(), MaxSnakeCells);
  EXPECT_EQ(g.PendingGrowth(), 0);
  EXPECT_EQ(g.snakeTiles().size(), size_t(MaxSnakeCells));
}
