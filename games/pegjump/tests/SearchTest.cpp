// The designer's search: its verdicts, its first solution, and the same result as the plain
// scan it stands for.
#include "games/pegjump/rules/Search.h"
#include <gtest/gtest.h>
#include <random>

using namespace pegjump;

namespace {

Cells WithPegs(std::initializer_list<int> pegs) {
  Cells cells = EmptyCross();
  for (int c : pegs) cells[size_t(c)] = 1;
  return cells;
}

Cells EnglishCross() {
  Cells cells = EmptyCross();
  for (int c = 0; c < CellCount; ++c)
    if (!IsCorner(c) && c != 24) cells[size_t(c)] = 1;
  return cells;
}

// Plays a solution on the board: every move a legal jump, one peg left.
bool PlaysDownToOnePeg(Cells cells, const Moves &m) {
  for (int k = 0; k < m.count; ++k) {
    const int from = m.from[size_t(k)], step = m.jumped[size_t(k)] - from;
    const int dir = step == -7 ? Up : step == 7 ? Down : step == -1 ? Left : Right;
    if (!CanJump(cells, from, dir)) return false;
    Jump(cells, from, dir);
  }
  return PegCount(cells) == 1;
}

} // namespace

TEST(Search, SmallBoards) {
  struct Case { std::initializer_list<int> pegs; SearchResult result; };
  for (const Case &c : {Case{{16, 17}, SearchResult::Solved}, Case{{3, 4, 9}, SearchResult::Unsolvable},
                        Case{{24}, SearchResult::Unsolvable}, Case{{}, SearchResult::NoPeg},
                        Case{{16, 30}, SearchResult::Unsolvable}}) {
    Search s(WithPegs(c.pegs));
    EXPECT_EQ(s.finish(), c.result) << PegCount(WithPegs(c.pegs)) << " pegs";
    EXPECT_EQ(LiteralScan(WithPegs(c.pegs)).result, c.result);
  }
  Search s(WithPegs({16, 17}));
  s.finish();
  ASSERT_EQ(s.solution().count, 1);
  EXPECT_EQ(s.solution().from[0], 16);
  EXPECT_EQ(s.solution().jumped[0], 17);
}

TEST(Search, GivesThePlainScansResultOnRandomBoards) {
  std::mt19937 rng(7);
  int solved = 0;
  for (int round = 0; round < 400; ++round) {
    Cells cells = EmptyCross();
    if (round % 2 == 0) {
      // Scattered pegs, mostly unsolvable.
      const int pegs = 2 + int(rng() % 9);
      for (int k = 0; k < pegs; ++k) {
        int c;
        do c = int(rng() % CellCount); while (IsCorner(c));
        cells[size_t(c)] = 1;
      }
    } else {
      // One peg played backwards: a board that can be played down to one peg.
      int c;
      do c = int(rng() % CellCount); while (IsCorner(c));
      cells[size_t(c)] = 1;
      const int jumps = 1 + int(rng() % 12);
      for (int k = 0, tries = 0; k < jumps && tries < 500; ++tries) {
        const int to = int(rng() % CellCount), dir = int(rng() % 4);
        const int from = to - (JumpTarget(to, dir) - to), over = (from + to) / 2;
        if (cells[size_t(to)] != 1 || !DirectionAllowed(from, dir) || JumpTarget(from, dir) != to) continue;
        if (cells[size_t(from)] != 0 || cells[size_t(over)] != 0) continue;
        cells[size_t(to)] = 0;
        cells[size_t(from)] = 1;
        cells[size_t(over)] = 1;
        ++k;
      }
    }
    if (round % 50 == 0) cells[size_t(24)] = 2;   // a value that is neither hole nor peg
    const LiteralResult plain = LiteralScan(cells);
    Search s(cells);
    ASSERT_EQ(s.finish(), plain.result) << round;
    ASSERT_EQ(s.solution().count, plain.solution.count) << round;
    for (int k = 0; k < plain.solution.count; ++k) {
      ASSERT_EQ(s.solution().from[size_t(k)], plain.solution.from[size_t(k)]) << round << " move " << k;
      ASSERT_EQ(s.solution().jumped[size_t(k)], plain.solution.jumped[size_t(k)]) << round << " move " << k;
    }
    if (plain.result == SearchResult::Solved) {
      ++solved;
      EXPECT_TRUE(PlaysDownToOnePeg(cells, s.solution())) << round;
    }
  }
  EXPECT_GT(solved, 20);
}

TEST(Search, RunsInSlicesToTheSameEnd) {
  Search whole(EnglishCross());
  ASSERT_EQ(whole.finish(), SearchResult::Solved);
  Search sliced(EnglishCross());
  int slices = 0;
  while (sliced.run(5000) == SearchResult::Running) ++slices;
  EXPECT_GT(slices, 1);
  EXPECT_EQ(sliced.result(), SearchResult::Solved);
  EXPECT_EQ(sliced.solution().from, whole.solution().from);
  EXPECT_EQ(sliced.solution().jumped, whole.solution().jumped);
  EXPECT_EQ(whole.solution().count, 31);
  EXPECT_TRUE(PlaysDownToOnePeg(EnglishCross(), whole.solution()));
}
