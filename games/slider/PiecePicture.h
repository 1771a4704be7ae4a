#pragma once
// Which picture a piece of each kind shows.
#include "games/slider/rules/Pieces.h"
#include "resources/slider/SliderPictures.h"

namespace slider {

inline Picture PictureOf(Kind k) {
  switch (k) {
  case Kind::Big: return Picture::Dragon;
  case Kind::Vertical: return Picture::Vertical;
  case Kind::Horizontal: return Picture::Horizontal;
  default: return Picture::Soldier;
  }
}

} // namespace slider
