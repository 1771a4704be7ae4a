#include "resources/slider/SliderPictures.h"
#include "platform/Pictures.h"

namespace slider {

namespace {
QString ResourceOf(Picture which) {
  switch (which) {
  case Picture::Dragon: return QStringLiteral(":/slider/shuai.svg");
  case Picture::Vertical: return QStringLiteral(":/slider/jian.svg");
  case Picture::Horizontal: return QStringLiteral(":/slider/heng.svg");
  case Picture::Soldier: return QStringLiteral(":/slider/bin.svg");
  case Picture::Background: return QStringLiteral(":/slider/background.svg");
  case Picture::WinWindow: return QStringLiteral(":/slider/end.svg");
  }
  return QString();
}
} // namespace

QImage RenderPicture(Picture which, QSize size) {
  edu::SvgOptions options;
  if (which == Picture::Background) {
    // The background is opaque: edges that the drawing covers only in part show its sky. It
    // keeps its shape: it covers the whole size, centred, and its sides or its top and bottom
    // are cut off as the window's shape asks.
    options.ground = QColor(0xcf, 0xe3, 0xf5);
    options.aspect = Qt::KeepAspectRatioByExpanding;
  }
  return edu::RenderSvg(ResourceOf(which), size, options);
}

} // namespace slider
