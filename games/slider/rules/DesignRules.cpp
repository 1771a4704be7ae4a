/*
 * Turns the designer's choices, or an existing level, into the set of pieces in use, and keeps
 * DesignGrid and PieceCell in step as pieces are dropped and lifted. A drop passes through
 * SnapCell, which only reads the grid, and the cell it returns can then go to PlaceOnGrid. A piece
 * already on the grid must be lifted before SnapCell is asked, or its own cells count as taken.
 */
#include "games/slider/rules/DesignRules.h"
#include "platform/Runtime.h"

namespace slider {

int SoldierCount(const std::array<GeneralChoice, 4> &generals) {
  int n = 4;
  for (GeneralChoice g : generals)
    if (g == GeneralChoice::Out) n += 2;
  return n;
}

bool DesignPieces::used(int p) const {
  switch (KindOf(p)) {
  case Kind::Big: return true;
  // Piece numbers 1 to 4, 5 to 8 and 9 to 18 index the three arrays from 0, so piece 18 is
  // UsedBin[9].
  case Kind::Vertical: return UsedJian[p - 1];
  case Kind::Horizontal: return UsedHeng[p - 5];
  case Kind::Soldier: return UsedBin[p - 9];
  case Kind::None: break;
  }
  return false;
}

DesignPieces NewDesignPieces(const std::array<GeneralChoice, 4> &generals, int soldiers) {
  DesignPieces d;
  d.UsedHeng[0] = true;
  for (int i = 0; i < 3; ++i) {
    d.UsedJian[i] = generals[i] == GeneralChoice::Vertical;
    // Heng(0) is already in use, so general i takes the next one up.
    d.UsedHeng[i + 1] = generals[i] == GeneralChoice::Horizontal;
  }
  d.UsedJian[3] = generals[3] == GeneralChoice::Vertical;
  for (int i = 0; i < 10; ++i) d.UsedBin[i] = i < soldiers;
  return d;
}

DesignPieces PiecesOfLevel(const LevelData &level) {
  DesignPieces d;
  for (int p = 1; p < PieceCount; ++p) {
    const bool has = level.PieceCell[p] > 0;
    switch (KindOf(p)) {
    case Kind::Vertical: d.UsedJian[p - 1] = has; break;
    case Kind::Horizontal: d.UsedHeng[p - 5] = has; break;
    case Kind::Soldier: d.UsedBin[p - 9] = has; break;
    default: break;
    }
  }
  return d;
}

std::optional<Cell> SnapCell(Kind kind, double x, double y, double bx, double by, double cw, double ch,
                             const std::array<int16_t, CellCount> &grid) {
  if (kind == Kind::None || cw <= 0 || ch <= 0) return std::nullopt;
  const int w = WidthOf(kind), h = HeightOf(kind);
  // Area.
  if (!(bx - 0.1 * cw < x && x < bx + (4.1 - w) * cw && by - 0.1 * ch < y && y < by + (5.1 - h) * ch))
    return std::nullopt;
  // Nearness: within a tenth of a cell of a grid point, in whole twips.
  const int32_t dx = edu::CLng(x - bx + 0.1 * cw), dy = edu::CLng(y - by + 0.1 * ch);
  const int32_t icw = edu::CLng(cw), ich = edu::CLng(ch);
  if (icw <= 0 || ich <= 0 || dx < 0 || dy < 0) return std::nullopt;
  // The tenth added to dx turns a tolerance on both sides into one remainder test. With cw 600, a
  // drop 640 right of the board's edge gives dx 700 and remainder 100, under 120, so column 1; a
  // drop at 660 leaves 120 and is refused.
  if (!(dx % icw < 0.2 * cw && dy % ich < 0.2 * ch)) return std::nullopt;
  const int c = dx / icw, r = dy / ich;
  // Keeps the whole piece on the board, so the grid reads below stay in range.
  if (c < 0 || r < 0 || c + w > Columns || r + h > Rows) return std::nullopt;
  // Room.
  for (int rr = r; rr < r + h; ++rr)
    for (int cc = c; cc < c + w; ++cc)
      if (grid[rr * Columns + cc] != 0) return std::nullopt;
  return Cell{static_cast<int16_t>(c), static_cast<int16_t>(r)};
}

// Marks only the new cells; cells from an earlier placing stay taken unless LiftFromGrid ran
// first.
void PlaceOnGrid(LevelData &level, int p, Cell at) {
  if (!IsPiece(p)) return;
  std::array<Cell, 4> cells;
  const int n = CoveredCells(KindOf(p), at, cells);
  for (int i = 0; i < n; ++i)
    if (cells[i].onBoard()) level.DesignGrid[cells[i].r * Columns + cells[i].c] = 1;
  level.PieceCell[p] = CellNumber(at);
}

void LiftFromGrid(LevelData &level, int p) {
  if (!IsPiece(p) || level.PieceCell[p] <= 0 || level.PieceCell[p] > CellCount) return;
  std::array<Cell, 4> cells;
  // The cells are found from PieceCell, so it is cleared only after they are freed.
  const int n = CoveredCells(KindOf(p), CellOfNumber(level.PieceCell[p]), cells);
  for (int i = 0; i < n; ++i)
    if (cells[i].onBoard()) level.DesignGrid[cells[i].r * Columns + cells[i].c] = 0;
  level.PieceCell[p] = 0;
}

bool IsDesignComplete(const std::array<int16_t, CellCount> &grid) {
  int free = 0;
  for (int16_t g : grid) free += g == 0;
  return free == 2;
}

QString DesignName(const QString &typed) {
  QString name = typed;
  // Removing characters before cutting lets later ones move up: "ab,cdef" becomes "abcde". Line
  // breaks go because each level is one line of the file.
  name.remove(QLatin1Char(','));
  name.remove(QLatin1Char('\r'));
  name.remove(QLatin1Char('\n'));
  return name.left(5);
}

} // namespace slider
