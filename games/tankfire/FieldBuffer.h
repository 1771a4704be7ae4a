#pragma once
// The tank battle's off-screen field: the buffer the drawing steps of each tick are carried
// out in, with the field picture to restore from, and the picture of the field as the window
// shows it (what Show and ShowPicture have copied so far).
#include "games/tankfire/rules/FieldPlan.h"
#include <QFont>
#include <QImage>
#include <vector>

namespace tankfire {

class FieldBuffer {
public:
  FieldBuffer();
  // The font and colour of the tank numbers (set at each round start).
  void setNumberFont(const QFont &font) { numberFont_ = font; }
  // Carries out the steps in order.
  void apply(const std::vector<DrawStep> &steps);
  // The whole field picture shown on the window.
  void showField();

  const QImage &field() const { return field_; }
  const QImage &buffer() const { return buffer_; }
  const QImage &shown() const { return shown_; }

private:
  QImage field_, buffer_, shown_;
  QFont numberFont_;
};

} // namespace tankfire
