/*
 * Renders the rule picture and the pass icon from their SVG resources at the requested size.
 */
#include "resources/phonics/PhonicsPictures.h"
#include "platform/Pictures.h"

namespace phonics {

QImage RulePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/phonics/rule.svg"), size); }
QImage PassIcon(QSize size) { return edu::RenderSvg(QStringLiteral(":/phonics/pass.svg"), size); }

} // namespace phonics
