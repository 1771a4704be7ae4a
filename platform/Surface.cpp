/*
 * Drawing calls in logical units are painted at once into one image held in device pixels. The
 * transform built from scale_, design_ and deviceScale_ carries points to the image, and its
 * reciprocal factors turn measured text back into units. Print, Line, Circle and PSet also move
 * CurrentX and CurrentY, which the next Print starts from. picture_ is a background that Cls
 * paints again after clearing. Methods that alter the image end with changed().
 */
#include "platform/Surface.h"
#include "platform/Fonts.h"
#include "platform/Design.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace edu {

// Numbers outside 0 to 15 take the nearest end: -1 gives black and 20 gives white.
QColor QBColor(int n) {
  static const QRgb table[16] = {
      qRgb(0, 0, 0),     qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
      qRgb(128, 0, 0),   qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(0, 0, 255), qRgb(0, 255, 0),   qRgb(0, 255, 255),
      qRgb(255, 0, 0),   qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
  return QColor(table[std::clamp(n, 0, 15)]);
}

// Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above the third byte
// are ignored.
QColor RGBColor(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

namespace {
// The image keeps 72 dots per inch, so a font's point size is its size in image pixels.
constexpr int DotsPerMeter72 = 2835;

QImage NewImage(QSize size, const QColor &fill) {
  QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  img.setDotsPerMeterX(DotsPerMeter72);
  img.setDotsPerMeterY(DotsPerMeter72);
  img.fill(fill);
  return img;
}

QSize DeviceSize(QSizeF design, double scale) {
  return QSize(std::max(1, int(std::lround(design.width() * scale))), std::max(1, int(std::lround(design.height() * scale))));
}
} // namespace

Surface::Surface(QSizeF designSize, double deviceScale)
    : design_(designSize.expandedTo(QSizeF(1, 1))), deviceScale_(deviceScale > 0 ? deviceScale : 1.0),
      scale_(0, 0, design_.width(), design_.height()) {
  image_ = NewImage(DeviceSize(design_, deviceScale_), BackColor);
}

void Surface::resize(QSizeF designSize, double deviceScale) {
  designSize = designSize.expandedTo(QSizeF(1, 1));
  if (deviceScale <= 0) deviceScale = 1.0;
  // The arguments are corrected before this test, so a repeated size of 0 equals the stored 1 and
  // does not rebuild the image.
  if (designSize == design_ && deviceScale == deviceScale_) return;
  // The scale follows the new size as the old controls' pixel and twip scales did; a user
  // scale keeps its numbers.
  const bool pixels = scale_ == QRectF(0, 0, design_.width(), design_.height());
  // Both tests need the old design_, so they must run before it is overwritten below.
  const bool twips = scale_ == QRectF(0, 0, design_.width() * twipsPerPixel_, design_.height() * twipsPerPixel_);
  const QImage old = image_;
  const double oldScale = deviceScale_;
  design_ = designSize;
  deviceScale_ = deviceScale;
  if (pixels) setScalePixels();
  else if (twips) setScaleTwips();
  image_ = NewImage(DeviceSize(design_, deviceScale_), BackColor);
  QPainter p(&image_);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Only the ratio of device scales stretches the old drawing: 200 pixels at scale 1 become 400 at
  // scale 2. A larger design size adds BackColor at the right and bottom, a smaller one crops.
  p.drawImage(QRectF(0, 0, old.width() * deviceScale_ / oldScale, old.height() * deviceScale_ / oldScale), old);
  p.end();
  changed();
}

void Surface::setScalePixels() { scale_ = QRectF(0, 0, design_.width(), design_.height()); }
void Surface::setScaleTwips() { scale_ = QRectF(0, 0, design_.width() * twipsPerPixel_, design_.height() * twipsPerPixel_); }
// Zero extents become 1 because transform() divides by them. A negative extent reverses its axis:
// setScale(0, 100, 200, -100) puts y = 100 at the top edge and y = 0 at the bottom.
void Surface::setScale(double left, double top, double width, double height) {
  if (width == 0) width = 1;
  if (height == 0) height = 1;
  scale_ = QRectF(left, top, width, height);
}

// With a design width of 200, device scale 1.5 and a scale width of 3000 from left 0, sx is 300 /
// 3000 = 0.1, so x = 1500 lands on device pixel 150.
QTransform Surface::transform() const {
  const double sx = design_.width() * deviceScale_ / scale_.width();
  const double sy = design_.height() * deviceScale_ / scale_.height();
  return QTransform(sx, 0, 0, sy, -scale_.left() * sx, -scale_.top() * sy);
}

QPointF Surface::toDevice(QPointF logical) const { return transform().map(logical); }
QPointF Surface::fromDevice(QPointF device) const { return transform().inverted().map(device); }

// A size of zero or less keeps the current one.
void Surface::SetFontSize(double points) { fontSize_ = points > 0 ? points : fontSize_; }

QFont Surface::currentFont() const {
  // Sized for the image: a font of P points is P x 20 twips tall in design units.
  QFont f(fontName_);
  // At 15 twips per pixel, 12 points are 12 x 20 / 15 = 16 design pixels, and 32 image pixels at
  // device scale 2.
  f.setPointSizeF(std::max(0.1, fontSize_ * TwipsPerPoint / twipsPerPixel_ * deviceScale_));
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setHintingPreference(QFont::PreferNoHinting);
  // This must follow setBold, which sets the weight too and would replace Black.
  if (fontName_.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) f.setWeight(QFont::Black);
  return f;
}

// These factors keep the sign of the scale: Print needs it to move the right way on a reversed
// axis, while the text measures take the absolute value.
double Surface::deviceToUnitsX() const { return scale_.width() / (design_.width() * deviceScale_); }
double Surface::deviceToUnitsY() const { return scale_.height() / (design_.height() * deviceScale_); }

double Surface::TextWidth(const QString &text) const {
  // Measuring against image_ applies its 72 dots per inch, the same as when Print paints, so
  // widths agree with the drawn text.
  const QFontMetricsF fm(currentFont(), &image_);
  double w = 0;
  for (const QString &line : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
  return w * std::abs(deviceToUnitsX());
}

double Surface::TextHeight(const QString &text) const {
  const QFontMetricsF fm(currentFont(), &image_);
  const int lines = int(text.count(QLatin1Char('\n'))) + 1;
  // Line spacing counts only between lines: ascent 12, descent 4 and spacing 18 give 16 + 2 x 18 =
  // 52 device pixels for three lines. Empty text counts as one line.
  return (fm.ascent() + fm.descent() + (lines - 1) * fm.lineSpacing()) * std::abs(deviceToUnitsY());
}

void Surface::Cls() {
  image_.fill(BackColor);
  if (!picture_.isNull()) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture's size is taken in design pixels, whatever the logical scale: 200 pixels with
    // ratio 2 count as 100 and cover 150 at device scale 1.5.
    p.drawImage(QRectF(QPointF(0, 0), picture_.deviceIndependentSize() * deviceScale_), picture_);
  }
  CurrentX = scale_.left();
  CurrentY = scale_.top();
  changed();
}

// Paints over the present drawing without clearing it. A null picture only drops the background;
// the image keeps its content until the next Cls.
void Surface::SetPicture(const QImage &picture) {
  picture_ = picture;
  if (!picture_.isNull()) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), picture_.deviceIndependentSize() * deviceScale_), picture_);
  }
  changed();
}

