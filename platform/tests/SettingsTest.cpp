/*
 * Exercises the settings store through its public calls and through the raw bytes of its .ini
 * files. Values are saved and read back under other spellings, damaged files are planted before a
 * read or write, and failing writes are compared byte for byte with the earlier file. Where a
 * second process is needed, the tests start the program named by EDU_SETTINGS_WRITER, with a mode
 * word as its first argument. The store is located through XDG_CONFIG_HOME, so a test that changes
 * this variable has to put it back for those that follow.
 */
#include "platform/Settings.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

using namespace edu;

namespace {
// The file name is the application name in lower case, which is why one file serves all spellings
// of it. This holds for plain names such as those passed here, not for names containing path
// separators.
QString IniOf(const QString &app) { return settingsFolder() + "/" + app.toLower() + ".ini"; }

// A file that cannot be opened gives the same empty result as an empty one, so callers compare
// with contents they know to be non-empty.
QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Missing parent folders are made first, since a test may plant a file before anything has been
// saved. A failed ASSERT_TRUE leaves this function but not the calling test. The file is closed on
// return, so the bytes are there for the next reader, in this process or another.
void WriteAll(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// SetUp runs before each test, so a test starts from cleared settings whatever the previous one
// stored.
class Settings : public ::testing::Test {
protected:
  void SetUp() override { test::ClearSettings(); }
};
} // namespace

TEST_F(Settings, FolderFollowsXdgConfigHome) {
  EXPECT_EQ(settingsFolder(), QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/edusuite");
  // The variable is saved and restored around the check. The check between is an EXPECT, which
  // does not leave the test on failure, so the last line is reached either way.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(settingsFolder(), QDir::homePath() + "/.config/edusuite");
  qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(Settings, NamesIgnoreLetterCaseAndValuesKeepUnicode) {
  EXPECT_EQ(GetSetting("_Share", "Phone", "Path", "default"), "default");
  ASSERT_TRUE(SaveSetting("_Share", "Phone", "Path", "/home/小明/_share/phone"));
  struct Case {
    const char *app, *section, *key;
  };
  const Case spellings[] = {{"_share", "phone", "path"}, {"_SHARE", "PHONE", "PATH"}, {"_Share", "Phone", "Path"}};
  for (const Case &c : spellings) EXPECT_EQ(GetSetting(c.app, c.section, c.key), "/home/小明/_share/phone") << c.app << c.section << c.key;
  ASSERT_TRUE(SaveSetting("_share", "PHONE", "path", "second"));
  EXPECT_EQ(GetSetting("_Share", "Phone", "Path"), "second");
  // Saving under "_Share" and then "_share" must not create two files: on a file system that tells
  // letter case apart they would hold diverging values.
  EXPECT_EQ(QDir(settingsFolder()).entryList({"*.ini"}), QStringList({"_share.ini"}));

  // Values of every kind come back as written.
  const QString values[] = {"", " two blanks ", "a=b;c[d]", "line1\nline2\r\n", "back\\slash\\n", "ㄅㄆㄇ ˊˇˋ˙ 注音",
                            "tab\there", "😀 outside the basic plane", "\"quoted\"",
                            "\u3000全形空白\u3000", "\u00a0no-break\u00a0", "\ttabs\t", "trailing\\"};
  int i = 0;
  for (const QString &v : values) {
    // The key itself holds characters with a meaning in .ini files: a comment sign, an equals
    // sign, brackets and a semicolon. The running number keeps the values apart.
    const QString key = QStringLiteral("#Key %1=[x];").arg(i++);
    ASSERT_TRUE(SaveSetting("TopRec", "遊戲 Slider", key, v));
    // The default "none" matters for the first value, the empty string: a lost entry would come
    // back as "none", not as "".
    EXPECT_EQ(GetSetting("toprec", "遊戲 slider", key, "none"), v) << v.toStdString();
  }
  EXPECT_EQ(GetSetting("TopRec", "遊戲 Slider", "#Key 99=[x];", "none"), "none");
  EXPECT_EQ(GetSetting("TopRec", "Other", "#Key 0=[x];", "none"), "none");
  // Names with blanks of every kind at their edges are names of their own.
  ASSERT_TRUE(SaveSetting("TopRec", "\u3000S ", " K\u3000", "edges"));
  // Letter case is still ignored in names with blanks at their edges; only the blanks are
  // significant.
  EXPECT_EQ(GetSetting("TopRec", "\u3000s ", " k\u3000"), "edges");
  EXPECT_EQ(GetSetting("TopRec", "S", "K", "none"), "none");
  // Every write is seen by the next read, also when the file keeps its size.
  for (int i = 0; i < 50; ++i) {
    // Each value is a single digit, so the file size stays the same between writes. A reader that
    // noticed changes by size alone would return the previous digit.
    ASSERT_TRUE(SaveSetting("TopRec", "Slider", "Score0", QString::number(i % 10)));
    ASSERT_EQ(GetSetting("TopRec", "Slider", "Score0"), QString::number(i % 10));
  }
  // Application names that are no file names stay inside the folder.
  ASSERT_TRUE(SaveSetting("../evil/x", "s", "k", "v"));
  EXPECT_EQ(GetSetting("../EVIL/X", "S", "K"), "v");
  EXPECT_FALSE(QFileInfo::exists(settingsFolder() + "/../evil"));
}

TEST_F(Settings, MissingEmptyAndCorruptFilesReadAsDefaults) {
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"binary", QByteArray("\x00\xff\xfe[\x01\x02=\x80\x81", 10)},
      {"noSection", "Path=/x\n"},
      {"broken", "[Phone\nPath\n=\n[\n"},
  };
  for (const Case &c : cases) {
    WriteAll(IniOf(c.name), c.bytes);
    EXPECT_EQ(GetSetting(c.name, "Phone", "Path", "def"), "def") << c.name;
  }
}

TEST_F(Settings, ACorruptFileSurvivesAWrite) {
  // The explicit length keeps the leading zero byte and stops before the final line feed, so the
  // file also ends in an unterminated line.
  const QByteArray bad = QByteArray("\x00\xff garbage\n[Phone]\nPath=/kept\nnot a line\n", 40);
  WriteAll(IniOf("corrupt"), bad);
  EXPECT_EQ(GetSetting("corrupt", "phone", "path"), "/kept");  // what can be read is read
  ASSERT_TRUE(SaveSetting("corrupt", "Wave", "Path", "/new"));
  EXPECT_EQ(GetSetting("corrupt", "Wave", "Path"), "/new");
  EXPECT_EQ(GetSetting("corrupt", "Phone", "Path"), "/kept");
  EXPECT_EQ(ReadAll(IniOf("corrupt") + ".bad"), bad);  // the damaged original is kept aside
}

TEST_F(Settings, AFileFarLargerThanAnyStoreReadsAsDamaged) {
  // A store of 2 MB whose first lines are good: not read at all, kept aside at the next write.
  QByteArray big = "[Phone]\nPath=/kept\n";
  big += QByteArray((2 << 20) - big.size(), ';');
  WriteAll(IniOf("huge"), big);
  EXPECT_EQ(GetSetting("huge", "Phone", "Path", "def"), "def");
  ASSERT_TRUE(SaveSetting("huge", "Wave", "Path", "/new"));
  EXPECT_EQ(GetSetting("huge", "Wave", "Path"), "/new");
  EXPECT_EQ(GetSetting("huge", "Phone", "Path", "def"), "def");
  EXPECT_EQ(ReadAll(IniOf("huge") + ".bad"), big);
  // The new file holds the new value alone; the two megabytes were moved to the .bad file and not
  // copied along.
  EXPECT_LT(ReadAll(IniOf("huge")).size(), 100);
}

TEST_F(Settings, AFailedWriteLeavesTheFileAsItWas) {
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(SaveSetting("Full", "Section", QStringLiteral("k%1").arg(i), QString(40, 'v')));
  const QByteArray before = ReadAll(IniOf("Full"));
  // The file has to be well above the writer's limit of 1000 bytes, or the write would succeed.
  // The 100 values of 40 characters alone make 4000.
  ASSERT_GT(before.size(), 4000);
  // The writer may only write files of 1000 bytes, as on a full disk.
  const int rc = QProcess::execute(QStringLiteral(EDU_SETTINGS_WRITER),
                                   {"limited", "Full", "Section", "k200", QString(40, 'w'), "1000"});
  // The helper returns 3 when SaveSetting returned false; a crash or a wrong argument list would
  // give another result.
  EXPECT_EQ(rc, 3);
  EXPECT_EQ(ReadAll(IniOf("Full")), before);
  EXPECT_EQ(GetSetting("Full", "Section", "k99"), QString(40, 'v'));
  // A write that fails for lack of room must not treat the existing file as damaged and set it
  // aside.
  EXPECT_TRUE(QDir(settingsFolder()).entryList({"*.ini.*"}, QDir::Files).filter(".bad").isEmpty());

  // A settings folder that cannot be made: false, nothing thrown.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  // An ordinary file stands where the configuration folder should be. No folder can be made below
  // it, not even by the super-user, whom permission bits would not stop.
  const QString blocker = test::NewTempFolder("blocked") + "/file";
  WriteAll(blocker, "x");
  qputenv("XDG_CONFIG_HOME", blocker.toUtf8());
  EXPECT_FALSE(SaveSetting("x", "y", "z", "v"));
  EXPECT_EQ(GetSetting("x", "y", "z", "d"), "d");
  qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(Settings, SeveralValuesOfASectionAreStoredAllOrNone) {
  ASSERT_TRUE(SaveSetting("TopRec", "Other", "Kept", "yes"));
  QList<std::pair<QString, QString>> rows;
  for (int i = 0; i < 10; ++i) rows << std::pair{QStringLiteral("Name%1").arg(i), QStringLiteral("小朋友%1").arg(i)}
                                    << std::pair{QStringLiteral("Score%1").arg(i), QString::number(100 - i)};
  // Keys are compared without letter case inside one batch too, so NAME0 replaces the earlier
  // Name0.
  rows << std::pair{QStringLiteral("NAME0"), QStringLiteral("第一名")};  // the same key again: the last value
  ASSERT_TRUE(SaveSettings("TopRec", "Slider", rows));
  EXPECT_EQ(GetSetting("toprec", "slider", "name0"), QStringLiteral("第一名"));
  EXPECT_EQ(GetSetting("toprec", "slider", "name9"), QStringLiteral("小朋友9"));
  EXPECT_EQ(GetSetting("toprec", "slider", "score9"), "91");
  EXPECT_EQ(GetSetting("TopRec", "Other", "Kept"), "yes");
  EXPECT_TRUE(SaveSettings("TopRec", "Empty", {}));

  // A write that cannot be completed stores none of them.
  const QByteArray before = ReadAll(IniOf("TopRec"));
  // The limit is 200 bytes above the present file size, while the batch adds 100 values of 40
  // characters. The first rows would fit, so a store that wrote row by row would leave b0 behind.
  const int rc = QProcess::execute(QStringLiteral(EDU_SETTINGS_WRITER),
                                   {"limitedbatch", "TopRec", "Slider", "100", QString(40, 'w'), QString::number(before.size() + 200)});
  EXPECT_EQ(rc, 3);
  EXPECT_EQ(ReadAll(IniOf("TopRec")), before);
  EXPECT_EQ(GetSetting("TopRec", "Slider", "b0", "none"), "none");
}

TEST_F(Settings, AnUpdateReadsAndWritesInOneStepThatNoOtherProgramComesBetween) {
  // Eight programs each add 1 to one stored number 100 times: every addition counts.
  constexpr int Programs = 8, Times = 100;
  // The helpers wait for this file to appear. It is created after all of them have been started,
  // so that their work overlaps instead of running one after another.
  const QString go = test::NewTempFolder("go") + "/go";
  // A QProcess can be neither copied nor moved, so the vector holds pointers. If an assertion
  // leaves the test early, destroying them kills the helpers still running.
  std::vector<std::unique_ptr<QProcess>> procs;
  for (int w = 0; w < Programs; ++w) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(QStringLiteral(EDU_SETTINGS_WRITER), {"count", "Counted", QString::number(Times), go});
    ASSERT_TRUE(p->waitForStarted());
    procs.push_back(std::move(p));
  }
  WriteAll(go, "go");
  for (auto &p : procs) {
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0);
  }
  // Were the read and the write separate steps, two programs could both read 41 and both store 42,
  // and the total would fall short of 800.
  EXPECT_EQ(GetSetting("Counted", "Counter", "Count"), QString::number(Programs * Times));
}

