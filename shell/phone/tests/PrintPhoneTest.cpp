// Annotated text: where each character and each letter of its reading goes, what PrintPhone
// leaves on the surface, and a picture of a sample line.
#include "PhoneTestUtil.h"

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "platform/Surface.h"
#include "platform/TestClock.h"
#include "platform/testing/Pixels.h"
#include "shell/phone/PhoneLayout.h"
#include "shell/phone/PrintPhone.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace edu;

namespace {

ZhuyinCode Z(const char *spelling) { return EncodeZhuyin(QString::fromUtf8(spelling)); }

struct Expect {
  const char *text;
  double x, y;
};

void ExpectItems(const std::vector<PhoneTextItem> &got, const std::vector<Expect> &want, const char *what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].text, QString::fromUtf8(want[i].text)) << what << " item " << i;
    EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << what << " item " << i;
    EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << what << " item " << i;
  }
}

// Widths and heights that make every position easy to follow: a Chinese character (and a
// letter) is as wide as its size, anything else half as wide; every text is 1.25 sizes high.
class FixedMeasure : public PhoneMeasure {
public:
  double width(const QString &text, double size) override {
    calls.push_back(size);
    return text.front().unicode() >= 0x3000 ? size : size / 2;
  }
  double height(const QString &, double size) override { return size * 1.25; }
  std::vector<double> calls;
};

Surface NewSurface(double fontSize) {
  Surface s(QSizeF(360, 120), 1.0);
  s.BackColor = Qt::white;
  s.ForeColor = Qt::black;
  s.Cls();
  s.SetFontName(QStringLiteral("標楷體"));
  s.SetFontSize(fontSize);
  return s;
}

void PrintAt(Surface &s, const QString &text, double x, double y, double size) {
  s.SetFontSize(size);
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(text);
}

class PrintPhoneTest : public ::testing::Test {
protected:
  void SetUp() override {
    const QString folder = test::NewTempFolder("print");
    auto readings = phonetest::BasicReadings();
    readings.push_back({"小", "ㄒㄧㄠˇ"});
    readings.push_back({"子", "˙ㄗ"});
    readings.push_back({"啊", "ㄚˊ"});
    readings.push_back({"們", "˙ㄇㄣ"});
    readings.push_back({"丟", "˙ㄉㄧㄡ"});
    phonetest::WriteDef(folder, readings);
    phonetest::WriteText(folder, "PHONE1.TXT", {"銀行,銀航"});
    phonetest::WriteText(folder, "PHONE2.TXT", {});
    LoadPhone(folder);
    ASSERT_GT(PhoneCount(), 0);
  }
};

} // namespace

