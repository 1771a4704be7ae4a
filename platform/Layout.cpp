#include "platform/Layout.h"
#include "platform/Controls.h"
#include <QWidget>
#include <cmath>

namespace edu {

DesignLayout::DesignLayout(QWidget *form, QSizeF designTwips) : form_(form), design_(designTwips) {}

void DesignLayout::place(QWidget *control, const QRectF &twips, const DesignFont &font) {
  items_.push_back({control, twips, true, true, font});
}

void DesignLayout::placePx(QWidget *control, const QRectF &designPixels, const DesignFont &font) {
  items_.push_back({control, designPixels, true, false, font});
}

void DesignLayout::setFont(QWidget *control, const DesignFont &font) {
  items_.push_back({control, QRectF(), false, true, font});
}

void DesignLayout::LayOut() {
  if (!form_) return;
  if (fixed_ > 0) {
    scale_ = DesignScale(fixed_, QPointF(inset_.left(), inset_.top()));
    const QSize size(int(std::lround(design_.width() / TwipsPerPixel * fixed_)) + inset_.left() + inset_.right(),
                     int(std::lround(design_.height() / TwipsPerPixel * fixed_)) + inset_.top() + inset_.bottom());
    form_->setFixedSize(size);
  } else {
    scale_ = DesignScale(design_, form_->size());
  }
  for (const Item &item : items_)
    if (item.control) apply(item);
}

void DesignLayout::apply(const Item &item) const {
  QWidget *control = item.control;
  if (item.font.family.size()) control->setFont(scale_.font(item.font.family, item.font.points, item.font.bold));
  if (!item.hasRect) return;

  // The container's frame: its design pixels (twips each), real pixels per design pixel, and
  // where its design area starts, in its design pixels.
  QWidget *container = control->parentWidget();
  double twipsPerPixel = TwipsPerPixel, deviceScale = scale_.scale();
  QPointF origin;
  auto *panel = qobject_cast<PictureBox *>(container);
  if (container == form_) {
    origin = scale_.offset() / scale_.scale();
  } else if (panel) {
    twipsPerPixel = panel->twipsPerDesignPixel();
    deviceScale = panel->deviceScale();
  }
  const double k = item.twips ? twipsPerPixel : 1.0;   // units of the rectangle in a design pixel
  const QRectF design(origin.x() + item.rect.left() / k, origin.y() + item.rect.top() / k, item.rect.width() / k,
                      item.rect.height() / k);

  if (auto *box = qobject_cast<PictureBox *>(control)) {
    // A box measures in its own design pixels: the rectangle in them, and the scale to match.
    const double own = twipsPerPixel / box->twipsPerDesignPixel();
    box->setDesignGeometry(QRectF(design.topLeft() * own, design.size() * own),
                           deviceScale * box->twipsPerDesignPixel() / twipsPerPixel);
  } else if (auto *image = qobject_cast<ImageControl *>(control)) {
    image->setDesignGeometry(design, deviceScale);
  } else {
    // In the container's pixels, from the design area's corner on the form.
    const DesignScale frame(deviceScale, container == form_ ? scale_.offset() : QPointF());
    const QRectF r = item.rect;
    control->setGeometry(frame.rectPx(r.left() / k, r.top() / k, r.width() / k, r.height() / k));
  }
}

} // namespace edu
