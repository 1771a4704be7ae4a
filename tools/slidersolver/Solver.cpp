/*
 * Solves a sliding-block board by breadth-first search over shape patterns, then turns the winning
 * path into moves of real pieces. Each pattern is packed into one 64-bit code, ForEachMove
 * produces its neighbours, and CodeSet keeps a pattern from being queued twice. Codes do not say
 * which piece is which, so Solve replays the path on a Board to find the piece and direction of
 * each step.
 */
#include "tools/slidersolver/Solver.h"
#include <array>

namespace slidersolver {

using slider::Cell;
using slider::Columns;
using slider::Kind;
using slider::Rows;

namespace {

// Cell codes of a shape pattern.
enum : uint8_t { Free = 0, Covered = 1, BigHead = 2, VerticalHead = 3, HorizontalHead = 4, SoldierHead = 5 };
// A cell takes three bits, so the 64-bit code holds at most 21 cells.
constexpr int CellCount = slider::CellCount;

using Grid = std::array<uint8_t, CellCount>;

// Runs from the last cell to the first, so cell 0 ends in the lowest three bits: 2 in cell 0 and 1
// in cell 1 give 1 * 8 + 2 = 10.
uint64_t Encode(const Grid &g) {
  uint64_t code = 0;
  for (int i = CellCount - 1; i >= 0; --i) code = (code << 3) | g[i];
  return code;
}

Grid Decode(uint64_t code) {
  Grid g;
  for (int i = 0; i < CellCount; ++i, code >>= 3) g[i] = static_cast<uint8_t>(code & 7);
  return g;
}

int WidthOfHead(uint8_t h) { return (h == BigHead || h == HorizontalHead) ? 2 : 1; }
int HeightOfHead(uint8_t h) { return (h == BigHead || h == VerticalHead) ? 2 : 1; }

uint8_t HeadOf(Kind k) {
  switch (k) {
  case Kind::Big: return BigHead;
  case Kind::Vertical: return VerticalHead;
  case Kind::Horizontal: return HorizontalHead;
  case Kind::Soldier: return SoldierHead;
  case Kind::None: break;
  }
  return Free;
}

// An open-addressing set of shape codes.
class CodeSet {
public:
  explicit CodeSet(int bits) : mask_((size_t{1} << bits) - 1), keys_(mask_ + 1, Empty) {}
  // False when code was there already.
  bool insert(uint64_t code) {
    // Keeps the table at most half full, so slot always meets an Empty entry and ends: 65536
    // entries hold 32768 codes. Growing comes before slot, as it changes the positions.
    if ((size_ + 1) * 2 > keys_.size()) grow();
    const size_t i = slot(code);
    if (keys_[i] == code) return false;
    keys_[i] = code;
    ++size_;
    return true;
  }

private:
  // No code equals this, since a cell value is at most 5 and never fills its three bits.
  static constexpr uint64_t Empty = ~uint64_t{0};
  static size_t hash(uint64_t x) {
    x ^= x >> 31;
    x *= 0x9E3779B97F4A7C15ull;
    x ^= x >> 29;
    return static_cast<size_t>(x);
  }
  size_t slot(uint64_t code) const {
    size_t i = hash(code) & mask_;
    while (keys_[i] != Empty && keys_[i] != code) i = (i + 1) & mask_;
    return i;
  }
  void grow() {
    const std::vector<uint64_t> keys = std::move(keys_);
    // One less than a power of two becomes the next such number, as 65535 becomes 131071, so it
    // still works as a mask.
    mask_ = mask_ * 2 + 1;
    keys_.assign(mask_ + 1, Empty);
    for (uint64_t k : keys)
      if (k != Empty) keys_[slot(k)] = k;
  }
  // Has to stay declared before keys_, whose size the constructor takes from it.
  size_t mask_;
  std::vector<uint64_t> keys_;
  size_t size_ = 0;
};

// Calls f(next code) for every one-cell move of the pattern.
template <typename F> void ForEachMove(uint64_t code, F &&f) {
  const Grid g = Decode(code);
  for (int at = 0; at < CellCount; ++at) {
    const uint8_t h = g[at];
    // Only a head, the top-left cell, stands for a piece, so each piece is moved once.
    if (h < BigHead) continue;
    const int c = at % Columns, r = at / Columns, w = WidthOfHead(h), ht = HeightOfHead(h);
    static constexpr int dirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto &d : dirs) {
      const int nc = c + d[0], nr = r + d[1];
      if (nc < 0 || nr < 0 || nc + w > Columns || nr + ht > Rows) continue;
      // The cells the piece enters must be free.
      bool fits = true;
      for (int y = nr; y < nr + ht && fits; ++y)
        for (int x = nc; x < nc + w && fits; ++x) {
          // A larger piece overlaps its old place after one step, so its own cells do not block
          // it.
          const bool own = x >= c && x < c + w && y >= r && y < r + ht;
          if (!own && g[y * Columns + x] != Free) fits = false;
        }
      if (!fits) continue;
      Grid n = g;
      // The old cells are cleared before the new ones are filled, or the overlap would be erased.
      // The head is written last, over Covered.
      for (int y = r; y < r + ht; ++y)
        for (int x = c; x < c + w; ++x) n[y * Columns + x] = Free;
      for (int y = nr; y < nr + ht; ++y)
        for (int x = nc; x < nc + w; ++x) n[y * Columns + x] = Covered;
      n[nr * Columns + nc] = h;
      f(Encode(n));
    }
  }
}

bool IsWon(uint64_t code) { return Decode(code)[3 * Columns + 1] == BigHead; }

} // namespace

