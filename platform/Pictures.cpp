/*
 * Turns picture files and vector drawings into images. ReadPicture hands an SVG on to RenderSvg,
 * which takes the parsed drawing from one cache and keeps its result in a second; other kinds are
 * decoded by QImageReader on each call. Both caches are shared by the whole process, so RenderSvg,
 * DrawSvg and SvgSize take one lock before their first lookup and hold it until they are done with
 * the renderer. LoadPicture and PictureSet::FromFiles add message boxes to this path.
 */
#include "platform/Pictures.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include <QBuffer>
#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <mutex>

namespace edu {

namespace {

// No picture of the suite comes near this; a larger file is taken for a damaged one.
constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;
// Parsed drawings kept (each a few kilobytes to a few hundred), and the rendered images kept,
// in kilobytes.
constexpr int kMaxDrawings = 96;
constexpr int kMaxRenderedKb = 48 * 1024;

std::recursive_mutex &CacheLock() {
  static std::recursive_mutex m;
  return m;
}

// Drawing inserts at the default cost of 1, so this limit counts drawings, not bytes.
QCache<QString, QSvgRenderer> &Drawings() {
  static QCache<QString, QSvgRenderer> c(kMaxDrawings);
  return c;
}

QCache<QString, QImage> &Rendered() {
  static QCache<QString, QImage> c(kMaxRenderedKb);
  return c;
}

bool IsResource(const QString &path) { return path.startsWith(QLatin1Char(':')); }

// The file a path names on this disk (resources as they are).
QString Located(const QString &path) { return IsResource(path) ? path : ResolveCase(path); }

// The bytes of a picture file; the fault when there are none.
QByteArray ReadBytes(const QString &located, PictureFault *fault) {
  if (located.isEmpty() || !QFileInfo(located).isFile()) {
    *fault = PictureFault::Missing;
    return {};
  }
  bool ok = false;
  QByteArray bytes = ReadFileBytes(located, &ok, kMaxPictureBytes);
  *fault = ok ? PictureFault::None : PictureFault::Unreadable;
  return bytes;
}

// Skips a byte order mark and leading white space. Content that opens with an XML declaration,
// comment or doctype must also show an svg tag within its first 4096 bytes, so other XML is turned
// away.
bool LooksLikeSvg(const QByteArray &bytes) {
  QByteArray head = bytes.left(512);
  if (head.startsWith("\xEF\xBB\xBF")) head.remove(0, 3);
  head = head.trimmed();
  if (head.startsWith("<svg")) return true;
  return (head.startsWith("<?xml") || head.startsWith("<!")) && bytes.left(4096).contains("<svg");
}

// The key of a drawing in the caches: a file also by its time and size, so a changed file is
// read anew.
QString DrawingKey(const QString &located) {
  if (IsResource(located)) return located;
  const QFileInfo fi(located);
  return QStringLiteral("%1|%2|%3").arg(located).arg(fi.lastModified().toMSecsSinceEpoch()).arg(fi.size());
}

// The parsed drawing (valid or not) of a located source; owned by the cache, so it is used
// only while the lock is held.
QSvgRenderer *Drawing(const QString &located) {
  const QString key = DrawingKey(located);
  if (QSvgRenderer *r = Drawings().object(key)) return r;
  PictureFault fault;
  const QByteArray bytes = ReadBytes(located, &fault);
  auto *r = new QSvgRenderer();
  if (fault == PictureFault::None && LooksLikeSvg(bytes)) r->load(bytes);
  // A source that failed is kept as an invalid renderer, so it is not read again under the same
  // key, and callers must test isValid(). The cache owns r from here; at cost 1 its own insertion
  // does not drop it, but a later one may delete it.
  Drawings().insert(key, r);
  return r;
}

// Where a drawing of its own size stands in target for an aspect mode.
QRectF Fitted(const QSvgRenderer &r, const QRectF &target, Qt::AspectRatioMode aspect) {
  // For a 100 x 50 drawing in a 200 x 200 target, KeepAspectRatio gives 200 x 100 at (0, 50) and
  // KeepAspectRatioByExpanding gives 400 x 200 at (-100, 0). An empty view box has no proportions
  // to keep, so the target is filled.
  const QSizeF own = r.viewBoxF().size();
  if (aspect == Qt::IgnoreAspectRatio || own.isEmpty()) return target;
  const QSizeF drawn = own.scaled(target.size(), aspect);
  return QRectF(target.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
}

} // namespace

QImage RenderSvg(const QString &source, QSize size, const SvgOptions &options) {
  if (size.isEmpty()) return QImage();
  const QString located = Located(source);
  std::lock_guard<std::recursive_mutex> lock(CacheLock());
  const QString key = QStringLiteral("%1|%2x%3|%4|%5|%6")
                          .arg(DrawingKey(located))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(options.devicePixelRatio)
                          .arg(options.ground.rgba(), 0, 16)
                          .arg(int(options.aspect));
  // The copy shares its pixels with the cached image until one of them is written to, so a caller
  // may paint on it without changing the cache.
  if (const QImage *img = Rendered().object(key)) return *img;
  QSvgRenderer *r = Drawing(located);
  if (!r->isValid()) return QImage();
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(options.ground);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    r->render(&p, Fitted(*r, QRectF(QPointF(0, 0), QSizeF(size)), options.aspect));
  }
  // Set only after drawing: a painter on an image of ratio 2 scales by 2, and the drawing, placed
  // in pixels, would show just its top left quarter.
  img.setDevicePixelRatio(options.devicePixelRatio > 0 ? options.devicePixelRatio : 1.0);
  // The cost is at least 1 so that tiny images count too. insert deletes an image that costs more
  // than the whole cache at once, so img is returned, not the cached copy.
  Rendered().insert(key, new QImage(img), std::max<int>(1, int(img.sizeInBytes() / 1024)));
  return img;
}

bool DrawSvg(QPainter &painter, const QString &source, const QRectF &target, Qt::AspectRatioMode aspect) {
  std::lock_guard<std::recursive_mutex> lock(CacheLock());
  QSvgRenderer *r = Drawing(Located(source));
  if (!r->isValid()) return false;
  r->render(&painter, Fitted(*r, target, aspect));
  return true;
}

QSizeF SvgSize(const QString &source) {
  std::lock_guard<std::recursive_mutex> lock(CacheLock());
  QSvgRenderer *r = Drawing(Located(source));
  return r->isValid() ? r->viewBoxF().size() : QSizeF();
}

QImage ReadPicture(const QString &path, PictureFault *fault, QSize svgSize) {
  PictureFault local;
  PictureFault &f = fault ? *fault : local;
  const QString located = Located(path);
  const QByteArray bytes = ReadBytes(located, &f);
  if (f != PictureFault::None) return QImage();
  if (LooksLikeSvg(bytes)) {
    QSize size = svgSize;
    if (size.isEmpty()) size = SvgSize(located).toSize();
    // The bytes read above only told the kind; RenderSvg goes by the path and its caches. A null
    // image here means a drawing that does not parse or has no size.
    QImage img = RenderSvg(located, size);
    if (img.isNull()) f = PictureFault::Unreadable;
    return img;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);   // the kind is told by the content
  QImage img = reader.read();
  if (img.isNull()) f = PictureFault::Unreadable;
  return img;
}

QString PictureFaultMessage(PictureFault fault, const QString &path) {
  const QString shown = NativePath(path);
  switch (fault) {
  case PictureFault::None: return QString();
  case PictureFault::Missing: return QStringLiteral("找不到圖片檔：\n%1").arg(shown);
  case PictureFault::Unreadable: return QStringLiteral("圖片檔已損壞，無法讀取：\n%1").arg(shown);
  }
  return QString();
}

QImage LoadPicture(const QString &path, QSize svgSize, QWidget *parent) {
  PictureFault fault = PictureFault::None;
  QImage img = ReadPicture(path, &fault, svgSize);
  if (fault != PictureFault::None)
    MsgBox(PictureFaultMessage(fault, path), MsgButtons::Ok, MsgIcon::Exclamation, QString(), parent);
  return img;
}

PictureSet PictureSet::FromFiles(const QString &prefix, int first, int last, const QString &suffix, int digits,
                                 QSize svgSize, QWidget *parent) {
  PictureSet set;
  QString firstMessage;
  int faults = 0;
  for (int n = first; n <= last; ++n) {
    // With digits 2, 7 becomes 07, while 123 keeps its three digits.
    const QString path = prefix + QStringLiteral("%1").arg(n, std::max(0, digits), 10, QLatin1Char('0')) + suffix;
    PictureFault fault = PictureFault::None;
    const QImage img = ReadPicture(path, &fault, svgSize);
    if (fault == PictureFault::None) {
      set.set(n, img);
    } else if (faults++ == 0) {
      firstMessage = PictureFaultMessage(fault, path);
    }
  }
  // The first fault is in the message already, so three faults count two others here.
  if (faults > 1) firstMessage += QStringLiteral("\n（另有 %1 個圖片檔也無法使用）").arg(faults - 1);
  if (faults > 0) MsgBox(firstMessage, MsgButtons::Ok, MsgIcon::Exclamation, QString(), parent);
  return set;
}

PictureSet PictureSet::FromStrip(const QImage &strip, int columns, int rows, int first) {
  PictureSet set;
  if (strip.isNull() || columns < 1 || rows < 1) return set;
  // A strip 100 wide in 3 columns gives frames 33 wide; more columns than pixels gives 0 and an
  // empty set.
  const int w = strip.width() / columns, h = strip.height() / rows;
  if (w < 1 || h < 1) return set;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) set.set(first + r * columns + c, strip.copy(c * w, r * h, w, h));
  return set;
}

void PictureSet::set(int number, const QImage &picture) { pictures_[number] = picture; }

// find() leaves the map as it is. A null image may also have been stored under the number;
// contains() tells the two cases apart.
QImage PictureSet::at(int number) const {
  const auto it = pictures_.find(number);
  return it == pictures_.end() ? QImage() : it->second;
}

bool PictureSet::contains(int number) const { return pictures_.count(number) > 0; }

QList<int> PictureSet::numbers() const {
  QList<int> out;
  for (const auto &[n, img] : pictures_) out << n;
  return out;
}

} // namespace edu