void Surface::PictureFromImage() {
  picture_ = image_;
  // With this ratio Cls draws the picture back pixel for pixel while the device scale stays the
  // same.
  picture_.setDevicePixelRatio(deviceScale_);
}

void Surface::Print(const QString &text) {
  const QFont font = currentFont();
  const QFontMetricsF fm(font, &image_);
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    // CR LF text is split at the LF, so the CR left over must go before the line is measured and
    // drawn.
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QPointF at = toDevice(QPointF(CurrentX, CurrentY));
    const double w = fm.horizontalAdvance(line);
    if (!FontTransparent) p.fillRect(QRectF(at.x(), at.y(), w, fm.ascent() + fm.descent()), BackColor);
    p.setPen(ForeColor);
    // CurrentY is the top of the line, so the baseline lies one ascent below it.
    PaintText(p, QPointF(at.x(), at.y() + fm.ascent()), line);
    if (i + 1 < lines.size()) {
      CurrentX = scale_.left();
      CurrentY += fm.lineSpacing() * deviceToUnitsY();
    } else {
      // The last line leaves the position at its end, so the next Print continues there. Text
      // ending in a line feed has an empty last line, which leaves it at the left edge of the next
      // line.
      CurrentX += w * deviceToUnitsX();
    }
  }
  p.end();
  changed();
}

