/*
 * Checks the folder window from the outside: fields are filled and buttons clicked as a user
 * would, then the settings store is read back directly. Each test starts from cleared settings, so
 * what Stored returns was put there by the test itself. The default paths are compared for two
 * program folders, and one test goes on to the phone, sound, music and folder readers to see that
 * the stored paths lead to real files. The last test breaks the store on purpose and catches the
 * message through a hook.
 */
#include "launcher/folders/SetupWindow.h"
#include "launcher/folders/SharedFolders.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SharedFolders.h"
#include "platform/audio/MidiSequencer.h"
#include "shell/phone/Phone.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QFileInfo>
#include "platform/Settings.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace folders {
namespace {

const char *const Sections[6] = {"Phone", "Wav", "Wave", "Midi", "Mp3", "Maze"};

QString Stored(int i) {
  return edu::GetSetting(QStringLiteral("_share"), QString::fromLatin1(Sections[i]).toLower(), QStringLiteral("path"),
                         QStringLiteral("<none>"));
}

QStringList Shown(const SetupWindow &w) {
  QStringList rows;
  for (int i = 0; i < 6; ++i) rows << w.txtPath(i)->text();
  return rows;
}

// The hook is taken away after each test because the one set in FailedStoreIsTold refers to that
// test's local list, which is gone by then.
class Folders : public testing::Test {
protected:
  void SetUp() override { edu::test::ClearSettings(); }
  void TearDown() override { edu::SetMsgBoxHook({}); }
};

TEST_F(Folders, WindowHasSixRowsAndTwoHiddenOnes) {
  SetupWindow w(QStringLiteral("/opt/suite/folders"));
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("新紀元遊戲環境設定程式"));
  const QString labels[6] = {QStringLiteral("注音表"), QStringLiteral("語音檔"), QStringLiteral("音效檔"),
                             QStringLiteral("音樂檔"), QStringLiteral("MP3檔"), QStringLiteral("迷宮檔")};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(w.label(i)->text(), labels[i]);
    EXPECT_TRUE(w.txtPath(i)->isVisible());
  }
  // The hidden rows still carry a label text, the same as row 0, and are reachable through the
  // accessors.
  for (int i = 6; i < 8; ++i) {
    EXPECT_EQ(w.label(i)->text(), QStringLiteral("注音表"));
    EXPECT_FALSE(w.txtPath(i)->isVisible());
  }
  EXPECT_EQ(w.cmdDefault()->text(), QStringLiteral("預設值"));
  EXPECT_EQ(w.cmdSystem()->text(), QStringLiteral("共用型"));
  EXPECT_EQ(w.cmdOk()->text(), QStringLiteral("確定"));
  // The rows' names and paths are drawn.
  const QImage shot = edu::test::Shoot(&w, QStringLiteral("folders-window"));
  // QColor::value is the strongest of the three channels, so a pixel counts as dark when red,
  // green and blue are all below 90; a bright blue selection would not count as text.
  auto dark = [](const QColor &c) { return c.value() < 90; };
  for (int i = 0; i < 6; ++i) {
    EXPECT_GT(edu::test::CountPixels(shot, edu::test::AreaIn(w.label(i), &w), dark), 20) << i;
    if (!w.txtPath(i)->text().isEmpty()) {
      EXPECT_GT(edu::test::CountPixels(shot, edu::test::AreaIn(w.txtPath(i), &w), dark), 20) << i;
    }
  }
}

// Each reader's own default: the folder "_share" beside the program's folder and the reader's
// subfolder (above a root folder there is nothing, so beside a program there it is the root's).
const struct {
  QString folder;
  QStringList rows;
} DefaultCases[] = {
    {QStringLiteral("/opt/suite/folders"),
     {"/opt/suite/_share/phone", "/opt/suite/_share/wav", "/opt/suite/_share/wave", "/opt/suite/_share/midi",
      "/opt/suite/_share/mp3", "/opt/suite/_share/maze"}},
    {QStringLiteral("/"), {"/_share/phone", "/_share/wav", "/_share/wave", "/_share/midi", "/_share/mp3", "/_share/maze"}},
};

