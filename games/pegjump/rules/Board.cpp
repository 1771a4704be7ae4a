/*
 * Works out which jumps the 7 x 7 grid allows, applies them, and carries boards between memory and
 * the record file. CanJump joins the edge test to the cell arithmetic, and Legal runs it for the
 * four directions of one peg. Reading, counting and writing all go through Records, so they share
 * one record length and limit. BoardFile keeps nothing but its path, so each call goes to the file
 * again.
 */
#include "games/pegjump/rules/Board.h"
#include "platform/Paths.h"
#include <algorithm>

namespace pegjump {

// Columns need the remainder because cell numbers run on from row to row: left from cell 15
// (column 1) would land on 13, in the row above.
bool DirectionAllowed(int cell, int direction) {
  if (cell < 0 || cell >= CellCount) return false;
  switch (direction) {
  case Up: return cell >= 14;
  case Down: return cell <= 34;
  case Left: return cell % 7 >= 2;
  case Right: return cell % 7 <= 4;
  default: return false;
  }
}

static int Step(int direction) {
  static constexpr int steps[4] = {-7, 7, -1, 1};
  return steps[direction & 3];
}

int JumpTarget(int cell, int direction) { return cell + 2 * Step(direction); }
int JumpedCell(int cell, int direction) { return cell + Step(direction); }

bool IsCorner(int cell) {
  const int row = cell / 7, col = cell % 7;
  return (row < 2 || row > 4) && (col < 2 || col > 4);
}

void ForceCorners(Cells &cells) {
  for (int c = 0; c < CellCount; ++c)
    if (IsCorner(c)) cells[size_t(c)] = -1;
}

Cells EmptyCross() {
  Cells cells{};
  ForceCorners(cells);
  return cells;
}

int PegCount(const Cells &cells) { return int(std::count(cells.begin(), cells.end(), int16_t(1))); }

bool CanJump(const Cells &cells, int cell, int direction) {
  // DirectionAllowed must come first: its range check keeps every lookup here inside the array.
  if (!DirectionAllowed(cell, direction) || cells[size_t(cell)] != 1) return false;
  return cells[size_t(JumpTarget(cell, direction))] == 0 && cells[size_t(JumpedCell(cell, direction))] == 1;
}

// Checks nothing itself, so the jump must have passed CanJump. Up from 31 empties 31 and 24 and
// fills 17.
void Jump(Cells &cells, int cell, int direction) {
  cells[size_t(cell)] = 0;
  cells[size_t(JumpedCell(cell, direction))] = 0;
  cells[size_t(JumpTarget(cell, direction))] = 1;
}

bool JumpTargets::contains(int cell) const {
  // Only the first count entries are valid; the rest may be left from an earlier peg.
  return std::find(cells.begin(), cells.begin() + count, int16_t(cell)) != cells.begin() + count;
}

bool Legal(const Cells &cells, int cell, JumpTargets &targets) {
  targets.count = 0;
  if (cell < 0 || cell >= CellCount || cells[size_t(cell)] != 1) return false;
  for (int d = Up; d <= Right; ++d)
    if (CanJump(cells, cell, d)) targets.cells[size_t(targets.count++)] = int16_t(JumpTarget(cell, d));
  return targets.count > 0;
}

bool Moves::push(int fromCell, int jumpedCell) {
  if (count >= MaxMoves) return false;
  from[size_t(count)] = int16_t(fromCell);
  jumped[size_t(count)] = int16_t(jumpedCell);
  ++count;
  return true;
}

std::array<CellPlace, CellCount> CellPlaces(double left0, double top0, double width, double height, double frameWidth) {
  const double w = edu::CLng(width);
  const float k = w > 0 ? float(frameWidth / w / 8) : 0.0f;
  // With width 500, height 600 and frame width 4000, k is 1 and the pitches are 500 across and 600
  // down.
  const double hPitch = double(k) * w, vPitch = double(k) * height;
  std::array<CellPlace, CellCount> places{};
  places[0] = {left0, top0};
  double rowTop = top0;
  for (int i = 1; i < CellCount; ++i) {
    if (i % 7 != 0) {
      // Rounding adds up along a row but not down a column: at a pitch of 100.4 from 0, column 6
      // stands at 600, row 6 at 602.
      places[size_t(i)] = {double(edu::CLng(places[size_t(i - 1)].left + hPitch)), rowTop};
    } else {
      rowTop = edu::CLng(top0 + (i / 7) * vPitch);
      places[size_t(i)] = {left0, rowTop};
    }
  }
  return places;
}

QString ListLine(int n, const QString &name) { return QString::number(n) + QLatin1Char('-') + name; }

BoardFile::BoardFile(const QString &path) : path_(path) {}

QString BoardFile::DefaultPath(const QString &programFolder) {
  return edu::ProgramDataFile(QStringLiteral("pegjump"), QStringLiteral("chess.DAT"),
                              programFolder.isEmpty() ? edu::AppPath() : programFolder);
}

static edu::RecordFile Records(const QString &path) {
  return edu::RecordFile(path, BoardRecord::Length, BoardFile::MaxRecords);
}

int BoardFile::count() const { return int(std::min<qint64>(Records(path_).count(), MaxRecords)); }

Board BoardFile::load(int n) const {
  const edu::Record r = n >= 1 ? Records(path_).read(n) : edu::Record(BoardRecord::Length);
  Board b;
  for (int c = 0; c < CellCount; ++c) b.cells[size_t(c)] = BoardRecord::Cells.get(r, c);
  b.name = BoardRecord::Name.get(r);
  // Done after the cells are read, so corner values stored in the file never reach the caller.
  ForceCorners(b.cells);
  return b;
}

QStringList BoardFile::listLines(int count) const {
  QStringList lines;
  for (int n = 1; n <= count; ++n) lines << ListLine(n, load(n).name);
  return lines;
}

edu::RecordStatus BoardFile::write(int n, int count, const Board &board, const Moves &moves) const {
  // With a count of 12, numbers 1 to 13 pass, and 13 appends.
  if (n < 1 || n > count + 1 || n > MaxRecords) return edu::RecordStatus::BadNumber;
  edu::Record r(BoardRecord::Length);
  for (int c = 0; c < CellCount; ++c) BoardRecord::Cells.set(r, c, board.cells[size_t(c)]);
  BoardRecord::MoveCount.set(r, moves.count);
  for (int i = 0; i < MaxMoves; ++i) {
    BoardRecord::MoveFrom.set(r, i, moves.from[size_t(i)]);
    BoardRecord::MoveJumped.set(r, i, moves.jumped[size_t(i)]);
  }
  BoardRecord::Name.set(r, board.name);
  return Records(path_).write(n, r);
}

} // namespace pegjump