void Surface::Line(double x1, double y1, double x2, double y2, const QColor &color, LineMode mode) {
  QPainter p(&image_);
  const QPointF a = toDevice(QPointF(x1, y1)), b = toDevice(QPointF(x2, y2));
  const double penW = std::max(1.0, DrawWidth * deviceScale_);
  const double onePx = deviceScale_;  // one design pixel
  if (mode == LineMode::FilledBox) {
    QRectF r = QRectF(a, b).normalized();
    // Both corner pixels belong to the box: 0 to 9 at device scale 1 covers 10 pixels. Normalising
    // first makes this hold for corners given in any order.
    r.setRight(r.right() + onePx);
    r.setBottom(r.bottom() + onePx);
    p.fillRect(r, color);
  } else if (mode == LineMode::Box) {
    QRectF r = QRectF(a, b).normalized();
    r.setRight(r.right() + onePx);
    r.setBottom(r.bottom() + onePx);
    if (FillSolid) p.fillRect(r, FillColor);
    // The outline lies inside the box, DrawWidth design pixels wide.
    const double w = std::min({penW, r.width() / 2, r.height() / 2});
    // w is at most half the box, so opposite strips never reach past each other, even with a pen
    // wider than the box.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), w), color);
    p.fillRect(QRectF(r.left(), r.bottom() - w, r.width(), w), color);
    p.fillRect(QRectF(r.left(), r.top(), w, r.height()), color);
    p.fillRect(QRectF(r.right() - w, r.top(), w, r.height()), color);
  } else {
    p.setRenderHint(QPainter::Antialiasing, penW > 1.5);
    QPen pen(color, penW, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    // Pixel centres: a line through design pixels covers them.
    const QPointF c(onePx / 2, onePx / 2);
    if (a == b) p.fillRect(QRectF(a, QSizeF(penW, penW)), color);
    else p.drawLine(a + c, b + c);
  }
  p.end();
  CurrentX = x2;
  CurrentY = y2;
  changed();
}

void Surface::Circle(double cx, double cy, double radius, const QColor &color) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = toDevice(QPointF(cx, cy));
  // The radius is measured along the x axis, as the old Circle did.
  const double r = std::abs(radius / deviceToUnitsX());
  // The x factor is used for the height too, so the circle stays round when the axes have
  // different units.
  const double ry = std::abs(radius / deviceToUnitsX());
  p.setPen(QPen(color, std::max(1.0, DrawWidth * deviceScale_)));
  p.setBrush(FillSolid ? QBrush(FillColor) : QBrush(Qt::NoBrush));
  p.drawEllipse(c, r, ry);
  p.end();
  CurrentX = cx;
  CurrentY = cy;
  changed();
}

