#pragma once
// Pictures of the number-guessing game, drawn from vector sources at whatever size they are
// shown: the digit tiles, the icons of the question count and the score, and the rule picture.
#include <QImage>
#include <QSize>

namespace higherlower {

// The tile of digit 1..9 (40 x 40 is its own size); a null image for another digit.
QImage TilePicture(int digit, QSize size = QSize(40, 40));
// The icons beside the question count ("關數") and the score ("分數"), 48 x 48 of their own.
QImage PassIcon(QSize size = QSize(48, 48));
QImage ScoreIcon(QSize size = QSize(48, 48));
// The rule picture, 336 x 252 of its own.
constexpr QSize RulePictureSize(336, 252);
QImage RulePicture(QSize size = RulePictureSize);

} // namespace higherlower
