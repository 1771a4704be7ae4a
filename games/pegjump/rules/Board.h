#pragma once
// The peg-solitaire board shared by the game and its designer, without widgets: a grid of
// 7 x 7 cells numbered row x 7 + column from the top left, whose 16 corner cells never hold a
// hole, so that every board is played on the 33-hole cross. Cell states: -1 no hole, 0 an
// empty hole, 1 a peg (other values read from a file are kept and never move).
//
// The boards live in the record file "chess.DAT": record n (from 1) at byte (n - 1) x 302,
// 151 signed 16-bit values: the 49 cells, the move count, 48 from-cells, 48 jumped cells and a
// name of up to five characters as their CP950 codes.
#include "platform/RecordFile.h"
#include "platform/Runtime.h"
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace pegjump {

constexpr int CellCount = 49;
constexpr int MaxMoves = 48;
constexpr int NameLength = 5;
using Cells = std::array<int16_t, CellCount>;

struct BoardRecord {
  static constexpr int Length = 302;
  static constexpr edu::Int16Array Cells{0, CellCount};
  static constexpr edu::Int16Field MoveCount{98};
  static constexpr edu::Int16Array MoveFrom{100, MaxMoves};
  static constexpr edu::Int16Array MoveJumped{196, MaxMoves};
  static constexpr edu::CharCodes Name{292, NameLength};
};

// Directions of a jump: 0 up, 1 down, 2 left, 3 right.
enum Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
// Whether a jump from cell in direction stays on the grid (up from row 2 on, down to row 4,
// left from column 2 on, right to column 4).
bool DirectionAllowed(int cell, int direction);
int JumpTarget(int cell, int direction);   // two cells on
int JumpedCell(int cell, int direction);   // the cell between

bool IsCorner(int cell);
void ForceCorners(Cells &cells);
// Every hole of the cross empty, the corners without hole.
Cells EmptyCross();
int PegCount(const Cells &cells);

// A jump from cell in direction is legal: the direction is allowed, the cell holds a peg, the
// target is an empty hole and the cell between holds a peg.
bool CanJump(const Cells &cells, int cell, int direction);
// Applies a legal jump: the peg moves to the target, the jumped peg is removed.
void Jump(Cells &cells, int cell, int direction);

// The targets of the legal jumps of the peg on a cell, in the order up, down, left, right.
struct JumpTargets {
  int count = 0;
  std::array<int16_t, 4> cells{};
  bool contains(int cell) const;
};
// True when the cell holds a peg with at least one legal jump; targets lists them (and is
// emptied first).
bool Legal(const Cells &cells, int cell, JumpTargets &targets);

// The move stack: for move i (0-based here), the cell the peg left and the cell jumped over.
struct Moves {
  int16_t count = 0;
  std::array<int16_t, MaxMoves> from{};
  std::array<int16_t, MaxMoves> jumped{};
  bool push(int fromCell, int jumpedCell);   // false when full
};

struct Board {
  Cells cells{};
  QString name;
};

// Where the 49 cell images stand, in twips, from the first cell's place and size and the
// frame's width: the pitch is a single-precision eighth of the frame's width; each column
// follows the rounded place of the cell to its left, each row top comes from the first cell's
// top, every value rounded to a whole twip, halves to even.
struct CellPlace {
  double left, top;
};
std::array<CellPlace, CellCount> CellPlaces(double left0, double top0, double width, double height, double frameWidth);

// The line of the board list for record n: "7-甲乙".
QString ListLine(int n, const QString &name);

// The board file. Reads never fail: a record past the end of the file, of a missing or
// unreadable file, reads as an empty record (every cell 0 but the corners, no name).
class BoardFile {
public:
  static constexpr int MaxRecords = 32767;
  explicit BoardFile(const QString &path);
  // The file of the pegjump folder (where both programs live): beside the programs where
  // that folder can be written, else the user's own copy of it.
  static QString DefaultPath(const QString &programFolder = QString());

  const QString &path() const { return path_; }
  // Boards in the file: its length / 302, rounded to the nearest with halves to even.
  int count() const;
  // Record n with the corners forced to -1.
  Board load(int n) const;
  // The list lines of records 1..count.
  QStringList listLines(int count) const;
  // Writes record n from the board and the move stack. Only numbers 1..count + 1 are taken
  // (count = the boards the caller knows of), so a mistyped number can neither write far past
  // the end nor run the file beyond the 16-bit record numbers; anything else is BadNumber and
  // writes nothing.
  edu::RecordStatus write(int n, int count, const Board &board, const Moves &moves) const;

private:
  QString path_;
};

} // namespace pegjump
