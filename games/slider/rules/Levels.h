#pragma once
// Levels of the sliding-block puzzle: the text form of a level, the three built-in levels,
// the custom-level list kept in KPZ.INI, and the cell map of the level in hand.
#include "games/slider/rules/Pieces.h"
#include <QString>
#include <QStringList>
#include <array>

namespace slider {

// The level lines of the built-in levels -1, -2 and -3; empty for any other number.
QString BuiltinLevelLine(int n);

// The level state of the program (one set per program).
class LevelData {
public:
  // Cell number (1..20) of each piece's top-left cell; 0 = the piece is absent.
  std::array<int16_t, PieceCount> PieceCell{};
  // 1 = cell covered, 0 = free, by grid index.
  std::array<int16_t, CellCount> DesignGrid{};
  QString PassName;
  // The custom levels, entry i - 1 holding custom level i.
  QStringList CustomLevels;
  // The custom level chosen in a dialog (1-based); 0 = a new design.
  int16_t CustomIndex = 0;

  int16_t CustomCount() const { return static_cast<int16_t>(CustomLevels.size()); }

  // The custom-level file was read as UTF-8 (edited in a UTF-8 editor); it is written back so.
  bool LevelFileUtf8 = false;

  // Fills the custom-level list from the file, CP950 or, where the file is valid UTF-8, UTF-8;
  // a missing file gives an empty list.
  void ReadLevelFile(const QString &path);
  // Replaces the file with the custom levels, one per line, in the code it was read in.
  // False when it cannot be written.
  bool WriteLevelFile(const QString &path) const;
  // The level line of PassName and PieceCell, present pieces in increasing piece number.
  QString BuildLevelLine() const;
  // Stores the design as a new custom level (CustomIndex 0) or into the edited one.
  void StoreDesign();
  // Loads custom level i (1..CustomCount) or built-in level n (-3..-1) into PassName and
  // PieceCell. False (and nothing changed) when there is no such level.
  bool ParseCustomLevel(int i);
  bool ParseBuiltinLevel(int n);
  // The name of custom level i: its text before the first comma.
  QString CustomLevelName(int i) const;

  // Reads a level line into PassName and PieceCell. Triples that are incomplete or do not
  // name a piece 0..18 on a cell of the board are left out; the result tells whether every
  // complete triple was usable.
  bool ParseLevelLine(const QString &line);

  // Fills DesignGrid from PieceCell (cells covered by the present pieces). False when a
  // piece would stand partly outside the board or two pieces would overlap.
  bool MarkGrid();
  // The level's first two free cells in reading order, when it has exactly two.
  bool FreeCells(std::array<Cell, 2> &free) const;
};

// The cells a piece of the given kind covers when its top-left cell is at.
int CoveredCells(Kind kind, Cell at, std::array<Cell, 4> &cells);

} // namespace slider