TEST(ZhuyinColumn, LettersAndToneMarkPlaces) {
  // h 12, w 10 at (100, 50).
  const struct {
    const char *spelling;
    std::vector<Expect> want;
  } cases[] = {
      {"ㄚˊ", {{"ㄚ", 100, 62}, {"ˊ", 107, 56}}},                                  // one letter: y + h
      {"ㄚ", {{"ㄚ", 100, 62}}},                                                    // first tone: no mark
      {"ㄧ", {{"ㄧ", 100, 62}}},
      {"ㄓˋ", {{"ㄓ", 100, 62}, {"ˋ", 107, 56}}},
      {"ㄅㄨˋ", {{"ㄅ", 100, 56}, {"ㄨ", 100, 68}, {"ˋ", 107, 62}}},             // two: y + h/2, y + 1.5h
      {"ㄧㄣˇ", {{"ㄧ", 100, 56}, {"ㄣ", 100, 68}, {"ˇ", 107, 62}}},
      {"ㄇㄚ", {{"ㄇ", 100, 56}, {"ㄚ", 100, 68}}},
      {"˙ㄗ", {{"˙", 100, 56}, {"ㄗ", 100, 68}}},                                 // the dot and one letter
      {"ㄒㄧㄠˇ", {{"ㄒ", 100, 50}, {"ㄧ", 100, 62}, {"ㄠ", 100, 74}, {"ˇ", 107, 68}}},  // three: y, y + h, y + 2h
      {"˙ㄇㄣ", {{"˙", 100, 50}, {"ㄇ", 100, 62}, {"ㄣ", 100, 74}}},             // the dot and two letters
      {"˙ㄧㄝ", {{"˙", 100, 50}, {"ㄧ", 100, 62}, {"ㄝ", 100, 74}}},
      {"˙ㄉㄧㄡ", {{"˙", 100, 50}, {"ㄉ", 100, 57.2}, {"ㄧ", 100, 66.8}, {"ㄡ", 100, 76.4}}},  // four
      {"ㄦˊ", {{"ㄦ", 100, 62}, {"ˊ", 107, 56}}},
      {"", {}},                                                                    // no reading
      {"ˊ", {}},                                                                   // a tone alone draws nothing
      {"˙", {}},
  };
  for (const auto &c : cases) {
    const ZhuyinParts p = SplitPhoneCode(Z(c.spelling));
    ExpectItems(LayoutZhuyin(100, 50, p.initial, p.medial, p.final, p.tone, 12, 10, 8), c.want, c.spelling);
  }
  // Fields outside the alphabet draw nothing for themselves.
  ExpectItems(LayoutZhuyin(0, 0, 23, 0, 13, 5, 12, 10, 8), {}, "out of range");
  ExpectItems(LayoutZhuyin(0, 0, 31, 1, 15, 2, 12, 10, 8), {{"ㄧ", 0, 12}, {"ˇ", 7, 6}}, "medial only valid");
  ExpectItems(LayoutZhuyin(0, 0, 1, 7, 0, 15, 12, 10, 8), {{"ㄅ", 0, 12}}, "initial only valid");
}

TEST_F(PrintPhoneTest, HorizontalAdvancesAndColumns) {
  FixedMeasure m;
  // Size 24.4 prints at 24; the letters at 8, measured once as "ㄅ" (width 8, height 10).
  const std::vector<PhoneGlyph> g =
      LayoutPhoneText(QString::fromUtf8("銀行A1一天龜"), 10.3, 20.6, 24.4, false, m);
  ASSERT_EQ(g.size(), 7u);
  const double xs[] = {10.3, 46.3, 82.3, 95.5, 108.7, 144.7, 180.7};   // 1.5 x 24, 1.1 x 12
  for (std::size_t i = 0; i < g.size(); ++i) {
    EXPECT_DOUBLE_EQ(g[i].ch.x, xs[i]) << i;
    EXPECT_DOUBLE_EQ(g[i].ch.y, 20.6) << i;
    EXPECT_DOUBLE_EQ(g[i].ch.fontSize, 24) << i;
  }
  EXPECT_EQ(g[0].code, Z("ㄧㄣˊ"));
  EXPECT_EQ(g[1].code, Z("ㄏㄤˊ"));   // after 銀
  EXPECT_FALSE(g[2].chinese);
  EXPECT_TRUE(g[2].zhuyin.empty());
  EXPECT_EQ(g[4].code, Z("ㄧˋ"));    // before 天
  EXPECT_TRUE(g[6].chinese);          // no reading: printed and advanced, its column empty
  EXPECT_EQ(g[6].code, 0);
  EXPECT_TRUE(g[6].zhuyin.empty());
  // The column starts at (x + w, y), each rounded: 10.3 + 24 -> 34, 20.6 -> 21; h = 10, w = 8.
  ExpectItems(g[0].zhuyin, {{"ㄧ", 34, 26}, {"ㄣ", 34, 36}, {"ˊ", 39.6, 31}}, "銀");
  ExpectItems(g[1].zhuyin, {{"ㄏ", 70, 26}, {"ㄤ", 70, 36}, {"ˊ", 75.6, 31}}, "行");
  for (const PhoneTextItem &item : g[0].zhuyin) EXPECT_DOUBLE_EQ(item.fontSize, 8);
  // Characters measured at the whole size, letters at a third of it.
  for (double size : m.calls) EXPECT_TRUE(size == 24 || size == 8) << size;

  // Half sizes round to the even neighbour: 22.5 prints at 22, the letters at 22 / 3.
  FixedMeasure m2;
  const std::vector<PhoneGlyph> h = LayoutPhoneText(QString::fromUtf8("好"), 0, 0, 22.5, false, m2);
  EXPECT_DOUBLE_EQ(h[0].ch.fontSize, 22);
  EXPECT_DOUBLE_EQ(h[0].zhuyin[0].fontSize, 22.0 / 3);
}

