/*
 * Draws the peg board as a rounded frame and a grid of image controls, and finds a cell's index
 * from its widget. create must run first, since the other methods use the controls it stores.
 * DispBoard decides which cells are visible and draws through DrawPegCell, which notes each
 * picture in shown_ so that refresh can make it again at a new size.
 */
#include "games/pegjump/BoardView.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "resources/pegjump/PegPictures.h"
#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace pegjump {

BoardFrame::BoardFrame(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void BoardFrame::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double pen = std::max(1.0, 3.0 * width() / 325.0);   // 3 pixels at the design's 325
  p.setPen(QPen(QApplication::palette().color(QPalette::Window).darker(160), pen));
  p.setBrush(Qt::NoBrush);
  const double r = std::min(width(), height()) / 8.0;
  // The pen is centred on its path, so the rectangle is drawn in by half the pen; otherwise the
  // border's outer half would be clipped at the widget's edge.
  p.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), r, r);
}

void BoardView::create(QWidget *form, edu::DesignLayout &layout, QPointF framePlace, QPointF firstCell) {
  Shape1 = new BoardFrame(form);
  layout.place(Shape1, {framePlace.x(), framePlace.y(), FrameWidth, FrameHeight});
  const auto places = CellPlaces(firstCell.x(), firstCell.y(), CellSide, CellSide, FrameWidth);
  for (int c = 0; c < CellCount; ++c) {
    auto *img = new edu::ImageControl(form);
    img->setIndex(c);
    img->setStretch(true);
    layout.place(img, {places[size_t(c)].left, places[size_t(c)].top, CellSide, CellSide});
    imgChess[size_t(c)] = img;
  }
  // -2 marks a cell not drawn yet: refresh passes over it, so a resize before the first DispBoard
  // makes no pictures.
  shown_.fill(-2);
}

void BoardView::DrawPegCell(int cell, int16_t value) {
  if (cell < 0 || cell >= CellCount) return;
  edu::ImageControl *img = imgChess[size_t(cell)];
  const QSize size = img->size().expandedTo(QSize(1, 1));
  if (value == 0) img->setPicture(HolePicture(size));
  else if (value == 1) img->setPicture(PegPicture(size));
  else if (value == -1) img->setPicture(QImage());
  else return;
  shown_[size_t(cell)] = value;
}

void BoardView::DispBoard(const Cells &cells) {
  for (int c = 0; c < CellCount; ++c) {
    const int16_t v = cells[size_t(c)];
    if (v == -1) {
      // shown_ keeps its old value here; refresh may then redraw the picture, but the cell stays
      // hidden.
      imgChess[size_t(c)]->hide();
    } else if (v == 0 || v == 1) {
      DrawPegCell(c, v);
      imgChess[size_t(c)]->show();
    }
  }
}

void BoardView::refresh() {
  for (int c = 0; c < CellCount; ++c)
    if (shown_[size_t(c)] == 0 || shown_[size_t(c)] == 1) DrawPegCell(c, shown_[size_t(c)]);
}

int BoardView::cellOf(const QWidget *w) const {
  for (int c = 0; c < CellCount; ++c)
    if (imgChess[size_t(c)] == w) return c;
  return -1;
}

} // namespace pegjump
