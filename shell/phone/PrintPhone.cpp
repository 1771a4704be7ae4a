// Annotated Zhuyin text.
#include "shell/phone/PrintPhone.h"

#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/TextFile.h"

#include <vector>

namespace edu {
namespace {

// The neighbour after text[i] as the reading rules see it: none after the last character,
// and none for a character that sorts before 一 (such characters get no reading anyway).
QChar nextOf(const QString &text, qsizetype i) {
  if (i + 1 >= text.size() || text[i].unicode() < 0x4E00) return QChar();
  return text[i + 1];
}

void printAt(Surface &surface, double x, double y, const QString &s) {
  surface.CurrentX = x;
  surface.CurrentY = y;
  surface.Print(s);
}

// Prints one character at (x, y) at size fs and, when it is Chinese, its reading beside it.
// Returns the character's width; prev becomes the neighbour for the next character.
double printOne(Surface &surface, const QString &text, qsizetype i, double x, double y, int fs,
                QChar &prev, bool measureFirst) {
  const QString ch(text[i]);
  surface.CurrentX = x;
  surface.CurrentY = y;
  surface.SetFontSize(fs);
  double w = 0;
  if (measureFirst) w = surface.TextWidth(ch);
  surface.Print(ch);
  if (!measureFirst) w = surface.TextWidth(ch);
  if (IsPhoneChar(text[i])) {
    surface.SetFontSize(fs / 3.0);
    const ZhuyinCode code = ReadingInContext(prev, text[i], nextOf(text, i));
    DrawPhoneCode(surface, CInt(x + w), CInt(y), code);
    prev = text[i];
  } else {
    prev = QChar();
  }
  return w;
}

} // namespace

void PrintPhone(Surface &surface, const QString &text, double x, double y, int delay) {
  const int fs = CInt(surface.FontSize());
  QChar prev;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool chinese = IsPhoneChar(text[i]);
    const double w = printOne(surface, text, i, x, y, fs, prev, false);
    WaitTicks(delay);
    x += (chinese ? 1.5 : 1.1) * w;
  }
  surface.SetFontSize(fs);
}

void PrintPhoneV(Surface &surface, const QString &text, double x, double y, int delay) {
  const int fs = CInt(surface.FontSize());
  const double lh = surface.TextHeight(QStringLiteral("七"));
  QChar prev;
  for (qsizetype i = 0; i < text.size(); ++i) {
    printOne(surface, text, i, x, y, fs, prev, true);
    WaitTicks(delay);
    y += lh;
  }
  surface.SetFontSize(fs);
}

ZhuyinParts SplitPhoneCode(ZhuyinCode code) {
  ZhuyinParts p;
  p.initial = (code / 256) & 31;
  p.medial = code / 8192;
  p.final = code & 15;
  p.tone = (code / 16) & 15;
  return p;
}

void DrawPhoneCode(Surface &surface, int x, int y, ZhuyinCode code) {
  const ZhuyinParts p = SplitPhoneCode(code);
  DrawZhuyin(surface, x, y, p.initial, p.medial, p.final, p.tone);
}

void DrawZhuyin(Surface &surface, double x, double y, int initial, int medial, int final, int tone) {
  const QString alphabet = ZhuyinAlphabet();
  const double h = CInt(surface.TextHeight(QStringLiteral("ㄅ")));
  const double w = CInt(surface.TextWidth(QStringLiteral("ㄅ")));

  // The column, top to bottom: the neutral dot, then the letters.
  std::vector<QString> items;
  if (tone == 4) items.push_back(alphabet.mid(40, 1));
  if (initial >= 1 && initial <= 22) items.push_back(alphabet.mid(initial - 1, 1));
  if (medial >= 1 && medial <= 3) items.push_back(alphabet.mid(medial + 21, 1));
  if (final >= 1 && final <= 12) items.push_back(alphabet.mid(final + 24, 1));
  const std::size_t n = items.size();
  if (n == 0) return;

  std::vector<double> tops;
  double markTop = 0;
  switch (n) {
  case 1: tops = {y + h}; markTop = y + h / 2; break;
  case 2: tops = {y + h / 2, y + 1.5 * h}; markTop = y + h; break;
  case 3: tops = {y, y + h, y + 2 * h}; markTop = y + 1.5 * h; break;
  default: tops = {y, y + 0.6 * h, y + 1.4 * h, y + 2.2 * h}; break;
  }
  for (std::size_t k = 0; k < n; ++k) printAt(surface, x, tops[k], items[k]);
  if (tone >= 1 && tone <= 3) printAt(surface, x + 0.7 * w, markTop, alphabet.mid(36 + tone, 1));
}

} // namespace edu
