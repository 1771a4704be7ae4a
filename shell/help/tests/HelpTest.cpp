/*
 * Drives the help window as a player meets it: pages are written to a temporary folder, the modal
 * dialog is opened on them, and its caption and text are read while it is up. The fixture's Show
 * queues that look before it calls ShowHelp, because ShowHelp blocks until the button is pressed.
 * What the look finds stays in the fixture for the checks that follow, and a message box hook
 * counts boxes instead of showing them. The name joining of HelpFile is checked directly, with no
 * window.
 */
#include "shell/help/Help.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

class HelpTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = edu::test::NewTempFolder("help");
    saved = QDir::currentPath();
    QDir::setCurrent(folder);
    // The hook answers Ok at once and counts, so a message box cannot hold up the run and a count
    // of 0 proves that none was asked for.
    edu::SetMsgBoxHook([this](const QString &, edu::MsgButtons, edu::MsgIcon, const QString &) {
      ++messages;
      return edu::MsgResult::Ok;
    });
  }
  void TearDown() override {
    QDir::setCurrent(saved);
    // The hook captures this fixture, so it has to go before the fixture is destroyed.
    edu::SetMsgBoxHook({});
  }
  // The name may hold subfolders, which are made first. A failed ASSERT leaves only this function,
  // not the test that called it.
  void Write(const QString &name, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(folder + "/" + name).absolutePath());
    QFile f(folder + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Shows the help and, while it is open, records what it shows, then presses "確定".
  void Show(const QString &file, const QString &title,
            const std::function<void(edu::HelpWindow &)> &look = nullptr) {
    // The zero timer waits for an event loop, here the one exec() runs inside ShowHelp, so the
    // lambda finds the window open. Its references stay valid because Show is still waiting in
    // that call. The click comes last and ends the loop; an ASSERT that fails in look returns from
    // look alone, so the window is still closed.
    QTimer::singleShot(0, [&] {
      auto &w = edu::eduHelp();
      EXPECT_TRUE(w.isVisible());
      caption = w.windowTitle();
      text = w.brwHelp->toPlainText();
      if (look) look(w);
      QTest::mouseClick(w.cmdOk, Qt::LeftButton);
    });
    edu::eduHelp().ShowHelp(file, title);
    EXPECT_FALSE(edu::eduHelp().isVisible());
  }
  // caption and text hold what the latest Show saw, so check them before the next one.
  QString folder, saved, caption, text;
  int messages = 0;
};

} // namespace

TEST_F(HelpTest, AMissingFileShowsAnEmptyPageWithTheTitleAndNoMessage) {
  Show(folder + "/nothing.htm", "");
  EXPECT_EQ(caption, "遊戲說明");
  EXPECT_EQ(text, "");
  EXPECT_EQ(messages, 0);
}

TEST_F(HelpTest, APageFarLargerThanAnyHelpPageShowsAsAMissingOne) {
  // The body is 2 << 20 = 2,097,152 bytes, twice the 1 << 20 that the page reader accepts.
  Write("help.htm", "<html><body>" + QByteArray(2 << 20, 'x') + "</body></html>");
  Show(folder + "/help.htm", "");
  EXPECT_EQ(text, "");
  EXPECT_EQ(messages, 0);
}

TEST_F(HelpTest, TheTitleIsShownOrGameHelpWhenEmpty) {
  Write("help.htm", "<html><body><p>Rules</p></body></html>");
  Show(folder + "/help.htm", "使用說明");
  EXPECT_EQ(caption, "使用說明");
  Show(folder + "/help.htm", "");
  EXPECT_EQ(caption, "遊戲說明");
}

TEST_F(HelpTest, HtmlAndPlainPagesInCp950OrUtf8) {
  Write("big5.htm", "<html><head><meta charset=big5></head><body><h1>" + edu::EncodeCp950("遊戲規則") +
                        "</h1><p>" + edu::EncodeCp950("把數字排好") + "</p></body></html>");
  Show(folder + "/big5.htm", "");
  EXPECT_TRUE(text.contains("遊戲規則")) << text.toStdString();
  // toPlainText gives the rendered text, so a tag in it would mean the page was taken for plain
  // text.
  EXPECT_FALSE(text.contains("<h1>"));

  // The .txt suffix settles the kind before any tag is looked for.
  Write("stohlp.txt", edu::EncodeCp950("撿石頭\r\n<不是網頁>\r\n"));
  Show(folder + "/stohlp.txt", "");
  EXPECT_TRUE(text.contains("撿石頭"));
  EXPECT_TRUE(text.contains("<不是網頁>")) << "plain text stays as it is";

  Write("utf8.htm", QString("<html><body>跳珠戲 說明</body></html>").toUtf8());
  Show(folder + "/utf8.htm", "");
  EXPECT_TRUE(text.contains("跳珠戲 說明"));
}

TEST(HelpFile, BareAndRelativeNamesAreFilesOfTheProgramsFolder) {
  struct Case {
    const char *file;
    const char *expected;
  };
  // A leading backslash is still joined to the program's folder, while a leading slash marks a
  // full path that stays unchanged. An empty name stays empty instead of naming the folder itself.
  for (const Case &k : {Case{"snake", "/suite/snake/snake"}, Case{"U58Tank", "/suite/snake/U58Tank"},
                        Case{"\\help.htm", "/suite/snake/help.htm"}, Case{"sub\\help.htm", "/suite/snake/sub/help.htm"},
                        Case{"/elsewhere/help.htm", "/elsewhere/help.htm"}, Case{"", ""}})
    EXPECT_EQ(edu::HelpFile(k.file, "/suite/snake"), k.expected) << k.file;
}

