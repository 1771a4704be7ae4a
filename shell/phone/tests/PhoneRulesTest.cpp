// The dictionary, its readers and the reading rules, on small hand-made tables.
#include "PhoneTestUtil.h"

#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "shell/phone/Phone.h"
#include "shell/phone/PrintPhone.h"

#include <gtest/gtest.h>

using namespace edu;
using phonetest::BasicReadings;
using phonetest::WriteDef;
using phonetest::WriteText;

namespace {

QChar C(const char *utf8) { return QString::fromUtf8(utf8).front(); }
ZhuyinCode Z(const char *spelling) { return EncodeZhuyin(QString::fromUtf8(spelling)); }
QString Item(ZhuyinCode code, const char *neighbours) {
  return QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0')) + QString::fromUtf8(neighbours);
}

// A folder holding the basic readings and, when given, the two rule files.
QString Tables(const QString &name, const QStringList *words = nullptr, const QStringList *chars = nullptr) {
  const QString folder = test::NewTempFolder(name);
  WriteDef(folder, BasicReadings());
  if (words) WriteText(folder, QStringLiteral("PHONE1.TXT"), *words);
  if (chars) WriteText(folder, QStringLiteral("PHONE2.TXT"), *chars);
  return folder;
}

} // namespace

TEST(PhoneCode, EncodeSpellings) {
  const struct {
    const char *spelling;
    int code;
  } cases[] = {
      {"ㄅㄨˋ", 16688}, {"ㄦˊ", 5648},   {"ㄩˊ", 24592}, {"ㄏㄤˊ", 2843},
      {"ˋㄨㄅ", 16688},                  // any order
      {"ㄅㄆ", 2 * 256},                 // the later letter of a field wins
      {"ㄅxㄨ", 2 * 8192},               // a character outside the alphabet clears the initial
      {"ㄅㄨxˋ", 2 * 8192 + 3 * 16},
      {"ˊˋ", 3 * 16},   {"˙ㄉㄜ", 5 * 256 + 4 * 16 + 3}, {"ㄉㄜ˙", 5 * 256 + 4 * 16 + 3},
      {"ㄥ", 12},       {"", 0},
  };
  for (const auto &c : cases) EXPECT_EQ(Z(c.spelling), c.code) << c.spelling;
}

TEST(PhoneCode, SplitAndSpell) {
  const ZhuyinParts p = SplitPhoneCode(16688);
  EXPECT_EQ(p.initial, 1);
  EXPECT_EQ(p.medial, 2);
  EXPECT_EQ(p.final, 0);
  EXPECT_EQ(p.tone, 3);
  const ZhuyinParts all = SplitPhoneCode(0xFFFF);
  EXPECT_EQ(all.initial, 31);
  EXPECT_EQ(all.medial, 7);
  EXPECT_EQ(all.final, 15);
  EXPECT_EQ(all.tone, 15);
  for (const char *s : {"ㄅㄨˋ", "˙ㄉㄜ", "ㄒㄧㄠˇ", "ㄦˊ", "ㄚ", "ㄩㄝˋ", "ㄓ"})
    EXPECT_EQ(ZhuyinSpelling(Z(s)), QString::fromUtf8(s));
  EXPECT_EQ(ZhuyinSpelling(0), QString());
  EXPECT_EQ(ZhuyinAlphabet().size(), 41);
}

