#include "launcher/folders/SetupWindow.h"
#include "launcher/folders/SharedFolders.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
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
  for (int i = 6; i < 8; ++i) {
    EXPECT_EQ(w.label(i)->text(), QStringLiteral("注音表"));
    EXPECT_FALSE(w.txtPath(i)->isVisible());
  }
  EXPECT_EQ(w.cmdDefault()->text(), QStringLiteral("預設值"));
  EXPECT_EQ(w.cmdSystem()->text(), QStringLiteral("共用型"));
  EXPECT_EQ(w.cmdOk()->text(), QStringLiteral("確定"));
  edu::test::SaveScreenshot(&w, QStringLiteral("folders-window"));
}

TEST_F(Folders, NothingStoredShowsTheSharedFolderBesideAndOkStoresIt) {
  struct Case {
    QString folder, shown;
  };
  const Case cases[] = {
      {QStringLiteral("/opt/suite/folders"), QStringLiteral("/opt/suite/folders/../_share")},
      {QStringLiteral("C:\\Suite\\Setup"), QStringLiteral("C:\\Suite\\Setup\\..\\_share")},
  };
  for (const Case &c : cases) {
    edu::test::ClearSettings();
    SetupWindow w(c.folder);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.txtPath(i)->text(), c.shown) << i;
    QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Stored(i), c.shown) << i;
  }
}

TEST_F(Folders, DefaultButtonProposesTheSharedFolderAndItsSubfolders) {
  struct Case {
    QString folder;
    QStringList rows;
  };
  const Case cases[] = {
      {QStringLiteral("C:\\Suite\\Setup"),
       {"C:\\Suite\\_Share", "C:\\Suite\\_Share\\Wav", "C:\\Suite\\_Share\\Wave", "C:\\Suite\\_Share\\Midi",
        "C:\\Suite\\_Share\\Mp3", "C:\\Suite\\_Share\\Maze"}},
      {QStringLiteral("/opt/suite/folders"),
       {"/opt/suite/_Share", "/opt/suite/_Share/Wav", "/opt/suite/_Share/Wave", "/opt/suite/_Share/Midi",
        "/opt/suite/_Share/Mp3", "/opt/suite/_Share/Maze"}},
      // a root folder: the root itself, and a doubled separator before the subfolders
      {QStringLiteral("C:\\"), {"C:\\", "C:\\\\Wav", "C:\\\\Wave", "C:\\\\Midi", "C:\\\\Mp3", "C:\\\\Maze"}},
      {QStringLiteral("/"), {"/", "//Wav", "//Wave", "//Midi", "//Mp3", "//Maze"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    SetupWindow w(c.folder);
    QTest::mouseClick(w.cmdDefault(), Qt::LeftButton);
    EXPECT_EQ(Shown(w), c.rows);
    EXPECT_EQ(DefaultRows(c.folder), c.rows);
  }
}

TEST_F(Folders, OkStoresTheRowsAsTypedAndTheNextStartShowsThem) {
  const QStringList typed = {QStringLiteral("D:\\Phone\\"), QString(), QStringLiteral("relative/wave"),
                             QStringLiteral("/no/such/folder"), QStringLiteral("  blanks  "), QStringLiteral("迷宮")};
  {
    SetupWindow w(QStringLiteral("/opt/suite/folders"));
    w.show();
    for (int i = 0; i < 6; ++i) {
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
  EXPECT_EQ(Shown(again), typed);
}

TEST_F(Folders, ClosingWithoutOkAndTheSystemButtonStoreNothing) {
  {
    SetupWindow w(QStringLiteral("C:\\Suite\\Setup"));
    w.show();
    w.txtPath(2)->setText(QStringLiteral("typed"));
    QTest::mouseClick(w.cmdSystem(), Qt::LeftButton);
    EXPECT_EQ(w.txtPath(2)->text(), QStringLiteral("typed"));
    QTest::mouseClick(w.cmdDefault(), Qt::LeftButton);
    w.close();
  }
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Stored(i), QStringLiteral("<none>")) << i;
}

TEST_F(Folders, FailedStoreIsTold) {
  QStringList messages;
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
  qputenv("XDG_CONFIG_HOME", file.toUtf8());
  QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
  qputenv("XDG_CONFIG_HOME", saved);
  EXPECT_EQ(messages, QStringList{QStringLiteral("無法儲存設定。")});
  // With the store back, the same press stores silently.
  QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(Stored(0), QStringLiteral("/opt/suite/folders/../_share"));
}

} // namespace
} // namespace folders
