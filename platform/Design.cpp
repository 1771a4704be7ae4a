/*
 * Computes one uniform scale and a centring offset for a design, then maps rectangles and font
 * sizes through them. Twips become design pixels first, and rounding to whole pixels comes last.
 */
#include "platform/Design.h"
#include "platform/Fonts.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace edu {

DesignScale::DesignScale(QSizeF designTwips, QSize actual) {
  const double w = designTwips.width() / TwipsPerPixel, h = designTwips.height() / TwipsPerPixel;
  if (w <= 0 || h <= 0 || actual.width() <= 0 || actual.height() <= 0) return;
  // The smaller ratio lets the whole design fit: 9600 x 7200 twips are 640 x 480 pixels, so 1920 x
  // 1080 gives min(3, 2.25) = 2.25 and an offset of (240, 0).
  scale_ = std::min(actual.width() / w, actual.height() / h);
  offset_ = QPointF((actual.width() - w * scale_) / 2.0, (actual.height() - h * scale_) / 2.0);
}

QRect DesignScale::rectPx(double left, double top, double width, double height) const {
  // Each edge is rounded on its own, so controls that touch in the design touch on screen.
  const int l = int(std::lround(offset_.x() + left * scale_));
  const int t = int(std::lround(offset_.y() + top * scale_));
  const int r = int(std::lround(offset_.x() + (left + width) * scale_));
  const int b = int(std::lround(offset_.y() + (top + height) * scale_));
  return QRect(l, t, std::max(0, r - l), std::max(0, b - t));
}

QRect DesignScale::rect(double left, double top, double width, double height) const {
  return rectPx(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

QRectF DesignScale::designPixels(double left, double top, double width, double height) const {
  // The offset is divided by the scale because the control multiplies the whole rectangle by it
  // again.
  return QRectF(offset_.x() / scale_ + left / TwipsPerPixel, offset_.y() / scale_ + top / TwipsPerPixel,
                width / TwipsPerPixel, height / TwipsPerPixel);
}

QFont DesignScale::font(const QString &family, double points, bool bold) const {
  QFont f = MakeFont(family, points, bold);
  // Sets the size in pixels: 12 points are 16 pixels at scale 1 and 36 at 2.25.
  f.setPixelSize(std::max(1, int(std::lround(fontPixels(points)))));
  return f;
}

double ScreenScale(QSizeF designTwips, const QWidget *w) {
  const QScreen *screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return 1.0;
  return std::max(1.0, DesignScale(designTwips, screen->availableGeometry().size()).scale());
}

} // namespace edu
