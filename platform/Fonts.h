#pragma once
// The Windows font names of the old programs, mapped to installed faces.
#include <QFont>
#include <QString>

namespace edu {

// Called once at program start: 標楷體 -> TW-Kai, AR PL UKai TW; 新細明體, 細明體 -> AR PL UMing TW;
// Arial, Arial Black -> Liberation Sans; Times New Roman -> Liberation Serif;
// Garamond -> EB Garamond; MS Sans Serif -> Liberation Sans. Chinese text and Zhuyin in any
// of these and in the toolkit's own faces fall back to AR PL UMing TW (the Kai faces to
// AR PL UKai TW), so characters take their Taiwan forms.
void InstallFontSubstitutions();

// A font of the given family and size in points (bold optional).
QFont MakeFont(const QString &family, double points, bool bold = false);

} // namespace edu