TEST(PhoneLoad, MissingDictionaryGivesNothing) {
  // Rule files without PHONE.DEF are not read either.
  const QString folder = test::NewTempFolder("nodef");
  WriteText(folder, "PHONE1.TXT", {"銀行,銀航"});
  WriteText(folder, "PHONE2.TXT", {"行ㄏㄤˊ,銀行"});
  LoadPhone(folder);
  EXPECT_EQ(PhoneCount(), -1);
  EXPECT_TRUE(PrevRuleKeys().isEmpty());
  EXPECT_TRUE(NextRuleKeys().isEmpty());
  EXPECT_EQ(PhoneCode(C("一")), 0);
  EXPECT_EQ(ToneOf(C("一")), 0);
  // Not even the fixed readings of 不 and 一: nothing is drawn anywhere.
  EXPECT_EQ(ReadingInContext(QChar(), C("不"), C("是")), 0);
  EXPECT_EQ(ReadingInContext(QChar(), C("一"), QChar()), 0);
  EXPECT_EQ(ReadingInContext(C("銀"), C("行"), QChar()), 0);
  // A folder that does not exist is the same.
  LoadPhone(folder + "/nowhere");
  EXPECT_EQ(PhoneCount(), -1);
}

TEST(PhoneLoad, RecordsAndTheirLimits) {
  const struct {
    const char *name;
    int records;
    int tail;
    int expectCount;
  } cases[] = {
      {"empty", 0, 0, 0},
      {"partial-only", 0, 3, 0},
      {"three", 3, 0, 3},
      {"three-and-partial", 3, 3, 3},
      {"at-limit", MaxPhoneRecords, 0, MaxPhoneRecords},
      {"over-limit", MaxPhoneRecords + 7, 2, MaxPhoneRecords},   // further records are not read
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = test::NewTempFolder(c.name);
    QByteArray bytes;
    for (int i = 0; i < c.records; ++i) {
      const auto code = static_cast<uint16_t>(-30000 + i);   // sorted, signed
      const auto z = static_cast<uint16_t>(i % 4000 + 1);
      bytes.append(char(code & 0xFF)).append(char(code >> 8)).append(char(z & 0xFF)).append(char(z >> 8));
    }
    bytes.append(QByteArray(c.tail, '\x7f'));
    QFile f(folder + "/PHONE.DEF");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    LoadPhone(folder);
    EXPECT_EQ(PhoneCount(), c.expectCount);
    EXPECT_EQ(static_cast<int>(PhoneTable().size()), c.expectCount);
    if (c.expectCount > 0) {
      EXPECT_EQ(FindPhoneCode(-30000), 1);
      EXPECT_EQ(FindPhoneCode(static_cast<int16_t>(-30000 + c.expectCount - 1)), (c.expectCount - 1) % 4000 + 1);
    }
    EXPECT_EQ(FindPhoneCode(static_cast<int16_t>(-30000 + c.expectCount)), 0);
    EXPECT_EQ(FindPhoneCode(-30001), 0);
    // With an empty dictionary nothing reads, the fixed rules included.
    if (c.expectCount == 0) {
      EXPECT_EQ(ReadingInContext(QChar(), C("不"), QChar()), 0);
    }
  }
}

TEST(PhoneLoad, FindsEveryRecordOfSmallAndLargeTables) {
  // One and two records are scanned, more are searched; every size finds each record and
  // nothing between or beyond them.
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    const QString folder = test::NewTempFolder(QStringLiteral("find%1").arg(n));
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
      const auto code = static_cast<uint16_t>(-20 + 10 * i);   // -20, -10, 0, 10 ...
      bytes.append(char(code & 0xFF)).append(char(code >> 8)).append(char(i + 1)).append('\0');
    }
    QFile f(folder + "/PHONE.DEF");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    LoadPhone(folder);
    ASSERT_EQ(PhoneCount(), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(FindPhoneCode(static_cast<int16_t>(-20 + 10 * i)), i + 1);
      EXPECT_EQ(FindPhoneCode(static_cast<int16_t>(-20 + 10 * i + 5)), 0);
    }
    EXPECT_EQ(FindPhoneCode(-25), 0);
    EXPECT_EQ(FindPhoneCode(32767), 0);
    EXPECT_EQ(FindPhoneCode(-32768), 0);
  }
}

