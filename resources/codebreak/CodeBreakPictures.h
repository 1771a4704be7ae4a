#pragma once
// Pictures of the code-breaking game: the symbol icons and the rule picture, drawn from
// vector sources at whatever size they are shown.
#include <QImage>
#include <QSize>

namespace codebreak {

// Icon numbers of the three symbol sets: colours 101-107, digits 111-120, trigrams 121-128.
bool HasSymbolIcon(int number);
// The icon drawn at size pixels on a transparent ground (32 x 32 is its own size); a null
// image for a number that is no icon.
QImage SymbolIcon(int number, QSize size = QSize(32, 32));

// The rule picture ("猜猜看哪些圖片才可以過關", "將底下的圖片移到方框中" and the oval "確定")
// drawn at size pixels; 302 x 152 is its own size.
constexpr QSize RulePictureSize(302, 152);
QImage RulePicture(QSize size = RulePictureSize);

} // namespace codebreak
