#pragma once
// The designer's depth-first search for a way to play a board down to one peg.
//
// The pegs that move are taken between two cells fixed when the search starts: first, the
// lowest cell holding a peg, and last, the highest. At every level the jumps are tried cell by
// cell from first, each cell up, down, left, right; past last, the trial goes on only while
// the jumps tried there are legal (the first that is not ends the level). The solution found
// is the first in that order.
//
// Search gives exactly that result but remembers every position it has proved dead, so that
// no position is searched twice, and runs in slices so that a window stays responsive.
// LiteralScan is the plain scan, one trial at a time, kept to measure and check against.
#include "games/pegjump/rules/Board.h"
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace pegjump {

enum class SearchResult { Running, Solved, Unsolvable, NoPeg };

class Search {
public:
  explicit Search(const Cells &cells);

  // Runs at most steps trials of a jump; Running while the search is not over.
  SearchResult run(int64_t steps);
  // Runs to the end.
  SearchResult finish();
  SearchResult result() const { return result_; }
  // The solution once Solved (pegs - 1 moves); empty otherwise.
  const Moves &solution() const { return solution_; }

  int64_t trials() const { return trials_; }
  size_t deadPositions() const { return dead_.size(); }

private:
  struct Level {
    uint64_t pegs;   // the position at this level
    int cell, dir;   // the next jump to try
  };
  bool canJump(uint64_t pegs, int cell, int dir) const;
  void solved();

  uint64_t holes_ = 0;   // cells that are an empty hole or a peg
  int first_ = 0, last_ = -1, pegCount_ = 0;
  std::vector<Level> stack_;
  std::unordered_set<uint64_t> dead_;
  SearchResult result_ = SearchResult::Running;
  Moves solution_;
  int64_t trials_ = 0;
};

// The plain scan: every trial of a jump one scan step, nothing remembered.
struct LiteralResult {
  SearchResult result = SearchResult::Unsolvable;
  Moves solution;
  int64_t steps = 0;
};
LiteralResult LiteralScan(const Cells &cells);

} // namespace pegjump
