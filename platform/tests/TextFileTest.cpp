#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace edu;

namespace {
bool IsTrail(int b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE); }
QByteArray Bytes(std::initializer_list<int> b) {
  QByteArray out;
  for (int x : b) out += char(x);
  return out;
}
} // namespace

TEST(TextFile, EveryCp950CharacterRoundTrips) {
  QStringDecoder big5("Big5");
  ASSERT_TRUE(big5.isValid());
  int mapped = 0, doubled = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (!IsTrail(trail)) continue;
      const QByteArray code = Bytes({lead, trail});
      const QString s = DecodeCp950(code);
      ASSERT_EQ(s.size(), 1) << std::hex << lead << trail;
      if (s[0] == QChar::ReplacementCharacter) continue;
      ++mapped;
      // The table agrees with Qt's Big5 converter, which holds the Microsoft extensions.
      ASSERT_EQ(big5.decode(code), s) << std::hex << lead << trail;
      // The character comes back; so does its code, except for the few characters that
      // have two codes (十 A2CC and A451, the box drawing of F9F9 and A2A4...).
      const QByteArray back = EncodeCp950(s);
      ASSERT_EQ(DecodeCp950(back), s);
      doubled += back != code;
      const int16_t asc = Asc(s[0]);
      ASSERT_EQ(Chr(asc), s[0]);
    }
  }
  EXPECT_EQ(mapped, 13911);
  EXPECT_LE(doubled, 12);
  EXPECT_EQ(EncodeCp950(QStringLiteral("十═")), Bytes({0xA4, 0x51, 0xA2, 0xA4}));
  // Extensions beyond plain Big5: the euro sign, the ETEN box drawing characters.
  EXPECT_EQ(DecodeCp950(Bytes({0xA3, 0xE1})), QStringLiteral("€"));
  EXPECT_EQ(DecodeCp950(Bytes({0xF9, 0xF9})), QStringLiteral("═"));
  EXPECT_EQ(DecodeCp950(Bytes({0xF9, 0xD6})), QStringLiteral("碁"));
}

TEST(TextFile, AscAndChrAreSigned16BitCodes) {
  struct Case {
    const char *ch;
    int code;
  };
  const Case cases[] = {{"一", -23488}, {"A", 65}, {"ㄅ", int16_t(0xA374)}, {"ˊ", int16_t(0xA3BD)},
                        {"˙", int16_t(0xA3BB)}, {"中", int16_t(0xA4A4)}, {" ", 32}};
  for (const Case &c : cases) {
    const QChar ch = QString::fromUtf8(c.ch)[0];
    EXPECT_EQ(Asc(ch), c.code) << c.ch;
    EXPECT_EQ(Chr(c.code), ch) << c.ch;
  }
  EXPECT_EQ(Asc(QChar(0x00E9)), 63);  // é is not in the code page
  EXPECT_EQ(Chr(0xA440), QString::fromUtf8("一")[0]);
  EXPECT_EQ(Chr(int16_t(0xA3FF)), QChar(QChar::ReplacementCharacter));
  EXPECT_EQ(Chr(0xFF), QChar(QChar::ReplacementCharacter));
}

TEST(TextFile, InvalidBytesBecomeReplacementCharacters) {
  const QChar R = QChar::ReplacementCharacter;
  struct Case {
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {Bytes({0xA4, 0x40, 'x'}), QStringLiteral("一x")},
      {Bytes({0xA4}), QString(R)},                              // a lead byte at the end
      {Bytes({0xA4, 'A' - 0x10, 'b'}), QString(R) + "1b"},      // a lead byte before a non-trail byte
      {Bytes({0xFF, 'a'}), QString(R) + "a"},
      {Bytes({0x80}), QString(QChar(0x80))},                  // the code page keeps 80 as U+0080
      {Bytes({0xA3, 0xFE}), QString(R)},                        // a code that names no character
      {Bytes({0x00, 0x7F}), QString(QChar(0)) + QChar(0x7F)},
  };
  for (const Case &c : cases) EXPECT_EQ(DecodeCp950(c.bytes), c.text) << c.bytes.toHex().toStdString();
  EXPECT_EQ(EncodeCp950(QStringLiteral("a€é😀")), QByteArray("a\xA3\xE1??"));
}

