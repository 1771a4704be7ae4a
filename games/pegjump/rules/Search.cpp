#include "games/pegjump/rules/Search.h"
#include <algorithm>
#include <bit>
#include <cstdlib>
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace pegjump {

static constexpr uint64_t Bit(int cell) { return uint64_t(1) << cell; }

// ---- DeadTable ----------------------------------------------------------------------------

static constexpr size_t BucketBytes = 32;
static constexpr size_t LargeTable = size_t(1) << 20;

// Large tables are mapped straight from the system: their pages come zeroed on first touch,
// so that a search that stores little uses little, and unmapping gives them all back at once.
static void *TakeZeroedMemory(size_t bytes) {
#ifdef __linux__
  if (bytes >= LargeTable) {
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
#endif
  return std::calloc(bytes, 1);
}

static void GiveBackMemory(void *p, size_t bytes) {
#ifdef __linux__
  if (p && bytes >= LargeTable) {
    munmap(p, bytes);
    return;
  }
#endif
  std::free(p);
}

DeadTable::DeadTable(uint64_t holes, size_t maxBytes) {
  holes &= Bit(CellCount) - 1;
  keyBits_ = std::popcount(holes);
  keyMask_ = (uint64_t(1) << keyBits_) - 1;
  // The key packs the pegs into one bit per hole: each hole's bit moves down over the cells
  // without hole below it, in six steps of 1, 2, 4 ... 32 places (a step moves the bits whose
  // count of such cells below has that bit set).
  uint64_t m = holes, gaps = ~m << 1;
  for (int i = 0; i < 6; ++i) {
    uint64_t odd = gaps ^ (gaps << 1);
    for (int s = 2; s < 64; s <<= 1) odd ^= odd << s;
    const uint64_t move = odd & m;
    m = (m ^ move) | (move >> (1 << i));
    gaps &= ~odd;
    moves_[i] = move;
  }
  // No more buckets than one per 16 keys.
  int budgetBits = 0;
  while ((BucketBytes << (budgetBits + 1)) <= maxBytes) ++budgetBits;
  bucketBits_ = std::min(budgetBits, std::max(keyBits_ - 4, 0));
  if (keyBits_ - bucketBits_ > 15) {
    wide_ = true;
    perBucket_ = 8;
    bucketBits_ = std::max(bucketBits_, keyBits_ - 31);
  }
  bytes_ = BucketBytes << bucketBits_;
  slots_ = TakeZeroedMemory(bytes_);
  if (!slots_) bytes_ = 0;   // no memory to be had: nothing is remembered
}

DeadTable::~DeadTable() { GiveBackMemory(slots_, bytes_); }

DeadTable::Place DeadTable::place(uint64_t pegs) const {
  uint64_t key = pegs;
  for (int i = 0; i < 6; ++i) {
    const uint64_t t = key & moves_[i];
    key = (key ^ t) | (t >> (1 << i));
  }
  // A one-to-one mix of the key's bits modulo 2^keyBits: a right shift folded in, then an odd
  // multiplier, whose top bits depend on every bit.
  key ^= key >> ((keyBits_ + 1) / 2);
  key = (key * 0x9E3779B97F4A7C15ull) & keyMask_;
  const int restBits = keyBits_ - bucketBits_;
  return {size_t(key >> restBits), uint32_t(key & ((uint64_t(1) << restBits) - 1)) + 1};
}

void DeadTable::prefetch(Place p) const {
  if (slots_) __builtin_prefetch(static_cast<const char *>(slots_) + p.bucket * BucketBytes);
}

template <class Slot> static bool BucketHas(const Slot *b, Slot tag) {
  bool found = false;
  for (int k = 0; k < int(BucketBytes / sizeof(Slot)); ++k) found |= b[k] == tag;
  return found;
}

// Returns false when the position was there already.
template <class Slot> static bool BucketPut(Slot *b, Slot tag, bool &replaced) {
  constexpr int per = int(BucketBytes / sizeof(Slot));
  for (int k = 0; k < per; ++k) {
    if (b[k] == tag) return false;
    if (b[k] == 0) {
      b[k] = tag;
      return true;
    }
  }
  b[tag & (per - 1)] = tag;
  replaced = true;
  return true;
}

bool DeadTable::contains(Place p) const {
  if (!slots_) return false;
  const char *b = static_cast<const char *>(slots_) + p.bucket * BucketBytes;
  return wide_ ? BucketHas(reinterpret_cast<const uint32_t *>(b), p.tag)
               : BucketHas(reinterpret_cast<const uint16_t *>(b), uint16_t(p.tag));
}

void DeadTable::insert(uint64_t pegs) {
  if (!slots_) return;
  const Place p = place(pegs);
  char *b = static_cast<char *>(slots_) + p.bucket * BucketBytes;
  bool replaced = false;
  const bool added = wide_ ? BucketPut(reinterpret_cast<uint32_t *>(b), p.tag, replaced)
                           : BucketPut(reinterpret_cast<uint16_t *>(b), uint16_t(p.tag), replaced);
  if (replaced) ++replaced_;
  else if (added) ++size_;
}

// ---- Search -------------------------------------------------------------------------------

namespace {

// Per direction: the cells it is allowed from, and per cell the three cells a jump changes.
struct JumpTables {
  uint64_t allowed[4]{};
  uint64_t change[CellCount][4]{};
  JumpTables() {
    for (int c = 0; c < CellCount; ++c)
      for (int d = Up; d <= Right; ++d)
        if (DirectionAllowed(c, d)) {
          allowed[d] |= Bit(c);
          change[c][d] = Bit(c) | Bit(JumpedCell(c, d)) | Bit(JumpTarget(c, d));
        }
  }
};
const JumpTables Jumps;

uint64_t HolesOf(const Cells &cells) {
  uint64_t holes = 0;
  for (int c = 0; c < CellCount; ++c)
    if (cells[size_t(c)] == 0 || cells[size_t(c)] == 1) holes |= Bit(c);
  return holes;
}

} // namespace

Search::Search(const Cells &cells, size_t tableBytes) : holes_(HolesOf(cells)), dead_(holes_, tableBytes) {
  uint64_t pegs = 0;
  for (int c = 0; c < CellCount; ++c)
    if (cells[size_t(c)] == 1) {
      pegs |= Bit(c);
      if (pegCount_++ == 0) first_ = c;
      last_ = c;
    }
  if (pegCount_ == 0) {
    result_ = SearchResult::NoPeg;
    return;
  }
  range_ = (last_ == 63 ? ~uint64_t(0) : Bit(last_ + 1) - 1) & ~(Bit(first_) - 1);
  stack_.reserve(CellCount + 1);
  push(pegs, {});
}

void Search::push(uint64_t pegs, const uint64_t (&dead)[4]) {
  Level l;
  l.pegs = pegs;
  l.move = -1;
  const uint64_t empty = holes_ & ~pegs;
  const uint64_t legal[4] = {Jumps.allowed[Up] & pegs & (pegs << 7) & (empty << 14),
                             Jumps.allowed[Down] & pegs & (pegs >> 7) & (empty >> 14),
                             Jumps.allowed[Left] & pegs & (pegs << 1) & (empty << 2),
                             Jumps.allowed[Right] & pegs & (pegs >> 1) & (empty >> 2)};
  for (int d = Up; d <= Right; ++d) l.left[d] = legal[d] & range_;
  // Past last, the scan goes on while its trials are legal.
  int t = (last_ + 1) * 4;
  while (t < CellCount * 4 && (legal[t & 3] >> (t >> 2) & 1)) {
    l.left[t & 3] |= Bit(t >> 2);
    ++t;
  }
  l.stop = t;
  for (int d = Up; d <= Right; ++d) {
    l.left[d] &= ~dead[d];
    l.dead[d] = dead[d];
  }
  // The other children of this level: take out at once those the table knows dead, their
  // buckets fetched together.
  const int childPegs = pegCount_ - int(stack_.size()) - 1;
  if (childPegs >= 2) {   // of one peg, a child is a solution
    struct Child {
      DeadTable::Place place;
      int cell, dir;
    };
    Child children[CellCount * 4];
    int n = 0;
    for (int d = Up; d <= Right; ++d)
      for (uint64_t m = l.left[d]; m; m &= m - 1) {
        const int c = std::countr_zero(m);
        children[n] = {dead_.place(pegs ^ Jumps.change[c][d]), c, d};
        dead_.prefetch(children[n++].place);
      }
    for (int k = 0; k < n; ++k)
      if (dead_.contains(children[k].place)) {
        l.left[children[k].dir] &= ~Bit(children[k].cell);
        l.dead[children[k].dir] |= Bit(children[k].cell);
      }
  }
  stack_.push_back(l);
}

void Search::solved() {
  result_ = SearchResult::Solved;
  for (const Level &l : stack_) {
    const int cell = l.move >> 2, dir = l.move & 3;
    solution_.push(cell, JumpedCell(cell, dir));
    trials_ += l.move - first_ * 4 + 1;
  }
  stack_.clear();
}

SearchResult Search::run(int64_t jumps) {
  while (result_ == SearchResult::Running && jumps > 0) {
    Level &l = stack_.back();
    const uint64_t any = l.left[0] | l.left[1] | l.left[2] | l.left[3];
    if (!any) {
      trials_ += l.stop - first_ * 4 + 1;
      if (stack_.size() > 1) dead_.insert(l.pegs);
      stack_.pop_back();
      if (stack_.empty()) result_ = SearchResult::Unsolvable;
      continue;
    }
    const int c = std::countr_zero(any);
    int d = Up;
    while (!(l.left[d] >> c & 1)) ++d;
    l.left[d] &= ~Bit(c);
    l.move = c * 4 + d;
    --jumps;
    ++jumps_;
    if (int(stack_.size()) == pegCount_ - 1) {
      solved();
      break;
    }
    // The jumps known dead here that share no cell with this one are dead after it too: the
    // two jumps can be made in either order, and this one is in the scan of the position the
    // other leads to (which holds for a jump past last only by chance, so it passes none on).
    uint64_t dead[4] = {};
    const uint64_t x = Jumps.change[c][d];
    if (c <= last_) {
      dead[Up] = l.dead[Up] & ~(x | x << 7 | x << 14);
      dead[Down] = l.dead[Down] & ~(x | x >> 7 | x >> 14);
      dead[Left] = l.dead[Left] & ~(x | x << 1 | x << 2);
      dead[Right] = l.dead[Right] & ~(x | x >> 1 | x >> 2);
    }
    l.dead[d] |= Bit(c);   // once back here, it is
    push(l.pegs ^ x, dead);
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
