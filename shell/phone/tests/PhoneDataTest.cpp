// The installed tables: every character of the code page has a reading, the letters read by
// their names, and the games' texts read right in context.
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include "shell/phone/Phone.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace edu;

namespace {

ZhuyinCode Z(const QString &spelling) { return EncodeZhuyin(spelling); }

class PhoneDataTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { LoadPhone(test::SuiteDir() + "/_share/phone"); }
  void SetUp() override { ASSERT_GT(PhoneCount(), 0) << "no tables in " << test::SuiteDir().toStdString(); }
};

// "銀行" -> the readings drawn for each character, spelled.
QStringList Spelled(const QString &text) {
  QStringList out;
  const std::vector<ZhuyinCode> codes = TextReadings(text);
  for (qsizetype i = 0; i < text.size(); ++i)
    if (IsPhoneChar(text[i])) out << ZhuyinSpelling(codes[std::size_t(i)]);
  return out;
}

} // namespace

TEST_F(PhoneDataTest, EveryCharacterOfTheCodePageHasAReading) {
  int characters = 0;
  QString missing;
  for (int lead = 0xA4; lead <= 0xF9; ++lead) {
    for (int trail : {0x40, 0xA1}) {
      for (int t = trail; t < trail + (trail == 0x40 ? 63 : 94); ++t) {
        const QChar ch = Chr(lead * 256 + t);
        if (ch == QChar(QChar::ReplacementCharacter) || !IsPhoneChar(ch) || !ch.isLetter()) continue;
        ++characters;
        if (PhoneCode(ch) == 0) missing += ch;
      }
    }
  }
  EXPECT_GE(characters, 13000);
  EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
  EXPECT_LE(PhoneCount(), MaxPhoneRecords);
  // Sorted by the signed code, as the search needs.
  const std::vector<PhoneDefEntry> &t = PhoneTable();
  for (std::size_t i = 1; i < t.size(); ++i) ASSERT_LT(t[i - 1].code, t[i].code) << i;
  // Every reading is a real syllable: some letter, and a tone of 0..4.
  for (const PhoneDefEntry &e : t) {
    EXPECT_NE(e.zhuyin & ~0xF0, 0) << e.code;
    EXPECT_LE((e.zhuyin >> 4) & 15, 4) << e.code;
    EXPECT_LE((e.zhuyin >> 8) & 31, 22) << e.code;
    EXPECT_LE(e.zhuyin & 15, 12) << e.code;
    EXPECT_LE(e.zhuyin >> 13, 3) << e.code;
  }
}

TEST_F(PhoneDataTest, TheLettersReadByTheirNames) {
  const QString names = QString::fromUtf8(
      "ㄅㄛ ㄆㄛ ㄇㄛ ㄈㄛ ㄉㄜ ㄊㄜ ㄋㄜ ㄌㄜ ㄍㄜ ㄎㄜ ㄏㄜ ㄐㄧ ㄑㄧ ㄒㄧ ㄓ ㄔ ㄕ ㄖ ㄗ ㄘ ㄙ ㄦ "
      "ㄧ ㄨ ㄩ ㄚ ㄛ ㄜ ㄝ ㄞ ㄟ ㄠ ㄡ ㄢ ㄣ ㄤ ㄥ");
  const QStringList want = names.split(QLatin1Char(' '));
  ASSERT_EQ(want.size(), 37);
  for (int i = 0; i < 37; ++i) {
    const QChar letter = ZhuyinAlphabet()[i];
    const int code = uint16_t(Asc(letter));   // A374..A37E, A3A1..A3BA
    EXPECT_TRUE((code >= 0xA374 && code <= 0xA37E) || (code >= 0xA3A1 && code <= 0xA3BA)) << code;
    EXPECT_EQ(ZhuyinSpelling(PhoneCode(letter)), want[i]) << QString(letter).toStdString();
    EXPECT_FALSE(IsPhoneChar(letter));
  }
}

