#pragma once
// Pictures of the character game: the rule picture (333 x 313, the question picture's size)
// and the question number's icon (32 x 32).
#include <QImage>
#include <QSize>

namespace phonics {

constexpr QSize RuleSize(333, 313);
QImage RulePicture(QSize size = RuleSize);
QImage PassIcon(QSize size = QSize(32, 32));

} // namespace phonics