TEST_F(Settings, AnUpdateSeesTheSectionAsStoredAndMayLeaveTheFileAlone) {
  ASSERT_TRUE(SaveSettings("TopRec", "Game", {{"Score0", "90"}, {"Name0", "小明"}}));
  ASSERT_TRUE(SaveSetting("TopRec", "Other", "Score0", "5"));
  const QByteArray before = ReadAll(IniOf("TopRec"));
  QStringList seen;
  // The callback gets a lookup into the stored section and returns the values to store, or an
  // empty optional for none. Having nothing to store counts as success. The exact list checked
  // below also shows that the callback ran once.
  EXPECT_TRUE(UpdateSettings("TopRec", "GAME", [&](const StoredSetting &stored) {
    seen << stored("score0", "none") << stored("Name0", "none") << stored("Score1", "none");
    return std::optional<SettingValues>();
  }));
  EXPECT_EQ(seen, QStringList({"90", "小明", "none"}));
  EXPECT_EQ(ReadAll(IniOf("TopRec")), before) << "nothing to store: the file is left as it is";
  // A section that is not there reads as defaults, and the values given are stored.
  EXPECT_TRUE(UpdateSettings("TopRec", "New", [&](const StoredSetting &stored) {
    // The result is text put together, not a sum: the default "41" followed by "+1". It shows that
    // the lookup's default reached the callback and that the returned value was stored.
    return std::optional<SettingValues>({{"Count", stored("Count", "41") + "+1"}});
  }));
  EXPECT_EQ(GetSetting("TopRec", "New", "Count"), "41+1");
  EXPECT_EQ(GetSetting("TopRec", "Game", "Name0"), "小明");
  EXPECT_EQ(GetSetting("TopRec", "Other", "Score0"), "5");
  // A missing file is not created when there is nothing to store.
  EXPECT_TRUE(UpdateSettings("Untouched", "S", [](const StoredSetting &) { return std::optional<SettingValues>(); }));
  EXPECT_FALSE(QFile::exists(IniOf("Untouched")));
}

