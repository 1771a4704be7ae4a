#pragma once
// The maze stage files (*.Maz) and the grid the game plays on.
//
// A stage file is the width W and the height H, one byte each, then the W x H cells row by row
// from the top, each row from the left: cell (c, r) is the byte at 2 + r * W + c. Bytes behind
// the last cell are ignored. A cell's low nibble is its kind, the high nibble a door's or key's
// colour (0..3) or, once ShapeWalls has run, a wall's neighbour mask.
#include <QString>
#include <array>
#include <cstdint>

namespace edu { class Random; }

namespace labyrinth {

inline constexpr int GridSize = 101;   // the grid holds 101 x 101 cells
inline constexpr int ViewCells = 11;   // the view shows 11 x 11 of them
// The most bytes read of a stage file: the header and the cells of a full grid. A file may be
// longer; what lies behind its cells is never read.
inline constexpr qint64 MazeFileLimit = 2 + qint64(GridSize) * GridSize;

enum Kind : uint8_t { Floor = 0, Wall = 1, Start = 2, Exit = 3, Door = 4, Key = 5, Energy = 6 };

// Masks of a wall's neighbours that are walls.
enum WallSide : uint8_t { WallLeft = 1, WallRight = 2, WallBelow = 4, WallAbove = 8 };

inline constexpr int KindOf(uint8_t b) { return b & 0x0F; }
inline constexpr int HighOf(uint8_t b) { return b >> 4; }

struct MazeGrid {
  uint8_t width = 0;
  uint8_t height = 0;
  std::array<uint8_t, GridSize * GridSize> cells{};

  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < width && r < height; }
  // Any grid cell (also outside the maze, where an earlier load may have left bytes); 0 off the grid.
  uint8_t at(int c, int r) const {
    return c >= 0 && r >= 0 && c < GridSize && r < GridSize ? cells[std::size_t(r) * GridSize + c] : 0;
  }
  void set(int c, int r, uint8_t b) {
    if (c >= 0 && r >= 0 && c < GridSize && r < GridSize) cells[std::size_t(r) * GridSize + c] = b;
  }
};

// Reads a stage file into the grid. Its header and cells are read once and checked before
// anything is kept: a missing or unreadable file, a file shorter than its header says, a width
// or height of 0 or above 101, a door or key colour above 3, or no start cell among the cells
// the view shows when the stage begins (columns and rows 0..10) leaves the grid as it was,
// returns false and gives a message for the player. Only the W x H cells of the new file are
// written.
bool ReadMazeFile(const QString &path, MazeGrid &grid, QString *error = nullptr);
// The same on bytes already read (name is the file's name for the message).
bool ReadMazeBytes(const QByteArray &bytes, const QString &name, MazeGrid &grid, QString *error = nullptr);

// Writes every wall's neighbour mask into its high nibble (only neighbours inside the maze count).
void ShapeWalls(MazeGrid &grid);

// "Game" n "0" k ".Maz": the file of variant k (1..3) of stage group n.
QString StageFileName(int group, int variant);
// The variant of the next stage: Int(3 r + 1), one of 1, 2, 3.
int DrawVariant(edu::Random &random);

// The bytes of a stage file holding the maze's W x H cells.
QByteArray MazeBytes(const MazeGrid &grid);

} // namespace labyrinth
