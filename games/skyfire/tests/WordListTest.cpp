// The word list reader: the kinds of line, headers, groups closed by blank lines, the items
// that count, the fixed tables, and files that hold no list to play from.
#include "games/skyfire/rules/WordList.h"
#include "platform/TextFile.h"
#include "platform/testing/Fuzz.h"
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace skyfire;

namespace {

// LoadLines takes a std::vector, while the tests build and cut their lists as QStringList.
std::vector<QString> Lines(const QStringList &l) { return std::vector<QString>(l.begin(), l.end()); }

// A CR LF also follows the last line, so a list whose last element is an empty string ends in a
// blank line, and that blank line closes its last group.
QByteArray Cp950(const QStringList &lines) { return edu::EncodeCp950(lines.join("\r\n") + "\r\n"); }

// Each call with the same folder overwrites the same file, so only the bytes written last can be
// read back. The QFile is closed, and so flushed, when it goes out of scope, before the caller
// opens the path.
QString Write(const QTemporaryDir &dir, const QByteArray &bytes) {
  const QString path = dir.filePath("New300.txt");
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return path;
}

// Two groups of four and two items, six in all, which pair into three phrases of ten characters.
// The tests below cut and change this list by position: 0 and 6 are the headers, 5 and 9 the
// closing blank lines. A line added or removed here moves those cuts.
const QStringList kList = {QStringLiteral("p1 靜夜思"), QStringLiteral("床前明月光"), QStringLiteral("疑是地上霜"),
                           QStringLiteral("舉頭望明月"), QStringLiteral("低頭思故鄉"), QString(),
                           QStringLiteral("p2 春曉"), QStringLiteral("春眠不覺曉"), QStringLiteral("處處聞啼鳥"),
                           QString()};

} // namespace

// The kinds are -1 for a blank line, 0 for a header and 1 for an item. What makes a header is an
// ASCII space left inside the line after trimming: the first word is its key and the remainder,
// further spaces included, its text.
TEST(WordListLines, KindsTrimAndHeaderParts) {
  struct Case {
    QString line;
    int kind;
    QString trimmed, word, rest;
  };
  const Case cases[] = {
      {"", -1, "", "", ""},
      {"    ", -1, "", "", ""},
      {QStringLiteral("　"), 1, QStringLiteral("　"), QStringLiteral("　"), ""},       // a full-width space is a character
      {QStringLiteral("  床前明月光 "), 1, QStringLiteral("床前明月光"), QStringLiteral("床前明月光"), ""},
      {QStringLiteral("p1 靜夜思"), 0, QStringLiteral("p1 靜夜思"), "p1", QStringLiteral("靜夜思")},
      {QStringLiteral("  p1    靜夜思  "), 0, QStringLiteral("p1    靜夜思"), "p1", QStringLiteral("靜夜思")},
      {QStringLiteral("p1 靜夜思 李白"), 0, QStringLiteral("p1 靜夜思 李白"), "p1", QStringLiteral("靜夜思 李白")},
      {"\tx", 1, "\tx", "\tx", ""},                                                   // only ASCII spaces are trimmed
  };
  for (const Case &c : cases) {
    // LineKind trims its argument in place, so it gets a copy and the untouched case is left for
    // the failure message.
    QString line = c.line;
    EXPECT_EQ(LineKind(line), c.kind) << c.line.toStdString();
    EXPECT_EQ(line, c.trimmed) << c.line.toStdString();
    // The word and rest columns are compared for headers alone; in the other rows they have no
    // effect.
    if (c.kind == 0) {
      EXPECT_EQ(HeadWord(line), c.word);
      EXPECT_EQ(HeadRest(line), c.rest);
    }
  }
}

TEST(WordListLines, GroupsAndTheItemsThatCount) {
  WordList w;
  ASSERT_TRUE(w.LoadLines(Lines(kList))) << w.Error().toStdString();
  EXPECT_EQ(w.GroupCount(), 2);
  EXPECT_EQ(w.Group(1).Key, "p1");
  EXPECT_EQ(w.Group(1).Text, QStringLiteral("靜夜思"));
  // Start counts items and not lines: the header is not an item, so the first group starts at 0
  // and the second at 4, behind the first group's four items.
  EXPECT_EQ(w.Group(1).Start, 0);
  EXPECT_EQ(w.Group(1).Count, 4);
  EXPECT_EQ(w.Group(2).Start, 4);
  EXPECT_EQ(w.Group(2).Count, 2);
  EXPECT_EQ(w.CountedItems(), 6);
  // Phrase a joins the items 2a and 2a+1, so six counted items give phrases 0 to 2.
  EXPECT_EQ(w.PhraseCount(), 3);
  EXPECT_EQ(w.Phrase(0), QStringLiteral("床前明月光疑是地上霜"));
  EXPECT_EQ(w.Phrase(2), QStringLiteral("春眠不覺曉處處聞啼鳥"));
  // An index one past the last phrase gives an empty string.
  EXPECT_EQ(w.Phrase(3), QString());

  // Without the last blank line the last group keeps Count 0 and its items are out of play;
  // several blank lines set the same count again.
  QStringList open = kList;
  open.removeLast();
  // The same object is loaded again on purpose: each load has to replace the groups and counts of
  // the one before.
  ASSERT_TRUE(w.LoadLines(Lines(open)));
  EXPECT_EQ(w.ItemCount(), 6);
  EXPECT_EQ(w.Group(2).Count, 0);
  EXPECT_EQ(w.CountedItems(), 4);
  QStringList blanks = kList;
  blanks << "" << "   " << "";
  ASSERT_TRUE(w.LoadLines(Lines(blanks)));
  EXPECT_EQ(w.Group(2).Count, 2);
  EXPECT_EQ(w.CountedItems(), 6);

  // Items before the first header are group 0's, counted from 0 like all others.
  ASSERT_TRUE(w.LoadLines(Lines({QStringLiteral("小狗汪汪叫"), QStringLiteral("小貓喵喵叫"), QString()})));
  // GroupCount counts headers, so it stays 0 here although group 0 holds two items.
  EXPECT_EQ(w.GroupCount(), 0);
  EXPECT_EQ(w.Group(0).Count, 2);
  EXPECT_EQ(w.Phrase(0), QStringLiteral("小狗汪汪叫小貓喵喵叫"));
}

