#pragma once
// Pictures of the stone-taking game, drawn from vector sources at the size they are shown.
#include <QImage>
#include <QSize>

namespace pebbles {

enum class StonePicture { Stone, Selected, Thinking };

// The picture at size pixels on a transparent ground; stones are 32 x 32 and the thinking
// computer 96 x 96 at their own size.
QImage Picture(StonePicture which, QSize size);

} // namespace pebbles
