/*
 * Drives the table window as a player would, with typed names and a click on the OK picture, and
 * compares the rows it shows with the rows in the settings store. A test seeds rows with Store,
 * loads them with LoadScore, arms WhileShown and only then makes the modal call, which returns
 * after the armed click. Scores and Names read the window, while GetSetting and StoredRows read
 * the store, so the two can be checked apart. The later tests add a store that refuses writes, a
 * second score during a display, and other programs, run through OtherCopy, that share the same
 * table.
 */
#include "shell/topten/TopTen.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include "shell/ctrl/Forms.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QThread>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The remembered game key is static and survives Unload, so a test that needs no key has to call
// ForgetScoreKey itself.
class TopTenTest : public ::testing::Test {
protected:
  void SetUp() override {
    edu::test::ClearSettings();
    edu::SetTopTenVariant(edu::TopTenVariant::Standard);
    // Unloading after the variant is set means the next TopTen() makes its window under the
    // Standard rules.
    Unload();
  }
  void TearDown() override {
    edu::SetTopTenVariant(edu::TopTenVariant::Standard);
    Unload();
  }
  // Unloads the table window as the game's unload handler would.
  static void Unload() {
    // TopTen() makes the window when there is none, so this works whether or not a test has used
    // the table.
    edu::UnloadForm(&edu::TopTen());
    // Deferred deletes normally wait for an event loop, and none runs between the steps of a test,
    // so they are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Writes straight to the store, past the window, so it has to run before LoadScore if the window
  // is to show the rows. Row i gets the name Pi, which lets a test follow a row after it moves.
  // Rows beyond the given scores are not written.
  static void Store(const QString &key, const std::vector<int> &scores) {
    for (size_t i = 0; i < scores.size(); ++i) {
      edu::SaveSetting("TopRec", key, QString("Name%1").arg(i), QString("P%1").arg(i));
      edu::SaveSetting("TopRec", key, QString("Score%1").arg(i), QString::number(scores[i]));
    }
  }
  static std::vector<QString> Scores() {
    std::vector<QString> s;
    for (auto *l : edu::TopTen().lblScore) s.push_back(l->text());
    return s;
  }
  static std::vector<QString> Names() {
    std::vector<QString> s;
    for (auto *t : edu::TopTen().txtName) s.push_back(t->text());
    return s;
  }
  // Runs act while the table shows (modally) and counts the displays.
  void WhileShown(std::function<void(edu::TopTenWindow &)> act) {
    // The zero timer fires in the event loop of the modal call that follows. Arm it after
    // LoadScore, which may let events run in the Standard variant and would fire it before the
    // table shows. Use it only where the table will show, or it stays pending.
    QTimer::singleShot(0, [this, act] {
      ++shown;
      auto &w = edu::TopTen();
      EXPECT_TRUE(w.isVisible());
      if (act) act(w);
      // The click comes after act returns and ends the modal call, so act must not wait for the
      // table to close.
      QTest::mouseClick(w.imgOk, Qt::LeftButton);
    });
  }
  // Counted in the timer, so a test can tell one display from two.
  int shown = 0;
};

// Types Chinese text as an input method commits it.
void TypeChinese(QWidget *w, const QString &text) {
  // The event is sent directly to the widget, so no input method has to be installed. sendEvent
  // delivers it before returning, which is why the event can live on the stack and the text is in
  // the box afterwards.
  QInputMethodEvent e;
  e.setCommitString(text);
  QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(TopTenTest, NewScoresGoBelowEqualOnesAndAboveLowerOnes) {
  // With 90, 80, 80, 70 stored, 80 goes below both equal rows to row 3, 81 goes above them to row
  // 1, and 1 takes row 4, the first of the rows that count as 0.
  const struct { int score; int row; } cases[] = {{80, 3}, {81, 1}, {91, 0}, {71, 3}, {1, 4}};
  for (const auto &c : cases) {
    // Each case starts from the same four rows, since ModifyScore stores the row it inserts.
    edu::test::ClearSettings();
    Store("game", {90, 80, 80, 70});
    edu::TopTen().LoadScore("game");
    WhileShown(nullptr);
    EXPECT_EQ(edu::TopTen().ModifyScore(c.score), c.row) << c.score;
    EXPECT_EQ(Scores()[c.row], QString::number(c.score));
    // Nothing was typed, so the new row has an empty name and has not kept the name of the row it
    // pushed down.
    EXPECT_EQ(Names()[c.row], "");
  }
  EXPECT_EQ(shown, 5);
}

TEST_F(TopTenTest, TheNewEntrantTypesANameAndOkSavesAllTenRows) {
  Store("game", {90, 80, 80, 70, 60, 50, 40, 30, 20, 10});
  edu::TopTen().LoadScore("game");
  WhileShown([](edu::TopTenWindow &w) {
    // 75 lies between the second 80 in row 2 and the 70 in row 3, so row 3 is the one open for
    // typing.
    EXPECT_EQ(w.focusWidget(), w.txtName[3]);
    EXPECT_FALSE(w.txtName[3]->isReadOnly());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.txtName[i]->isReadOnly(), i != 3) << i;
    TypeChinese(w.txtName[3], "小明");
    QTest::keyClicks(w.txtName[0], "x");   // a locked name takes nothing
  });
  EXPECT_EQ(edu::TopTen().ModifyScore(75), 3);
  const std::vector<QString> want = {"90", "80", "80", "75", "70", "60", "50", "40", "30", "20"};
  EXPECT_EQ(Scores(), want);
  // The rows were stored under "game" and "Score", and are read here as "GAME" and "score", so
  // this also checks that the store ignores case in both.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(edu::GetSetting("TopRec", "GAME", QString("score%1").arg(i)), want[i]) << i;
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Name3"), "小明");
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Name0"), "P0");
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Name4"), "P3");
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Name9"), "P8") << "the old tenth row falls out";
}

TEST_F(TopTenTest, AScoreThatBeatsNoRowShowsNothing) {
  Store("game", {90, 80, 80, 70, 60, 50, 40, 30, 20, 10});
  edu::TopTen().LoadScore("game");
  // No WhileShown is armed here: if the table did show, nothing would click OK and the call would
  // not return.
  EXPECT_EQ(edu::TopTen().ModifyScore(10), -1) << "equal to the tenth row";
  EXPECT_EQ(edu::TopTen().ModifyScore(-5), -1);
  EXPECT_FALSE(edu::TopTen().isVisible());
  EXPECT_EQ(Scores().back(), "10");
}

TEST_F(TopTenTest, ANewBestMovesEveryRowDown) {
  Store("game", {90, 80, 80, 70, 60, 50, 40, 30, 20, 10});
  edu::TopTen().LoadScore("game");
  WhileShown(nullptr);
  EXPECT_EQ(edu::TopTen().ModifyScore(1000), 0);
  EXPECT_EQ(Scores(), (std::vector<QString>{"1000", "90", "80", "80", "70", "60", "50", "40", "30", "20"}));
  EXPECT_EQ(Names()[1], "P0");
  EXPECT_EQ(Names()[9], "P8");
}

TEST_F(TopTenTest, AnEmptyTableTakesAnyPositiveScoreAtTheTop) {
  edu::TopTen().LoadScore("fresh");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(edu::TopTen().txtName[i]->text(), "");
    EXPECT_EQ(edu::TopTen().lblScore[i]->text(), "0");
    EXPECT_EQ(edu::TopTen().lblNo[i]->text(), QString::number(i + 1));
  }
  // The blank rows count as 0, and an equal score does not beat a row, so 0 is turned away while 1
  // takes the top.
  EXPECT_EQ(edu::TopTen().ModifyScore(0), -1);
  WhileShown(nullptr);
  EXPECT_EQ(edu::TopTen().ModifyScore(1), 0);
}