TEST(WordListLines, TablesAreNeverExceeded) {
  std::vector<QString> headers;
  // The loop includes MaxGroups itself and so makes one header more than the table holds. The
  // pop_back below brings the list to exactly the limit.
  for (int g = 0; g <= WordList::MaxGroups; ++g) headers.push_back(QStringLiteral("k%1 t").arg(g));
  WordList w;
  EXPECT_FALSE(w.LoadLines(headers));
  EXPECT_FALSE(w.Error().isEmpty());
  headers.pop_back();
  headers.push_back("ab");
  headers.push_back("cd");
  headers.push_back("");
  EXPECT_TRUE(w.LoadLines(headers)) << w.Error().toStdString();
  EXPECT_EQ(w.GroupCount(), WordList::MaxGroups);

  // Exactly MaxItems items without a header, all in group 0; the empty line behind them closes the
  // group so that they count.
  std::vector<QString> items(WordList::MaxItems, QStringLiteral("字"));
  items.push_back(QString());
  ASSERT_TRUE(w.LoadLines(items));
  EXPECT_EQ(w.CountedItems(), WordList::MaxItems);
  // The closing blank line becomes one more item and a new blank line follows, so the list is over
  // the limit by one.
  items.back() = QStringLiteral("字");
  items.push_back(QString());
  EXPECT_FALSE(w.LoadLines(items));
  // The load before this one succeeded, so the zero shows that a refused load also drops the list
  // held until then.
  EXPECT_EQ(w.CountedItems(), 0);
  EXPECT_EQ(w.Phrase(0), QString());
}

TEST(WordListFile, ReadsCp950AndRefusesWhatIsNoList) {
  QTemporaryDir dir;
  WordList w;
  // CR LF or LF; the last line without its line end is read too.
  ASSERT_TRUE(w.LoadWordList(Write(dir, Cp950(kList))));
  EXPECT_EQ(w.Phrase(1), QStringLiteral("舉頭望明月低頭思故鄉"));
  ASSERT_TRUE(w.LoadWordList(Write(dir, edu::EncodeCp950(kList.join("\n") + "\n"))));
  EXPECT_EQ(w.CountedItems(), 6);
  // A last line of spaces without its line end still closes the group.
  ASSERT_TRUE(w.LoadWordList(Write(dir, edu::EncodeCp950(kList.mid(0, 9).join("\n") + "\n  "))));
  EXPECT_EQ(w.CountedItems(), 6);
  // The line end behind the last item only ends that item and makes no blank line. The second
  // group therefore stays open, and only the first group's four items count.
  ASSERT_TRUE(w.LoadWordList(Write(dir, edu::EncodeCp950(kList.mid(0, 9).join("\n") + "\n"))));
  EXPECT_EQ(w.CountedItems(), 4);

  struct Bad {
    const char *what;
    QByteArray bytes;
  };
  // One byte over the limit, the smallest file that is too large.
  QByteArray huge(int(WordList::MaxFileBytes) + 1, 'a');
  const Bad bad[] = {
      {"empty", QByteArray()},
      {"utf-8", kList.join("\r\n").toUtf8() + "\r\n"},
      {"oversized", huge},
      {"one item", Cp950({QStringLiteral("床前明月光"), QString()})},
      {"only headers", Cp950({"a b", "c d"})},
  };
  for (const Bad &b : bad) {
    EXPECT_FALSE(w.LoadWordList(Write(dir, b.bytes))) << b.what;
    EXPECT_FALSE(w.Error().isEmpty()) << b.what;
    // The object still held a good list when the loop began, so this also checks that a refusal
    // empties it.
    EXPECT_EQ(w.PhraseCount(), 0) << b.what;
  }
  EXPECT_FALSE(w.LoadWordList(dir.filePath("missing.txt")));
  EXPECT_TRUE(w.Error().contains("missing.txt"));
}

