/*
 * Checks how the shared folders are found and how a file name is joined to a folder. A folder
 * comes from the settings if a value is stored there, otherwise from a default beside the
 * program's folder. The join then turns old-style paths into this system's form and matches
 * existing files without regard to letter case. Some tests compare path text alone, while others
 * need real files or the built suite on disk.
 */
#include "platform/SharedFolders.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace edu;

namespace {

// The parent folders are made as needed, and their spelling is kept as given, which the
// letter-case test relies on.
void Touch(const QString &path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write("x");
}

} // namespace

TEST(SharedFolders, EachSectionDefaultsToItsSubfolderOfTheShareBesideTheProgram) {
  struct Case { ShareSection section; const char *name, *folder; };
  const Case cases[] = {
      {ShareSection::Phone, "Phone", "/opt/edu/_share/phone"}, {ShareSection::Wav, "Wav", "/opt/edu/_share/wav"},
      {ShareSection::Wave, "Wave", "/opt/edu/_share/wave"},    {ShareSection::Midi, "Midi", "/opt/edu/_share/midi"},
      {ShareSection::Mp3, "Mp3", "/opt/edu/_share/mp3"},       {ShareSection::Maze, "Maze", "/opt/edu/_share/maze"},
  };
  // The sizes must agree before the loop, which indexes both tables with the same number.
  ASSERT_EQ(ShareFolderTable.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case &c = cases[i];
    EXPECT_EQ(ShareFolderTable[i].section, c.section) << "the folder tool's order";
    EXPECT_STREQ(ShareFolderOf(c.section).name, c.name);
    EXPECT_EQ(ShareFolderDefault(c.section, "/opt/edu/codebreak"), QString::fromUtf8(c.folder)) << c.name;
  }
  // A folder in the old form is turned into this system's.
  EXPECT_EQ(ShareFolderDefault(ShareSection::Wave, "C:\\Suite\\Setup"), "/Suite/_share/wave");
  EXPECT_EQ(DocFolder("/opt/edu/labyrinth"), "/opt/edu/_doc");
  EXPECT_EQ(DocFolder(), QDir::cleanPath(AppPath() + "/../_doc"));
}

// The defaults name the folders the build lays out beside the programs.
TEST(SharedFolders, DefaultsAreTheFoldersOfTheBuiltSuite) {
  // This path stands for the folder of one program; the defaults are looked up beside it, so the
  // suite has to be built before the test runs.
  const QString program = test::SuiteDir() + "/codebreak";
  for (const ShareFolderEntry &e : ShareFolderTable)
    EXPECT_TRUE(QFileInfo(ShareFolderDefault(e.section, program)).isDir()) << e.name;
  EXPECT_TRUE(QFileInfo(DocFolder(program)).isDir());
}

TEST(SharedFolders, StoredFolderWinsInAnyLetterCaseAndIsReadAtEveryCall) {
  // Settings are cleared here and again at the end, because this test has no fixture to do it and
  // a stored folder would change the results of later ones.
  test::ClearSettings();
  EXPECT_EQ(ShareFolder(ShareSection::Maze), ShareFolderDefault(ShareSection::Maze, AppPath()));
  // The folder tool writes "_Share"/"Maze"/"Path"; readers of another spelling see it.
  ASSERT_TRUE(SaveSetting("_SHARE", "maze", "PATH", "C:\\Suite\\_Share\\Maze\\"));
  // ShareFolder does not convert the path: drive letter, backslashes and the closing separator
  // come back untouched. Turning it into a usable path is left to the join.
  EXPECT_EQ(ShareFolder(ShareSection::Maze), "C:\\Suite\\_Share\\Maze\\");   // as stored
  ASSERT_TRUE(SaveSetting("_Share", "Maze", "Path", ""));
  // An empty stored value is different from no value: the default applies only when nothing is
  // stored.
  EXPECT_EQ(ShareFolder(ShareSection::Maze), "");                          // an empty row stays empty
  EXPECT_EQ(ShareFolder(ShareSection::Wave), ShareFolderDefault(ShareSection::Wave, AppPath()));
  ASSERT_TRUE(SaveSetting("_Share", "Wav", "Path", "/voices/"));
  EXPECT_EQ(ShareFile(ShareSection::Wav, "p1234.Wav"), "/voices/p1234.Wav");
  test::ClearSettings();
}

TEST(SharedFolders, OneJoinRuleForEveryReader) {
  struct Case { const char *folder, *name, *want; };
  // Either kind of separator may end the folder or begin the name, and the result has exactly one
  // between them. A ".." is resolved after the backslashes are converted: "/s/game/..\_share\maze"
  // becomes "/s/_share/maze".
  const Case cases[] = {
      {"/s/_share/wave", "win2.wav", "/s/_share/wave/win2.wav"},
      {"/s/_share/wave/", "win2.wav", "/s/_share/wave/win2.wav"},
      {"/s/_share/wave\\", "win2.wav", "/s/_share/wave/win2.wav"},
      {"/s/_share/wav\\", "\\p1234.Wav", "/s/_share/wav/p1234.Wav"},
      {"C:\\Suite\\_Share\\Midi", "a.Mid", "/Suite/_Share/Midi/a.Mid"},
      {"/s/game/..\\_share\\maze", "Game101.Maz", "/s/_share/maze/Game101.Maz"},
      {"", "PHONE.DEF", "/PHONE.DEF"},     // an empty folder is the root, as the old join gave
      {"C:\\", "x.wav", "/x.wav"},
      {"songs", "a.Mid", "songs/a.Mid"},   // relative folders stay relative
  };
  for (const Case &c : cases)
    EXPECT_EQ(FileInFolder(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)), QString::fromUtf8(c.want))
        << c.folder << " + " << c.name;
}

TEST(SharedFolders, JoinedFileIsFoundWithoutRegardToLetterCase) {
  const QString root = test::NewTempFolder("joincase");
  Touch(root + "/_share/Midi/Song1.mid");
  Touch(root + "/_doc/stone03.JPG");
  // The result carries the spelling found on disk, not the one asked for, so it can be opened on a
  // file system that tells letter case apart.
  EXPECT_EQ(FileInFolder(root + "/_SHARE/midi/", "SONG1.MID"), root + "/_share/Midi/Song1.mid");
  EXPECT_EQ(FileInFolder(DocFolder(root + "/labyrinth"), "Stone03.jpg"), root + "/_doc/stone03.JPG");
  // A file that does not exist keeps its name below the folder that was found.
  EXPECT_EQ(FileInFolder(root + "/_SHARE/MIDI", "new.mid"), root + "/_share/Midi/new.mid");
}
