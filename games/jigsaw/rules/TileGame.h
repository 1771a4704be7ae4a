#pragma once
// The edge-matching puzzle without its window: square tiles with a value on each edge, laid on
// a grid of W x W cells so that every two touching edges carry the same value. Tile t belongs
// in cell t (cells count row x W + column from the top left), but any arrangement whose
// touching edges agree is right. Places and sizes are in twips of the window.
#include <QPointF>
#include <QRectF>
#include <array>
#include <cstdint>

namespace edu { class Random; }

namespace jigsaw {

constexpr int MaxTiles = 16;

// The four edge values of a tile, in the order they are drawn.
struct Tile {
  int16_t top = 0, left = 0, right = 0, bottom = 0;
  bool operator==(const Tile &) const = default;
};

enum class Verdict { None, Right, Wrong };   // None: a tile still lies outside the grid

class TileGame {
public:
  TileGame();

  int16_t GridSize = 2;          // W: 2, 3 or 4
  int16_t EdgeValueCount = 4;    // distinct edge values: 4 or 5
  std::array<Tile, MaxTiles> Tiles{};
  std::array<int16_t, MaxTiles> TileCell{};   // the cell of tile t, -1 outside the grid

  int tileCount() const { return GridSize * GridSize; }

  // A new puzzle of the present size and value count: four values drawn for each tile in use
  // (top, left, right, bottom), then each left value made the right value of its left
  // neighbour and each top value the bottom value of the tile above; every tile outside.
  void Deal(edu::Random &random);

  // Where the tiles lie after a deal, beside the grid frame (twips): for each tile in use the
  // next two draws r1, r2 give Left = (frame left - 40) x r1 + 20, Top = r2 x frame height
  // + frame top.
  std::array<QPointF, MaxTiles> Scatter(const QRectF &frame, edu::Random &random) const;

  // The snap tolerance in twips: 240, 180, 120 for 2, 3, 4 cells a side.
  double SnapTolerance() const { return 360.0 - 60.0 * GridSize; }
  // The top-left corner of a cell, given the corner of cell 0 and the tile side.
  QPointF CellCorner(int cell, QPointF origin, double side) const;
  // The first cell (columns left to right, each from the top) whose corner lies strictly
  // within the tolerance of a tile let go at place; -1 for none.
  int SnapCell(QPointF place, QPointF origin, double side) const;

  void Take(int t);                // picked up: outside the grid
  void Place(int t, int cell);     // snapped into a cell
  // Every tile in use but the last lies in its own cell.
  void PlaceAllButLast();

  // The judgement once every tile in use lies in the grid: right when every cell holds
  // exactly one tile and all touching edges agree (outer edges are not compared).
  Verdict CheckSolved() const;
};

} // namespace jigsaw