TEST(TextFile, LinesReadWithEitherLineEndAndWrittenWithCrLf) {
  const QString dir = test::NewTempFolder("text");
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb\n", {"a", "", "b"}},
      {"", {}},
      {"\xA4\x40\xA4\x47\r\n", {QStringLiteral("一二")}},
  };
  for (const Case &c : cases) {
    QFile f(dir + "/In.TXT");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    bool ok = false;
    EXPECT_EQ(ReadTextLines(dir + "/in.txt", &ok), c.lines) << c.bytes.toStdString();
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_TRUE(ReadTextLines(dir + "/missing.txt", &ok).isEmpty());
  EXPECT_FALSE(ok);

  ASSERT_TRUE(WriteTextLines(dir + "/out.txt", {QStringLiteral("注音ㄅ"), QString(), QStringLiteral("x")}));
  ASSERT_TRUE(AppendTextLines(dir + "/OUT.TXT", {QStringLiteral("y")}));  // the same file
  QFile f(dir + "/out.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), EncodeCp950(QStringLiteral("注音ㄅ")) + "\r\n\r\nx\r\ny\r\n");
  EXPECT_EQ(ReadTextFile(dir + "/out.txt"), QStringLiteral("注音ㄅ\r\n\r\nx\r\ny\r\n"));
  EXPECT_FALSE(WriteTextLines(dir + "/no/such/folder/x.txt", {"a"}));
  // A new file named through a folder of another spelling goes into that folder.
  QDir().mkpath(dir + "/Sub");
  ASSERT_TRUE(WriteTextLines(dir + "\\SUB\\New.Txt", {"z"}));
  EXPECT_EQ(ReadTextLines(dir + "/Sub/New.Txt"), QStringList({"z"}));
  EXPECT_FALSE(QFileInfo::exists(dir + "/SUB"));
}

// Files saved from an editor in UTF-8 are read as UTF-8; CP950 files stay CP950.
TEST(TextFile, Utf8OrCp950TakesTheCodeTheBytesAreValidIn) {
  const struct {
    QByteArray bytes;
    QString text;
    bool utf8;
  } cases[] = {
      {QString("龍門,1").toUtf8(), "龍門,1", true},
      {"\xEF\xBB\xBF" + QString("高級").toUtf8(), "高級", true},
      {EncodeCp950("龍門,1"), "龍門,1", false},
      {EncodeCp950("高級"), "高級", false},
      {"plain", "plain", true},
  };
  for (const auto &c : cases) {
    bool utf8 = !c.utf8;
    EXPECT_EQ(DecodeUtf8OrCp950(c.bytes, &utf8), c.text) << c.bytes.toHex().toStdString();
    EXPECT_EQ(utf8, c.utf8) << c.bytes.toHex().toStdString();
  }
  const QString path = test::NewTempFolder("utf8") + "/levels.txt";
  ASSERT_TRUE(WriteTextLinesUtf8(path, {"龍門", "虎穴"}));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QString("龍門\r\n虎穴\r\n").toUtf8());
  bool ok = false, utf8 = false;
  EXPECT_EQ(ReadTextLinesUtf8OrCp950(path, &ok, &utf8), (QStringList{"龍門", "虎穴"}));
  EXPECT_TRUE(ok && utf8);
}

TEST(TextFile, FilesLargerThanTheirKindAreRefusedUnread) {
  const QString dir = test::NewTempFolder("large");
  struct Case {
    qint64 size, limit;
    bool read;
  };
  const Case cases[] = {{0, 10, true}, {10, 10, true}, {11, 10, false}, {TextFileLimit, TextFileLimit, true},
                        {TextFileLimit + 1, TextFileLimit, false}};
  for (const Case &c : cases) {
    QFile f(dir + "/f.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(f.resize(c.size));   // zeros, without taking room on the disk
    f.close();
    bool ok = !c.read;
    const QString text = ReadTextFile(dir + "/F.TXT", &ok, c.limit);
    EXPECT_EQ(ok, c.read) << c.size;
    EXPECT_EQ(text.size(), c.read ? c.size : 0) << c.size;
    EXPECT_EQ(ReadFileBytes(dir + "/f.txt", &ok, c.limit).size(), c.read ? c.size : 0) << c.size;
    EXPECT_EQ(ok, c.read) << c.size;
  }
  // A file of 210 MB read through the default limit takes no memory to speak of; a device that
  // never ends is cut off at the limit.
  QFile f(dir + "/f.txt");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_TRUE(f.resize(210 << 20));
  f.close();
  struct rusage before, after;
  ::getrusage(RUSAGE_SELF, &before);
  bool ok = true;
  EXPECT_TRUE(ReadTextLines(dir + "/f.txt", &ok).isEmpty());
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_TRUE(ReadTextFile("/dev/zero", &ok, 1 << 20).isEmpty());
  EXPECT_FALSE(ok);
  ::getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 << 10);   // kilobytes
}

TEST(TextFile, AppendingAddsWholeLinesAndLeavesNothingBeside) {
  const QString dir = test::NewTempFolder("append");
  ASSERT_TRUE(AppendTextLines(dir + "/log.txt", {"a"}));   // made when missing
  ASSERT_TRUE(QFile::setPermissions(dir + "/log.txt", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
  ASSERT_TRUE(AppendTextLines(dir + "/LOG.txt", {QStringLiteral("注音"), ""}));
  EXPECT_EQ(ReadTextLines(dir + "/log.txt"), QStringList({"a", QStringLiteral("注音"), ""}));
  EXPECT_EQ(QFileInfo(dir + "/log.txt").permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"log.txt"});
  // A folder of that name is not a file to append to, and nothing is made in its place.
  QDir().mkpath(dir + "/sub.txt");
  EXPECT_FALSE(AppendTextLines(dir + "/sub.txt", {"x"}));
  EXPECT_FALSE(WriteTextLines(dir + "/sub.txt", {"x"}));
  EXPECT_TRUE(QFileInfo(dir + "/sub.txt").isDir());
  EXPECT_FALSE(AppendTextLines(QString(), {"x"}));
  // A file made read-only is left alone, as its folder allows (the super-user writes anyway).
  ASSERT_TRUE(QFile::setPermissions(dir + "/log.txt", QFile::ReadOwner | QFile::ReadOther));
  if (::geteuid() != 0) {
    EXPECT_FALSE(AppendTextLines(dir + "/log.txt", {"x"}));
    EXPECT_FALSE(WriteTextLines(dir + "/log.txt", {"x"}));
    EXPECT_EQ(ReadTextLines(dir + "/log.txt"), QStringList({"a", QStringLiteral("注音"), ""}));
  }
}