TEST(PhoneLoad, FolderNamesAndTheSetting) {
  const QString folder = test::NewTempFolder("names");
  // File names in another letter case, and a folder given with a trailing separator.
  WriteDef(folder, BasicReadings(), QByteArray(), "phone.def");
  WriteText(folder, "Phone1.txt", {"銀行,銀航"});
  WriteText(folder, "phone2.TXT", {"行ㄏㄤˊ,行列"});
  LoadPhone(folder + "\\");
  EXPECT_EQ(PhoneCount(), static_cast<int>(BasicReadings().size()));
  EXPECT_EQ(ReadingInContext(C("銀"), C("行"), QChar()), Z("ㄏㄤˊ"));
  EXPECT_EQ(ReadingInContext(QChar(), C("行"), C("列")), Z("ㄏㄤˊ"));
  LoadPhone(folder + "/");
  EXPECT_EQ(PhoneCount(), static_cast<int>(BasicReadings().size()));

  // "" reads the folder from the shared-folder setting (names in any case).
  test::ClearSettings();
  ASSERT_TRUE(SaveSetting("_share", "phone", "path", folder));
  EXPECT_EQ(PhoneFolder(), folder);
  LoadPhone("");
  EXPECT_EQ(PhoneCount(), static_cast<int>(BasicReadings().size()));
  EXPECT_EQ(PhoneCode(C("好")), Z("ㄏㄠˇ"));
  // Loading again starts afresh: rules do not pile up.
  LoadPhone("");
  EXPECT_EQ(PrevRuleEntry(C("行")), Item(Z("ㄏㄤˊ"), "銀"));
  test::ClearSettings();
}

TEST(PhoneLoad, RuleFilesPresentOrMissing) {
  const QStringList words{"銀行,銀航"};
  const QStringList chars{"行ㄏㄤˊ,行列"};
  // No PHONE1.TXT: PHONE2.TXT is not read either.
  LoadPhone(Tables("only2", nullptr, &chars));
  EXPECT_TRUE(PrevRuleKeys().isEmpty());
  EXPECT_TRUE(NextRuleKeys().isEmpty());
  EXPECT_EQ(ReadingInContext(QChar(), C("行"), C("列")), Z("ㄒㄧㄥˊ"));
  // An empty PHONE1.TXT, then PHONE2.TXT.
  const QStringList none;
  LoadPhone(Tables("empty1", &none, &chars));
  EXPECT_EQ(NextRuleKeys(), QString::fromUtf8("行"));
  EXPECT_EQ(ReadingInContext(QChar(), C("行"), C("列")), Z("ㄏㄤˊ"));
  // PHONE1.TXT alone.
  LoadPhone(Tables("only1", &words));
  EXPECT_EQ(PrevRuleKeys(), QString::fromUtf8("行"));
  EXPECT_TRUE(NextRuleKeys().isEmpty());
  // Both empty.
  LoadPhone(Tables("empty12", &none, &none));
  EXPECT_TRUE(PrevRuleKeys().isEmpty());
  EXPECT_EQ(PhoneCode(C("行")), Z("ㄒㄧㄥˊ"));
}

TEST(PhoneRules, CharLineAddsBothDirections) {
  const QStringList chars{"行ㄏㄤˊ,銀行,行列"};
  LoadPhone(Tables("chars", nullptr, nullptr));
  ASSERT_TRUE(LoadPhoneChars(test::TempRoot() + "/chars/missing.txt") == false);
  const QStringList empty;
  LoadPhone(Tables("chars2", &empty, &chars));
  EXPECT_EQ(PrevRuleKeys(), QString::fromUtf8("行"));
  EXPECT_EQ(NextRuleKeys(), QString::fromUtf8("行"));
  EXPECT_EQ(PrevRuleEntry(C("行")), Item(2843, "銀"));
  EXPECT_EQ(NextRuleEntry(C("行")), Item(2843, "列"));
  EXPECT_EQ(PrevRuleEntry(C("銀")), QString());
}

