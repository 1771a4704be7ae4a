#pragma once
// Pictures of the maze game, drawn from vector sources at the size of a cell: the floor (also
// the start cell), the exit, the lone stone (a wall without walls beside it), the doors and
// keys of colours 0 white, 1 yellow, 2 red, 3 cyan, the figure's frames (frame * 4 + facing:
// 0 left, 1 right, 2 down, 3 up) and the title picture.
#include "platform/Pictures.h"
#include <QImage>
#include <QSize>

namespace labyrinth {

QImage FloorPicture(QSize size);
QImage ExitPicture(QSize size);
QImage LoneStonePicture(QSize size);
edu::PictureSet DoorPictures(QSize size);     // by colour 0..3
edu::PictureSet KeyPictures(QSize size);      // by colour 0..3
edu::PictureSet FigurePictures(QSize size);   // frames 0..7
QImage TitlePicture(QSize size);
QImage ScorePicture(QSize size);             // the star beside the score

} // namespace labyrinth
