#pragma once
// The tank battle's off-screen field: the buffer the drawing steps of each tick are carried
// out in, with the field picture to restore from, and the window's picture of the field that
// Show and ShowPicture copy onto. The steps are given in field pixels (520 x 500); the buffer
// holds them at the window's scale, so the field is drawn sharp on a large screen: every place
// is mapped onto whole device pixels and the sprites are made at that scale.
#include "games/tankfire/rules/FieldPlan.h"
#include <QFont>
#include <QImage>
#include <vector>

namespace tankfire {

class FieldBuffer {
public:
  // A field shown at deviceSize pixels (520 x 500: one device pixel to a field pixel).
  explicit FieldBuffer(QSize deviceSize = QSize(FieldPlan::Width, FieldPlan::Height));
  // The pictures again at a new size; the buffer starts again from the field picture.
  void resize(QSize deviceSize);
  QSize deviceSize() const { return field_.size(); }
  double scale() const { return scale_; }   // device pixels per field pixel

  // The window's picture of the field (an RGB32 image of deviceSize), or null for the
  // buffer's own copy.
  void setWindow(QImage *window) { window_ = window; }
  // The font of the tank numbers (set at each round start), sized in field pixels; printed
  // in yellow.
  void setNumberFont(const QFont &font) { numberFont_ = font; }

  // Carries out the steps in order.
  void apply(const std::vector<DrawStep> &steps);

  // A rectangle of field pixels on the device, each edge rounded on its own.
  QRect toDevice(const QRect &fieldRect) const;
  QPoint toDevice(QPoint fieldPoint) const;

  const QImage &field() const { return field_; }
  const QImage &buffer() const { return buffer_; }
  const QImage &shown() const { return window_ ? *window_ : shown_; }

private:
  QImage &target() { return window_ ? *window_ : shown_; }
  QImage field_, buffer_, shown_;
  QImage *window_ = nullptr;
  double scale_ = 1;
  QFont numberFont_;
};

} // namespace tankfire