TEST(WordListFile, DamagedListsGiveAListOrAMessage) {
  // The second seed is the first group alone with its closing blank line.
  QList<QByteArray> seeds = {Cp950(kList), Cp950(kList.mid(0, 6))};
  const QString data = qEnvironmentVariable("EDU_SOURCE_DIR") + "/resources/skyfire/New300.txt";
  QFile real(data);
  // The game's own list joins the seeds only where it can be opened; without it the test runs on
  // the two small lists.
  if (real.open(QIODevice::ReadOnly)) seeds << real.readAll();
  edu::test::FuzzOptions opt;
  opt.name = "skyfire-words";
  opt.mutations = 1500;
  // A space can turn an item into a header and a double line end closes a group, so these tokens
  // change the structure of a list and not just its characters.
  opt.tokens = {" ", "\r\n", "\r\n\r\n", "\xa1\x40", "\xa1\xbc"};
  // An empty string means the run passed, and any other text names what went wrong. Refusing the
  // file is a pass too, as long as the reader gives a message.
  const auto r = edu::test::FuzzFile("New300.txt", seeds, [](const QString &path) -> QString {
    WordList w;
    if (!w.LoadWordList(path)) return w.Error().isEmpty() ? QStringLiteral("refused without a message") : QString();
    if (w.GroupCount() < 0 || w.GroupCount() > WordList::MaxGroups) return "group count out of the table";
    if (w.ItemCount() > WordList::MaxItems || w.CountedItems() > w.ItemCount()) return "items out of the table";
    if (w.PhraseCount() < 1) return "accepted without a phrase";
    for (int a = 0; a < w.PhraseCount(); ++a) {
      const QString phrase = w.Phrase(a);
      if (phrase.isEmpty()) return QStringLiteral("phrase %1 empty").arg(a);
      // A replacement character would mean that bytes which could not be decoded got into a
      // phrase.
      for (QChar ch : phrase)
        if (ch == QChar::ReplacementCharacter || ch.category() == QChar::Other_Control)
          return QStringLiteral("phrase %1 holds U+%2").arg(a).arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QString();
  }, opt);
  // Without a lower bound, a run that tried hardly any files would pass for want of failures.
  EXPECT_GT(r.runs, 1000);
  EXPECT_TRUE(r.clean()) << r.failures.join('\n').toStdString();
}

TEST(WordListFile, BytesThatAreNoCp950TextAreRefusedAsAUtf8ListIs) {
  QTemporaryDir dir;
  WordList w;
  ASSERT_FALSE(w.LoadWordList(Write(dir, kList.join("\r\n").toUtf8() + "\r\n")));
  // This message is the yardstick for every refusal below, which must give the same text and not
  // merely fail.
  const QString utf8Message = w.Error();
  ASSERT_TRUE(utf8Message.contains("CP950"));

  // One damage in the second item of an otherwise good list.
  const QByteArray good = Cp950(kList);
  const QByteArray item = edu::EncodeCp950(QStringLiteral("疑是地上霜"));
  // If the item's bytes were not found, the replace below would change nothing and each case would
  // test the good list.
  ASSERT_TRUE(good.contains(item));
  struct Bad {
    const char *what;
    QByteArray in;   // put in the middle of the item
  };
  const Bad bad[] = {
      {"a lead byte without its trail", "\x81\x30"},
      {"a byte that starts nothing", "\xff"},
      {"a code that names no character", "\xa3\xfe"},
      {"a C1 control", "\x80"},
      {"a C0 control", "\x01"},
      {"a tab", "\t"},
      {"a carriage return inside a line", "\r"},
      {"an end-of-file mark", "\x1a"},
      {"delete", "\x7f"},
  };
  for (const Bad &b : bad) {
    QByteArray damaged = good;
    // Each of these characters takes two bytes in CP950, so four bytes are the first two
    // characters and the damage falls between whole characters.
    damaged.replace(item, item.left(4) + b.in + item.mid(4));
    EXPECT_FALSE(w.LoadWordList(Write(dir, damaged))) << b.what;
    EXPECT_EQ(w.Error(), utf8Message) << b.what;
    EXPECT_EQ(w.PhraseCount(), 0) << b.what;
  }
  // Marks of the main keyboard and a full-width space are text.
  QStringList marked = kList;
  marked[2] = QStringLiteral("疑是#地上霜?!");
  // Unlike an ASCII space, the full-width one inside the line must not make it a header.
  marked[3] = QStringLiteral("舉頭　望明月");
  ASSERT_TRUE(w.LoadWordList(Write(dir, Cp950(marked)))) << w.Error().toStdString();
  EXPECT_EQ(w.Phrase(0), QStringLiteral("床前明月光疑是#地上霜?!"));

  // Random bytes in the list's place never give planes.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    // The seeds are fixed, so a failure can be repeated from the number it prints.
    std::mt19937 rng(seed);
    QByteArray noise(5000, 0);
    for (char &c : noise) c = char(rng() & 0xFF);
    EXPECT_FALSE(w.LoadWordList(Write(dir, noise))) << seed;
    EXPECT_EQ(w.Error(), utf8Message) << seed;
  }
}