TEST_F(TopTenTest, AScoreCaptionThatIsNotANumberCountsAsZero) {
  edu::SaveSetting("TopRec", "odd", "Score0", "abc");
  edu::TopTen().LoadScore("odd");
  WhileShown(nullptr);
  EXPECT_EQ(edu::TopTen().ModifyScore(1), 0);
}

TEST_F(TopTenTest, WriteRecAfterLoadScoreOfAnEmptyKeyWritesNothing) {
  // The key has to be forgotten before the unload, or the window made next would reload the game
  // of an earlier test.
  edu::TopTenWindow::ForgetScoreKey();
  Unload();
  edu::TopTen().LoadScore("");
  EXPECT_EQ(edu::TopTenWindow::ScoreKey(), "");
  edu::TopTen().txtName[0]->setText("someone");
  edu::TopTen().WriteRec();
  // The default "none" tells a missing entry from one stored with an empty name.
  EXPECT_EQ(edu::GetSetting("TopRec", "", "Name0", "none"), "none");
  // A game with no key: the table stays as laid out and OK saves nothing.
  WhileShown(nullptr);
  EXPECT_EQ(edu::TopTen().ModifyScore(5), 0);
  EXPECT_EQ(edu::GetSetting("TopRec", "", "Score0", "none"), "none");
}

