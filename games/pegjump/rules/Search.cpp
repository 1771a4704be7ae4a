#include "games/pegjump/rules/Search.h"

namespace pegjump {

static constexpr uint64_t Bit(int cell) { return uint64_t(1) << cell; }

Search::Search(const Cells &cells) {
  uint64_t pegs = 0;
  for (int c = 0; c < CellCount; ++c) {
    const int16_t v = cells[size_t(c)];
    if (v == 0 || v == 1) holes_ |= Bit(c);
    if (v == 1) {
      pegs |= Bit(c);
      if (pegCount_++ == 0) first_ = c;
      last_ = c;
    }
  }
  if (pegCount_ == 0) {
    result_ = SearchResult::NoPeg;
    return;
  }
  stack_.reserve(CellCount);
  stack_.push_back({pegs, first_, Up});
}

bool Search::canJump(uint64_t pegs, int cell, int dir) const {
  if (!DirectionAllowed(cell, dir) || !(pegs & Bit(cell))) return false;
  const int target = JumpTarget(cell, dir);
  return (pegs & Bit(JumpedCell(cell, dir))) && (holes_ & Bit(target)) && !(pegs & Bit(target));
}

void Search::solved() {
  result_ = SearchResult::Solved;
  // Every level but the top has been left through the jump just before its next trial.
  for (size_t k = 0; k + 1 < stack_.size(); ++k) {
    const Level &l = stack_[k];
    const int cell = l.dir == Up ? l.cell - 1 : l.cell;
    const int dir = (l.dir + 3) % 4;
    solution_.push(cell, JumpedCell(cell, dir));
  }
  stack_.clear();
}

SearchResult Search::run(int64_t steps) {
  while (result_ == SearchResult::Running && steps-- > 0) {
    Level &l = stack_.back();
    const int cell = l.cell, dir = l.dir;
    if (++l.dir == 4) {
      l.dir = Up;
      ++l.cell;
    }
    ++trials_;
    if (cell < CellCount && canJump(l.pegs, cell, dir)) {
      const uint64_t next = (l.pegs & ~Bit(cell) & ~Bit(JumpedCell(cell, dir))) | Bit(JumpTarget(cell, dir));
      if (int(stack_.size()) == pegCount_ - 1) {
        stack_.push_back({next, first_, Up});
        solved();
      } else if (!dead_.contains(next)) {
        stack_.push_back({next, first_, Up});
      }
      continue;
    }
    if (cell > last_ || cell >= CellCount) {
      dead_.insert(l.pegs);
      stack_.pop_back();
      if (stack_.empty()) result_ = SearchResult::Unsolvable;
    }
  }
  return result_;
}

SearchResult Search::finish() {
  while (run(1 << 20) == SearchResult::Running) {}
  return result_;
}

LiteralResult LiteralScan(const Cells &start) {
  LiteralResult out;
  Cells cells = start;
  const int pegs = PegCount(cells);
  if (pegs == 0) {
    out.result = SearchResult::NoPeg;
    return out;
  }
  int first = -1, last = -1;
  for (int c = 0; c < CellCount; ++c)
    if (cells[size_t(c)] == 1) {
      if (first < 0) first = c;
      last = c;
    }
  int storedCell[CellCount], storedDir[CellCount];
  int depth = 0, i = first, d = 0;
  for (;;) {
    ++out.steps;
    if (i < CellCount && CanJump(cells, i, d)) {
      storedCell[depth] = i;
      storedDir[depth] = d;
      Jump(cells, i, d);
      ++depth;
      if (depth < pegs - 1) {
        i = first;
        d = 0;
        continue;
      }
      out.result = SearchResult::Solved;
      for (int k = 0; k < pegs - 1; ++k) out.solution.push(storedCell[k], JumpedCell(storedCell[k], storedDir[k]));
      return out;
    }
    if (i > last || i >= CellCount) {
      if (--depth < 0) {
        out.result = SearchResult::Unsolvable;
        return out;
      }
      i = storedCell[depth];
      d = storedDir[depth];
      cells[size_t(i)] = 1;
      cells[size_t(JumpedCell(i, d))] = 1;
      cells[size_t(JumpTarget(i, d))] = 0;
    }
    if (++d == 4) {
      d = 0;
      ++i;
    }
  }
}

} // namespace pegjump
