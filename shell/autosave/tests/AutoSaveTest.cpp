/*
 * Tests the play log through real files, read back as raw bytes or as lines. The fixture gives
 * each test an empty log folder, no stored or remembered answers and a fake clock at 2023-12-27
 * 09:30:15, so file names can be predicted. Message boxes go to a hook that records their text in
 * told, which lets the failure tests count what the player sees.
 */
#include "shell/autosave/AutoSave.h"
#include "platform/Dialogs.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include "shell/reg/Reg.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AutoSaveTest : public ::testing::Test {
protected:
  void SetUp() override {
    edu::test::ClearSettings();
    // Notices are remembered for the whole run, so without this a failure told in one test would
    // be silent in the next.
    edu::ForgetNotices();
    edu::ForgetPlayerAnswers();
    // The hook answers Ok at once, so no box waits for a click.
    edu::SetMsgBoxHook([this](const QString &text, edu::MsgButtons, edu::MsgIcon, const QString &) {
      told << text;
      return edu::MsgResult::Ok;
    });
    QDir(edu::AutoSaveFolder()).removeRecursively();
    clock.setNow(QDateTime(QDate(2023, 12, 27), QTime(9, 30, 15)));
  }
  // The hook captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { edu::SetMsgBoxHook({}); }
  // Raw bytes keep the line ends and the encoding visible. A file that cannot be opened gives an
  // empty array, which matches none of the expected contents.
  static QByteArray Bytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  edu::FakeClock clock;
  QStringList told;   // message boxes shown
};

} // namespace

TEST_F(AutoSaveTest, WritesAnswersTextMovesAndResultInCp950WithCrLf) {
  edu::SaveRegAnswers(QDate(2023, 12, 27), {8, 2, 3, -1});
  const auto r = edu::SavePlayLog("2,25,18,0,5,勝利", {"USR:0,3", "COM:1,2"}, 1, clock, "pebbles");
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.path, edu::AutoSaveFolder() + "/pebbles/1227093015");
  EXPECT_EQ(Bytes(r.path),
            QByteArray("8,2,3,-1\r\n") + edu::EncodeCp950("2,25,18,0,5,勝利") +
                "\r\nUSR:0,3\r\nCOM:1,2\r\n 1\r\n");
}

TEST_F(AutoSaveTest, NoAnswersAndAnEmptyListGiveExactlyThreeLines) {
  const auto r = edu::SavePlayLog("ABCD", QStringList(), 2, clock, "codebreak");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(Bytes(r.path), QByteArray("-1,-1,-1,-1\r\nABCD\r\n 2\r\n"));
}

TEST_F(AutoSaveTest, TheListBoxOfMovesIsWrittenInOrder) {
  QListWidget list;
  list.addItems({"1234 A2B1", "5678 A4B0"});
  const auto r = edu::SavePlayLog("X", edu::ListBoxItems(list), 1, clock, "codebreak");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(edu::ReadTextLines(r.path), (QStringList{"-1,-1,-1,-1", "X", "1234 A2B1", "5678 A4B0", " 1"}));
}

TEST_F(AutoSaveTest, TwoLogsInOneSecondLeaveOnlyTheSecond) {
  const auto a = edu::SavePlayLog("first game with a longer summary", {"a", "b", "c"}, 2, clock, "codebreak");
  // The second log is shorter than the first, so leftovers of the earlier text would show up in
  // the lines read back.
  const auto b = edu::SavePlayLog("second", {}, 1, clock, "codebreak");
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.path, b.path);
  EXPECT_EQ(QDir(edu::AutoSaveFolder() + "/codebreak").entryList(QDir::Files).size(), 1);
  EXPECT_EQ(edu::ReadTextLines(b.path), (QStringList{"-1,-1,-1,-1", "second", " 1"}));
}

TEST_F(AutoSaveTest, TheDefaultFolderIsTheProgramsFileName) {
  // Month, day, minute and second have one digit here, which shows the zero padding: 01 02 23 04
  // 05.
  clock.setNow(QDateTime(QDate(2024, 1, 2), QTime(23, 4, 5)));
  const auto r = edu::SavePlayLog("t", {}, 1, clock);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(QFileInfo(r.path).fileName(), "0102230405");
  // With no program given, the folder takes the name of the test's own executable, so renaming
  // that target breaks this line.
  EXPECT_EQ(QFileInfo(r.path).dir().dirName(), "autosave_test");
}

TEST_F(AutoSaveTest, AFolderThatCannotBeMadeIsReportedNotFatal) {
  // A file where the program's folder should be.
  ASSERT_TRUE(edu::MakeFolder(edu::AutoSaveFolder()));
  QFile blocker(edu::AutoSaveFolder() + "/codebreak");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const auto r = edu::SavePlayLog("t", {}, 1, clock, "codebreak");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  // The player is told, once in the run: a game's own variant failing again says nothing more.
  EXPECT_EQ(told, QStringList{"這一局的紀錄無法儲存，遊戲照常進行。"});
  EXPECT_FALSE(edu::WritePlayLog({"a", "b"}, clock, "codebreak").ok);
  EXPECT_EQ(told.size(), 1);
}

TEST_F(AutoSaveTest, AFileThatCannotBeWrittenIsReportedNotFatal) {
  // The program's folder exists this time, so the path is made and it is the write itself that
  // fails.
  ASSERT_TRUE(edu::MakeFolder(edu::AutoSaveFolder() + "/codebreak/1227093015"));  // a folder in the way
  const auto r = edu::SavePlayLog("t", {}, 1, clock, "codebreak");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(told.size(), 1);
  // A log written afterwards is not told about.
  clock.setNow(clock.Now().addSecs(1));
  // One second later the name is 1227093016, which nothing blocks.
  EXPECT_TRUE(edu::SavePlayLog("t", {}, 1, clock, "codebreak").ok);
  EXPECT_EQ(told.size(), 1);
}

TEST_F(AutoSaveTest, TheFirstLineHoldsTheAnswersConfirmedInThisRun) {
  // Stored earlier, then confirmed anew in this run's questionnaire when the store refused them.
  edu::SaveRegAnswers(QDate(2023, 12, 27), {3, 1, 1, 1});
  {
    // While this object lives the settings refuse writes, so the answers clicked below can be kept
    // only in memory.
    edu::test::ReadOnlySettings readOnly;
    edu::RegForm form(clock);
    // ShowModal does not return until the form is done, so the clicks are queued first and run
    // from its event loop.
    QTimer::singleShot(0, &form, [&] {
      QTest::mouseClick(form.optAge[8], Qt::LeftButton);
      QTest::mouseClick(form.optMath[2], Qt::LeftButton);
      QTest::mouseClick(form.cmdOK, Qt::LeftButton);
    });
    form.ShowModal();
  }
  // No log has been written yet, so this one message comes from the form.
  EXPECT_EQ(told.size(), 1);
  const auto r = edu::SavePlayLog("t", {}, 1, clock, "codebreak");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(edu::ReadTextLines(r.path).value(0), "8,1,1,2");
  EXPECT_EQ(edu::PlayLogAnswersLine(clock), "8,1,1,2");
}