TEST_F(PhoneDataTest, WordsThatReadOtherwise) {
  const struct {
    const char *text, *want;
  } cases[] = {
      {"銀行", "ㄧㄣˊ ㄏㄤˊ"},     {"行走", "ㄒㄧㄥˊ ㄗㄡˇ"}, {"音樂", "ㄧㄣ ㄩㄝˋ"},
      {"快樂", "ㄎㄨㄞˋ ㄌㄜˋ"},   {"長大", "ㄓㄤˇ ㄉㄚˋ"},   {"長短", "ㄔㄤˊ ㄉㄨㄢˇ"},
      {"重要", "ㄓㄨㄥˋ ㄧㄠˋ"},   {"重新", "ㄔㄨㄥˊ ㄒㄧㄣ"}, {"不是", "ㄅㄨˊ ㄕˋ"},
      {"一天", "ㄧˋ ㄊㄧㄢ"},      {"一個", "ㄧˊ ㄍㄜˋ"},      {"爸爸", "ㄅㄚˋ ˙ㄅㄚ"},
      {"媽媽", "ㄇㄚ ˙ㄇㄚ"},      {"不好", "ㄅㄨˋ ㄏㄠˇ"},    {"一起", "ㄧˋ ㄑㄧˇ"},
      {"第一", "ㄉㄧˋ ㄧ"},        {"因為", "ㄧㄣ ㄨㄟˋ"},     {"以為", "ㄧˇ ㄨㄟˊ"},
      {"好人", "ㄏㄠˇ ㄖㄣˊ"},     {"愛好", "ㄞˋ ㄏㄠˋ"},      {"睡覺", "ㄕㄨㄟˋ ㄐㄧㄠˋ"},
      {"覺得", "ㄐㄩㄝˊ ˙ㄉㄜ"},   {"還是", "ㄏㄞˊ ㄕˋ"},      {"還書", "ㄏㄨㄢˊ ㄕㄨ"},
      {"石頭", "ㄕˊ ˙ㄊㄡ"},       {"頭髮", "ㄊㄡˊ ㄈㄚˇ"},    {"我們的", "ㄨㄛˇ ˙ㄇㄣ ˙ㄉㄜ"},
      {"了解", "ㄌㄧㄠˇ ㄐㄧㄝˇ"},  {"看著", "ㄎㄢˋ ˙ㄓㄜ"},    {"著急", "ㄓㄠ ㄐㄧˊ"},
      {"數學", "ㄕㄨˋ ㄒㄩㄝˊ"},   {"便宜", "ㄆㄧㄢˊ ˙ㄧ"},    {"方便", "ㄈㄤ ㄅㄧㄢˋ"},
      {"教室", "ㄐㄧㄠˋ ㄕˋ"},      {"多少", "ㄉㄨㄛ ㄕㄠˇ"},   {"少年", "ㄕㄠˋ ㄋㄧㄢˊ"},
      {"理髮", "ㄌㄧˇ ㄈㄚˇ"},     {"跌倒", "ㄉㄧㄝˊ ㄉㄠˇ"},  {"睡著了", "ㄕㄨㄟˋ ㄓㄠˊ ˙ㄌㄜ"},
      {"慢慢地走", "ㄇㄢˋ ㄇㄢˋ ˙ㄉㄜ ㄗㄡˇ"},                  {"好地方", "ㄏㄠˇ ㄉㄧˋ ㄈㄤ"},
      // Words of the dictionary that must not misread two words side by side.
      {"遊戲中的", "ㄧㄡˊ ㄒㄧˋ ㄓㄨㄥ ˙ㄉㄜ"},  {"我的哥哥", "ㄨㄛˇ ˙ㄉㄜ ㄍㄜ ˙ㄍㄜ"},
      {"很美的", "ㄏㄣˇ ㄇㄟˇ ˙ㄉㄜ"},         {"穿著衣服", "ㄔㄨㄢ ˙ㄓㄜ ㄧ ㄈㄨˊ"},
      {"大家都會", "ㄉㄚˋ ㄐㄧㄚ ㄉㄡ ㄏㄨㄟˋ"},  {"首都", "ㄕㄡˇ ㄉㄨ"},
      {"因為時間", "ㄧㄣ ㄨㄟˋ ㄕˊ ㄐㄧㄢ"},    {"這種花", "ㄓㄜˋ ㄓㄨㄥˇ ㄏㄨㄚ"},
      {"種花", "ㄓㄨㄥˋ ㄏㄨㄚ"},              {"說中文", "ㄕㄨㄛ ㄓㄨㄥ ㄨㄣˊ"},
      // 一 as a number of its own keeps its first tone: the tank battle's orders, ordinals.
      {"在一和三之間", "ㄗㄞˋ ㄧ ㄏㄜˊ ㄙㄢ ㄓ ㄐㄧㄢ"},    {"十一和二十一之間", "ㄕˊ ㄧ ㄏㄜˊ ㄦˋ ㄕˊ ㄧ ㄓ ㄐㄧㄢ"},
      {"一百零一和", "ㄧˋ ㄅㄞˇ ㄌㄧㄥˊ ㄧ ㄏㄜˊ"},        {"攻擊一號坦克", "ㄍㄨㄥ ㄐㄧˊ ㄧ ㄏㄠˋ ㄊㄢˇ ㄎㄜˋ"},
      {"第一名", "ㄉㄧˋ ㄧ ㄇㄧㄥˊ"},                    {"唯一的", "ㄨㄟˊ ㄧ ˙ㄉㄜ"},
      {"在一起", "ㄗㄞˋ ㄧˋ ㄑㄧˇ"},
      // A common word keeps its reading before the neighbour of a rarer word's rule, and a
      // rarer word's rule gives way where it would split two common words.
      {"學校對面", "ㄒㄩㄝˊ ㄒㄧㄠˋ ㄉㄨㄟˋ ㄇㄧㄢˋ"},  {"資料中心", "ㄗ ㄌㄧㄠˋ ㄓㄨㄥ ㄒㄧㄣ"},
      {"洗馬桶", "ㄒㄧˇ ㄇㄚˇ ㄊㄨㄥˇ"},              {"睡了一覺", "ㄕㄨㄟˋ ˙ㄌㄜ ㄧˊ ㄐㄧㄠˋ"},
      // Common words by the Ministry's readings.
      {"教科書", "ㄐㄧㄠˋ ㄎㄜ ㄕㄨ"},   {"身分證", "ㄕㄣ ㄈㄣˋ ㄓㄥˋ"},   {"秘書長", "ㄇㄧˋ ㄕㄨ ㄓㄤˇ"},
      {"顯著", "ㄒㄧㄢˇ ㄓㄨˋ"},        {"參與", "ㄘㄢ ㄩˇ"},             {"歌仔戲", "ㄍㄜ ㄗㄞˇ ㄒㄧˋ"},
      {"聯誼", "ㄌㄧㄢˊ ㄧˊ"},          {"妳好", "ㄋㄧˇ ㄏㄠˇ"},          {"澎湖", "ㄆㄥˊ ㄏㄨˊ"},
      {"受不了", "ㄕㄡˋ ㄅㄨˋ ㄌㄧㄠˇ"},  {"吃了不少", "ㄔ ˙ㄌㄜ ㄅㄨˋ ㄕㄠˇ"},
      {"數不清", "ㄕㄨˇ ㄅㄨˋ ㄑㄧㄥ"},  {"分數不好", "ㄈㄣ ㄕㄨˋ ㄅㄨˋ ㄏㄠˇ"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Spelled(QString::fromUtf8(c.text)).join(' '), QString::fromUtf8(c.want)) << c.text;
}

// A character shown alone (the character game's question, and its voice file) takes its
// citation form; its readings as a particle come from the rules after a verb or an adjective.
TEST_F(PhoneDataTest, CharactersAloneTakeTheirCitationForms) {
  const struct {
    const char *ch, *alone, *text, *inText;
  } cases[] = {
      {"得", "ㄉㄜˊ", "跑得快", "ㄆㄠˇ ˙ㄉㄜ ㄎㄨㄞˋ"},   {"得", "ㄉㄜˊ", "得到", "ㄉㄜˊ ㄉㄠˋ"},
      {"得", "ㄉㄜˊ", "寫得很整齊", "ㄒㄧㄝˇ ˙ㄉㄜ ㄏㄣˇ ㄓㄥˇ ㄑㄧˊ"},
      {"著", "ㄓㄨˋ", "看著書", "ㄎㄢˋ ˙ㄓㄜ ㄕㄨ"},     {"著", "ㄓㄨˋ", "顯著", "ㄒㄧㄢˇ ㄓㄨˋ"},
      {"著", "ㄓㄨˋ", "穿著衣服", "ㄔㄨㄢ ˙ㄓㄜ ㄧ ㄈㄨˊ"}, {"著", "ㄓㄨˋ", "睡著了", "ㄕㄨㄟˋ ㄓㄠˊ ˙ㄌㄜ"},
      {"的", "˙ㄉㄜ", "我的", "ㄨㄛˇ ˙ㄉㄜ"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ZhuyinSpelling(PhoneCode(QString::fromUtf8(c.ch))), QString::fromUtf8(c.alone)) << c.ch;
    EXPECT_EQ(Spelled(QString::fromUtf8(c.text)).join(' '), QString::fromUtf8(c.inText)) << c.text;
  }
  // 得 and 的 are told apart by the character game's voices.
  EXPECT_NE(PhoneCode(QString::fromUtf8("得")), PhoneCode(QString::fromUtf8("的")));
}

TEST_F(PhoneDataTest, TheGamesTextsReadRight) {
  const QString path = test::SourceDir() + "/shell/phone/tests/data/quoted_texts.txt";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
  int texts = 0, characters = 0;
  for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
    ASSERT_GT(tab, 0) << line.toStdString();
    const QString text = line.left(tab);
    const QStringList want = line.mid(tab + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList got = Spelled(text);
    ++texts;
    characters += int(got.size());
    EXPECT_FALSE(got.contains(QString())) << "a character without reading: " << text.toStdString();
    ASSERT_EQ(got.size(), want.size()) << text.toStdString();
    for (qsizetype i = 0; i < got.size(); ++i)   // compared as codes: letters in any order
      EXPECT_EQ(Z(got[i]), Z(want[i])) << text.toStdString() << " #" << i << " " << got[i].toStdString();
  }
  EXPECT_GE(texts, 300);
  EXPECT_GE(characters, 1000);
}

// Scores a file of sentences in groups ([name] lines, then text, a tab and the spellings): prints
// the share of characters read otherwise than a teacher would mark them, per group and in all,
// and each misread character. Gives the sentences and characters read and the ones wrong.
struct Score {
  int sentences = 0, characters = 0, wrong = 0;
};

Score ScoreSentences(const QString &path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
  struct Group {
    QString name;
    Score score;
  };
  std::vector<Group> groups;
  QStringList misread;
  for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('['))) {
      groups.push_back({line.mid(1, line.size() - 2), {}});
      continue;
    }
    EXPECT_FALSE(groups.empty()) << "a sentence before the first group: " << line.toStdString();
    if (groups.empty()) return {};
    const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
    EXPECT_GT(tab, 0) << line.toStdString();
    if (tab <= 0) continue;
    const QString text = line.left(tab);
    const QStringList want = line.mid(tab + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList got = Spelled(text);
    EXPECT_EQ(got.size(), want.size()) << text.toStdString();
    if (got.size() != want.size()) continue;
    Group &g = groups.back();
    ++g.score.sentences;
    g.score.characters += int(got.size());
    QString chars;
    for (QChar c : text)
      if (IsPhoneChar(c)) chars += c;
    for (qsizetype i = 0; i < got.size(); ++i) {
      if (Z(got[i]) == Z(want[i])) continue;
      ++g.score.wrong;
      misread << QStringLiteral("%1 %2: %3 (want %4) in %5").arg(g.name, chars[i], got[i], want[i], text);
    }
  }
  Score all;
  for (const Group &g : groups) {
    std::printf("%-9s %3d sentences %5d characters %3d wrong %5.2f %%\n", qPrintable(g.name), g.score.sentences,
                g.score.characters, g.score.wrong, 100.0 * g.score.wrong / std::max(1, g.score.characters));
    all.characters += g.score.characters;
    all.wrong += g.score.wrong;
    all.sentences += g.score.sentences;
  }
  std::printf("all       %3d sentences %5d characters %3d wrong %5.2f %%\n", all.sentences, all.characters, all.wrong,
              100.0 * all.wrong / std::max(1, all.characters));
  for (const QString &m : misread) std::printf("  %s\n", qPrintable(m));
  return all;
}

// Children's running text: the share of characters read otherwise than a teacher would mark
// them, per group of the fixture, stays small.
TEST_F(PhoneDataTest, ChildrensSentencesReadRight) {
  const Score all = ScoreSentences(test::SourceDir() + "/shell/phone/tests/data/children_texts.txt");
  EXPECT_GE(all.sentences, 300);
  EXPECT_LE(1000 * all.wrong, 2 * all.characters) << "more than 0.2 % of the characters read wrong";
}

// School books and stories written apart from the sentences above, each group of a hundred or
// more sentences.
TEST_F(PhoneDataTest, SchoolBookAndStorySentencesReadRight) {
  const Score all = ScoreSentences(test::SourceDir() + "/shell/phone/tests/data/school_and_story_texts.txt");
  EXPECT_GE(all.sentences, 200);
  EXPECT_LE(1000 * all.wrong, 5 * all.characters) << "more than 0.5 % of the characters read wrong";
}
