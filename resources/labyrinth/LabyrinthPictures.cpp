/*
 * Renders the maze's pictures from SVG resources. Single pictures go straight to the renderer,
 * while doors, keys and the figure share one helper that renders a whole strip and hands it on
 * with its frame count.
 */
#include "resources/labyrinth/LabyrinthPictures.h"

namespace labyrinth {

namespace {
// The count frames of a strip drawn in a row, numbered from 0, each of size pixels.
edu::PictureSet StripFrames(const QString &source, int count, QSize size) {
  if (size.isEmpty()) return edu::PictureSet();
  // The strip is rendered in one piece at count times the frame width: four doors of 20 x 20 come
  // from an 80 x 20 image, so frame borders fall on whole pixels.
  return edu::PictureSet::FromStrip(edu::RenderSvg(source, QSize(size.width() * count, size.height())), count);
}
} // namespace

QImage FloorPicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/floor.svg"), size); }
QImage ExitPicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/exit.svg"), size); }
QImage LoneStonePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/stone.svg"), size); }
edu::PictureSet DoorPictures(QSize size) { return StripFrames(QStringLiteral(":/labyrinth/doors.svg"), 4, size); }
edu::PictureSet KeyPictures(QSize size) { return StripFrames(QStringLiteral(":/labyrinth/keys.svg"), 4, size); }
edu::PictureSet FigurePictures(QSize size) { return StripFrames(QStringLiteral(":/labyrinth/figure.svg"), 8, size); }
QImage TitlePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/title.svg"), size); }
QImage ScorePicture(QSize size) { return edu::RenderSvg(QStringLiteral(":/labyrinth/score.svg"), size); }

} // namespace labyrinth