TEST(PhoneRules, AddingBuildsItemsInOrder) {
  LoadPhone(Tables("add", nullptr, nullptr));
  const QChar xing = C("行");
  AddNextRule(xing, 2843, C("列"));
  AddNextRule(xing, 2843, C("列"));   // the same again changes nothing
  EXPECT_EQ(NextRuleEntry(xing), Item(2843, "列"));
  AddNextRule(xing, 2843, C("業"));   // a new neighbour joins the item of its code
  AddNextRule(xing, Z("ㄒㄧㄥˋ"), C("狀"));   // a new code makes a new item
  AddNextRule(xing, 2843, C("情"));
  AddNextRule(xing, 0, C("走"));
  EXPECT_EQ(NextRuleEntry(xing), Item(2843, "列業情") + "," + Item(Z("ㄒㄧㄥˋ"), "狀") + "," + Item(0, "走"));
  AddNextRule(C("樂"), Z("ㄩㄝˋ"), C("器"));
  EXPECT_EQ(NextRuleKeys(), QString::fromUtf8("行樂"));
  EXPECT_TRUE(PrevRuleKeys().isEmpty());
}

TEST(PhoneRules, WordPairsGiveTheCarriersReadings) {
  // 音樂 read like 音岳: only 樂 differs, so only it gets a rule (after 音). A carrier
  // character without a reading (龜) stores 0.
  const QStringList words{"音樂,音岳", "行走,行走", "銀行,航行", "快樂,快龜"};
  const QStringList none;
  LoadPhone(Tables("words", &words, &none));
  EXPECT_EQ(PrevRuleKeys(), QString::fromUtf8("樂"));
  EXPECT_EQ(PrevRuleEntry(C("樂")), Item(Z("ㄩㄝˋ"), "音") + "," + Item(0, "快"));
  EXPECT_EQ(NextRuleKeys(), QString::fromUtf8("銀"));
  EXPECT_EQ(NextRuleEntry(C("銀")), Item(Z("ㄏㄤˊ"), "行"));
  EXPECT_EQ(ReadingInContext(C("音"), C("樂"), QChar()), Z("ㄩㄝˋ"));
  EXPECT_EQ(ReadingInContext(QChar(), C("樂"), QChar()), Z("ㄌㄜˋ"));
  // Code 0 from a rule wins over the dictionary: drawn without reading there.
  EXPECT_EQ(ReadingInContext(C("快"), C("樂"), QChar()), 0);
}

TEST(PhoneRules, BadLinesAreSkipped) {
  const QStringList words{"", "銀行", ",", ",銀航", "銀行,", "行,航", "A,B", "銀行,銀航,多餘"};
  const QStringList chars{"", "行ㄏㄤˊ", ",銀行", "行ㄏㄤˊ,,銀行,", "行", "行,", "樂ㄩㄝˋ,音,快",
                          "樂ㄩㄝˋ,樂", "xyz,xa,ax"};
  LoadPhone(Tables("bad", &words, &chars));
  EXPECT_EQ(PhoneCount(), static_cast<int>(BasicReadings().size()));
  // 行,航: one-character word and carrier: both rules, each with the other character.
  EXPECT_EQ(NextRuleEntry(C("行")), Item(Z("ㄏㄤˊ"), "行"));
  EXPECT_EQ(PrevRuleEntry(C("行")), Item(Z("ㄏㄤˊ"), "行銀"));   // then 銀 from the three-field line
  EXPECT_EQ(ReadingInContext(C("銀"), C("行"), QChar()), Z("ㄏㄤˊ"));
  EXPECT_EQ(PrevRuleEntry(C("B")), QString());
  EXPECT_EQ(NextRuleEntry(C("樂")), Item(Z("ㄩㄝˋ"), "樂"));   // the one-character word 樂
  EXPECT_EQ(PrevRuleEntry(C("樂")), QString());
}