TEST_F(TopTenTest, ShowOnlyLocksEveryNameAndOkSavesTheUnchangedRows) {
  Store("game", {50, 40});
  edu::TopTen().LoadScore("game");
  // Saved after LoadScore, so the window's own copy of the row is out of date when ShowOnly is
  // called.
  edu::SaveSetting("TopRec", "game", "Name0", "changed elsewhere");
  WhileShown([](edu::TopTenWindow &w) {
    for (auto *t : w.txtName) {
      EXPECT_TRUE(t->isReadOnly());
      EXPECT_EQ(t->focusPolicy(), Qt::NoFocus);
    }
    QTest::keyClicks(w.txtName[0], "zz");
  });
  edu::TopTen().ShowOnly();
  EXPECT_EQ(shown, 1);
  // What another copy of the game stored meanwhile is kept.
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Name0"), "changed elsewhere");
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Name1"), "P1");
  // Store wrote rows 0 and 1 only, so the 0 in row 9 shows that the table was written back with
  // all ten rows.
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Score9"), "0");
}

TEST_F(TopTenTest, EscapeAndTheWindowSystemDoNotCloseTheTable) {
  edu::TopTen().LoadScore("game");
  // WhileShown is not used because the key has to be pressed and the window checked before the OK
  // click, which alone ends ShowOnly here.
  QTimer::singleShot(0, [] {
    auto &w = edu::TopTen();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.imgOk, Qt::LeftButton);
  });
  edu::TopTen().ShowOnly();
  EXPECT_FALSE(edu::TopTen().isVisible());
}

TEST_F(TopTenTest, ATableMadeAgainAfterAnUnloadReloadsTheRememberedGame) {
  Store("game", {33});
  edu::TopTen().LoadScore("game");
  Unload();
  EXPECT_EQ(edu::TopTenWindow::ScoreKey(), "game");
  // This call makes the new window, and its rows come from the remembered key without another
  // LoadScore.
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "33");
  EXPECT_EQ(edu::TopTen().txtName[0]->text(), "P0");
}

TEST_F(TopTenTest, ThePairsAndPegjumpTableSavesOnlyWhenItUnloads) {
  // The variant is set before the unload, so the window made by the next TopTen() follows it.
  edu::SetTopTenVariant(edu::TopTenVariant::SavedOnUnload);
  Unload();
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "0") << "no load handler: the table as laid out";
  Store("peg", {20});
  edu::TopTen().LoadScore("peg");
  WhileShown([](edu::TopTenWindow &w) { QTest::keyClicks(w.txtName[0], "Ann"); });
  EXPECT_EQ(edu::TopTen().ModifyScore(30), 0);
  EXPECT_EQ(edu::GetSetting("TopRec", "peg", "Score0"), "20") << "OK only hides";
  // This unload is the write: until now the store holds 20 in row 0, and afterwards 30 with the
  // typed name in row 0 and 20 in row 1.
  Unload();
  EXPECT_EQ(edu::GetSetting("TopRec", "peg", "Score0"), "30");
  EXPECT_EQ(edu::GetSetting("TopRec", "peg", "Name0"), "Ann");
  EXPECT_EQ(edu::GetSetting("TopRec", "peg", "Score1"), "20");
}

TEST_F(TopTenTest, ScreenshotOfTheTable) {
  Store("game", {900, 850, 720, 640, 500, 420, 300, 120, 90, 10});
  edu::TopTen().LoadScore("game");
  WhileShown([](edu::TopTenWindow &w) {
    // 800 lies between 850 and 720, so the open box is in row 2.
    TypeChinese(w.txtName[2], "王小明");
    // The title on green, the scores in blue, the new name typed in its box.
    const QImage shot = edu::test::Shoot(&w, "topten_table");
    auto area = [&](QWidget *c) { return edu::test::AreaIn(c, &w); };
    EXPECT_TRUE(edu::test::ColourAt(shot, area(w.lblTitle).topLeft() + QPoint(3, 3), QColor(0, 128, 0)));
    EXPECT_TRUE(edu::test::ColourIn(shot, area(w.lblScore[0]), QColor(0, 0, 255), 60));
    // Counts dark pixels in the box, so an empty or unpainted name fails; more than 30 are wanted.
    EXPECT_GT(edu::test::CountPixels(shot, area(w.txtName[2]), [](const QColor &c) { return c.value() < 90; }), 30);
  });
  edu::TopTen().ModifyScore(800);
}

