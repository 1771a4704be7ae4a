#pragma once
// Where PrintPhone, PrintPhoneV and DrawZhuyin put each character and each Zhuyin letter,
// worked out apart from any surface: the measurements come from a PhoneMeasure. The drawing
// functions of PrintPhone.h use it; tests and callers that need a text's extent may too.
#include "shell/phone/Phone.h"

#include <QString>
#include <vector>

namespace edu {

// A text printed with its top-left corner at (x, y) at a font size in points.
struct PhoneTextItem {
  QString text;
  double x = 0, y = 0;
  double fontSize = 0;
};

// One character of a text, with its reading (0 for none) and the column of letters beside it.
struct PhoneGlyph {
  PhoneTextItem ch;
  ZhuyinCode code = 0;
  bool chinese = false;
  std::vector<PhoneTextItem> zhuyin;
};

// Text measurement in the surface's units at a given font size.
class PhoneMeasure {
public:
  virtual ~PhoneMeasure() = default;
  virtual double width(const QString &text, double fontSize) = 0;
  virtual double height(const QString &text, double fontSize) = 0;
};

// The column of a reading at (x, y): h and w are the (whole) height and width of "ㄅ" at the
// letters' size, which the items carry.
std::vector<PhoneTextItem> LayoutZhuyin(double x, double y, int initial, int medial, int final,
                                        int tone, double h, double w, double fontSize);

// The glyphs of text from (x, y) at the surface's font size fontSize (rounded to a whole
// number for the characters, a third of that for the letters), left to right or one under
// the other (vertical).
std::vector<PhoneGlyph> LayoutPhoneText(const QString &text, double x, double y, double fontSize,
                                        bool vertical, PhoneMeasure &measure);

} // namespace edu