TEST_F(Settings, EightProcessesWritingAtOnceLoseNothing) {
  constexpr int Writers = 8, Keys = 200;
  const QString go = test::NewTempFolder("go") + "/go";
  std::vector<std::unique_ptr<QProcess>> procs;
  for (int w = 0; w < Writers; ++w) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(QStringLiteral(EDU_SETTINGS_WRITER), {"many", "Shared", QString::number(w), QString::number(Keys), go});
    ASSERT_TRUE(p->waitForStarted());
    procs.push_back(std::move(p));
  }
  QElapsedTimer t;
  t.start();
  WriteAll(go, "go");
  for (auto &p : procs) {
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
  }
  // The elapsed time is printed for information; no limit is checked.
  std::printf("[          ] %d writes from %d processes in %lld ms\n", Writers * Keys, Writers, t.elapsed());
  // Hits are counted so that a loss shows as one number rather than up to 1600 failures. The
  // helper writes section "Many" and keys like w3k7; they are read here in the other letter case.
  int present = 0;
  for (int w = 0; w < Writers; ++w)
    for (int i = 0; i < Keys; ++i)
      present += GetSetting("shared", "many", QStringLiteral("W%1K%2").arg(w).arg(i)) == QStringLiteral("值%1-%2").arg(w).arg(i);
  EXPECT_EQ(present, Writers * Keys);
  // A process that read a half-written file would take it for damaged and set it aside at its next
  // write, so a .bad file here would betray such a moment.
  EXPECT_TRUE(QDir(settingsFolder()).entryList({"*.bad"}).isEmpty());
}