namespace {
// Height in pixels of the rows of img that hold a pixel much darker than the white ground.
int InkHeight(const QImage &img) {
  // A top of -1 means no ink has been found, which gives height 0. Ink from row 4 to row 14 gives
  // 11.
  int top = -1, bottom = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128 || qBlue(img.pixel(x, y)) - qRed(img.pixel(x, y)) > 128) {
        // Only the first ink row sets top, while each ink row moves bottom. The blue-minus-red
        // test is for the soft edges of blue figures: blue half blended with white is still too
        // light for the grey test, though black blended as much would pass it.
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}
} // namespace

TEST_F(TopTenTest, ScoresShowFiguresAsTallAsCapitals) {
  // Figures that stand like small letters make 0 read as o and 5150 as a word.
  edu::TopTen().LoadScore("");
  QLabel *score = edu::TopTen().lblScore[9];
  ASSERT_EQ(score->text(), "0");
  // InkHeight expects a white ground, so the label gets one, and the figures keep their blue.
  score->setStyleSheet(QStringLiteral("QLabel { color: #0000FF; background: white; }"));
  const int zero = InkHeight(score->grab().toImage());
  // The reference H is drawn in the label's own font and size, so the two heights can be compared
  // directly.
  QImage capital(score->size(), QImage::Format_RGB32);
  capital.fill(Qt::white);
  {
    QPainter p(&capital);
    p.setFont(score->font());
    p.setPen(Qt::black);
    p.drawText(capital.rect(), Qt::AlignCenter, QStringLiteral("H"));
  }
  const int cap = InkHeight(capital);
  ASSERT_GT(cap, 10);
  // The figure may be a tenth shorter than the capital: with a capital of 20 pixels, 18 is enough.
  // The check above for more than 10 pixels keeps rounding from deciding the result.
  EXPECT_GE(zero, cap * 9 / 10) << "0 is " << zero << " px high, a capital " << cap;
}

TEST_F(TopTenTest, AStoreThatCannotBeWrittenKeepsTheScoresAndSavesThemWhenItCan) {
  Store("game", {50, 40});
  edu::TopTen().LoadScore("game");
  // The store's file cannot be replaced: a folder stands in its place.
  const QString ini = edu::settingsFolder() + "/toprec.ini";
  ASSERT_TRUE(QFile::rename(ini, ini + ".away"));
  ASSERT_TRUE(QDir().mkpath(ini));
  std::vector<QString> messages;
  // The hook answers in place of a message box, which would otherwise wait for a click, and
  // records the text.
  edu::SetMsgBoxHook([&](const QString &text, edu::MsgButtons, edu::MsgIcon, const QString &) {
    messages.push_back(text);
    return edu::MsgResult::Ok;
  });
  WhileShown([](edu::TopTenWindow &w) { TypeChinese(w.txtName[1], "小華"); });
  EXPECT_EQ(edu::TopTen().ModifyScore(45), 1);
  // The hook refers to the local messages, so it is removed before the next ASSERT, which could
  // leave the test and end that vector's life.
  edu::SetMsgBoxHook({});
  // The row and later its name both fail to be stored, yet just one message is expected for the
  // whole display.
  ASSERT_EQ(messages.size(), 1u) << "the player is told";
  EXPECT_TRUE(messages[0].contains("無法儲存"));
  EXPECT_TRUE(edu::TopTen().unsaved());
  EXPECT_EQ(Scores()[1], "45") << "the table keeps the new row";

  // The store works again: the game's unload handler saves the rows.
  ASSERT_TRUE(QDir(ini).removeRecursively());
  ASSERT_TRUE(QFile::rename(ini + ".away", ini));
  // The unload tries again and merges into the stored 50 and 40: 45 becomes row 1 and the old row
  // 1, named P1, moves to row 2.
  Unload();
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Score1"), "45");
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Name1"), "小華");
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Score2"), "40");
  EXPECT_EQ(edu::GetSetting("TopRec", "game", "Name2"), "P1");
}

