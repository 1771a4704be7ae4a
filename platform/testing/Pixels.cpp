/*
 * Tests colours in pictures for the screenshot tests and words the failure messages. ColourIn and
 * NoColourIn rest on CountColour, which hands a Near test to CountPixels, while ColourAt reads one
 * pixel and calls Near itself. Shoot saves a picture and returns it for the checks that follow.
 */
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QWidget>
#include <cstdlib>

namespace edu::test {

// Alpha takes no part. With tolerance 2, a red of 10 matches 12 but not 13.
bool Near(const QColor &a, const QColor &b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

namespace {
std::string Name(const QColor &c) { return c.name().toStdString(); }
std::string Place(QPoint p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; }
std::string Area(const QRect &r) {
  return Place(r.topLeft()) + " " + std::to_string(r.width()) + " x " + std::to_string(r.height());
}
} // namespace

::testing::AssertionResult ColourAt(const QImage &img, QPoint at, const QColor &colour, int tolerance) {
  if (!img.rect().contains(at))
    return ::testing::AssertionFailure() << Place(at) << " lies outside the " << img.width() << " x "
                                         << img.height() << " picture";
  const QColor found = img.pixelColor(at);
  if (Near(found, colour, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at " << Place(at) << " the colour is " << Name(found) << ", not "
                                       << Name(colour);
}

int CountPixels(const QImage &img, const QRect &rect, const std::function<bool(const QColor &)> &pass) {
  // A rect wholly off the picture leaves r empty, with right and bottom before left and top, so
  // the loops do not run and the count is 0: ColourIn then fails and NoColourIn passes.
  const QRect r = rect.intersected(img.rect());
  int n = 0;
  // bottom() and right() are the last row and column inside the rectangle, hence <=.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += pass(img.pixelColor(x, y));
  return n;
}

int CountColour(const QImage &img, const QRect &rect, const QColor &colour, int tolerance) {
  return CountPixels(img, rect, [&](const QColor &c) { return Near(c, colour, tolerance); });
}

::testing::AssertionResult ColourIn(const QImage &img, const QRect &rect, const QColor &colour, int tolerance) {
  if (CountColour(img, rect, colour, tolerance) > 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no pixel of " << Name(colour) << " in " << Area(rect);
}

::testing::AssertionResult NoColourIn(const QImage &img, const QRect &rect, const QColor &colour, int tolerance) {
  const int n = CountColour(img, rect, colour, tolerance);
  if (n == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << n << " pixels of " << Name(colour) << " in " << Area(rect);
}

// w must lie below ancestor in the widget tree, as mapTo requires.
QRect AreaIn(const QWidget *w, const QWidget *ancestor) { return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size()); }

QImage Shoot(const QImage &img, const QString &name) {
  SaveScreenshot(img, name);
  return img;
}

QImage Shoot(QWidget *w, const QString &name) { return Shoot(w->grab().toImage(), name); }

} // namespace edu::test