TEST_F(Folders, NothingStoredShowsEachReadersDefaultAndOkStoresIt) {
  for (const auto &c : DefaultCases) {
    SCOPED_TRACE(c.folder.toStdString());
    // The click on the third button in the previous round has filled the store, and those paths
    // would otherwise be shown in place of this case's defaults.
    edu::test::ClearSettings();
    SetupWindow w(c.folder);
    EXPECT_EQ(Shown(w), c.rows);
    QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Stored(i), c.rows[i]) << i;
  }
}

TEST_F(Folders, DefaultButtonProposesEachReadersDefault) {
  for (const auto &c : DefaultCases) {
    SCOPED_TRACE(c.folder.toStdString());
    // A stored path that differs from the default shows that the button works the defaults out
    // afresh rather than loading the rows again.
    edu::SaveSetting("_Share", "Phone", "Path", "/somewhere/else");
    SetupWindow w(c.folder);
    w.txtPath(3)->setText(QStringLiteral("typed"));
    QTest::mouseClick(w.cmdDefault(), Qt::LeftButton);
    EXPECT_EQ(Shown(w), c.rows);
    EXPECT_EQ(DefaultRows(c.folder), c.rows);
    EXPECT_EQ(Stored(0), QStringLiteral("/somewhere/else")) << "nothing is stored before 確定";
  }
}

// What the tool stores, handed to the programs' own readers over the built shared folders:
// "確定" on the rows as loaded, and "確定" after "預設值", leave every game with its Zhuyin
// tables, sound effects, songs, voices and maze stages.
TEST_F(Folders, WhatOkStoresLetsEveryReaderFindItsFiles) {
  const QString suite = edu::test::SuiteDir();
  // Without the built shared folder the checks below could not succeed, so the test stops here and
  // names the folder it looked in.
  ASSERT_TRUE(QFileInfo(suite + QStringLiteral("/_share/phone/PHONE.DEF")).isFile()) << suite.toStdString();
  for (const bool viaDefault : {false, true}) {
    SCOPED_TRACE(viaDefault ? "預設值, 確定" : "確定");
    edu::test::ClearSettings();
    {
      SetupWindow w(suite + QStringLiteral("/folders"));
      if (viaDefault) {
        // With junk in each field, a default button that missed a row would leave a wrong path to
        // be stored and then found below.
        for (int i = 0; i < 6; ++i) w.txtPath(i)->setText(QStringLiteral("junk"));
        QTest::mouseClick(w.cmdDefault(), Qt::LeftButton);
      }
      QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
    }
    // The readers fall back to defaults when nothing is stored, so the checks that follow mean
    // something only if the rows really were written.
    for (int i = 0; i < 6; ++i) EXPECT_NE(Stored(i), QStringLiteral("<none>")) << i;

    edu::LoadPhone(QString());
    EXPECT_GT(edu::PhoneCount(), 1000) << "Zhuyin tables from " << edu::PhoneFolder().toStdString();
    EXPECT_NE(edu::PhoneCode(QStringLiteral("銀")), 0);
    EXPECT_NE(edu::ReadingInContext(QStringLiteral("銀"), QStringLiteral("行"), QString()), 0);

    const QFileInfo win(edu::SoundFile(QStringLiteral("win2.wav")));
    EXPECT_TRUE(win.isFile()) << win.filePath().toStdString();
    EXPECT_GT(win.size(), 1000);

    // The sequencer takes its time from this variable, which stays at 0, so no song can run out
    // during the checks.
    int64_t now = 0;
    edu::MidiSequencer sequencer([&now] { return now; }, false);
    edu::Random random;
    {
      // The music object uses the sequencer and the random source through pointers, and its block
      // ends while both are still alive.
      edu::EduMusic music(&sequencer, &random);
      music.PlayNewMusic();
      EXPECT_TRUE(sequencer.isPlaying()) << "songs from " << music.MusicFolder().toStdString();
      EXPECT_GT(sequencer.length(), 1000);
      EXPECT_TRUE(QFileInfo(music.MusicSong()).isFile());
    }

    // The voices and the maze stages are read from their folders in the shared tree.
    for (edu::ShareSection section : {edu::ShareSection::Wav, edu::ShareSection::Maze}) {
      const QString folder = edu::ShareFolder(section);
      EXPECT_TRUE(edu::FolderExists(folder)) << folder.toStdString();
      // Canonical paths remove "..", links and differences of spelling before the comparison. They
      // are empty for a folder that does not exist, and two empty ones would match, which is why
      // FolderExists is checked first. The expected side starts from another program's folder
      // beside the same "_share".
      EXPECT_EQ(QFileInfo(edu::ResolveCase(edu::NativePath(folder))).canonicalFilePath(),
                QFileInfo(edu::ShareFolderDefault(section, suite + QStringLiteral("/codebreak"))).canonicalFilePath());
    }
  }
}