TEST_F(PrintPhoneTest, VerticalKeepsXAndStepsBySeven) {
  FixedMeasure m;
  // The line height is that of "七" at the surface's own size (20.4 x 1.25 = 25.5).
  const std::vector<PhoneGlyph> g = LayoutPhoneText(QString::fromUtf8("銀A行"), 5, 7, 20.4, true, m);
  ASSERT_EQ(g.size(), 3u);
  const double ys[] = {7, 32.5, 58};
  for (std::size_t i = 0; i < g.size(); ++i) {
    EXPECT_DOUBLE_EQ(g[i].ch.x, 5);
    EXPECT_DOUBLE_EQ(g[i].ch.y, ys[i]);
    EXPECT_DOUBLE_EQ(g[i].ch.fontSize, 20);
  }
  EXPECT_EQ(g[2].code, Z("ㄒㄧㄥˊ"));   // A stood between: no previous neighbour
  // Columns at x + w = 25 (w of a Chinese character at 20), letters at 20 / 3.
  ASSERT_FALSE(g[2].zhuyin.empty());
  EXPECT_DOUBLE_EQ(g[2].zhuyin[0].x, 25);
}

TEST_F(PrintPhoneTest, DrawsEachCharacterAtItsAdvanceWithItsReadingAtItsRight) {
  // PrintPhone's picture equals the characters and the readings drawn one by one at the places
  // worked out here by hand from the widths measured on the surface: a Chinese character
  // advances 1.5 times its width, any other 1.1 times; its reading in context (行 after 銀 is
  // ㄏㄤˊ, 不 before a fourth tone ㄅㄨˊ) stands at its right, at whole coordinates.
  const QString text = QString::fromUtf8("銀行A不是");
  Surface m = NewSurface(28);
  const double W = m.TextWidth(QString::fromUtf8("銀")), wa = m.TextWidth(QStringLiteral("A"));
  for (const char *ch : {"行", "不", "是"}) ASSERT_DOUBLE_EQ(m.TextWidth(QString::fromUtf8(ch)), W) << ch;
  m.SetFontSize(27.6);
  const double lh = m.TextHeight(QString::fromUtf8("七"));   // at the surface's own size
  struct Glyph {
    const char *ch;
    double x, y;
    const char *reading;   // nullptr: none drawn
  };
  const double x = 12.5, y = 4.4;
  const std::vector<Glyph> horizontal = {
      {"銀", x, y, "ㄧㄣˊ"},
      {"行", x + 1.5 * W, y, "ㄏㄤˊ"},
      {"A", x + 3 * W, y, nullptr},
      {"不", x + 3 * W + 1.1 * wa, y, "ㄅㄨˊ"},
      {"是", x + 4.5 * W + 1.1 * wa, y, "ㄕˋ"},
  };
  const std::vector<Glyph> vertical = {
      {"銀", x, y, "ㄧㄣˊ"},
      {"行", x, y + lh, "ㄏㄤˊ"},
      {"A", x, y + 2 * lh, nullptr},
      {"不", x, y + 3 * lh, "ㄅㄨˊ"},
      {"是", x, y + 4 * lh, "ㄕˋ"},
  };
  for (const bool down : {false, true}) {
    SCOPED_TRACE(down ? "one under the other" : "left to right");
    Surface a = NewSurface(27.6);
    if (down) PrintPhoneV(a, text, x, y);
    else PrintPhone(a, text, x, y);
    EXPECT_DOUBLE_EQ(a.FontSize(), 28);

    Surface b = NewSurface(27.6);
    for (const Glyph &g : down ? vertical : horizontal) {
      PrintAt(b, QString::fromUtf8(g.ch), g.x, g.y, 28);
      if (!g.reading) continue;
      b.SetFontSize(28 / 3.0);
      DrawPhoneCode(b, CInt(g.x + W), CInt(g.y), Z(g.reading));
    }
    EXPECT_TRUE(a.image() == b.image());
    EXPECT_FALSE(a.image() == NewSurface(27.6).image()) << "something was drawn";
  }
}

