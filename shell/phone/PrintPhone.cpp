// Annotated Zhuyin text.
#include "shell/phone/PrintPhone.h"

#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "shell/phone/PhoneLayout.h"

#include <algorithm>

namespace edu {
namespace {

// Measures on the surface itself, at the size asked for.
class SurfaceMeasure : public PhoneMeasure {
public:
  explicit SurfaceMeasure(Surface &s) : s_(s) {}
  double width(const QString &text, double size) override {
    // Measuring changes the surface's font size and leaves it changed, so whoever uses this class
    // has to set the size again afterwards.
    s_.SetFontSize(size);
    return s_.TextWidth(text);
  }
  double height(const QString &text, double size) override {
    s_.SetFontSize(size);
    return s_.TextHeight(text);
  }

private:
  // Held by reference, so the surface must outlive the measure.
  Surface &s_;
};

void printItem(Surface &surface, const PhoneTextItem &item) {
  // Size and position are set for each item, because characters and letters alternate in size and
  // the place must not depend on where the last Print ended.
  surface.SetFontSize(item.fontSize);
  surface.CurrentX = item.x;
  surface.CurrentY = item.y;
  surface.Print(item.text);
}

// The neighbour after text[i] as the reading rules see it: none after the last character,
// and none for a character that sorts before 一 (such characters get no reading anyway).
QChar nextOf(const QString &text, qsizetype i) {
  if (i + 1 >= text.size() || text[i].unicode() < 0x4E00) return QChar();
  return text[i + 1];
}

void printText(Surface &surface, const QString &text, double x, double y, int delay, bool vertical) {
  // Read before the layout, whose measuring changes the surface's font size.
  const double size = surface.FontSize();
  const int fs = CInt(size);
  SurfaceMeasure measure(surface);
  // The whole text is laid out before anything is printed, so measuring and printing do not mix.
  const std::vector<PhoneGlyph> glyphs = LayoutPhoneText(text, x, y, size, vertical, measure);
  for (const PhoneGlyph &g : glyphs) {
    printItem(surface, g.ch);
    for (const PhoneTextItem &item : g.zhuyin) printItem(surface, item);
    WaitTicks(delay);
  }
  // The last item printed may have been a letter at a third of the size, so the character size is
  // put back.
  surface.SetFontSize(fs);
}

} // namespace

std::vector<PhoneTextItem> LayoutZhuyin(double x, double y, int initial, int medial, int final,
                                        int tone, double h, double w, double fontSize) {
  const QString alphabet = ZhuyinAlphabet();
  // The column, top to bottom: the neutral dot, then the letters. Fields outside the
  // alphabet draw nothing.
  std::vector<QString> letters;
  if (initial >= 1 && initial <= 22) letters.push_back(alphabet.mid(initial - 1, 1));
  if (medial >= 1 && medial <= 3) letters.push_back(alphabet.mid(medial + 21, 1));
  if (final >= 1 && final <= 12) letters.push_back(alphabet.mid(final + 24, 1));
  std::vector<PhoneTextItem> out;
  if (letters.empty()) return out;   // a tone without letters (or the dot alone) draws nothing
  if (tone == 4) letters.insert(letters.begin(), alphabet.mid(40, 1));
  // Counted after the dot went in, so the dot takes a place in the column. Four is reached only
  // with the dot and three letters.
  const std::size_t n = letters.size();

  std::vector<double> tops;
  double markTop = 0;
  // Fewer letters are centred in the three letter heights. With y = 0 and h = 10, one letter
  // stands at 10, two at 5 and 15, three at 0, 10 and 20. The dot with three letters is squeezed
  // to 0, 6, 14 and 22, and needs no markTop, as tone 4 has no side mark.
  switch (n) {
  case 1: tops = {y + h}; markTop = y + h / 2; break;
  case 2: tops = {y + h / 2, y + 1.5 * h}; markTop = y + h; break;
  case 3: tops = {y, y + h, y + 2 * h}; markTop = y + 1.5 * h; break;
  default: tops = {y, y + 0.6 * h, y + 1.4 * h, y + 2.2 * h}; break;
  }
  for (std::size_t k = 0; k < n; ++k) out.push_back({letters[k], x, tops[k], fontSize});
  // The first tone (0) adds no mark. Tones 1 to 3 are alphabet indexes 37 to 39.
  if (tone >= 1 && tone <= 3) out.push_back({alphabet.mid(36 + tone, 1), x + 0.7 * w, markTop, fontSize});
  return out;
}

std::vector<PhoneGlyph> LayoutPhoneText(const QString &text, double x, double y, double fontSize,
                                        bool vertical, PhoneMeasure &measure) {
  const int fs = CInt(fontSize);
  // Divided as a double, so the letters' size is not rounded: 20 gives 6.67.
  const double small = fs / 3.0;
  std::vector<PhoneGlyph> out;
  out.reserve(static_cast<std::size_t>(text.size()));
  const double lh = vertical ? measure.height(QStringLiteral("七"), fontSize) : 0;
  double h = 0, wb = 0;
  // The size of ㄅ is measured once, at the first Chinese character. A text without any skips it.
  bool haveLetterSize = false;
  QChar prev;
  for (qsizetype i = 0; i < text.size(); ++i) {
    PhoneGlyph g;
    g.ch = {QString(text[i]), x, y, double(fs)};
    const double w = measure.width(g.ch.text, fs);
    g.chinese = IsPhoneChar(text[i]);
    if (g.chinese) {
      g.code = ReadingInContext(prev, text[i], nextOf(text, i));
      if (!haveLetterSize) {
        h = CInt(measure.height(QStringLiteral("ㄅ"), small));
        wb = CInt(measure.width(QStringLiteral("ㄅ"), small));
        haveLetterSize = true;
      }
      const ZhuyinCode c = g.code;
      // The column starts at the character's right edge, rounded to whole units, while x itself
      // stays unrounded so that rounding does not add up along the line. Code 16688 splits into
      // initial 1, medial 2, final 0 and tone 3.
      g.zhuyin = LayoutZhuyin(CInt(x + w), CInt(y), (c / 256) & 31, c / 8192, c & 15, (c / 16) & 15, h, wb, small);
      prev = text[i];
    } else {
      prev = QChar();
    }
    // Copied out because g is moved into the list before the advance is worked out.
    const bool chinese = g.chinese;
    out.push_back(std::move(g));
    if (vertical) y += lh;
    else x += (chinese ? 1.5 : 1.1) * w;
  }
  return out;
}

void PrintPhone(Surface &surface, const QString &text, double x, double y, int delay) {
  printText(surface, text, x, y, delay, false);
}

void PrintPhoneV(Surface &surface, const QString &text, double x, double y, int delay) {
  printText(surface, text, x, y, delay, true);
}

double PrintPhoneRight(Surface &surface, const QString &text, double x, double y) {
  const double size = surface.FontSize();
  SurfaceMeasure measure(surface);
  // Starts at x, so an empty text gives x itself.
  double right = x;
  for (const PhoneGlyph &g : LayoutPhoneText(text, x, y, size, false, measure)) {
    right = std::max(right, g.ch.x + measure.width(g.ch.text, g.ch.fontSize));
    // The maximum runs over every letter and mark, since a tone mark stands further right than its
    // column.
    for (const PhoneTextItem &item : g.zhuyin) right = std::max(right, item.x + measure.width(item.text, item.fontSize));
  }
  // Restores the exact size, not the rounded one, as this call is only a measurement.
  surface.SetFontSize(size);
  return right;
}

ZhuyinParts SplitPhoneCode(ZhuyinCode code) {
  ZhuyinParts p;
  // The mask drops the medial bits above the initial: 2843 / 256 is 11, and for 16688 the quotient
  // 65 becomes 1. Values outside the alphabet are passed on as they are, and LayoutZhuyin leaves
  // them out.
  p.initial = (code / 256) & 31;
  p.medial = code / 8192;
  p.final = code & 15;
  p.tone = (code / 16) & 15;
  return p;
}

void DrawPhoneCode(Surface &surface, int x, int y, ZhuyinCode code) {
  // Code 0 splits into four zeros, for which the layout has no letters, so nothing is drawn.
  const ZhuyinParts p = SplitPhoneCode(code);
  DrawZhuyin(surface, x, y, p.initial, p.medial, p.final, p.tone);
}

void DrawZhuyin(Surface &surface, double x, double y, int initial, int medial, int final, int tone) {
  // The letters are drawn at the surface's own size, which is also the size ㄅ is measured at, so
  // the font size is never set here.
  const double size = surface.FontSize();
  const double h = CInt(surface.TextHeight(QStringLiteral("ㄅ")));
  const double w = CInt(surface.TextWidth(QStringLiteral("ㄅ")));
  for (const PhoneTextItem &item : LayoutZhuyin(x, y, initial, medial, final, tone, h, w, size)) {
    surface.CurrentX = item.x;
    surface.CurrentY = item.y;
    surface.Print(item.text);
  }
}

} // namespace edu
