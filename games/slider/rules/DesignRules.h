#pragma once
// The level designer without its windows: the pieces chosen in the designer's dialog, the
// soldier count, the drop-and-snap rule of design mode (area, nearness to a grid point, room
// on the grid), lifting a piece off the grid, and the completeness test.
#include "games/slider/rules/Levels.h"
#include "games/slider/rules/Pieces.h"
#include <QString>
#include <array>
#include <optional>

namespace slider {

// The choice of one general's row in the designer's dialog.
enum class GeneralChoice { Vertical = 0, Horizontal = 1, Out = 2 };

// The soldier count: 4 + 2 for each general left out (4, 6, 8, 10 or 12).
int SoldierCount(const std::array<GeneralChoice, 4> &generals);
// A count the designer accepts: 4..10 soldiers.
constexpr bool SoldierCountAccepted(int n) { return n >= 4 && n <= 10; }

// The pieces that take part in a design, by control array.
struct DesignPieces {
  std::array<bool, 4> UsedJian{};
  std::array<bool, 4> UsedHeng{};
  std::array<bool, 10> UsedBin{};
  bool used(int p) const;   // piece number; the 2 x 2 always takes part
  friend bool operator==(const DesignPieces &, const DesignPieces &) = default;
};

// The designer's state shared by its dialog and design mode.
struct DesignState {
  int16_t DesignMode = 0;   // 1 while the window is in design mode
  DesignPieces pieces;      // the pieces that take part
  double GrabX = 0, GrabY = 0;   // where the piece picked up was pressed, twips inside it
};

// The pieces of a new level: the 2 x 2 and Heng(0) always; general 1..3 as Jian(i) when
// vertical or Heng(i + 1) when horizontal; general 4 as Jian(3) when vertical; soldiers
// Bin(0)..Bin(n - 1).
DesignPieces NewDesignPieces(const std::array<GeneralChoice, 4> &generals, int soldiers);
// The pieces of a level's cell map: each piece 1..18 that has a cell.
DesignPieces PiecesOfLevel(const LevelData &level);

// The drop of a piece of the given kind with its top-left corner at (x, y), all in twips of
// the window, on the board whose corner is (bx, by), cells cw x ch: the cell it snaps to, or
// nothing when it lies outside the area, is not within a tenth of a cell of a grid point, or
// would cover a taken cell.
std::optional<Cell> SnapCell(Kind kind, double x, double y, double bx, double by, double cw, double ch,
                             const std::array<int16_t, CellCount> &grid);

// Puts piece p on the design grid at the cell: its cells taken, its PieceCell set.
void PlaceOnGrid(LevelData &level, int p, Cell at);
// Takes piece p off the design grid when it stands on it: its cells freed, PieceCell 0.
void LiftFromGrid(LevelData &level, int p);
// Exactly two of the twenty cells are free.
bool IsDesignComplete(const std::array<int16_t, CellCount> &grid);

// A level name as the designer stores it: the format has no escape for a comma, so commas are
// left out; at most five characters.
QString DesignName(const QString &typed);

} // namespace slider
