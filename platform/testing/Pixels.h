#pragma once
// Pixel checks for screenshot tests: a colour at a place, and counts of pixels of a kind.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

namespace edu::test {

// Whether two colours agree in red, green and blue, each within tolerance.
bool Near(const QColor &a, const QColor &b, int tolerance = 0);

// Passes when the pixel at `at` is `colour` (each channel within tolerance); the message names
// the colour found. A place outside the picture fails.
::testing::AssertionResult ColourAt(const QImage &img, QPoint at, const QColor &colour, int tolerance = 0);
// ColourIn passes when at least one pixel of rect (clipped to the picture) is `colour` ("this
// caption was drawn here"); NoColourIn when none is ("this area is plain background").
::testing::AssertionResult ColourIn(const QImage &img, const QRect &rect, const QColor &colour,
                                    int tolerance = 0);
::testing::AssertionResult NoColourIn(const QImage &img, const QRect &rect, const QColor &colour,
                                      int tolerance = 0);

// The pixels of rect (clipped to the picture) for which pass is true.
int CountPixels(const QImage &img, const QRect &rect, const std::function<bool(const QColor &)> &pass);
int CountColour(const QImage &img, const QRect &rect, const QColor &colour, int tolerance = 0);

// The rectangle a widget covers in the picture of one of its ancestors (a grab of that window).
QRect AreaIn(const QWidget *w, const QWidget *ancestor);

// The widget as it is drawn, saved as a screenshot under name as well (SaveScreenshot).
QImage Shoot(QWidget *w, const QString &name);
// A picture saved as a screenshot and given back, for checks on the very picture saved.
QImage Shoot(const QImage &img, const QString &name);

} // namespace edu::test
