#pragma once
// Number and text conventions of the old runtime that the games and file formats rely on.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace edu {

// Real to integer conversion: nearest integer, halves to the even neighbour
// (57.5 -> 58, 56.5 -> 56, -2.5 -> -2). Out-of-range values are clamped.
int16_t CInt(double x);
int32_t CLng(double x);
// Int(x): the real rounded down (Int(-2.5) = -3).
double Int(double x);
// Integer division and remainder as the old runtime's \ and Mod (operands rounded first).
int32_t IDiv(double a, double b);
int32_t Mod(double a, double b);

// The leading-number value of a text: blanks skipped, then an optional sign, digits and an
// optional fraction and exponent; "12ab" -> 12, "" -> 0, "-3" -> -3, "&H1F" -> 31.
double Val(const QString &text);

// The print form of a number: a blank before a non-negative number, a minus sign before a
// negative one, then the digits (" 5", "-3", " 2.5").
QString Str(double x);
// The number's digits with no blank (CStr).
QString NumText(double x);

// Sequential reader of items (comma or line end ends an item; a double-quoted item may hold
// commas; blanks before an unquoted item and around a number are skipped).
class ItemReader {
public:
  explicit ItemReader(const QString &text);
  bool atEnd() const;              // no further item
  QString readString();            // the next item as text ("" at the end)
  double readNumber();             // the next item's leading-number value (0 at the end)
  int16_t readInt16() { return CInt(readNumber()); }
  QString readLine();              // the rest of the current line, as the old Line Input

private:
  QString text_;
  int pos_ = 0;
};

// Sequential writer of items: texts in double quotes, numbers bare, separated by commas,
// each record ended by CR LF (the old Write #); and plain lines (the old Print #).
class ItemWriter {
public:
  void writeItems(const QStringList &quotedOrNumbers); // pre-formatted items joined by commas
  static QString quote(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
  void printLine(const QString &line);
  const QStringList &lines() const { return lines_; }

private:
  QStringList lines_;
};

} // namespace edu
