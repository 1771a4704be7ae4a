#include "launcher/start/Menu.h"
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include <QFile>
#include <gtest/gtest.h>

namespace start {
namespace {

QString Pairs(int n) {
  QString text;
  for (int i = 0; i < n; ++i) text += QStringLiteral("..\\game%1\\game%1,Game %1\r\n").arg(i);
  return text;
}

TEST(Menu, TwelvePairsFillTheTwelvePlaces) {
  const MenuTable t = ParseMenu(Pairs(12));
  EXPECT_EQ(t.count, 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(t.entries[size_t(i)].ProgramPath, QStringLiteral("..\\game%1\\game%1").arg(i));
    EXPECT_EQ(t.entries[size_t(i)].Tooltip, QStringLiteral("Game %1").arg(i));
  }
  EXPECT_TRUE(t.entries[12].ProgramPath.isEmpty());
}

TEST(Menu, ReadsNoMoreThanTwentyOneSlots) {
  const MenuTable t = ParseMenu(Pairs(22));
  EXPECT_EQ(t.count, MenuSlots);
  EXPECT_EQ(t.entries[20].ProgramPath, QStringLiteral("..\\game20\\game20"));
  EXPECT_EQ(t.entries[20].Tooltip, QStringLiteral("Game 20"));
}

TEST(Menu, MalformedTextStaysWithinTheSlots) {
  // Commas only: empty pairs up to the last slot, and no further.
  const MenuTable commas = ParseMenu(QString(100000, QLatin1Char(',')));
  EXPECT_EQ(commas.count, MenuSlots);
  for (const MenuEntry &e : commas.entries) EXPECT_TRUE(e.ProgramPath.isEmpty() && e.Tooltip.isEmpty());
  // A quote that is never closed, and stray bytes: at most the slots, nothing beyond.
  const QString texts[] = {QStringLiteral("\"..\\a\\a,tip"), QStringLiteral("\"\""), QStringLiteral("\x01\x02\r\n\r\n\"")};
  for (const QString &text : texts) {
    const MenuTable t = ParseMenu(text);
    EXPECT_LE(t.count, MenuSlots);
  }
}

TEST(Menu, ListInputForm) {
  struct Case {
    const char *text;
    int count;
    const char *path0, *tip0, *path1, *tip1;
  };
  const Case cases[] = {
      // quoted fields may hold commas; the quotes are not part of the value
      {"\"..\\a\\a\",\"one, two\"\r\n\"..\\b\\b\",\"three\"\r\n", 2, "..\\a\\a", "one, two", "..\\b\\b", "three"},
      // blanks before an unquoted field are skipped; line ends also end a field
      {"  ..\\a\\a,   first\n..\\b\\b\nsecond\n", 2, "..\\a\\a", "first", "..\\b\\b", "second"},
      // all fields on one line
      {"p0,t0,p1,t1", 2, "p0", "t0", "p1", "t1"},
      // a last pair without tooltip keeps its path and an empty tooltip
      {"p0,t0\r\np1\r\n", 2, "p0", "t0", "p1", ""},
      // an empty file reads nothing
      {"", 0, "", "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const MenuTable t = ParseMenu(QString::fromUtf8(c.text));
    EXPECT_EQ(t.count, c.count);
    EXPECT_EQ(t.entries[0].ProgramPath, QString::fromUtf8(c.path0));
    EXPECT_EQ(t.entries[0].Tooltip, QString::fromUtf8(c.tip0));
    EXPECT_EQ(t.entries[1].ProgramPath, QString::fromUtf8(c.path1));
    EXPECT_EQ(t.entries[1].Tooltip, QString::fromUtf8(c.tip1));
  }
}

TEST(Menu, FileInCp950) {
  const QString folder = edu::test::NewTempFolder(QStringLiteral("menu"));
  QFile f(folder + QStringLiteral("/Menu.Txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(edu::EncodeCp950(QStringLiteral("\"..\\slider\\slider\",\"困龍關\"\r\n..\\pairs\\pairs,翻翻卡\r\n")));
  f.close();
  // The file is found whatever the letter case of its name.
  const MenuTable t = ReadMenuFile(folder + QStringLiteral("/menu.txt"));
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t.entries[0].Tooltip, QStringLiteral("困龍關"));
  EXPECT_EQ(t.entries[1].ProgramPath, QStringLiteral("..\\pairs\\pairs"));
  EXPECT_EQ(t.entries[1].Tooltip, QStringLiteral("翻翻卡"));
}

TEST(Menu, MissingFileGivesEmptyTable) {
  const MenuTable t = ReadMenuFile(edu::test::NewTempFolder(QStringLiteral("nomenu")) + QStringLiteral("/Menu.Txt"));
  EXPECT_EQ(t.count, 0);
}

TEST(Menu, ShippedMenuNamesTheTwelveGames) {
  const MenuTable t = ReadMenuFile(edu::test::SuiteDir() + QStringLiteral("/start/Menu.Txt"));
  const char *const games[12] = {"slider", "tankfire", "labyrinth", "pebbles", "pegjump", "jigsaw",
                                 "codebreak", "snake", "higherlower", "phonics", "skyfire", "pairs"};
  const QString names[12] = {QStringLiteral("困龍關"), QStringLiteral("鋼鐵雄師"), QStringLiteral("迷宮遊戲"),
                             QStringLiteral("撿石頭"), QStringLiteral("跳珠戲"), QStringLiteral("拼圖"),
                             QStringLiteral("猜謎遊戲"), QStringLiteral("吞數龍"), QStringLiteral("猜數字"),
                             QStringLiteral("文字拼湊"), QStringLiteral("銀河突擊"), QStringLiteral("翻翻卡")};
  ASSERT_EQ(t.count, 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(t.entries[size_t(i)].ProgramPath, QStringLiteral("..\\%1\\%1").arg(QLatin1String(games[i])));
    EXPECT_EQ(t.entries[size_t(i)].Tooltip, names[i]);
  }
}

} // namespace
} // namespace start