TEST_F(PrintPhoneTest, RightEdgeIsWhereTheInkEnds) {
  // Ending on a character, on a reading's tone mark and on a letter of no reading.
  for (const char *text : {"銀行A啊不是", "天下", "好A"}) {
    SCOPED_TRACE(text);
    Surface s = NewSurface(24);
    const double right = PrintPhoneRight(s, QString::fromUtf8(text), 12.5, 4.4);
    EXPECT_DOUBLE_EQ(s.FontSize(), 24);
    EXPECT_TRUE(s.image() == NewSurface(24).image());   // nothing drawn
    PrintPhone(s, QString::fromUtf8(text), 12.5, 4.4);
    int ink = -1;
    for (int x = 0; x < s.image().width(); ++x)
      for (int y = 0; y < s.image().height(); ++y)
        if ((s.image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ink = std::max(ink, x);
    const double edge = s.toDevice(QPointF(right, 0)).x();
    EXPECT_LE(ink, edge + 1);
    EXPECT_GE(ink, edge - 6);
  }
}

TEST_F(PrintPhoneTest, DrawPhoneCodeOnTheSurface) {
  Surface a = NewSurface(9);
  DrawPhoneCode(a, 40, 10, 16688);   // ㄅㄨˋ
  EXPECT_DOUBLE_EQ(a.FontSize(), 9);
  Surface b = NewSurface(9);
  const double h = CInt(b.TextHeight(QStringLiteral("ㄅ"))), w = CInt(b.TextWidth(QStringLiteral("ㄅ")));
  PrintAt(b, QStringLiteral("ㄅ"), 40, 10 + h / 2, 9);
  PrintAt(b, QStringLiteral("ㄨ"), 40, 10 + 1.5 * h, 9);
  PrintAt(b, QStringLiteral("ˋ"), 40 + 0.7 * w, 10 + h, 9);
  EXPECT_TRUE(a.image() == b.image());

  Surface c = NewSurface(9);
  DrawPhoneCode(c, 40, 10, 0);
  EXPECT_TRUE(c.image() == NewSurface(9).image());
}

TEST_F(PrintPhoneTest, FontSizeComesBackRounded) {
  const struct {
    const char *text;
    double before, after;
  } cases[] = {
      {"銀行", 20.6, 21}, {"", 20.5, 20}, {"", 21.5, 22}, {"ab", 12, 12}, {"好", 9.75, 10},
  };
  for (const auto &c : cases) {
    Surface s = NewSurface(c.before);
    PrintPhone(s, QString::fromUtf8(c.text), 0, 0);
    EXPECT_DOUBLE_EQ(s.FontSize(), c.after) << c.text << " " << c.before;
    Surface v = NewSurface(c.before);
    PrintPhoneV(v, QString::fromUtf8(c.text), 0, 0);
    EXPECT_DOUBLE_EQ(v.FontSize(), c.after) << c.text << " " << c.before;
  }
}

TEST_F(PrintPhoneTest, DelayWaitsClockTicksAfterEachCharacter) {
  FakeClock clock;
  clock.setAutoStep(Clock::Resolution);
  SetProgramClock(&clock);
  Surface s = NewSurface(12);
  // No delay: the clock is not even read.
  PrintPhone(s, QString::fromUtf8("一天"), 0, 0);
  WaitTicks(0);
  WaitTicks(-3);
  EXPECT_FLOAT_EQ(clock.Timer(), 0);   // this read is the first
  // Two ticks after each of three characters: at least six changes of the clock.
  const float before = clock.Timer();
  PrintPhone(s, QString::fromUtf8("一A天"), 0, 0, 2);
  EXPECT_GE((clock.Timer() - before) / Clock::Resolution, 6.0f);
  SetProgramClock(nullptr);
}

TEST_F(PrintPhoneTest, WithADelayTheCharactersAppearOneByOne) {
  QWidget window;
  window.resize(400, 120);
  auto *box = new PictureBox(&window);
  box->setDesignGeometry(QRectF(10, 10, 380, 100), 1.0);
  box->BackColor = Qt::white;
  box->ForeColor = Qt::black;
  box->SetFontSize(24);
  box->Cls();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  // Dark pixels of the box as the screen shows it.
  auto ink = [&] {
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    return test::CountPixels(shown, box->geometry(), [](const QColor &c) { return qGray(c.rgb()) < 128; });
  };
  ASSERT_EQ(ink(), 0);
  TestClock clock;
  std::vector<int> seen;   // the ink on the screen in each pause
  clock.onWaitTicks = [&](int ticks) {
    EXPECT_EQ(ticks, 20);
    seen.push_back(ink());
  };
  PrintPhone(*box, QString::fromUtf8("一二三"), 10, 10, 20);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], seen[0]);
  EXPECT_GT(seen[2], seen[1]);
  EXPECT_EQ(clock.elapsedUs(), 3296704);   // three pauses of 20 ticks: 60 / 18.2 s
}

