// The designer's search: its verdicts, its first solution, the same result as the plain scan
// it stands for (and as a search remembering every dead position in a hash set), its table of
// dead positions, and how fast that table goes.
#include "games/pegjump/rules/Search.h"
#include "platform/testing/TestSupport.h"
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <random>
#include <unordered_set>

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

// The scan trial by trial, as the plain scan, with every position proved dead kept in a hash
// set: the plain scan's result and trial count in reach on large boards.
struct Reference {
  SearchResult result = SearchResult::Unsolvable;
  Moves solution;
  int64_t trials = 0;
};
Reference ReferenceSearch(const Cells &start) {
  Reference out;
  const int pegs = PegCount(start);
  if (pegs == 0) {
    out.result = SearchResult::NoPeg;
    return out;
  }
  int first = -1, last = -1;
  for (int c = 0; c < CellCount; ++c)
    if (start[size_t(c)] == 1) {
      if (first < 0) first = c;
      last = c;
    }
  auto key = [](const Cells &cells) {
    uint64_t k = 0;
    for (int c = 0; c < CellCount; ++c)
      if (cells[size_t(c)] == 1) k |= uint64_t(1) << c;
    return k;
  };
  struct Level {
    Cells cells;
    int cell, dir;
  };
  std::vector<Level> stack{{start, first, 0}};
  std::unordered_set<uint64_t> dead;
  while (!stack.empty()) {
    Level &l = stack.back();
    const int cell = l.cell, dir = l.dir;
    if (++l.dir == 4) {
      l.dir = 0;
      ++l.cell;
    }
    ++out.trials;
    if (cell < CellCount && CanJump(l.cells, cell, dir)) {
      Cells next = l.cells;
      Jump(next, cell, dir);
      if (int(stack.size()) == pegs - 1) {
        out.result = SearchResult::Solved;
        stack.push_back({next, first, 0});
        for (size_t k = 0; k + 1 < stack.size(); ++k) {
          const int c = stack[k].dir == 0 ? stack[k].cell - 1 : stack[k].cell, d = (stack[k].dir + 3) % 4;
          out.solution.push(c, JumpedCell(c, d));
        }
        return out;
      }
      if (!dead.contains(key(next))) stack.push_back({next, first, 0});
      continue;
    }
    if (cell > last || cell >= CellCount) {
      dead.insert(key(l.cells));
      stack.pop_back();
    }
  }
  return out;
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

void ExpectSameMoves(const Moves &got, const Moves &want, const std::string &what) {
  ASSERT_EQ(got.count, want.count) << what;
  for (int k = 0; k < want.count; ++k) {
    ASSERT_EQ(got.from[size_t(k)], want.from[size_t(k)]) << what << " move " << k;
    ASSERT_EQ(got.jumped[size_t(k)], want.jumped[size_t(k)]) << what << " move " << k;
  }
}

Cells FullCrossBut(int emptyCell) {
  Cells cells = EmptyCross();
  for (int c = 0; c < CellCount; ++c)
    if (!IsCorner(c) && c != emptyCell) cells[size_t(c)] = 1;
  return cells;
}

uint64_t CrossHoles() {
  uint64_t holes = 0;
  for (int c = 0; c < CellCount; ++c)
    if (!IsCorner(c)) holes |= uint64_t(1) << c;
  return holes;
}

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

TEST(Search, APegPastLastMovesOnlyWhileTheScanThereFindsJumps) {
  // 22 jumps right over 23 to 24, one past last; the peg there can only jump up over 17 (31
  // has no hole), which is the scan's first trial past last.
  Cells cells = WithPegs({17, 22, 23});
  cells[31] = -1;
  Search s(cells);
  ASSERT_EQ(s.finish(), SearchResult::Solved);
  Moves want;
  want.push(22, 23);
  want.push(24, 17);
  ExpectSameMoves(s.solution(), want, "past last");
  ExpectSameMoves(LiteralScan(cells).solution, want, "plain scan");
}

TEST(Search, GivesThePlainScansResultOnRandomBoards) {
  std::mt19937 rng(7);
  int solved = 0, unsolvable = 0;
  for (int round = 0; round < 400; ++round) {
    Cells cells = EmptyCross();
    if (round % 2 == 0) {
      // Scattered pegs, mostly unsolvable.
      const int pegs = 2 + int(rng() % 11);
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
      const int jumps = 1 + int(rng() % 14);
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
    if (round % 7 == 0) cells[size_t(2 + round % 45)] = -1;
    const LiteralResult plain = LiteralScan(cells);
    const Reference ref = ReferenceSearch(cells);
    ASSERT_EQ(ref.result, plain.result) << round;
    // With the whole table, and with the smallest, whose buckets overflow.
    for (size_t bytes : {Search::TableBytes, size_t(0)}) {
      Search s(cells, bytes);
      const std::string what = std::to_string(round) + (bytes ? "" : " small table");
      ASSERT_EQ(s.finish(), plain.result) << what;
      ExpectSameMoves(s.solution(), plain.solution, what);
      if (s.table().replaced() == 0) {
        EXPECT_EQ(s.trials(), ref.trials) << what;
      }
    }
    if (plain.result == SearchResult::Solved) {
      ++solved;
      EXPECT_TRUE(PlaysDownToOnePeg(cells, plain.solution)) << round;
    } else {
      ++unsolvable;
    }
  }
  EXPECT_GT(solved, 20);
  EXPECT_GT(unsolvable, 20);
}

TEST(Search, GivesTheSameFirstSolutionOnTheShippedBoards) {
  const BoardFile file(edu::test::SuiteDir() + QStringLiteral("/pegjump/chess.DAT"));
  ASSERT_EQ(file.count(), 8);
  for (int n = 1; n <= file.count(); ++n) {
    const Cells cells = file.load(n).cells;
    const Reference ref = ReferenceSearch(cells);
    Search s(cells);
    ASSERT_EQ(s.finish(), ref.result) << n;
    ExpectSameMoves(s.solution(), ref.solution, "board " + std::to_string(n));
    EXPECT_EQ(s.trials(), ref.trials) << n;
    EXPECT_EQ(s.solution().count, PegCount(cells) - 1) << n;
    EXPECT_TRUE(PlaysDownToOnePeg(cells, s.solution())) << n;
  }
}

TEST(Search, RunsInSlicesToTheSameEnd) {
  Search whole(EnglishCross());
  ASSERT_EQ(whole.finish(), SearchResult::Solved);
  Search sliced(EnglishCross());
  int slices = 0;
  while (sliced.run(500) == SearchResult::Running) ++slices;
  EXPECT_GT(slices, 1);
  EXPECT_EQ(sliced.result(), SearchResult::Solved);
  EXPECT_EQ(sliced.solution().from, whole.solution().from);
  EXPECT_EQ(sliced.solution().jumped, whole.solution().jumped);
  EXPECT_EQ(sliced.jumps(), whole.jumps());
  EXPECT_EQ(whole.solution().count, 31);
  EXPECT_TRUE(PlaysDownToOnePeg(EnglishCross(), whole.solution()));
}

TEST(DeadTable, NeverTakesOnePositionForAnother) {
  // Every set of pegs on 14 holes, half of them put in a table with room for all: exactly
  // those are found.
  const uint64_t holes = 0x3FFFull << 14;
  DeadTable t(holes, Search::TableBytes);
  EXPECT_LE(t.bytes(), size_t(2) << 14);   // no more room than the positions need
  std::mt19937 rng(3);
  std::vector<bool> in(1 << 14);
  for (uint64_t v = 0; v < in.size(); ++v)
    if (rng() & 1) {
      in[v] = true;
      t.insert(v << 14);
    }
  EXPECT_EQ(t.replaced(), 0);
  for (uint64_t v = 0; v < in.size(); ++v) ASSERT_EQ(t.contains(v << 14), bool(in[v])) << v;
  // A small table on the cross overflows: what it still holds was put in, nothing else.
  DeadTable small(CrossHoles(), 0);
  std::vector<uint64_t> put, other;
  for (int k = 0; k < 20000; ++k) {
    const uint64_t pegs = (uint64_t(rng()) << 32 | rng()) & CrossHoles();
    (k % 2 ? put : other).push_back(pegs);
  }
  for (uint64_t p : put) small.insert(p);
  EXPECT_GT(small.replaced(), 0);
  std::unordered_set<uint64_t> putSet(put.begin(), put.end());
  int held = 0;
  for (uint64_t p : put) held += small.contains(p);
  for (uint64_t p : other) EXPECT_EQ(small.contains(p), putSet.contains(p)) << p;
  EXPECT_GT(held, 0);
}

TEST(DeadTable, StaysWithinItsBoundOnAnyBoard) {
  // The cross, and a board whose 49 cells are all holes (wider entries).
  for (uint64_t holes : {CrossHoles(), (uint64_t(1) << CellCount) - 1}) {
    DeadTable t(holes, Search::TableBytes);
    EXPECT_LE(t.bytes(), Search::TableBytes);
    EXPECT_GE(t.capacity(), size_t(64) << 20) << holes;
  }
  Search s(FullCrossBut(2));
  EXPECT_LE(s.table().bytes(), Search::TableBytes);
  Search bounded(FullCrossBut(2), size_t(64) << 20);
  EXPECT_LE(bounded.table().bytes(), size_t(64) << 20);
}

TEST(DeadTable, AFullTableGoesAtOnce) {
  // Entries in every page of the largest table, then the time its end takes.
  auto t = std::make_unique<DeadTable>(CrossHoles(), Search::TableBytes);
  std::mt19937_64 rng(5);
  for (int k = 0; k < (1 << 20); ++k) t->insert(rng() & CrossHoles());
  EXPECT_GT(t->size(), size_t(1000000));
  QElapsedTimer clock;
  clock.start();
  t.reset();
  EXPECT_LT(clock.elapsed(), 300);
}
