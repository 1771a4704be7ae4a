/*
 * Each public function supplies only a resource name and a size; Render builds the path and draws
 * the SVG.
 */
#include "resources/skyfire/SkyfirePictures.h"
#include "platform/Pictures.h"

namespace skyfire {

namespace {
QImage Render(const char *name, QSize size) {
  // The name comes without folder or extension: "ship" becomes ":/skyfire/ship.svg".
  return edu::RenderSvg(QStringLiteral(":/skyfire/%1.svg").arg(QLatin1String(name)), size);
}
} // namespace

QImage BackgroundPicture(QSize size) { return Render("background", size); }
QImage PlanePicture(QSize size) { return Render("plane", size); }
QImage ShipPicture(QSize size) { return Render("ship", size); }
QImage RulePicture(QSize size) { return Render("rule", size); }
QImage ScoreIcon(QSize size) { return Render("score", size); }
QImage PassIcon(QSize size) { return Render("pass", size); }

} // namespace skyfire