TEST_F(HelpTest, BareNamesAreFoundInTheProgramsFolderWithoutRegardToCase) {
  // The program's folder is the test program's; the current folder holds other pages of the
  // same names, which are not shown.
  const QString program = QCoreApplication::applicationDirPath();
  // The process number keeps test runs that share the program's folder off each other's files.
  const QString bare = QString("HelpBare%1").arg(QCoreApplication::applicationPid());
  const QString sub = QString("HelpSub%1").arg(QCoreApplication::applicationPid());
  // Built before the files are written, so its destructor removes them even when an ASSERT leaves
  // the test early.
  struct Remove {
    QString file, folder;
    ~Remove() {
      QFile::remove(file);
      QDir(folder).removeRecursively();
    }
  } cleanup{program + "/" + bare.toUpper(), program + "/" + sub};
  Write(bare, "<p>current folder</p>");
  {
    // The inner block closes the file before Show reads it. The name on disk is in capitals,
    // HELPBARE123 for a request of HelpBare123, and as it has no suffix the page is known as HTML
    // by its first tag.
    QFile f(program + "/" + bare.toUpper());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body>tank rules</body></html>");
  }
  Show(bare, "");
  EXPECT_TRUE(text.contains("tank rules"));
  EXPECT_FALSE(text.contains("current folder"));
  ASSERT_TRUE(QDir().mkpath(program + "/" + sub));
  {
    QFile f(program + "/" + sub + "/Help.HTM");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<p>in a folder</p>");
  }
  Show(sub.toLower() + "\\help.htm", "");
  EXPECT_TRUE(text.contains("in a folder"));
  // Only there: a name of the current folder alone shows the empty page.
  Write("OnlyHere.htm", "<p>current folder</p>");
  Show("OnlyHere.htm", "");
  EXPECT_EQ(text, "");
}

TEST_F(HelpTest, ASecondShowNavigatesAnew) {
  Write("a.htm", "<p>first page</p>");
  Write("b.htm", "<p>second page</p>");
  Show(folder + "/a.htm", "");
  EXPECT_TRUE(text.contains("first page"));
  Show(folder + "/b.htm", "");
  EXPECT_TRUE(text.contains("second page"));
  Show(folder + "/gone.htm", "");
  EXPECT_EQ(text, "") << "a missing page does not leave the old one showing";
}

TEST_F(HelpTest, LinksOpenOtherLocalPagesOnly) {
  Write("index.htm", "<p><a href=\"more.htm\">more</a> <a href=\"http://example.com/\">web</a></p>");
  Write("more.htm", "<p>the second page</p>");
  Show(folder + "/index.htm", "", [](edu::HelpWindow &w) {
    // Emitting the signal runs follow as a click would. This address is neither relative nor
    // local, so follow returns before showFile and the index stays in view.
    emit w.brwHelp->anchorClicked(QUrl("http://example.com/"));
    EXPECT_TRUE(w.brwHelp->toPlainText().contains("more"));
    // A relative link is resolved against the path of the page in view, so this finds more.htm
    // beside index.htm.
    emit w.brwHelp->anchorClicked(QUrl("more.htm"));
    EXPECT_TRUE(w.brwHelp->toPlainText().contains("the second page"));
  });
}

TEST_F(HelpTest, ThePageFillsTheWindowAboveTheButton) {
  Write("help.htm", "<h2>說明</h2><p>" + QByteArray("把相同的牌翻開。").repeated(1) + "</p>");
  Show(folder + "/help.htm", "", [](edu::HelpWindow &w) {
    // Inside its frame: a title bar with its close box and no other.
    ASSERT_TRUE(edu::HasCloseBox(w));
    const QMargins frame = edu::FixedFrameMargins(w);
    const QPoint in(frame.left(), frame.top());
    const QSize inner = w.size().shrunkBy(frame);
    // Moved back by the frame's margins, so that both rectangles count from the inner corner as
    // the layout's twips do.
    const QRect page = w.brwHelp->geometry().translated(-in), ok = w.cmdOk->geometry().translated(-in);
    EXPECT_GE(page.top(), 0) << "under the title bar";
    EXPECT_LT(page.bottom(), ok.top());
    EXPECT_NEAR(inner.width() - page.width(), 100 / 15.0 * inner.width() / (6480 / 15.0), 2);
    EXPECT_EQ(w.cmdOk->text(), "確定");
    // 6540 x 5652 twips inside; the button at 2892 twips from the left, wholly inside.
    const double px = inner.width() / 6540.0;
    EXPECT_NEAR(inner.height(), 5652 * px, 1);
    EXPECT_NEAR(ok.left(), 2892 * px, 1);
    EXPECT_NEAR(ok.width(), 1275 * px, 1);
    EXPECT_LE(ok.bottom(), inner.height() - 1);
    // The layout asks for a top of 5100 twips, but 5100 + 564 = 5664 is more than the inner height
    // of 5652, so resizeEvent lifts the button to 5652 - 564 = 5088.
    EXPECT_GE(ok.top(), 5088 * px - 1);
    // The page's heading and text in the frame, the caption on the button.
    const QImage shot = edu::test::Shoot(&w, "help_window");
    // value() is the largest of the three colour channels, so a dark pixel has all of them under
    // 90.
    auto dark = [](const QColor &c) { return c.value() < 90; };
    EXPECT_GT(edu::test::CountPixels(shot, page, dark), 100);
    EXPECT_GT(edu::test::CountPixels(shot, ok, dark), 20);
  });
}