TEST_F(Folders, OkStoresTheRowsAsTypedAndTheNextStartShowsThem) {
  // One row each for a trailing backslash, an empty path, a relative path, a folder that does not
  // exist, outer blanks and Chinese text: none of them may be corrected or refused.
  const QStringList typed = {QStringLiteral("D:\\Phone\\"), QString(), QStringLiteral("relative/wave"),
                             QStringLiteral("/no/such/folder"), QStringLiteral("  blanks  "), QStringLiteral("迷宮")};
  {
    SetupWindow w(QStringLiteral("/opt/suite/folders"));
    w.show();
    for (int i = 0; i < 6; ++i) {
      // The window opens with the defaults in its fields, and typing would add to them.
      w.txtPath(i)->clear();
      // Chinese comes through the input method: it is committed, not typed key by key.
      if (typed[i].isEmpty() || typed[i].at(0).unicode() < 128) {
        QTest::keyClicks(w.txtPath(i), typed[i]);
      } else {
        QInputMethodEvent commit;
        commit.setCommitString(typed[i]);
        QApplication::sendEvent(w.txtPath(i), &commit);
      }
    }
    QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());  // the window stays open
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Stored(i), typed[i]) << i;
  SetupWindow again(QStringLiteral("/opt/suite/folders"));
  // The empty second row must come back empty: a path stored as empty counts as stored and does
  // not bring back the default.
  EXPECT_EQ(Shown(again), typed);
}

TEST_F(Folders, ClosingWithoutOkAndTheSystemButtonStoreNothing) {
  {
    SetupWindow w(QStringLiteral("/opt/suite/folders"));
    w.show();
    w.txtPath(2)->setText(QStringLiteral("typed"));
    QTest::mouseClick(w.cmdSystem(), Qt::LeftButton);
    EXPECT_EQ(w.txtPath(2)->text(), QStringLiteral("typed"));
    // Fills the fields with the defaults just before closing, so neither typed nor proposed text
    // may reach the store.
    QTest::mouseClick(w.cmdDefault(), Qt::LeftButton);
    w.close();
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Stored(i), QStringLiteral("<none>")) << i;
}

TEST_F(Folders, FailedStoreIsTold) {
  QStringList messages;
  // The hook answers in place of the dialog, which would otherwise wait for a click that never
  // comes.
  edu::SetMsgBoxHook([&](const QString &text, edu::MsgButtons, edu::MsgIcon, const QString &) {
    messages << text;
    return edu::MsgResult::Ok;
  });
  SetupWindow w(QStringLiteral("/opt/suite/folders"));
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  // A settings folder that cannot be made: below a plain file.
  const QString file = edu::test::NewTempFolder(QStringLiteral("blocked")) + QStringLiteral("/file");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // The folder is switched after the window has loaded its rows and put back right after the
  // click, so the store fails for this one press.
  qputenv("XDG_CONFIG_HOME", file.toUtf8());
  QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
  qputenv("XDG_CONFIG_HOME", saved);
  // Exactly one message is expected for the whole press, not one for each of the six rows.
  EXPECT_EQ(messages, QStringList{QStringLiteral("無法儲存設定。")});
  // With the store back, the same press stores silently.
  QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(Stored(0), QStringLiteral("/opt/suite/_share/phone"));
}

} // namespace
} // namespace folders
