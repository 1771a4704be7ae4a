#pragma once
// Annotated Zhuyin text: each Chinese character printed with its reading in a small column of
// letters at its right, drawn on any edu::Surface (a window's picture box, an off-screen image
// or a printer page). Readings come from basPhone (Phone.h).
#include "platform/Surface.h"
#include "shell/phone/Phone.h"

#include <QString>

namespace edu {

// Prints text from (x, y) left to right in the surface's current font and colour, waiting
// delay clock ticks after each character. A Chinese character advances 1.5 times its width,
// any other character 1.1 times. The surface keeps its font size, rounded to a whole number.
void PrintPhone(edu::Surface &surface, const QString &text, double x, double y, int delay = 0);
// The same, one character under the other (each a height of "七" lower).
void PrintPhoneV(edu::Surface &surface, const QString &text, double x, double y, int delay = 0);
// The right edge of what PrintPhone(surface, text, x, y) draws (characters and readings), in
// the surface's units; nothing is drawn.
double PrintPhoneRight(edu::Surface &surface, const QString &text, double x, double y);

// The letters of a code, stacked with the top of the column at y and their left edge at x,
// in the surface's current font and size.
void DrawPhoneCode(edu::Surface &surface, int x, int y, ZhuyinCode code);

struct ZhuyinParts {
  int initial = 0;   // 0..31 (1-21 the initials, 22 ㄦ)
  int medial = 0;    // 0..7 (1-3 ㄧㄨㄩ)
  int final = 0;     // 0..15 (1-12 ㄚ..ㄥ)
  int tone = 0;      // 0..15 (0 first, 1-3 ˊˇˋ, 4 neutral)
};
ZhuyinParts SplitPhoneCode(ZhuyinCode code);

// The column layout: up to three letters (and the neutral dot) filling three letter heights
// from y, the tone mark ˊˇˋ to the right of the column. Fields outside the alphabet are
// drawn as nothing.
void DrawZhuyin(edu::Surface &surface, double x, double y, int initial, int medial, int final, int tone);

} // namespace edu
