#pragma once
// Design units: windows are laid out in twips (1/1440 inch, 15 twips to a pixel at 96 dpi) or
// in pixels for a design size. One uniform scale maps them onto the real window, so a game
// laid out for 640 x 480 fills a 1920 x 1080 screen the same way, fonts included.
#include <QFont>
#include <QRect>
#include <QRectF>
#include <QSize>

class QWidget;

namespace edu {

constexpr double TwipsPerPixel = 15.0;
constexpr double TwipsPerPoint = 20.0;

class DesignScale {
public:
  DesignScale() = default;
  // designTwips: the window's design client size in twips; actual: the real client size in pixels.
  DesignScale(QSizeF designTwips, QSize actual);
  // A fixed scale (a dialog shown at the design's size times scale), the design area at offset.
  explicit DesignScale(double scale, QPointF offset = {}) : scale_(scale > 0 ? scale : 1.0), offset_(offset) {}
  double scale() const { return scale_; }         // real pixels per design pixel
  QPointF offset() const { return offset_; }      // where the design area starts (centred)
  double px(double twips) const { return twips / TwipsPerPixel * scale_; }  // a length
  // A place in the design (twips, or design pixels) -> real pixels of the window, offset
  // included; each edge is rounded on its own, so neighbours in the design stay neighbours.
  QRect rect(double left, double top, double width, double height) const;   // twips -> pixels
  QRect rectPx(double left, double top, double width, double height) const; // design px -> pixels
  double fontPixels(double points) const { return points * TwipsPerPoint / TwipsPerPixel * scale_; }
  // A place in the design (twips) -> design pixels of the window, offset included: what a
  // control laid out in design pixels (PictureBox, ImageControl) takes with scale().
  QRectF designPixels(double left, double top, double width, double height) const;
  // A font of the design (a Windows face name, points) at its size on the real window.
  QFont font(const QString &family, double points, bool bold = false) const;

private:
  double scale_ = 1.0;
  QPointF offset_;
};

// The scale, at least 1, at which a window of the design keeps on the screen the proportions it
// had on a screen of the design's size (640 x 480 is 9600 x 7200 twips): on w's screen, or the
// main screen without w; 1 without a screen.
double ScreenScale(QSizeF designTwips, const QWidget *w = nullptr);

} // namespace edu