TEST(PhoneRules, FirstMatchingRuleWins) {
  LoadPhone(Tables("order", nullptr, nullptr));
  const QChar xing = C("行"), yin = C("銀"), lie = C("列");
  const ZhuyinCode hang = Z("ㄏㄤˊ"), xingA = Z("ㄒㄧㄥˋ");
  AddPrevRule(xing, hang, yin);
  AddPrevRule(xing, xingA, yin);   // a later item for the same neighbour never wins
  AddNextRule(xing, xingA, lie);
  const struct {
    QChar prev, next;
    ZhuyinCode want;
  } cases[] = {
      {yin, lie, hang},          // previous-neighbour rules come first
      {yin, QChar(), hang},
      {C("好"), lie, xingA},     // then the next-neighbour rules
      {QChar(), lie, xingA},
      {lie, yin, Z("ㄒㄧㄥˊ")},  // neighbours on the wrong side match nothing
      {QChar(), QChar(), Z("ㄒㄧㄥˊ")},
  };
  for (const auto &c : cases) EXPECT_EQ(ReadingInContext(c.prev, xing, c.next), c.want);
  EXPECT_EQ(PrevRuleEntry(xing), Item(hang, "銀") + "," + Item(xingA, "銀"));

  // Word pairs are read before the character lines, so theirs come first.
  const QStringList words{"銀行,銀航"};
  const QStringList chars{"行ㄒㄧㄥˋ,銀行"};
  LoadPhone(Tables("order2", &words, &chars));
  EXPECT_EQ(ReadingInContext(yin, xing, QChar()), hang);

  // Rules come before the fixed readings of 一 and 不, and a 0 from them still wins.
  LoadPhone(Tables("order3", nullptr, nullptr));
  AddNextRule(C("不"), Z("˙ㄅㄨ"), C("好"));
  AddNextRule(C("不"), 0, C("是"));
  AddPrevRule(C("一"), Z("ㄧ"), C("二"));
  AddPrevRule(C("爸"), Z("ㄅㄚ"), C("爸"));
  EXPECT_EQ(ReadingInContext(QChar(), C("不"), C("好")), Z("˙ㄅㄨ"));
  EXPECT_EQ(ReadingInContext(QChar(), C("不"), C("是")), 0);
  EXPECT_EQ(ReadingInContext(C("二"), C("一"), C("個")), Z("ㄧ"));
  EXPECT_EQ(ReadingInContext(C("爸"), C("爸"), QChar()), Z("ㄅㄚ"));
}

