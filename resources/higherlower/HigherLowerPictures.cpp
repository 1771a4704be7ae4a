/*
 * Maps each picture to its SVG resource and renders it at the asked size; only the tiles depend on
 * a number, so digits outside 1 to 9 are turned away before a name is built.
 */
#include "resources/higherlower/HigherLowerPictures.h"
#include "platform/Pictures.h"

namespace higherlower {

QImage TilePicture(int digit, QSize size) {
  if (digit < 1 || digit > 9) return QImage();
  return edu::RenderSvg(QStringLiteral(":/higherlower/tile%1.svg").arg(digit), size);
}

QImage PassIcon(QSize size) { return edu::RenderSvg(QStringLiteral(":/higherlower/pass.svg"), size); }

QImage ScoreIcon(QSize size) { return edu::RenderSvg(QStringLiteral(":/higherlower/score.svg"), size); }

QImage RulePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/higherlower/rule.svg"), size); }

} // namespace higherlower
