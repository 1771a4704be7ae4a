/*
 * Keeps the pieces and the two empty cells in step: each move shifts a piece and hands the cells
 * it leaves to the empties. Targets works out which empties a piece can enter, and its result must
 * be passed to Move on the same, unchanged board. Step joins the two on a copy, while Undo
 * reverses a move on a copy and keeps it only if IsConsistent agrees. FromLevel builds a starting
 * board from the level's cell map.
 */
#include "games/slider/rules/Board.h"

namespace slider {

namespace {
Cell Shift(Cell x, int dc, int dr) {
  return Cell{static_cast<int16_t>(x.c + dc), static_cast<int16_t>(x.r + dr)};
}
} // namespace

std::optional<Board> Board::FromLevel(LevelData &level, const Board &previous) {
  // MarkGrid has to run first, because FreeCells reads the DesignGrid it fills. This overwrites
  // the level's grid even when no board results.
  const bool fits = level.MarkGrid();
  std::array<Cell, 2> free;
  if (!fits || !level.FreeCells(free)) return std::nullopt;
  // Starting from the previous board keeps the old positions of pieces that are absent from this
  // level.
  Board b = previous;
  for (int p = 0; p < PieceCount; ++p) {
    b.visible[p] = level.PieceCell[p] >= 1;
    if (b.visible[p]) b.pos[p] = CellOfNumber(level.PieceCell[p]);
  }
  b.empty = free;
  return b;
}

Lit Board::Targets(int p) const {
  Lit lit{false, false};
  if (!IsPiece(p) || !visible[p]) return lit;
  const Cell s = pos[p];
  auto at = [&](int k, int dc, int dr) { return empty[k] == Shift(s, dc, dr); };
  // The two empties carry no order, so a pair matches either way round.
  auto pairAt = [&](int dc1, int dr1, int dc2, int dr2) {
    const Cell a = Shift(s, dc1, dr1), b = Shift(s, dc2, dr2);
    return (empty[0] == a && empty[1] == b) || (empty[0] == b && empty[1] == a);
  };
  bool both = false;
  switch (KindOf(p)) {
  case Kind::Soldier:
    for (int k = 0; k < 2; ++k) lit[k] = at(k, -1, 0) || at(k, 1, 0) || at(k, 0, -1) || at(k, 0, 1);
    break;
  case Kind::Vertical:
    for (int k = 0; k < 2; ++k) lit[k] = at(k, 0, -1) || at(k, 0, 2);
    // A sideways move needs both cells beside the piece. For a piece at column 1, row 1, empties
    // at (0,1) and (0,2) light both; (0,1) alone lights nothing.
    both = pairAt(-1, 0, -1, 1) || pairAt(1, 0, 1, 1);
    break;
  case Kind::Horizontal:
    for (int k = 0; k < 2; ++k) lit[k] = at(k, -1, 0) || at(k, 2, 0);
    both = pairAt(0, -1, 1, -1) || pairAt(0, 1, 1, 1);
    break;
  case Kind::Big:
    both = pairAt(-1, 0, -1, 1) || pairAt(2, 0, 2, 1) || pairAt(0, -1, 1, -1) || pairAt(0, 2, 1, 2);
    break;
  case Kind::None:
    break;
  }
  if (both) lit = {true, true};
  return lit;
}

int Board::Move(int p, int k, const Lit &lit) {
  if (!IsPiece(p) || k < 0 || k > 1 || !lit[k]) return -1;
  Cell &s = pos[p];
  // A reference, so changes to t or to the empty array act on the same cell.
  Cell &t = empty[k];
  switch (KindOf(p)) {
  case Kind::Soldier: {
    std::swap(s, t);
    if (s.r == t.r) return s.c > t.c ? Right : Left;
    return s.r > t.r ? Down : Up;
  }
  case Kind::Vertical:
    // An empty above or below is in row s.r - 1 or s.r + 2, so a lit one in row s.r means a
    // sideways move, in which both empties take the piece's old column.
    if ((lit[0] && empty[0].r == s.r) || (lit[1] && empty[1].r == s.r)) {
      const int16_t column = empty[0].c;
      empty[0].c = empty[1].c = s.c;
      s.c = column;
      return s.c > t.c ? Right : Left;
    }
    // Only the chosen empty moves, jumping over the piece's length. With the piece on rows 1 and 2
    // and t in row 3, t goes to row 1 and the piece to rows 2 and 3.
    if (s.r < t.r) {
      t.r = s.r;
      s.r += 1;
      return Down;
    }
    t.r = static_cast<int16_t>(s.r + 1);
    s.r -= 1;
    return Up;
  case Kind::Horizontal:
    if ((lit[0] && empty[0].c == s.c) || (lit[1] && empty[1].c == s.c)) {
      const int16_t row = t.r;
      empty[0].r = empty[1].r = s.r;
      s.r = row;
      return s.r > t.r ? Down : Up;
    }
    if (s.c < t.c) {
      t.c = s.c;
      s.c += 1;
      return Right;
    }
    t.c = static_cast<int16_t>(s.c + 1);
    s.c -= 1;
    return Left;
  case Kind::Big:
    // Both empties lie along one side. With the piece at column 1 and the empties in column 0,
    // they jump two columns to 2, the column the piece gives up as it moves to 0.
    if (empty[0].r == s.r || empty[1].r == s.r) {
      if (s.c > empty[0].c) {
        empty[0].c += 2;
        empty[1].c += 2;
        s.c -= 1;
        return Left;
      }
      empty[0].c -= 2;
      empty[1].c -= 2;
      s.c += 1;
      return Right;
    }
    if (s.r < empty[0].r) {
      empty[0].r -= 2;
      empty[1].r -= 2;
      s.r += 1;
      return Down;
    }
    empty[0].r += 2;
    empty[1].r += 2;
    s.r -= 1;
    return Up;
  case Kind::None:
    break;
  }
  return -1;
}

bool Board::Undo(int p, int d) {
  if (!IsPiece(p) || !visible[p] || d < Up || d > Right) return false;
  // All changes go to a copy, so a record that does not fit leaves this board untouched.
  Board b = *this;
  Cell &s = b.pos[p];
  auto &e = b.empty;
  // The empty cell directly behind a piece one cell broad across the move: lblNULL(0)
  // when it stands at the offset given, otherwise lblNULL(1).
  auto behind = [&](int dc, int dr) -> Cell & { return e[0] == Shift(s, dc, dr) ? e[0] : e[1]; };
  auto moveBoth = [&](int dc, int dr) {
    e[0] = Shift(e[0], dc, dr);
    e[1] = Shift(e[1], dc, dr);
  };
  // Rows follow the direction numbers and hold column and row steps; row 0 takes back Up by one
  // row down.
  static constexpr int back[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // against d
  switch (KindOf(p)) {
  case Kind::Big:
    // After a move Left the empties are two columns right of the piece's corner; shifting them by
    // -2 puts them where the piece will uncover cells as it steps back right.
    moveBoth(-2 * back[d][0], -2 * back[d][1]);
    break;
  case Kind::Vertical:
    if (d == Up) behind(0, 2).r -= 2;
    else if (d == Down) behind(0, -1).r += 2;
    else moveBoth(-back[d][0], 0);
    break;
  case Kind::Horizontal:
    if (d == Left) behind(2, 0).c -= 2;
    else if (d == Right) behind(-1, 0).c += 2;
    else moveBoth(0, -back[d][1]);
    break;
  case Kind::Soldier: {
    Cell &x = behind(back[d][0], back[d][1]);
    x = Shift(x, -back[d][0], -back[d][1]);
    break;
  }
  case Kind::None:
    return false;
  }
  s = Shift(s, back[d][0], back[d][1]);
  if (!b.IsConsistent()) return false;
  *this = b;
  return true;
}

bool Board::Step(int p, int d) {
  const Lit lit = Targets(p);
  for (int k = 0; k < 2; ++k) {
    if (!lit[k]) continue;
    Board b = *this;
    if (b.Move(p, k, lit) == d) {
      *this = b;
      return true;
    }
  }
  return false;
}

bool Board::IsConsistent() const {
  std::array<int, CellCount> cover{};
  for (int p = 0; p < PieceCount; ++p) {
    if (!visible[p]) continue;
    std::array<Cell, 4> cells;
    const int n = CoveredCells(KindOf(p), pos[p], cells);
    for (int i = 0; i < n; ++i) {
      if (!cells[i].onBoard()) return false;
      // The bounds test above must come first, since it keeps this index inside the array.
      if (++cover[cells[i].r * Columns + cells[i].c] > 1) return false;
    }
  }
  int free = 0;
  for (int g = 0; g < CellCount; ++g) free += cover[g] == 0;
  if (free != 2 || empty[0] == empty[1]) return false;
  for (const Cell &x : empty)
    if (!x.onBoard() || cover[x.r * Columns + x.c] != 0) return false;
  return true;
}

} // namespace slider