TEST_F(TopTenTest, AScoreHandedInWhileTheTableShowsJoinsTheSameDisplay) {
  Store("game", {50, 40, 30});
  edu::TopTen().LoadScore("game");
  WhileShown([](edu::TopTenWindow &w) {
    TypeChinese(w.txtName[1], "甲");
    // A second score arrives (a game's timer ran on) before the first entrant has confirmed,
    // and it goes above the first one.
    EXPECT_EQ(w.ModifyScore(60), 0);
    EXPECT_FALSE(w.txtName[0]->isReadOnly());
    // Row 1 now holds the stored 50 of P0, pushed down by the 60, so its box has to be locked
    // again. The 45 has moved from row 1 to row 2 with its typed name.
    EXPECT_TRUE(w.txtName[1]->isReadOnly());
    EXPECT_FALSE(w.txtName[2]->isReadOnly()) << "the first name moved down and stays open";
    TypeChinese(w.txtName[0], "乙");
  });
  EXPECT_EQ(edu::TopTen().ModifyScore(45), 1);
  EXPECT_EQ(shown, 1);
  const std::vector<QString> scores = {"60", "50", "45", "40", "30", "0", "0", "0", "0", "0"};
  const std::vector<QString> names = {"乙", "P0", "甲", "P1", "P2", "", "", "", "", ""};
  EXPECT_EQ(Scores(), scores);
  EXPECT_EQ(Names(), names);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(edu::GetSetting("TopRec", "game", QString("Score%1").arg(i)), scores[i]) << i;
    EXPECT_EQ(edu::GetSetting("TopRec", "game", QString("Name%1").arg(i)), names[i]) << i;
  }
  EXPECT_FALSE(edu::TopTen().unsaved());
}

// ---- Two copies of a game on one account