TEST_F(PrintPhoneTest, SampleLinePicture) {
  LoadPhone(test::SuiteDir() + "/_share/phone");
  ASSERT_GT(PhoneCount(), 13000) << "the installed tables";
  // Drawn at twice the pixels, as on a high-density screen, so the letters can be checked by eye.
  Surface s(QSizeF(900, 150), 2.0);
  s.BackColor = QColor(255, 255, 224);
  s.Cls();
  s.ForeColor = QBColor(1);
  s.SetFontName(QStringLiteral("標楷體"));
  s.SetFontSize(28);
  const QString line1 = QString::fromUtf8("小朋友，一起去銀行！音樂很快樂。");
  const QString line2 = QString::fromUtf8("爸爸不是老師，ABC 123 一個一天");
  PrintPhone(s, line1, 12, 12);
  PrintPhone(s, line2, 12, 80);
  EXPECT_DOUBLE_EQ(s.FontSize(), 28);
  const QString path = test::SaveScreenshot(s.image(), "phone_sample_line");
  EXPECT_TRUE(QFile::exists(path)) << path.toStdString();

  // Each Chinese character has ink in the column at its right, none at the others.
  s.SetFontSize(28);
  double x = 12;
  for (const QChar ch : line1) {
    const double w = s.TextWidth(ch);
    if (IsPhoneChar(ch)) {
      bool ink = false;
      const int x0 = CInt(x + w), x1 = CInt(x + 1.5 * w) - 1;
      for (int px = x0; px <= x1 && !ink; ++px)
        for (int py = 12; py < 12 + CInt(1.5 * w) && !ink; ++py)
          ink = s.image().pixel(s.toDevice(QPointF(px, py)).toPoint()) != s.BackColor.rgb();
      EXPECT_TRUE(ink) << QString(ch).toStdString();
    }
    x += (IsPhoneChar(ch) ? 1.5 : 1.1) * w;
  }
}