// With winding the centre of a five-pointed star drawn in one stroke is filled; without it the
// centre stays open. The current position is not moved.
void Surface::FillPolygon(const QPolygonF &points, const QColor &color, bool winding) {
  if (points.size() < 2) return;
  QPolygonF dev;
  for (const QPointF &pt : points) dev << toDevice(pt);
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color, std::max(1.0, DrawWidth * deviceScale_)));
  p.setBrush(color);
  p.drawPolygon(dev, winding ? Qt::WindingFill : Qt::OddEvenFill);
  p.end();
  changed();
}

void Surface::PSet(double x, double y, const QColor &color) {
  QPainter p(&image_);
  const QPointF a = toDevice(QPointF(x, y));
  const double w = std::max(1.0, DrawWidth * deviceScale_);
  // The point is the top left corner of the square, not its centre.
  p.fillRect(QRectF(a, QSizeF(w, w)), color);
  p.end();
  CurrentX = x;
  CurrentY = y;
  changed();
}

void Surface::PaintPicture(const QImage &picture, double x, double y, double w, double h, QRectF source, RasterOp op) {
  if (picture.isNull() || w == 0 || h == 0) return;
  // The source rectangle is in the picture's own pixels (device-independent when it carries
  // a pixel ratio).
  const double dpr = picture.devicePixelRatio();
  // An empty source means the whole picture. Otherwise it is widened to whole pixels and cut to
  // the picture, and what remains is stretched over the full destination.
  QRect src = source.isEmpty() ? picture.rect()
                               : QRectF(source.x() * dpr, source.y() * dpr, source.width() * dpr, source.height() * dpr)
                                     .toAlignedRect()
                                     .intersected(picture.rect());
  if (src.isEmpty()) return;
  // A negative width paints the picture mirrored, extending to the left of x (a negative
  // height likewise upside down, above y).
  const bool flipX = w < 0, flipY = h < 0;
  const QPointF a = toDevice(QPointF(x, y)), b = toDevice(QPointF(x + w, y + h));
  const QRectF destF = QRectF(a, b).normalized();
  // Edges are rounded rather than the size, so adjoining pictures meet without a gap: at device
  // scale 1.25, edges 0, 10 and 20 fall on 0, 13 and 25. The -1 is there because QRect includes
  // its bottom right point.
  const QRect dest(QPoint(int(std::lround(destF.left())), int(std::lround(destF.top()))),
                   QPoint(int(std::lround(destF.right())) - 1, int(std::lround(destF.bottom())) - 1));
  if (dest.width() <= 0 || dest.height() <= 0) return;
  QImage part = picture.copy(src);
  // The copy carries the picture's ratio; at 1 it is drawn one image pixel to one device pixel,
  // matching dest.
  part.setDevicePixelRatio(1.0);
  if (flipX || flipY) part = part.mirrored(flipX, flipY);
  // Bitwise modes need the picture's own colours: smooth scaling would blend the edges of a mask
  // into in-between values.
  const bool exact = op != RasterOp::Copy;
  if (part.size() != dest.size())
    part = part.scaled(dest.size(), Qt::IgnoreAspectRatio, exact ? Qt::FastTransformation : Qt::SmoothTransformation);
  QPainter p(&image_);
  if (op == RasterOp::Copy) {
    p.drawImage(dest.topLeft(), part);
  } else {
    // Transparent parts of a picture leave the destination as it is: black for OR and XOR,
    // white for AND.
    QImage flat(part.size(), QImage::Format_RGB32);
    flat.fill(op == RasterOp::And ? Qt::white : Qt::black);
    {
      // The inner block ends this painter before flat is drawn onto the image.
      QPainter fp(&flat);
      fp.drawImage(0, 0, part);
    }
    p.setCompositionMode(op == RasterOp::Or    ? QPainter::RasterOp_SourceOrDestination
                         : op == RasterOp::And ? QPainter::RasterOp_SourceAndDestination
                                               : QPainter::RasterOp_SourceXorDestination);
    p.drawImage(dest.topLeft(), flat);
  }
  p.end();
  changed();
}

} // namespace edu