namespace {

// Another copy of the game, in a program of its own: it loads the table of key, hands in its
// score when go exists and types its name once name exists ("-": at once).
class OtherCopy {
public:
  OtherCopy(const QString &key, int score, const QString &name, const QString &go = "-", const QString &nameFile = "-") {
    // A separate process is needed because the window and the remembered key are single per
    // program; only the store is shared.
    process_.start(EDU_TOPTEN_PLAYER, {key, QString::number(score), name, go, nameFile});
    started_ = process_.waitForStarted(10000);
  }
  ~OtherCopy() {
    // When an ASSERT ends a test early, the copy may still be waiting for a file that will not
    // come, so it is killed.
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  // Waits for the copy to end; the row its score took (-1: none), or -2 when it failed.
  int finish() {
    // A failure is -2 because -1 is a valid answer, a score that beat no row.
    if (!started_ || !process_.waitForFinished(30000) || process_.exitCode() != 0) return -2;
    bool ok = false;
    const int row = QString::fromUtf8(process_.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? row : -2;
  }

private:
  QProcess process_;
  bool started_ = false;
};

void Touch(const QString &path) {
  // Opening for writing creates the file, and its existence is all the copy looks for. A failed
  // ASSERT here leaves only this function, not the calling test.
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The stored table, row by row, as "score name".
std::vector<QString> StoredRows(const QString &key) {
  std::vector<QString> rows;
  for (int i = 0; i < 10; ++i)
    rows.push_back(edu::GetSetting("TopRec", key, QString("Score%1").arg(i), "0") + " " +
                   edu::GetSetting("TopRec", key, QString("Name%1").arg(i)));
  return rows;
}

// Waits until the stored table holds score with an empty name (the other copy's new row).
bool StoredAwaitingName(const QString &key, int score) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 20000) {
    // StoredRows puts a space between score and name, so a row without a name reads as "75 ".
    for (const QString &row : StoredRows(key))
      if (row == QString::number(score) + " ") return true;
    QThread::msleep(5);
  }
  return false;
}

} // namespace

TEST_F(TopTenTest, TwoCopiesOfAGameKeepEachOthersRows) {
  // This copy hands in 75 and names it 甲; the other copy hands in its own score and names it 乙.
  enum When { OtherDoneBeforeThisScore, OtherWhileThisNameIsTyped, ThisWhileOthersNameIsTyped };
  // For equal scores, the one stored first stays above. Two scores of 75 therefore end as 甲 over 乙
  // when this copy stores first, and as 乙 over 甲 when the other does.
  const struct {
    const char *what;
    When when;
    int other;
    std::vector<QString> rows;   // the first six stored rows afterwards
  } cases[] = {
      {"the other copy ended after this one loaded its table", OtherDoneBeforeThisScore, 85,
       {"90 P0", "85 乙", "80 P1", "75 甲", "70 P2", "0 "}},
      {"a higher score while this name is typed", OtherWhileThisNameIsTyped, 85,
       {"90 P0", "85 乙", "80 P1", "75 甲", "70 P2", "0 "}},
      {"an equal score while this name is typed", OtherWhileThisNameIsTyped, 75,
       {"90 P0", "80 P1", "75 甲", "75 乙", "70 P2", "0 "}},
      {"a lower score while this name is typed", OtherWhileThisNameIsTyped, 72,
       {"90 P0", "80 P1", "75 甲", "72 乙", "70 P2", "0 "}},
      {"this score above the other's while its name is typed", ThisWhileOthersNameIsTyped, 72,
       {"90 P0", "80 P1", "75 甲", "72 乙", "70 P2", "0 "}},
      {"this score equal to the other's while its name is typed", ThisWhileOthersNameIsTyped, 75,
       {"90 P0", "80 P1", "75 乙", "75 甲", "70 P2", "0 "}},
      {"this score below the other's while its name is typed", ThisWhileOthersNameIsTyped, 85,
       {"90 P0", "85 乙", "80 P1", "75 甲", "70 P2", "0 "}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    edu::test::ClearSettings();
    Unload();
    Store("game", {90, 80, 70});
    edu::TopTen().LoadScore("game");
    const QString sync = edu::test::NewTempFolder("copies");
    int otherRow = -2;
    switch (c.when) {
    case OtherDoneBeforeThisScore: {
      // The other copy stores 85 and ends after this window loaded 90, 80, 70, so inserting 75
      // into the loaded rows would lose the 85.
      OtherCopy other("game", c.other, "乙");
      otherRow = other.finish();
      WhileShown([](edu::TopTenWindow &w) { TypeChinese(w.focusWidget(), "甲"); });
      edu::TopTen().ModifyScore(75);
      break;
    }
    case OtherWhileThisNameIsTyped:
      WhileShown([&](edu::TopTenWindow &w) {
        // The row differs from case to case, so the open box is found by its focus.
        QWidget *box = w.focusWidget();
        TypeChinese(box, "甲");
        OtherCopy other("game", c.other, "乙");
        // This copy's row is already stored, still without a name. An 85 from the other copy moves
        // it from row 2 to row 3, and the name 甲 has to follow it there.
        otherRow = other.finish();
      });
      edu::TopTen().ModifyScore(75);
      break;
    case ThisWhileOthersNameIsTyped: {
      OtherCopy other("game", c.other, "乙", "-", sync + "/name");
      // Without this wait the two scores could be stored in either order, and the equal case would
      // have no fixed result.
      ASSERT_TRUE(StoredAwaitingName("game", c.other)) << "the other copy's row is stored before its name";
      WhileShown([](edu::TopTenWindow &w) { TypeChinese(w.focusWidget(), "甲"); });
      edu::TopTen().ModifyScore(75);
      // The other copy may name its row only now. Its 72 was stored in row 2 and this copy's 75
      // has pushed it to row 3, so it has to find the row again.
      Touch(sync + "/name");
      otherRow = other.finish();
      break;
    }
    }
    EXPECT_GE(otherRow, 0);
    const std::vector<QString> rows = StoredRows("game");
    // Five rows are expected to hold scores, and the sixth, "0 ", shows that no row was stored
    // twice.
    EXPECT_EQ(std::vector<QString>(rows.begin(), rows.begin() + 6), c.rows);
    EXPECT_FALSE(edu::TopTen().unsaved());
  }
}

TEST_F(TopTenTest, ManyCopiesHandingInScoresAtOnceLoseNoRow) {
  const QString go = edu::test::NewTempFolder("many") + "/go";
  std::vector<std::unique_ptr<OtherCopy>> copies;
  // The scores 11 to 18 all differ and eight rows fit in the table, so the final table is the same
  // whichever copy gets the store first.
  for (int i = 0; i < 8; ++i)
    copies.push_back(std::make_unique<OtherCopy>("many", 11 + i, QString("N%1").arg(11 + i), go));
  QThread::msleep(300);   // every copy has loaded the empty table
  Touch(go);
  for (auto &copy : copies) EXPECT_GE(copy->finish(), 0);
  std::vector<QString> want;
  // arg replaces both markers, giving "18 N18".
  for (int score = 18; score >= 11; --score) want.push_back(QString("%1 N%1").arg(score));
  want.push_back("0 ");
  want.push_back("0 ");
  EXPECT_EQ(StoredRows("many"), want);
}
