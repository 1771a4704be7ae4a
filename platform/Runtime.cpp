#include "platform/Runtime.h"
#include <cmath>
#include <cstdio>
#include <limits>

namespace edu {

namespace {

// Nearest integer, halves to the even neighbour.
double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return std::isnan(x) ? 0.0 : x;
  const double fl = std::floor(x);
  const double diff = x - fl;
  if (diff > 0.5) return fl + 1;
  if (diff < 0.5) return fl;
  return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1;
}

template <typename T> T ClampTo(double r) {
  if (r <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return T(r);
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x3000); }

// Digits of a number with the given number of significant digits, in the old print form:
// no leading zero before the decimal point, exponent written E+nn / E-nn.
QString Digits(double x, int precision) {
  if (x == 0) return QStringLiteral("0");
  if (std::isnan(x)) return QStringLiteral("NaN");
  if (std::isinf(x)) return x < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", precision, x);
  QString s = QString::fromLatin1(buf);
  if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
  else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
  return s;
}

} // namespace

int16_t CInt(double x) { return ClampTo<int16_t>(RoundHalfEven(x)); }
int32_t CLng(double x) { return ClampTo<int32_t>(RoundHalfEven(x)); }
double Int(double x) { return std::isfinite(x) ? std::floor(x) : (std::isnan(x) ? 0.0 : x); }

int32_t IDiv(double a, double b) {
  const int64_t ia = CLng(a), ib = CLng(b);
  if (ib == 0) return 0;
  return ClampTo<int32_t>(double(ia / ib));
}

int32_t Mod(double a, double b) {
  const int64_t ia = CLng(a), ib = CLng(b);
  if (ib == 0) return 0;
  return int32_t(ia % ib);
}

double Val(const QString &text) {
  // Blanks are skipped anywhere, as the old runtime did.
  QString s;
  s.reserve(text.size());
  for (QChar c : text)
    if (!IsBlank(c)) s += c;
  int i = 0;
  const int n = int(s.size());
  if (i + 1 < n && s[i] == u'&') {
    const QChar k = s[i + 1].toUpper();
    int base = 0;
    int j = i + 2;
    if (k == u'H') base = 16;
    else if (k == u'O') base = 8;
    else if (k.isDigit()) { base = 8; j = i + 1; }
    if (base) {
      int64_t v = 0;
      bool any = false;
      for (; j < n; ++j) {
        const int d = s[j].isDigit() ? s[j].unicode() - '0'
                      : (base == 16 && s[j].toUpper() >= u'A' && s[j].toUpper() <= u'F') ? s[j].toUpper().unicode() - 'A' + 10
                                                                                           : -1;
        if (d < 0 || d >= base) break;
        v = v * base + d;
        any = true;
        if (v > 0xFFFFFFFFLL) break;
      }
      if (!any) return 0;
      // &H values up to 16 bits are 16-bit integers, longer ones 32-bit, as the old runtime read them.
      if (v <= 0xFFFF && (j - i) <= 6) return double(int16_t(uint16_t(v)));
      return double(int32_t(uint32_t(v)));
    }
  }
  std::string num;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) num += char(s[i++].unicode());
  bool digits = false;
  while (i < n && s[i].isDigit() && s[i].unicode() < 128) { num += char(s[i++].unicode()); digits = true; }
  if (i < n && s[i] == u'.') {
    num += '.';
    ++i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { num += char(s[i++].unicode()); digits = true; }
  }
  if (!digits) return 0;
  if (i < n && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
    std::string e = "e";
    int j = i + 1;
    if (j < n && (s[j] == u'-' || s[j] == u'+')) e += char(s[j++].unicode());
    bool ed = false;
    while (j < n && s[j].isDigit() && s[j].unicode() < 128) { e += char(s[j++].unicode()); ed = true; }
    if (ed) num += e;
  }
  const double v = std::strtod(num.c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}

QString NumText(double x) {
  // A value that a single-precision real holds exactly and that is not whole prints with the
  // seven digits of a single; everything else with the fifteen of a double.
  const bool single = std::isfinite(x) && double(float(x)) == x && x != std::floor(x);
  return Digits(x, single ? 7 : 15);
}

QString Str(double x) {
  const QString d = NumText(x);
  return d.startsWith(u'-') ? d : QLatin1Char(' ') + d;
}

// ---- ItemReader

ItemReader::ItemReader(const QString &text) : text_(text) {}

bool ItemReader::atEnd() const { return pos_ >= text_.size(); }

namespace {
bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
} // namespace

// Consumes one line end (CR LF, LF or CR) at pos, if there is one.
static void SkipLineEnd(const QString &t, int &pos) {
  if (pos < t.size() && t[pos] == u'\r') ++pos;
  if (pos < t.size() && t[pos] == u'\n') ++pos;
}

// After an item: blanks, then a comma or a line end ends it.
static void SkipSeparator(const QString &t, int &pos) {
  while (pos < t.size() && (t[pos] == u' ' || t[pos] == u'\t')) ++pos;
  if (pos < t.size() && t[pos] == u',') ++pos;
  else SkipLineEnd(t, pos);
}

QString ItemReader::readString() {
  const QString &t = text_;
  while (pos_ < t.size() && (t[pos_] == u' ' || t[pos_] == u'\t')) ++pos_;
  if (pos_ >= t.size()) return QString();
  if (t[pos_] == u'"') {
    const int start = ++pos_;
    while (pos_ < t.size() && t[pos_] != u'"' && !IsLineEnd(t[pos_])) ++pos_;
    const QString item = t.mid(start, pos_ - start);
    if (pos_ < t.size() && t[pos_] == u'"') ++pos_;
    // Anything after the closing quote up to the separator is dropped.
    while (pos_ < t.size() && t[pos_] != u',' && !IsLineEnd(t[pos_])) ++pos_;
    SkipSeparator(t, pos_);
    return item;
  }
  const int start = pos_;
  while (pos_ < t.size() && t[pos_] != u',' && !IsLineEnd(t[pos_])) ++pos_;
  QString item = t.mid(start, pos_ - start);
  while (!item.isEmpty() && (item.back() == u' ' || item.back() == u'\t')) item.chop(1);
  SkipSeparator(t, pos_);
  return item;
}

double ItemReader::readNumber() {
  const QString &t = text_;
  while (pos_ < t.size() && (t[pos_] == u' ' || t[pos_] == u'\t')) ++pos_;
  if (pos_ >= t.size()) return 0;
  if (t[pos_] == u'"') return Val(readString());
  // A number ends at a blank, a comma or a line end.
  const int start = pos_;
  while (pos_ < t.size() && t[pos_] != u',' && t[pos_] != u' ' && t[pos_] != u'\t' && !IsLineEnd(t[pos_])) ++pos_;
  const double v = Val(t.mid(start, pos_ - start));
  SkipSeparator(t, pos_);
  return v;
}

QString ItemReader::readLine() {
  const QString &t = text_;
  if (pos_ >= t.size()) return QString();
  const int start = pos_;
  while (pos_ < t.size() && !IsLineEnd(t[pos_])) ++pos_;
  const QString line = t.mid(start, pos_ - start);
  SkipLineEnd(t, pos_);
  return line;
}

// ---- ItemWriter

void ItemWriter::writeItems(const QStringList &quotedOrNumbers) { lines_ << quotedOrNumbers.join(QLatin1Char(',')); }

void ItemWriter::printLine(const QString &line) { lines_ << line; }

} // namespace edu
