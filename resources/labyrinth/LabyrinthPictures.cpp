#include "resources/labyrinth/LabyrinthPictures.h"

#include "platform/Pictures.h"

namespace labyrinth {

namespace {
// Frame n of a strip drawn in a row of count frames.
QImage StripFrame(const QString &source, int n, int count, QSize size) {
  if (n < 0 || n >= count || size.isEmpty()) return QImage();
  const QImage strip = edu::RenderSvg(source, QSize(size.width() * count, size.height()));
  return strip.isNull() ? strip : strip.copy(size.width() * n, 0, size.width(), size.height());
}
} // namespace

QImage FloorPicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/floor.svg"), size); }
QImage ExitPicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/exit.svg"), size); }
QImage LoneStonePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/stone.svg"), size); }
QImage DoorPicture(int colour, QSize size) { return StripFrame(QStringLiteral(":/labyrinth/doors.svg"), colour, 4, size); }
QImage KeyPicture(int colour, QSize size) { return StripFrame(QStringLiteral(":/labyrinth/keys.svg"), colour, 4, size); }
QImage FigurePicture(int n, QSize size) { return StripFrame(QStringLiteral(":/labyrinth/figure.svg"), n, 8, size); }
QImage TitlePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/title.svg"), size); }
QImage ScorePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/score.svg"), size); }

} // namespace labyrinth
