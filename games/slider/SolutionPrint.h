#pragma once
// The printed solution: board pictures drawn on pages scaled to 21 x 26 units, sixteen to a
// page, each with its step number under it. The pages go to a printer, a PDF file or, in
// tests, to images.
#include "games/slider/rules/Solution.h"
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace slider {

// Where the pages are drawn.
class PageSink {
public:
  virtual ~PageSink() = default;
  virtual QPainter &painter() = 0;
  virtual QRectF pageRect() const = 0;   // the area that the 21 x 26 units cover
  virtual bool newPage() = 0;
  virtual bool finish() = 0;             // ends the document
};

// A printer or a PDF writer.
class PagedDeviceSink : public PageSink {
public:
  explicit PagedDeviceSink(QPagedPaintDevice &device);
  bool ok() const { return ok_; }
  QPainter &painter() override { return painter_; }
  QRectF pageRect() const override;
  bool newPage() override;
  bool finish() override;

private:
  QPagedPaintDevice &device_;
  QPainter painter_;
  bool ok_ = false;
};

// Pages as images (white, of one size).
class ImagePages : public PageSink {
public:
  explicit ImagePages(QSize pageSize);
  ~ImagePages() override;
  QPainter &painter() override { return *painter_; }
  QRectF pageRect() const override { return QRectF(QPointF(0, 0), QSizeF(size_)); }
  bool newPage() override;
  bool finish() override;
  std::vector<QImage> pages;

private:
  QSize size_;
  std::unique_ptr<QPainter> painter_;
};

// Draws one board picture: each shown piece's picture stretched over its cells, the 2 x 2
// first, then Heng(i), Jian(i) and Bin(i) for i = 0..3, then the step number n centred under
// the picture; (x, y) is its top-left corner in page units.
void PrintBoardThumb(QPainter &painter, const QRectF &page, const Board &board, int x, int y, int16_t n);

// Prints the pictures: a new page after every sixteenth, none after the last; the document is
// ended. False when the device failed.
bool PrintSolutionPages(const std::vector<Thumb> &thumbs, PageSink &sink);

} // namespace slider
