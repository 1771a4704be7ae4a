#pragma once
// The board in play: where each piece stands, which pieces take part, and the two empty
// cells; the lighting rule of a press, the moves of a drop and their undoing.
#include "games/slider/rules/Levels.h"
#include "games/slider/rules/Pieces.h"
#include <array>
#include <optional>

namespace slider {

using Lit = std::array<bool, 2>;   // lblNULL(0), lblNULL(1) lit

class Board {
public:
  std::array<Cell, PieceCount> pos{};       // top-left cell of each piece
  std::array<bool, PieceCount> visible{};   // the piece takes part
  std::array<Cell, 2> empty{};              // the two empty cells, lblNULL(0) and lblNULL(1)

  // The board of a level's cell map: present pieces shown at their cells, absent ones
  // hidden (their places kept), the empty cells the first two free cells in reading order.
  // Nothing when the level does not leave exactly two free cells with its pieces inside the
  // box and apart.
  static std::optional<Board> FromLevel(LevelData &level, const Board &previous);
  static std::optional<Board> FromLevel(LevelData &level) { return FromLevel(level, Board{}); }

  // The empty cells that piece p may slide into by one cell.
  Lit Targets(int p) const;
  // The move of piece p onto the lit empty cell k (lit being what the press lit): the piece
  // and the empty cells shift by whole cells; returns the direction of the move.
  int Move(int p, int k, const Lit &lit);
  // Takes back a move of piece p in direction d. False (nothing moved) when the record does
  // not fit the board: no such piece or direction, or the cells it would need are not free.
  bool Undo(int p, int d);
  // Moves piece p one cell in direction d exactly as a drop would: false when that is no
  // legal move. Used to replay a step list.
  bool Step(int p, int d);

  // The 2 x 2 piece stands at the exit: column 1, row 3.
  bool IsWon() const { return pos[0] == Cell{1, 3}; }
  // Every shown piece inside the box, none overlapping, and the two empty cells are exactly
  // the cells left free.
  bool IsConsistent() const;

  friend bool operator==(const Board &, const Board &) = default;
};

} // namespace slider
