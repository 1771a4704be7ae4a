#pragma once
// Pictures of the sliding-block puzzle, drawn from vector sources at whatever size they are
// shown: the four kinds of piece, the game window's background and the win window's picture.
#include <QImage>
#include <QSize>

namespace slider {

enum class Picture {
  Dragon,      // the 2 x 2 piece (shuai), square
  Vertical,    // a vertical piece (Jian), 1 x 2
  Horizontal,  // a horizontal piece (Heng), 2 x 1
  Soldier,     // a soldier (Bin), 1 x 1
  Background,  // the game window, drawn 16 : 9 and cut to the size asked, never stretched
  WinWindow,   // the win window frmEnd, 3828 x 2868 twips
};

// The picture drawn at size pixels (transparent outside the drawing); null for an empty size.
QImage RenderPicture(Picture which, QSize size);

} // namespace slider
