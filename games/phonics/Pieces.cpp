/*
 * Paints the game's pictures without keeping any state: the whole character, the bordered pieces
 * cut from it, and a red-framed copy for a picked piece. Sizes start in twips and become device
 * pixels through the scale argument, so a question and its pieces must be made with the same scale
 * or the cuts will miss their cells.
 */
#include "games/phonics/Pieces.h"
#include "platform/Design.h"
#include "platform/Surface.h"
#include <QPainter>
#include <cmath>

namespace phonics {

namespace {

const QColor LightGrey = edu::RGBColor(0xC0C0C0);

// At 15 twips to a pixel, 1500 twips at scale 1.5 give 150 pixels. The floor of 1 keeps a tiny
// window from producing an empty image.
QSize DevicePixels(double twipsW, double twipsH, double scale) {
  return QSize(std::max(1, int(std::lround(twipsW / edu::TwipsPerPixel * scale))),
               std::max(1, int(std::lround(twipsH / edu::TwipsPerPixel * scale))));
}

// Lines thicken with the scale but never vanish: 0.4 gives 1 and 1.5 gives 2.
int PixelPen(double scale) { return std::max(1, int(std::lround(scale))); }

} // namespace

QImage QuestionPicture(QChar ch, double scale) {
  edu::Surface pic(QSizeF(PicTextWidth / edu::TwipsPerPixel, PicTextHeight / edu::TwipsPerPixel), scale);
  pic.BackColor = LightGrey;
  pic.ForeColor = Qt::black;
  pic.setScaleTwips();
  pic.Cls();
  // The radius is 0.4 of the width, so the circle spans 80 percent of it. The character is printed
  // afterwards and lies on top.
  pic.Circle(PicTextWidth / 2, PicTextHeight / 2, PicTextWidth / 2.5, Qt::red);
  pic.SetFontName(QStringLiteral("標楷體"));
  pic.SetFontSize(249.6);
  pic.CurrentX = 0;
  pic.CurrentY = 0;
  pic.Print(QString(ch));
  return pic.image();
}

std::array<QImage, PieceGame::MaxSlots> CutPieces(const QImage &question, const GridLayout &grid,
                                                  const std::array<int16_t, PieceGame::MaxSlots> &tags,
                                                  double scale) {
  std::array<QImage, PieceGame::MaxSlots> out;
  const QSize temp = DevicePixels(grid.slotWidth, grid.slotHeight, scale);
  const double toPx = scale / edu::TwipsPerPixel;
  const int pen = PixelPen(scale);
  for (int i = 0; i < grid.shownSlots(); ++i) {
    const int p = tags[size_t(i)];
    // Tags number the cells row by row. In a 3 x 3 grid, tag 5 gives column 5 % 3 = 2 and row 5 /
    // 3 = 1, the last cell of the middle row.
    const QRectF from((p % grid.gridSize) * grid.pieceWidth * toPx, (p / grid.gridSize) * grid.pieceHeight * toPx,
                      grid.pieceWidth * toPx, grid.pieceHeight * toPx);
    QImage piece(temp, QImage::Format_RGB32);
    piece.fill(LightGrey);
    QPainter painter(&piece);
    // The target has the size of the source cell, so the drawing is not stretched; where the slot
    // is larger, the grey fill remains.
    painter.drawImage(QRectF(QPointF(0, 0), from.size()), question, from);
    // The black box from (0, 0) to (inner width - 1 pixel, inner height - 1 pixel).
    painter.fillRect(0, 0, temp.width(), pen, Qt::black);
    painter.fillRect(0, temp.height() - pen, temp.width(), pen, Qt::black);
    painter.fillRect(0, 0, pen, temp.height(), Qt::black);
    painter.fillRect(temp.width() - pen, 0, pen, temp.height(), Qt::black);
    // Painting must end before the image is moved into the result. Entries past the shown slots
    // stay null images.
    painter.end();
    out[size_t(i)] = std::move(piece);
  }
  return out;
}

QImage PickedPicture(const QImage &piece, double scale) {
  // A deep copy leaves the caller's piece clean, so unpicking can simply show it again.
  QImage img = piece.copy();
  const int px = PixelPen(scale);
  const int width = 3 * px;
  QPainter painter(&img);
  // Three pixels wide, from (1, 1) to (inner width - 2, inner height - 2).
  const QRect frame(px, px, img.width() - 3 * px, img.height() - 3 * px);
  const QColor red = edu::QBColor(12);
  painter.fillRect(frame.left(), frame.top(), frame.width(), width, red);
  // QRect's bottom is its last row, hence the + 1. For a piece 100 pixels high with a pen of 1,
  // the frame covers rows 1 to 97 and this band rows 95 to 97.
  painter.fillRect(frame.left(), frame.bottom() - width + 1, frame.width(), width, red);
  painter.fillRect(frame.left(), frame.top(), width, frame.height(), red);
  painter.fillRect(frame.right() - width + 1, frame.top(), width, frame.height(), red);
  return img;
}

} // namespace phonics
