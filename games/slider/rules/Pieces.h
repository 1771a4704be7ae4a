#pragma once
// The nineteen pieces of the sliding-block puzzle and the 4 x 5 box they stand in.
#include <cstdint>

namespace slider {

constexpr int Columns = 4;
constexpr int Rows = 5;
constexpr int CellCount = Columns * Rows;
constexpr int PieceCount = 19;

// Kinds of piece, numbered as the drag kinds of the game (0 = no drag).
enum class Kind : int16_t { None = 0, Soldier = 1, Vertical = 2, Horizontal = 3, Big = 4 };

// Piece numbers: 0 the 2 x 2 piece, 1..4 the vertical pieces, 5..8 the horizontal pieces,
// 9..18 the soldiers. Anything else is no piece.
constexpr bool IsPiece(int p) { return p >= 0 && p < PieceCount; }

constexpr Kind KindOf(int p) {
  if (p == 0) return Kind::Big;
  if (p >= 1 && p <= 4) return Kind::Vertical;
  if (p >= 5 && p <= 8) return Kind::Horizontal;
  if (p >= 9 && p <= 18) return Kind::Soldier;
  return Kind::None;
}

// Index of a piece in its kind's control array (Jian, Heng, Bin); 0 for the 2 x 2.
constexpr int IndexInKind(int p) {
  switch (KindOf(p)) {
  case Kind::Vertical: return p - 1;
  case Kind::Horizontal: return p - 5;
  case Kind::Soldier: return p - 9;
  default: return 0;
  }
}

constexpr int WidthOf(Kind k) { return (k == Kind::Big || k == Kind::Horizontal) ? 2 : 1; }
constexpr int HeightOf(Kind k) { return (k == Kind::Big || k == Kind::Vertical) ? 2 : 1; }

// Direction codes of a move.
enum Direction : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

// A cell by column and row.
struct Cell {
  int16_t c = 0;
  int16_t r = 0;
  friend constexpr bool operator==(Cell a, Cell b) = default;
  constexpr bool onBoard() const { return c >= 0 && c < Columns && r >= 0 && r < Rows; }
};

// The two numberings of a cell: the cell number r x 4 + c + 1 (1..20) and the grid index
// r x 4 + c (0..19).
constexpr int16_t CellNumber(Cell x) { return static_cast<int16_t>(x.r * Columns + x.c + 1); }
constexpr Cell CellOfNumber(int n) {
  return Cell{static_cast<int16_t>((n - 1) % Columns), static_cast<int16_t>((n - 1) / Columns)};
}

} // namespace slider
