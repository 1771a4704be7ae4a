/*
 * Draws the pictures of a solution through a PageSink, which hides whether the pages are a paged
 * device or images. PrintSolutionPages walks the thumbs in order, asks the sink for a page when a
 * thumb needs one, and has PrintBoardThumb draw it with the sink's painter. A sink has its first
 * page open from construction, so newPage is called only for later ones. The painter must be
 * fetched again for each thumb, because ImagePages replaces it with every page.
 */
#include "games/slider/SolutionPrint.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "games/slider/PiecePicture.h"
#include "resources/slider/SliderPictures.h"
#include <QHash>
#include <QPagedPaintDevice>
#include <cmath>

namespace slider {

namespace {

// The pieces' pictures drawn once for each size they are printed at.
const QImage &PieceImage(Kind k, QSize size) {
  static QHash<QString, QImage> cache;
  const QString key = QStringLiteral("%1:%2x%3").arg(int(k)).arg(size.width()).arg(size.height());
  auto it = cache.find(key);
  if (it == cache.end()) {
    // Emptying the cache bounds its memory. The returned reference points into the cache, so it
    // must be used before the next call.
    if (cache.size() > 32) cache.clear();
    it = cache.insert(key, RenderPicture(PictureOf(k), size));
  }
  return *it;
}

} // namespace

// Beginning the painter opens the first page; if that fails, newPage and finish report false.
PagedDeviceSink::PagedDeviceSink(QPagedPaintDevice &device) : device_(device) { ok_ = painter_.begin(&device_); }

QRectF PagedDeviceSink::pageRect() const { return QRectF(0, 0, device_.width(), device_.height()); }

bool PagedDeviceSink::newPage() { return ok_ && device_.newPage(); }

bool PagedDeviceSink::finish() { return ok_ && painter_.end(); }

ImagePages::ImagePages(QSize pageSize) : size_(pageSize) { newPage(); }

ImagePages::~ImagePages() {
  if (painter_) painter_->end();
}

bool ImagePages::newPage() {
  // The painter must let go of its image before push_back, which may move the images to new
  // storage.
  if (painter_) painter_->end();
  QImage page(size_, QImage::Format_RGB32);
  page.fill(Qt::white);
  pages.push_back(page);
  painter_ = std::make_unique<QPainter>(&pages.back());
  return true;
}

bool ImagePages::finish() {
  if (painter_) painter_->end();
  painter_.reset();
  return true;
}

void PrintBoardThumb(QPainter &painter, const QRectF &page, const Board &board, int x, int y, int16_t n) {
  const double ux = page.width() / PageUnitsWide, uy = page.height() / PageUnitsHigh;
  auto unitRect = [&](double l, double t, double w, double h) {
    return QRectF(page.left() + l * ux, page.top() + t * uy, w * ux, h * uy);
  };
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  auto paint = [&](int p) {
    if (!IsPiece(p) || !board.visible[p]) return;
    const Kind k = KindOf(p);
    const QRectF r = unitRect(x + board.pos[p].c, y + board.pos[p].r, WidthOf(k), HeightOf(k));
    painter.drawImage(r, PieceImage(k, r.size().toSize()));
  };
  paint(0);
  for (int i = 0; i < 4; ++i) {
    paint(5 + i);   // Heng(i)
    paint(1 + i);   // Jian(i)
    paint(9 + i);   // Bin(i)
  }
  // The step number, centred under the picture by its digits.
  QFont font = edu::MakeFont(QStringLiteral("Arial"), 10);
  font.setPixelSize(std::max(1, int(std::lround(0.36 * uy))));
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font, painter.device());
  const double digits = metrics.horizontalAdvance(QString::number(n)) / ux;
  // The board is 4 units wide, so its middle is x + 2. Digits 0.4 units wide start at x + 1.8.
  const QRectF at = unitRect(x + 2 - digits / 2, y + 5.1, 3, 0.8);
  painter.drawText(at, Qt::AlignLeft | Qt::AlignTop, edu::Str(n));
}

bool PrintSolutionPages(const std::vector<Thumb> &thumbs, PageSink &sink) {
  int page = 0;
  bool ok = true;
  for (const Thumb &t : thumbs) {
    // A page is begun only when a picture is due on it, so a list of sixteen moves gives one.
    while (page < t.page) {
      // newPage stands before ok so that it is still called after a failure, while the failure
      // stays recorded.
      ok = sink.newPage() && ok;
      ++page;
    }
    PrintBoardThumb(sink.painter(), sink.pageRect(), t.board, t.x, t.y, t.n);
  }
  return sink.finish() && ok;
}

} // namespace slider