TEST(PhoneRules, FixedReadingsOfYiBuAndKinship) {
  LoadPhone(Tables("fixed", nullptr, nullptr));
  const ZhuyinCode yi = Z("ㄧ"), yiA = Z("ㄧˋ"), yiB = Z("ㄧˊ");
  const struct {
    const char *prev, *ch, *next;
    ZhuyinCode want;
  } cases[] = {
      {"", "一", "天", yiA},        // first tone next: like 意
      {"", "一", "好", yiA},        // third tone next
      {"", "一", "個", yiB},        // fourth tone next: like 疑
      {"", "一", "的", yiB},        // neutral tone next
      {"", "一", "為", yiA},        // 為 is fourth tone but reads like 意 after 一
      {"", "一", "", yi},           // the last character
      {"", "一", "一", yi},
      {"", "一", "二", yi},         // 二 is fourth tone, yet 一 keeps its own reading
      {"", "一", "A", yi},          // before no Chinese character 一 is the number itself:
      {"", "一", "1", yi},          // a letter, a digit, punctuation (星期一。, 一、二),
      {"", "一", "。", yi},
      {"", "一", "、", yi},
      {"", "一", "ㄅ", yi},         // a Zhuyin letter
      {"", "一", "龜", yiA},        // a Chinese character without reading
      {"", "一", "不", yiB},        // the dictionary tone of 不, not its reading in context
      {"", "不", "是", 16656},      // fourth tone next: ㄅㄨˊ
      {"", "不", "勝", 16688},      // except before 勝
      {"", "不", "的", 16688},      // neutral tone next
      {"", "不", "好", 16688},
      {"", "不", "", 16688},        // the last character
      {"", "爸", "爸", Z("ㄅㄚˋ")},  // the first of two keeps its reading
      {"爸", "爸", "", Z("˙ㄅㄚ")},  // the second is neutral
      {"媽", "媽", "", Z("˙ㄇㄚ")},
      {"媽", "爸", "", Z("ㄅㄚˋ")},
      {"叔", "叔", "", Z("˙ㄕㄨ")},  // the other kinship words and 寶寶, 謝謝 likewise
      {"謝", "謝", "", Z("˙ㄒㄧㄝ")},
      {"寶", "寶", "", Z("˙ㄅㄠ")},
      {"公", "公", "", Z("˙ㄍㄨㄥ")},
      {"", "叔", "叔", Z("ㄕㄨˊ")},
      {"好", "好", "", Z("ㄏㄠˇ")},  // only those characters
      {"爺", "爺", "", 0},          // a kinship character without reading stays without
      {"", "的", "", Z("˙ㄉㄜ")},
      {"", "龜", "", 0},            // no record
      {"", "A", "", 0},             // sorts after every record
  };
  for (const auto &c : cases) {
    const QString prev = QString::fromUtf8(c.prev), ch = QString::fromUtf8(c.ch), next = QString::fromUtf8(c.next);
    EXPECT_EQ(ReadingInContext(prev, ch, next), c.want) << c.prev << "|" << c.ch << "|" << c.next;
  }
  EXPECT_EQ(ReadingInContext("", "", ""), 0);
  EXPECT_EQ(ToneOf(C("好")), 3);
  EXPECT_EQ(ToneOf(C("媽")), 1);
  EXPECT_EQ(ToneOf(C("的")), 5);
  EXPECT_EQ(ToneOf(C("龜")), 0);
  EXPECT_EQ(ToneOf(QString()), 0);
  EXPECT_EQ(PhoneCode(QString::fromUtf8("好人")), Z("ㄏㄠˇ"));
  EXPECT_EQ(PhoneCode(QString()), 0);
}

TEST(PhoneRules, TextNeighbours) {
  // The drawing's neighbours: prev only when it was a Chinese character, next whatever follows.
  const QStringList words{"銀行,銀航"};
  const QStringList chars{"行ㄏㄤˊ,行列"};
  LoadPhone(Tables("text", &words, &chars));
  const struct {
    const char *text;
    std::vector<const char *> want;   // per character; "" for none
  } cases[] = {
      {"銀行", {"ㄧㄣˊ", "ㄏㄤˊ"}},
      {"銀 行", {"ㄧㄣˊ", "", "ㄒㄧㄥˊ"}},
      {"行列", {"ㄏㄤˊ", "ㄌㄧㄝˋ"}},
      {"行,列", {"ㄒㄧㄥˊ", "", "ㄌㄧㄝˋ"}},
      {"爸爸不是", {"ㄅㄚˋ", "˙ㄅㄚ", "ㄅㄨˊ", "ㄕˋ"}},
      {"一1", {"ㄧ", ""}},
      {"一天一", {"ㄧˋ", "ㄊㄧㄢ", "ㄧ"}},
      {"一，一個", {"ㄧ", "", "ㄧˊ", "ㄍㄜˋ"}},
      {"第一", {"", "ㄧ"}},
      {"A一", {"", "ㄧ"}},
  };
  for (const auto &c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const std::vector<ZhuyinCode> got = TextReadings(text);
    ASSERT_EQ(got.size(), c.want.size()) << c.text;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], Z(c.want[i])) << c.text << " " << i;
  }
  EXPECT_TRUE(IsPhoneChar(C("一")));
  EXPECT_FALSE(IsPhoneChar(C("ㄅ")));   // the letters are below 一 in the code page
  EXPECT_FALSE(IsPhoneChar(C("，")));
  EXPECT_FALSE(IsPhoneChar(C("A")));
  EXPECT_FALSE(IsPhoneChar(C("鿿")));   // not in the code page
}
