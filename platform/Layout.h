#pragma once
// A window's controls declared once with their place in the design and their font, and laid
// out again at one uniform scale (DesignScale) whenever the window's size changes:
//
//   layout_ = edu::DesignLayout(this, QSizeF(9600, 7200));     // the design's client size
//   layout_.place(lblTitle, {480, 480, 3588, 816}, {"標楷體", 36, true});   // twips, font
//   layout_.place(picCtrl, {5916, 480, 3240, 6288});   // a picture box: in its design pixels
//   layout_.placePx(imgCtrl[0], {10, 10, 80, 80});      // pixels of the box it stands in
//   ...
//   void resizeEvent(QResizeEvent *) override { layout_.LayOut(); /* what follows the scale */ }
//
// A dialog shown at a fixed scale takes the design's size at that scale (setFixedScale).
//
// Each control is placed in its container. On the window itself the design area is centred
// (DesignScale::offset); inside another widget the place counts from that widget's corner; inside
// a picture box of the layout it is in the box's own design pixels (twips / the box's twips per
// design pixel, which lets a panel measure in the pixels of a screen of 12 twips). Picture boxes
// and images take design geometry, so their drawing and pictures follow the scale; other widgets
// take a pixel rectangle with each edge rounded on its own, so neighbours in the design stay
// neighbours. Controls are placed in the order declared: a container before what it holds.
#include "platform/Design.h"
#include <QMargins>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QWidget;

namespace edu {

// A font of the design: a Windows face name and its size in points; no family: the control
// keeps its font.
struct DesignFont {
  QString family;
  double points = 0;
  bool bold = false;
};

class DesignLayout {
public:
  DesignLayout() = default;
  DesignLayout(QWidget *form, QSizeF designTwips);

  // Shows the design at this scale (real pixels per design pixel): LayOut gives the form the
  // design's size at it (and the inset), without centring.
  void setFixedScale(double scale) { fixed_ = scale; }
  // At a fixed scale: room around the design area that the form keeps for a frame of its own
  // (FixedFrameMargins): the form is that much larger, the design area starts inside it.
  void setInset(const QMargins &inset) { inset_ = inset; }

  // A control at a rectangle of its container in twips, or in design pixels.
  void place(QWidget *control, const QRectF &twips, const DesignFont &font = {});
  void placePx(QWidget *control, const QRectF &designPixels, const DesignFont &font = {});
  // Only the font of a control (its place is the window's own business).
  void setFont(QWidget *control, const DesignFont &font);

  // Lays every control out for the form's present size (or the fixed scale).
  void LayOut();

  // The scale of the last layout, for what the window places itself.
  const DesignScale &scale() const { return scale_; }
  QSizeF designTwips() const { return design_; }

private:
  struct Item {
    QPointer<QWidget> control;
    QRectF rect;
    bool hasRect = false;
    bool twips = true;
    DesignFont font;
  };
  void apply(const Item &item) const;

  QPointer<QWidget> form_;
  QSizeF design_;
  double fixed_ = 0;
  QMargins inset_;
  DesignScale scale_;
  std::vector<Item> items_;
};

} // namespace edu
