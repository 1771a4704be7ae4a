// The launcher's menu file on damaged input: the table stays within its slots, and a file far
// larger than any menu is refused like an unreadable one.
#include "launcher/start/Menu.h"
#include "platform/TextFile.h"
#include "platform/testing/Fuzz.h"
#include "platform/testing/TestSupport.h"
#include <QFile>
#include <gtest/gtest.h>

using namespace start;

TEST(MenuFile, DamagedMenusStayWithinTheSlots) {
  QFile shipped(edu::test::SuiteDir() + "/start/Menu.Txt");
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray menu = shipped.readAll();
  const QList<QByteArray> seeds = {menu, edu::DecodeCp950(menu).toUtf8(),
                                   edu::EncodeCp950(QStringLiteral("\"..\\a,b\\a\",\"提示, 有逗號\"\r\nx\r\n"))};
  edu::test::FuzzOptions opt;
  opt.name = "menu";
  opt.tokens = {"\"", "..\\", "\\", "\xa4\x40"};
  const edu::test::FuzzResult r = edu::test::FuzzFile("Menu.Txt", seeds, [](const QString &path) -> QString {
    const MenuTable t = ReadMenuFile(path);
    if (t.count < 0 || t.count > MenuSlots) return QStringLiteral("%1 pairs read").arg(t.count);
    for (int i = t.count; i < MenuSlots; ++i) {
      if (!t.entries[size_t(i)].ProgramPath.isEmpty() || !t.entries[size_t(i)].Tooltip.isEmpty())
        return QStringLiteral("slot %1 filled beyond the pairs read").arg(i);
    }
    return QString();
  }, opt);
  EXPECT_GT(r.runs, 1000);
  EXPECT_TRUE(r.clean()) << r.failures.join('\n').toStdString();

  // A menu of MenuFileLimit bytes is read; one byte more and it is not a menu.
  const QString path = edu::test::NewTempFolder("huge-menu") + "/Menu.Txt";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(menu);
  f.write(QByteArray(MenuFileLimit - menu.size(), ' '));
  f.close();
  EXPECT_GE(ReadMenuFile(path).count, 12);
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(" ");
  f.close();
  EXPECT_EQ(ReadMenuFile(path).count, 0);
}