uint64_t ShapeCode(const slider::Board &board) {
  Grid g{};
  for (int p = 0; p < slider::PieceCount; ++p) {
    if (!board.visible[p]) continue;
    const Kind k = slider::KindOf(p);
    const Cell at = board.pos[p];
    for (int y = 0; y < slider::HeightOf(k); ++y)
      for (int x = 0; x < slider::WidthOf(k); ++x) g[(at.r + y) * Columns + at.c + x] = Covered;
    // Pieces of one kind get the same head value, so boards that differ only by swapping them
    // share a code and are searched once.
    g[at.r * Columns + at.c] = HeadOf(k);
  }
  return Encode(g);
}

Result Solve(const slider::Board &start) {
  Result result;
  std::vector<uint64_t> codes;        // every position reached, in the order reached
  std::vector<uint32_t> parent;       // the position each was reached from
  codes.reserve(1 << 16);
  parent.reserve(1 << 16);
  CodeSet seen(16);
  const uint64_t first = ShapeCode(start);
  codes.push_back(first);
  parent.push_back(0);
  seen.insert(first);
  int64_t solution = IsWon(first) ? 0 : -1;
  if (solution == 0) result.positionsAtSolution = 1;
  // codes is also the queue and grows during the loop. Positions come in order of distance, so the
  // first win takes the fewest one-cell steps. The loop goes on after it to count all reachable
  // positions.
  for (size_t head = 0; head < codes.size(); ++head) {
    ForEachMove(codes[head], [&](uint64_t next) {
      const uint32_t index = static_cast<uint32_t>(codes.size());
      if (!seen.insert(next)) return;
      codes.push_back(next);
      parent.push_back(static_cast<uint32_t>(head));
      if (solution < 0 && IsWon(next)) {
        solution = index;
        result.positionsAtSolution = static_cast<int64_t>(codes.size());
      }
    });
  }
  result.positions = static_cast<int64_t>(codes.size());
  if (solution < 0) return result;

  // The chain of patterns back to the start, then the real pieces that make each step.
  std::vector<uint64_t> chain;
  // Stops at index 0, the start, which is left out. A start that is already won gives an empty
  // chain and is solved with no moves.
  for (size_t i = static_cast<size_t>(solution); i != 0; i = parent[i]) chain.push_back(codes[i]);
  slider::Board board = start;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    bool found = false;
    for (int p = 0; p < slider::PieceCount && !found; ++p) {
      if (!board.visible[p]) continue;
      for (int d = slider::Up; d <= slider::Right && !found; ++d) {
        // Each try works on a copy, so a step that leads to another pattern leaves board
        // unchanged.
        slider::Board b = board;
        if (b.Step(p, d) && ShapeCode(b) == *it) {
          board = b;
          result.moves.push_back(slider::StepRecord{static_cast<int16_t>(p), d});
          found = true;
        }
      }
    }
    if (!found) return result;   // cannot happen: the patterns follow the same rules
  }
  result.solved = true;
  return result;
}

} // namespace slidersolver
