/*
 * Converts levels between text lines and the PieceCell map, and derives the covered grid from that
 * map. Parsing fills PassName and PieceCell but leaves DesignGrid alone, so MarkGrid must follow
 * before FreeCells is used. In the other direction BuildLevelLine writes the map as text and
 * StoreDesign puts it in the custom list. That list changes only in memory until WriteLevelFile is
 * called.
 */
#include "games/slider/rules/Levels.h"
#include "platform/TextFile.h"
#include <algorithm>

namespace slider {

QString BuiltinLevelLine(int n) {
  switch (n) {
  case -1:
    return QStringLiteral("初級,0,1,0,2,0,0,4,3,0,5,1,2,9,0,2,10,0,3,11,1,3,12,0,4,13,2,3,14,3,2,15,3,3,16,3,4");
  case -2:
    return QStringLiteral("中級,0,1,0,1,0,0,2,3,0,4,0,2,5,1,2,9,0,4,10,1,3,11,2,3,12,3,4,13,3,3,14,3,2");
  case -3:
    return QStringLiteral("高級,0,1,0,1,0,2,2,3,2,3,0,0,4,3,0,5,1,2,9,1,3,10,2,3,11,0,4,12,3,4");
  default:
    return QString();
  }
}

void LevelData::ReadLevelFile(const QString &path) {
  bool ok = false, utf8 = false;
  const QStringList lines = edu::ReadTextLinesUtf8OrCp950(path, &ok, &utf8);
  // A failed read also drops any levels held from before.
  CustomLevels = ok ? lines : QStringList();
  // A file of plain ASCII reads alike in both codes and stays CP950.
  LevelFileUtf8 = ok && utf8 && std::any_of(lines.cbegin(), lines.cend(), [](const QString &l) {
                    return std::any_of(l.cbegin(), l.cend(), [](QChar ch) { return ch.unicode() >= 0x80; });
                  });
  // The count is 16-bit.
  while (CustomLevels.size() > 32767) CustomLevels.removeLast();
}

bool LevelData::WriteLevelFile(const QString &path) const {
  return LevelFileUtf8 ? edu::WriteTextLinesUtf8(path, CustomLevels) : edu::WriteTextLines(path, CustomLevels);
}

QString LevelData::BuildLevelLine() const {
  // The name is written as it stands, so a comma in it would shift every field read back.
  QString line = PassName;
  for (int p = 0; p < PieceCount; ++p) {
    if (PieceCell[p] <= 0) continue;
    const Cell at = CellOfNumber(PieceCell[p]);
    // Each piece adds number, column and row: piece 5 at column 1, row 2 becomes ",5,1,2".
    line += QStringLiteral(",%1,%2,%3").arg(p).arg(at.c).arg(at.r);
  }
  return line;
}

void LevelData::StoreDesign() {
  const QString line = BuildLevelLine();
  if (CustomIndex == 0) {
    // At the 16-bit limit a new design is dropped without a result, and CustomIndex stays 0.
    if (CustomCount() >= 32767) return;
    CustomLevels.append(QString());
    // CustomIndex now names the new entry, so storing again overwrites it instead of adding
    // another.
    CustomIndex = CustomCount();
  }
  if (CustomIndex >= 1 && CustomIndex <= CustomCount()) CustomLevels[CustomIndex - 1] = line;
}

bool LevelData::ParseCustomLevel(int i) {
  if (i < 1 || i > CustomCount()) return false;
  // The result only tells of unusable triples; the level still counts as loaded with the rest left
  // out.
  ParseLevelLine(CustomLevels[i - 1]);
  return true;
}

bool LevelData::ParseBuiltinLevel(int n) {
  const QString line = BuiltinLevelLine(n);
  if (line.isEmpty()) return false;
  ParseLevelLine(line);
  return true;
}

QString LevelData::CustomLevelName(int i) const {
  if (i < 1 || i > CustomCount()) return QString();
  const QString &line = CustomLevels[i - 1];
  const int comma = line.indexOf(QLatin1Char(','));
  return comma < 0 ? line : line.left(comma);
}

namespace {
// A field of a level line as a whole number; false for anything else.
bool FieldNumber(const QString &field, int &value) {
  bool ok = false;
  value = field.trimmed().toInt(&ok);
  return ok;
}
} // namespace

// Unusable triples are skipped, not fatal. A piece named twice keeps its last usable cell, and
// overlaps are left for MarkGrid to find.
bool LevelData::ParseLevelLine(const QString &line) {
  const QStringList fields = line.split(QLatin1Char(','));
  PassName = fields.value(0);
  PieceCell.fill(0);
  bool allUsable = true;
  // Field 0 is the name. Eight fields give 7 / 3 = 2 triples, and the leftover field is ignored
  // without making the result false; an empty line gives an empty name and no pieces.
  const int k = (fields.size() - 1) / 3;
  for (int t = 1; t <= k; ++t) {
    int p = 0, c = 0, r = 0;
    if (!FieldNumber(fields[3 * t - 2], p) || !FieldNumber(fields[3 * t - 1], c) ||
        !FieldNumber(fields[3 * t], r) || !IsPiece(p) || c < 0 || c >= Columns || r < 0 || r >= Rows) {
      allUsable = false;
      continue;
    }
    PieceCell[p] = CellNumber(Cell{static_cast<int16_t>(c), static_cast<int16_t>(r)});
  }
  return allUsable;
}

// Lists cells row by row without checking the board's edges, so callers test onBoard before using
// one as an index.
int CoveredCells(Kind kind, Cell at, std::array<Cell, 4> &cells) {
  int n = 0;
  for (int dr = 0; dr < HeightOf(kind); ++dr)
    for (int dc = 0; dc < WidthOf(kind); ++dc)
      cells[n++] = Cell{static_cast<int16_t>(at.c + dc), static_cast<int16_t>(at.r + dr)};
  return n;
}

bool LevelData::MarkGrid() {
  DesignGrid.fill(0);
  bool fits = true;
  for (int p = 0; p < PieceCount; ++p) {
    if (PieceCell[p] < 1) continue;
    // A number past the last cell has no place to mark, so the piece is skipped but the level
    // fails.
    if (PieceCell[p] > CellCount) {
      fits = false;
      continue;
    }
    std::array<Cell, 4> cells;
    const int n = CoveredCells(KindOf(p), CellOfNumber(PieceCell[p]), cells);
    for (int i = 0; i < n; ++i) {
      if (!cells[i].onBoard()) {
        fits = false;
        continue;
      }
      int16_t &g = DesignGrid[cells[i].r * Columns + cells[i].c];
      // An already marked cell means an overlap. Marking goes on after a failure, so the grid
      // still shows every cell covered on the board.
      if (g != 0) fits = false;
      g = 1;
    }
  }
  return fits;
}

bool LevelData::FreeCells(std::array<Cell, 2> &free) const {
  int found = 0;
  for (int g = 0; g < CellCount; ++g) {
    if (DesignGrid[g] != 0) continue;
    // Counting continues past two so that a third free cell makes the result false, but only two
    // are stored. The array may therefore be partly or wholly filled on failure.
    if (found < 2) free[found] = Cell{static_cast<int16_t>(g % Columns), static_cast<int16_t>(g / Columns)};
    ++found;
  }
  return found == 2;
}

} // namespace slider
