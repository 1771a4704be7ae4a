#pragma once
// The board as both peg windows show it: 49 image cells inside a rounded frame, placed from
// the first cell's place in the design, with the hole and peg pictures.
#include "games/pegjump/rules/Board.h"
#include <QWidget>
#include <array>

namespace edu {
class DesignLayout;
class ImageControl;
} // namespace edu

namespace pegjump {

// The single border of both windows' title and message labels.
inline QString LabelBorder() { return QStringLiteral("border: 1px solid black;"); }

// Shape1: the rounded frame, border width 3 in the desktop colour; it takes no mouse.
class BoardFrame : public QWidget {
public:
  explicit BoardFrame(QWidget *parent);

protected:
  void paintEvent(QPaintEvent *) override;
};

class BoardView {
public:
  static constexpr double FrameWidth = 4875, FrameHeight = 5115, CellSide = 384;

  // Creates the frame at framePlace and the cells from firstCell (twips) on form, placed by
  // its layout.
  void create(QWidget *form, edu::DesignLayout &layout, QPointF framePlace, QPointF firstCell);

  // Every cell from the cells: -1 hidden, 0 the hole, 1 the peg, other values unchanged.
  void DispBoard(const Cells &cells);
  // One cell: -1 an empty picture (still shown), 0 the hole, 1 the peg.
  void DrawPegCell(int cell, int16_t value);
  // The pictures again at the cells' present size (after a new layout).
  void refresh();

  // The cell a widget is, or -1.
  int cellOf(const QWidget *w) const;

  BoardFrame *Shape1 = nullptr;
  std::array<edu::ImageControl *, CellCount> imgChess{};

private:
  std::array<int16_t, CellCount> shown_{};   // the picture each cell shows: -1 none, 0, 1
};

} // namespace pegjump
