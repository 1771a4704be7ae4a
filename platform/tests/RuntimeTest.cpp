/*
 * Checks number conversion, integer arithmetic, number parsing and printing, and the reading and
 * writing of comma-separated items. Most tests run a table of inputs through one or two functions
 * and print the failing input beside the mismatch. The last test joins the parts: numbers go
 * through Str into an ItemWriter, and its lines go back through an ItemReader.
 */
#include "platform/Runtime.h"
#include <gtest/gtest.h>

using namespace edu;

TEST(Runtime, ConversionsRoundHalvesToEven) {
  struct Case {
    double x;
    int cint;
    double intPart;
  };
  // CInt rounds to the nearest whole number, halves to the even one, and stops at the 16-bit
  // limits; Int goes down to the next whole number and keeps its range. So -2.5 gives -2 and -3,
  // and 1e9 gives 32767 and 1e9.
  const Case cases[] = {
      {57.5, 58, 57},   {56.5, 56, 56},  {-2.5, -2, -3},  {-3.5, -4, -4}, {0.5, 0, 0},
      {1.5, 2, 1},      {2.4999, 2, 2},  {2.5001, 3, 2},  {-0.4, 0, -1},  {7, 7, 7},
      {-7.6, -8, -8},   {32767.4, 32767, 32767}, {1e9, 32767, 1e9}, {-1e9, -32768, -1e9},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(CInt(c.x), c.cint) << c.x;
    EXPECT_EQ(Int(c.x), c.intPart) << c.x;
  }
  EXPECT_EQ(CLng(100000.5), 100000);
  EXPECT_EQ(CLng(100001.5), 100002);
  EXPECT_EQ(CLng(-1e12), INT32_MIN);
  // NaN has a defined result here, 0; a plain C++ cast of it to int would be undefined.
  EXPECT_EQ(CInt(std::nan("")), 0);
}

TEST(Runtime, IntegerDivisionAndRemainder) {
  struct Case {
    double a, b;
    int div, mod;
  };
  // Operands are rounded to whole numbers, halves to even, before dividing: 6.5 and 2.5 become 6
  // and 2, giving 3 remainder 0. The quotient is cut toward zero and the remainder takes the sign
  // of the dividend. A zero divisor yields 0 for both.
  const Case cases[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {7.5, 2, 4, 0}, {5, 0, 0, 0}, {6.5, 2.5, 3, 0}};
  for (const Case &c : cases) {
    EXPECT_EQ(IDiv(c.a, c.b), c.div) << c.a << " \\ " << c.b;
    EXPECT_EQ(Mod(c.a, c.b), c.mod) << c.a << " Mod " << c.b;
  }
}

TEST(Runtime, ValReadsTheLeadingNumber) {
  struct Case {
    const char *text;
    double v;
  };
  // Blanks are skipped even between digits, so " 1 2 3" is 123. An exponent without digits is
  // ignored, D works like E, and &HFFFF is read as a signed 16-bit value, -1.
  const Case cases[] = {
      {"12ab", 12}, {"", 0},      {"-3", -3},     {"  42", 42},   {" 1 2 3", 123}, {"3.75x", 3.75},
      {".5", 0.5},  {"-.25", -0.25}, {"1E3", 1000}, {"2.5e-1", 0.25}, {"1e", 1},    {"abc", 0},
      {"+7", 7},    {"&H1F", 31}, {"&HFFFF", -1}, {"&O17", 15},  {"\t-8,9", -8}, {"1.2.3", 1.2},
      {"-", 0},     {"1d2", 100},
  };
  for (const Case &c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.v) << c.text;
  EXPECT_EQ(Val(QStringLiteral("１２")), 0);  // full-width digits are not digits to the old runtime
}

TEST(Runtime, PrintFormOfNumbers) {
  struct Case {
    double x;
    const char *str, *num;
  };
  // Str keeps a leading blank where a minus sign would stand; NumText does not. The widened 0.1f
  // is really 0.10000000149..., yet must print as .1, while 1.0 / 3 shows fifteen digits.
  const Case cases[] = {
      {5, " 5", "5"},         {-3, "-3", "-3"},           {0, " 0", "0"},
      {2.5, " 2.5", "2.5"},   {-0.5, "-.5", "-.5"},       {0.1, " .1", ".1"},
      {1234567, " 1234567", "1234567"}, {1e15, " 1E+15", "1E+15"}, {0.00001, " 1E-05", "1E-05"},
      {double(0.1f), " .1", ".1"},      {double(3.3f), " 3.3", "3.3"}, {1.0 / 3, " .333333333333333", ".333333333333333"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Str(c.x), QString::fromLatin1(c.str)) << c.x;
    EXPECT_EQ(NumText(c.x), QString::fromLatin1(c.num)) << c.x;
  }
}

TEST(Runtime, ItemReaderSplitsItems) {
  struct Case {
    const char *text;
    QStringList items;  // read with readString until atEnd
  };
  // A line end separates items just as a comma does, but one after the last item adds no empty
  // item. Quotes protect commas and blanks, and an unclosed quote ends with its line.
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"\"x, y\",z\r\n", {"x, y", "z"}},
      {"  lead,  \"q\"  ,tail  \n", {"lead", "q", "tail"}},
      {"one\r\ntwo\nthree", {"one", "two", "three"}},
      {"a,,b", {"a", "", "b"}},
      {"\"unclosed\nnext", {"unclosed", "next"}},
      {"中文,\"注音 ㄅ\"\r\n", {"中文", "注音 ㄅ"}},
      {"\r\n", {""}},
      {"", {}},
  };
  for (const Case &c : cases) {
    ItemReader r(QString::fromUtf8(c.text));
    QStringList got;
    while (!r.atEnd()) got << r.readString();
    EXPECT_EQ(got, c.items) << c.text;
  }
}

TEST(Runtime, ItemReaderNumbersAndLines) {
  // One reader serves all the calls below, so their order must follow this text.
  ItemReader r(QStringLiteral(" 5 ,-3, 2.5 \r\n 7  8 \r\n\"12\",x\r\nrest of, line\r\n"));
  EXPECT_EQ(r.readInt16(), 5);
  EXPECT_EQ(r.readNumber(), -3);
  EXPECT_EQ(r.readNumber(), 2.5);
  EXPECT_EQ(r.readNumber(), 7);  // a blank ends a number
  EXPECT_EQ(r.readNumber(), 8);
  EXPECT_EQ(r.readNumber(), 12);
  EXPECT_EQ(r.readString(), QStringLiteral("x"));
  EXPECT_EQ(r.readLine(), QStringLiteral("rest of, line"));
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.readNumber(), 0);
  EXPECT_EQ(r.readString(), QString());
}

TEST(Runtime, ItemWriterRoundTripsThroughTheReader) {
  ItemWriter w;
  // Str(12) is trimmed because its sign blank would otherwise be written after the comma.
  w.writeItems({ItemWriter::quote(QStringLiteral("名字, 一")), Str(-3), Str(12).trimmed()});
  w.printLine(Str(5) + Str(-2));
  ASSERT_EQ(w.lines(), QStringList({QStringLiteral("\"名字, 一\",-3,12"), QStringLiteral(" 5-2")}));
  ItemReader r(w.lines().join(QStringLiteral("\r\n")));
  EXPECT_EQ(r.readString(), QStringLiteral("名字, 一"));
  EXPECT_EQ(r.readInt16(), -3);
  EXPECT_EQ(r.readInt16(), 12);
}
