#include "platform/Paths.h"
#include "platform/testing/TestSupport.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace edu;

namespace {
void Touch(const QString &path, bool executable = false) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write("x");
  f.close();
  if (executable) f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}
} // namespace

TEST(Paths, JoinPathTakesEitherSeparatorAndDotDot) {
  struct Case {
    const char *base, *rel, *want;
  };
  const Case cases[] = {
      {"/s/game", "\\..\\_share\\phone", "/s/_share/phone"},
      {"/s/game", "\\help.htm", "/s/game/help.htm"},
      {"/s/game", "..\\slider\\slider", "/s/slider/slider"},
      {"/s/game", "/../_doc", "/s/_doc"},
      {"/s/game/", "sub/x.txt", "/s/game/sub/x.txt"},
      {"/s/game", "", "/s/game"},
      {"/s/game", "/abs/file", "/abs/file"},
      {"/s/game", "/./x", "/s/game/x"},
      {"/s/game", "D:\\data\\x.txt", "/data/x.txt"},
      {"\\s\\game", "a\\.\\b", "/s/game/a/b"},
      {"/s", "..\\..\\..\\x", "/x"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(JoinPath(QString::fromUtf8(c.base), QString::fromUtf8(c.rel)), QString::fromUtf8(c.want)) << c.base << " + " << c.rel;
}

TEST(Paths, AutoSaveFolderAndDriveC) {
  const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
  ASSERT_FALSE(data.isEmpty());
  EXPECT_EQ(AutoSaveFolder(), data + "/edusuite/AutoSave");
  EXPECT_EQ(NativePath("C:\\AutoSave"), AutoSaveFolder());
  EXPECT_EQ(NativePath("c:\\autosave\\Slider\\0101.txt"), AutoSaveFolder() + "/Slider/0101.txt");
  EXPECT_EQ(JoinPath("/any", "C:\\AutoSave\\x"), AutoSaveFolder() + "/x");
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(AutoSaveFolder(), QDir::homePath() + "/.local/share/edusuite/AutoSave");
  qputenv("XDG_DATA_HOME", saved);
  EXPECT_TRUE(MakeFolder(AutoSaveFolder() + "/Pairs"));
  EXPECT_TRUE(FolderExists("C:\\AUTOSAVE\\pairs"));
}

TEST(Paths, ResolveCaseFindsFilesUnderOtherSpellings) {
  const QString root = test::NewTempFolder("case");
  Touch(root + "/_share/Phone/PHONE.DEF");
  Touch(root + "/_share/Phone/phone1.txt");
  Touch(root + "/_share/Phone/Phone1.txt.bak");
  struct Case {
    const char *asked, *resolved;
    bool exists;
  };
  const Case cases[] = {
      {"/_share/Phone/PHONE.DEF", "/_share/Phone/PHONE.DEF", true},
      {"/_SHARE/phone/phone.def", "/_share/Phone/PHONE.DEF", true},
      {"\\_Share\\PHONE\\Phone1.TXT", "/_share/Phone/phone1.txt", true},
      {"/_share/phone", "/_share/Phone", true},
      {"/_share/x/../Phone/phone.def", "/_share/Phone/PHONE.DEF", true},
      // Not there: the folders that exist in their own spelling, the rest as asked.
      {"/_share/phone/Missing.txt", "/_share/Phone/Missing.txt", false},
      {"/_SHARE/New/Sub/x.TXT", "/_share/New/Sub/x.TXT", false},
      {"/_share/phone/phone.def/x", "/_share/Phone/PHONE.DEF/x", false},
  };
  for (const Case &c : cases) {
    const QString asked = root + QString::fromUtf8(c.asked);
    EXPECT_EQ(ResolveCase(asked), root + QString::fromUtf8(c.resolved)) << c.asked;
    EXPECT_EQ(FileExists(asked), c.exists) << c.asked;
  }
  EXPECT_EQ(ResolveCase("/no-such-root-folder/A/b"), "/no-such-root-folder/A/b");
  EXPECT_TRUE(FolderExists(root + "/_SHARE/PHONE"));
  EXPECT_FALSE(FolderExists(root + "/_share/phone/phone.def"));
  EXPECT_FALSE(FileExists(QString()));
  // Two entries of one name in different cases: the one spelled as asked wins, else the first.
  Touch(root + "/two/Data.txt");
  Touch(root + "/two/DATA.TXT");
  EXPECT_EQ(ResolveCase(root + "/two/Data.txt"), root + "/two/Data.txt");
  EXPECT_EQ(ResolveCase(root + "/two/data.txt"), root + "/two/DATA.TXT");
  // A new folder made under another spelling goes into the existing one.
  EXPECT_TRUE(MakeFolder(root + "/_SHARE/PHONE/New"));
  EXPECT_TRUE(QFileInfo(root + "/_share/Phone/New").isDir());
  EXPECT_FALSE(QFileInfo::exists(root + "/_SHARE"));
}

TEST(Paths, DirMatchesPatternsAndSortsWithoutCase) {
  const QString root = test::NewTempFolder("dir");
  for (const char *n : {"game2.maz", "Game10.MAZ", "GAME1.Maz", "game.txt", "Other.maz", "b.Mid", "A.mid", "c.MID.bak", "noext"})
    Touch(root + "/" + n);
  QDir().mkpath(root + "/Game3.maz");  // a folder is not a file
  struct Case {
    const char *pattern;
    QStringList names;
  };
  const Case cases[] = {
      {"Game*.Maz", {"GAME1.Maz", "Game10.MAZ", "game2.maz"}},
      {"*.Mid", {"A.mid", "b.Mid"}},
      {"game?.maz", {"GAME1.Maz", "game2.maz"}},
      {"*.*", {"A.mid", "b.Mid", "c.MID.bak", "game.txt", "GAME1.Maz", "Game10.MAZ", "game2.maz", "noext", "Other.maz"}},
      {"none*.x", {}},
      {"GAME.TXT", {"game.txt"}},
  };
  for (const Case &c : cases) EXPECT_EQ(Dir(root, QString::fromUtf8(c.pattern)), c.names) << c.pattern;
  EXPECT_EQ(Dir(QFileInfo(root).path() + "/" + QFileInfo(root).fileName().toUpper(), "*.mid").size(), 2);
  EXPECT_TRUE(Dir(root + "/missing", "*").isEmpty());
}

TEST(Paths, ProgramFileFindsTheBuiltProgram) {
  const QString suite = test::NewTempFolder("suite");
  Touch(suite + "/pegjump/pegjump", true);
  Touch(suite + "/Design/Design", true);
  Touch(suite + "/slider/slider", true);
  Touch(suite + "/slider/readme.txt");
  struct Case {
    const char *path, *want;
  };
  const Case cases[] = {
      {"/pegjump/Design.EXE", "/Design/Design"},   // a program beside, in its own folder
      {"/pegjump/design.exe", "/Design/Design"},
      {"/SLIDER/Slider.Exe", "/slider/slider"},
      {"\\slider\\slider", "/slider/slider"},
      {"/slider/readme.txt", ""},                   // not a program
      {"/slider/none.exe", ""},
      {"/nofolder/x.exe", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ProgramFile(suite + QString::fromUtf8(c.path)), *c.want ? suite + QString::fromUtf8(c.want) : QString()) << c.path;
  EXPECT_EQ(ProgramFile(QString()), QString());
  // A relative path is taken from the running program's folder.
  EXPECT_EQ(ProgramFile(QStringLiteral("..\\") + QFileInfo(AppPath()).fileName() + "\\" +
                        QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".EXE"),
            QCoreApplication::applicationFilePath());
}

TEST(Paths, AppPathIsTheProgramsFolder) {
  EXPECT_EQ(AppPath(), QCoreApplication::applicationDirPath());
  EXPECT_FALSE(AppPath().endsWith('/'));
}

// A file a program rewrites beside itself: there while the folder can be written; else the
// user's copy, made once from the installed file and kept from then on.
TEST(Paths, ProgramDataFileIsTheUsersCopyWhereTheFolderCannotBeWritten) {
  const QString installed = test::NewTempFolder("installed");
  const QString own = UserDataFolder() + "/probe/BOARD.DAT";
  QDir(UserDataFolder() + "/probe").removeRecursively();
  auto write = [](const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  };
  auto read = [](const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  };
  bool writable = true;
  SetFolderWritableCheck([&](const QString &) { return writable; });

  // A folder the program may write: the file in it, found without regard to case.
  write(installed + "/board.dat", "installed");
  EXPECT_EQ(ProgramDataFile("probe", "BOARD.DAT", installed), installed + "/board.dat");
  EXPECT_FALSE(QFileInfo::exists(own));

  // Read-only: the user's copy starts from the installed file, and is writable.
  writable = false;
  QFile::setPermissions(installed + "/board.dat", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_EQ(ProgramDataFile("probe", "BOARD.DAT", installed), own);
  EXPECT_EQ(read(own), "installed");
  EXPECT_TRUE(QFileInfo(own).permissions() & QFile::WriteOwner);
  // Once the user's copy holds the user's own changes, it is kept.
  write(own, "mine");
  EXPECT_EQ(ProgramDataFile("probe", "BOARD.DAT", installed), own);
  EXPECT_EQ(read(own), "mine");
  EXPECT_EQ(read(installed + "/board.dat"), "installed");

  // Nothing installed: the user's file, not made (the program starts without it).
  QDir(UserDataFolder() + "/probe").removeRecursively();
  EXPECT_EQ(ProgramDataFile("probe", "OTHER.DAT", installed), UserDataFolder() + "/probe/OTHER.DAT");
  EXPECT_FALSE(QFileInfo::exists(UserDataFolder() + "/probe/OTHER.DAT"));
  SetFolderWritableCheck(nullptr);

  // The real check asks the file system.
  EXPECT_EQ(ProgramDataFile("probe", "x.dat", installed), installed + "/x.dat");
}
