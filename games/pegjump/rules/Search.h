#pragma once
// The designer's depth-first search for a way to play a board down to one peg.
//
// The pegs that move are taken between two cells fixed when the search starts: first, the
// lowest cell holding a peg, and last, the highest. At every level the jumps are tried cell by
// cell from first, each cell up, down, left, right; past last, the trial goes on only while
// the jumps tried there are legal (the first that is not ends the level). The solution found
// is the first in that order.
//
// Search gives exactly that result. It works on bit boards: at each level the legal jumps of
// the position come from four masks at once and are taken in scan order, so cells without a
// jump cost nothing. Positions proved dead are remembered in a DeadTable of fixed size
// (TableBytes, 256 MiB, by default), so that a position is mostly searched once; a full table
// replaces old entries, which costs time and never changes the result. Jumps that lead to a
// position known dead without asking the table (see run) are left out too. The search runs
// in slices so that a window stays responsive.
// LiteralScan is the plain scan, one trial at a time, kept to measure and check against.
#include "games/pegjump/rules/Board.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pegjump {

enum class SearchResult { Running, Solved, Unsolvable, NoPeg };

// A set of positions of one board, each a set of pegs among the board's holes, in a table of
// fixed size made of 32-byte buckets. A position is turned into a key of one bit per hole,
// scrambled by a one-to-one mix; its top bits choose the bucket and the bucket keeps only the
// rest, so an entry is 16 bits on the 33-hole cross and no two positions are ever taken for
// one. When a bucket is full, a new entry takes the place of an older one. The memory is
// taken from the system untouched and given back whole, so that even a full table goes at
// once.
class DeadTable {
public:
  DeadTable(uint64_t holes, size_t maxBytes);
  ~DeadTable();
  DeadTable(const DeadTable &) = delete;
  DeadTable &operator=(const DeadTable &) = delete;

  // Where a position stands in the table: its bucket and what the bucket keeps of it.
  struct Place {
    size_t bucket;
    uint32_t tag;   // never 0, the mark of a free slot
  };
  Place place(uint64_t pegs) const;
  // Brings the bucket towards the processor ahead of contains or insert.
  void prefetch(Place p) const;
  bool contains(Place p) const;
  bool contains(uint64_t pegs) const { return contains(place(pegs)); }
  void insert(uint64_t pegs);

  size_t bytes() const { return bytes_; }
  size_t size() const { return size_; }   // entries held
  size_t capacity() const { return (bytes_ / 32) * size_t(perBucket_); }
  int64_t replaced() const { return replaced_; }

private:
  // The key: the pegs packed into one bit per hole, by six shifts of the bits that move.
  uint64_t moves_[6]{};
  int keyBits_ = 0, bucketBits_ = 0;
  uint64_t keyMask_ = 0;
  bool wide_ = false;   // 32-bit entries, for boards of more holes than the cross
  int perBucket_ = 16;
  void *slots_ = nullptr;
  size_t bytes_ = 0, size_ = 0;
  int64_t replaced_ = 0;
};

class Search {
public:
  // The full cross with one hole empty proves about 110 million positions dead; 256 MiB holds
  // most of them.
  static constexpr size_t TableBytes = size_t(256) << 20;
  // tableBytes bounds the memory of dead positions (rounded down to a power of two, at least
  // what keeps an entry within 32 bits).
  explicit Search(const Cells &cells, size_t tableBytes = TableBytes);

  // Tries at most jumps jumps (each a position found dead or searched); Running while the
  // search is not over.
  SearchResult run(int64_t jumps);
  // Runs to the end.
  SearchResult finish();
  SearchResult result() const { return result_; }
  // The solution once Solved (pegs - 1 moves); empty otherwise.
  const Moves &solution() const { return solution_; }

  // Jumps tried so far.
  int64_t jumps() const { return jumps_; }
  // Once the search is over: the scan's trials of a jump, one per cell and direction looked
  // at, as the plain scan would count them with every dead position remembered.
  int64_t trials() const { return trials_; }
  const DeadTable &table() const { return dead_; }

private:
  struct Level {
    uint64_t pegs;
    uint64_t left[4];   // the legal jumps not yet tried, by direction, as cells
    uint64_t dead[4];   // the legal jumps known to lead to a dead position
    int move;           // the jump taken last: cell x 4 + direction
    int stop;           // the trial that ends the level
  };
  void push(uint64_t pegs, const uint64_t (&dead)[4]);

  void solved();

  uint64_t holes_ = 0;   // cells that are an empty hole or a peg
  uint64_t range_ = 0;   // cells first..last
  int first_ = 0, last_ = -1, pegCount_ = 0;
  std::vector<Level> stack_;
  DeadTable dead_;
  SearchResult result_ = SearchResult::Running;
  Moves solution_;
  int64_t jumps_ = 0, trials_ = 0;
};

// The plain scan: every trial of a jump one scan step, nothing remembered.
struct LiteralResult {
  SearchResult result = SearchResult::Unsolvable;
  Moves solution;
  int64_t steps = 0;
};
LiteralResult LiteralScan(const Cells &cells);

} // namespace pegjump
