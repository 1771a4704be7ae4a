// The number-guessing window driven through its widgets: tiles dragged onto the cells, rows
// judged, questions scored, five-question games into the top-ten table, the restart box, the
// options dialog, the typed word, the clock on virtual time and a screenshot of a game.
#include "games/higherlower/FrmCode.h"
#include "games/higherlower/FrmOptions.h"
#include "games/higherlower/GameMain.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/DragDrop.h"
#include "platform/GameTimer.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/TestClock.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "resources/higherlower/HigherLowerPictures.h"
#include "shell/ctrl/OptionsPager.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/phone/Phone.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace higherlower;

namespace {

// A generator whose next question, with that many digits, has the numbers wanted.
edu::Random RandomFor(int digits, Secrets wanted) {
  for (uint32_t state = 0; state < (1u << 24); ++state) {
    edu::Random r;
    r.setState(state);
    const Secrets s = DrawSecrets(digits, r);
    if (s.big == wanted.big && s.small == wanted.small) {
      edu::Random found;
      found.setState(state);
      return found;
    }
  }
  ADD_FAILURE() << "no generator state gives " << wanted.big << " and " << wanted.small;
  return edu::Random();
}

class HigherLowerWindow : public edu::test::GameWindowTest<frmCode> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("midi");
    static bool phoneLoaded = false;   // as the program's start does, once
    if (!phoneLoaded) edu::LoadPhone(QString());
    phoneLoaded = true;
    // Windows an earlier test unloaded are gone before the table is made again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    edu::TopTen().LoadScore("higherlower");
    gDigits = 0;
    window = std::make_unique<frmCode>();
    window->setRandom(&random);
    window->Load();
    window->show();
    window->resize(1920, 1080);
    QApplication::processEvents();
  }

  // A level button of the bar, with the next question's numbers.
  void Start(int level, Secrets next) {
    random = RandomFor(gDigits, next);
    Click(level);
  }
  void Click(int button) { QTest::mouseClick(window->imgCtrl().at(button), Qt::LeftButton); }
  // Tile d dragged from under the board onto a cell.
  void Drop(int d, int cell) {
    QTest::mousePress(window->imgNum[size_t(d)], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(edu::IsDragging());
    edu::DropAt(window->picBoard[size_t(cell)], QPoint(3, 3));
  }
  // The digits of a number dropped one after another onto a cell.
  void DropNumber(int number, int cell) {
    for (QChar c : QString::number(number)) Drop(c.digitValue(), cell);
  }
  // A guess in the current row: the big cell, then the small one.
  void Guess(int big, int small) {
    const int row = window->game().curRow() - 1;
    DropNumber(big, 2 * row);
    DropNumber(small, 2 * row + 1);
  }
  // Types keys into the window.
  void Type(const QString &text) {
    for (QChar c : text) QTest::keyClick(window.get(), c.toLatin1());
  }
  QString Msg() const { return window->lblMsg->text(); }
  QString Result(int row) const { return window->lblNum[size_t(row)]->text(); }
  int VisibleCells() const {
    int n = 0;
    for (auto *c : window->picBoard) n += c->isVisible();
    return n;
  }
  int VisibleResults() const {
    int n = 0;
    for (auto *r : window->lblNum) n += r->isVisible();
    return n;
  }
  // A place of a control in the window's picture.
  QPoint At(const QWidget *w, QPoint p) const { return w->mapTo(window.get(), p); }
  QRect Area(const QWidget *w) const { return QRect(At(w, QPoint(0, 0)), w->size()); }

  edu::Random random;
  edu::TestClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0, 0))};
};

TEST_F(HigherLowerWindow, LoadShowsTheRulePictureAndNoQuestion) {
  EXPECT_EQ(window->windowTitle(), "猜數字");
  EXPECT_EQ(edu::CtrlCaption[4], "設計");
  EXPECT_EQ(edu::CtrlCaption[8], "重來");
  // Six buttons to a column.
  EXPECT_EQ(window->imgCtrl().at(5)->designGeometry().left(), window->imgCtrl().at(0)->designGeometry().left());
  EXPECT_GT(window->imgCtrl().at(6)->designGeometry().left(), window->imgCtrl().at(5)->designGeometry().left());
  EXPECT_EQ(window->imgCtrl().at(6)->designGeometry().top(), window->imgCtrl().at(0)->designGeometry().top());
  EXPECT_EQ(Msg(), "請按開始鈕進行");
  EXPECT_EQ(window->lblLevel->text(), "一位數");
  EXPECT_EQ(window->lblScore->text(), "0");
  EXPECT_EQ(window->lblTime->text(), "0:0");
  EXPECT_EQ(window->Label1[0]->text(), "大數");
  EXPECT_EQ(window->Label1[1]->text(), "小數");
  EXPECT_EQ(window->Label2->text(), "結果");
  EXPECT_EQ(window->imgPass->toolTip(), "關數");
  EXPECT_EQ(window->imgScore->toolTip(), "分數");
  EXPECT_TRUE(window->imgRule->isVisible());
  EXPECT_FALSE(window->tmrCount->Enabled());
  EXPECT_EQ(window->tmrCount->Interval(), 500);
  EXPECT_TRUE(edu::Music().loopTimerActive());   // a song plays
  EXPECT_EQ(VisibleCells(), 2);
  // The rule picture over the board, as the player first sees the window.
  const QImage shot = edu::test::Shoot(window.get(), "higherlower_rule");
  const QImage drawn = RulePicture(window->imgRule->size());
  for (QPoint p : {QPoint(drawn.width() / 3, drawn.height() / 3), drawn.rect().center(), QPoint(24, drawn.height() - 24)})
    EXPECT_TRUE(edu::test::ColourAt(shot, At(window->imgRule, p), drawn.pixelColor(p), 8));
  // No question yet: a tile dropped on the board does nothing.
  Drop(5, 0);
  EXPECT_EQ(window->picBoard[0]->text(), "");
  // Any bar button hides the rule picture; "設計" and "重來" do nothing else.
  Click(4);
  EXPECT_FALSE(window->imgRule->isVisible());
  Click(8);
  EXPECT_EQ(Msg(), "請按開始鈕進行");
  EXPECT_FALSE(window->game().questionActive());
}

TEST_F(HigherLowerWindow, AQuestionPlayedThroughAFixedGenerator) {
  Start(0, {7, 3});
  EXPECT_EQ(Msg(), "初級遊戲開始了");
  EXPECT_EQ(window->lblPass->text(), "1");
  EXPECT_TRUE(window->tmrCount->Enabled());
  Guess(5, 4);
  EXPECT_EQ(Result(0), "大數太小，小數太大");
  EXPECT_EQ(Msg(), "你還有 5 次機會 ");
  Guess(8, 2);
  EXPECT_EQ(Result(1), "大數太大，小數太小");
  EXPECT_EQ(Msg(), "你還有 4 次機會 ");
  clock.advance(30000);
  EXPECT_EQ(window->lblTime->text(), "0:30");
  // The big number alone: its cell shows, the row waits.
  Drop(7, 4);
  EXPECT_EQ(window->picBoard[4]->text(), "7");
  EXPECT_EQ(Result(2), "");
  Drop(3, 5);
  EXPECT_EQ(Result(2), "大數猜對，小數猜對");
  // Solved in row index 2 of six after 30 s: 100 + 90 + 4 x 20.
  EXPECT_EQ(window->lblScore->text(), "270");
  EXPECT_EQ(Msg(), "完全正確!!請繼續下一關");
  EXPECT_FALSE(window->tmrCount->Enabled());
  clock.advance(5000);
  EXPECT_EQ(window->lblTime->text(), "0:30");
  EXPECT_EQ(tables, 0);
  // Nothing more is taken.
  Drop(1, 6);
  EXPECT_EQ(window->picBoard[6]->text(), "");
}

TEST_F(HigherLowerWindow, TheBoardHasARowPerChanceLessOneWithItsFont) {
  struct Case {
    int digits, level, rows, points;
  };
  for (const Case &k : {Case{2, 0, 10, 25}, Case{0, 2, 4, 31}, Case{1, 1, 7, 28}, Case{0, 0, 6, 29}}) {
    SCOPED_TRACE(testing::Message() << k.digits << " digits, level " << k.level);
    gDigits = int16_t(k.digits);
    Click(k.level);
    EXPECT_EQ(window->lblLevel->text(), QString("一二三").mid(k.digits, 1) + "位數");
    EXPECT_EQ(VisibleCells(), 2 * k.rows);
    EXPECT_EQ(VisibleResults(), k.rows);
    const QFont f = window->picBoard[0]->font();
    EXPECT_NEAR(f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF(), k.points * 20 / 15.0 * 2.25, 1.5);
    // The rows overlap by one pixel of the design (2.25 on this screen) and fill the board
    // down to its bottom line.
    for (int r = 1; r < k.rows; ++r) {
      const QRect above = window->picBoard[size_t(2 * r - 2)]->geometry(), here = window->picBoard[size_t(2 * r)]->geometry();
      EXPECT_NEAR(above.bottom() + 1 - here.top(), 2.25, 1.01) << r;
      EXPECT_EQ(window->lblNum[size_t(r)]->y(), here.y());
      EXPECT_EQ(window->picBoard[size_t(2 * r + 1)]->y(), here.y());
    }
    EXPECT_NEAR(window->picBoard[size_t(2 * k.rows - 2)]->geometry().bottom(), window->lineBase->y(), 3);
    EXPECT_EQ(window->picBoard[1]->x(), window->Label1[1]->x());
  }
}

TEST_F(HigherLowerWindow, TwoDigitRowsAreJudgedWhenBothCellsAreComplete) {
  gDigits = 1;
  Start(0, {83, 25});
  Drop(4, 1);
  EXPECT_EQ(window->picBoard[1]->text(), "4");
  Drop(9, 0);
  Drop(1, 1);                       // 41: complete, the big cell is not
  EXPECT_EQ(Result(0), "");
  Drop(2, 1);                       // a full cell takes nothing
  EXPECT_EQ(window->picBoard[1]->text(), "41");
  Drop(5, 2);                       // a later row takes nothing
  EXPECT_EQ(window->picBoard[2]->text(), "");
  Drop(9, 0);
  EXPECT_EQ(Result(0), "大數太大，小數太大");
  EXPECT_EQ(Msg(), "你還有 7 次機會 ");
}

TEST_F(HigherLowerWindow, ALostQuestionCostsAHundredDownToZero) {
  Start(2, {6, 2});   // advanced: four rows
  for (int r = 0; r < 4; ++r) Guess(9, 1);
  EXPECT_EQ(Result(3), "大數太大，小數太小");
  EXPECT_EQ(window->lblScore->text(), "0");
  EXPECT_EQ(Msg(), "再加油喔!!下一關會更好");
  EXPECT_FALSE(window->game().questionActive());
  EXPECT_FALSE(window->lblNum[4]->isVisible());
}

TEST_F(HigherLowerWindow, TheRestartBoxCancelKeepsTheNumbersAndHandsTheScoreOver) {
  Start(0, {7, 3});
  Guess(7, 3);                       // 100 + 120 + 120
  ASSERT_EQ(window->lblScore->text(), "340");
  Start(0, {5, 1});
  // No row judged yet: the next level button starts the next question without asking.
  Drop(5, 0);
  Start(0, {8, 4});
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(window->lblPass->text(), "3");
  EXPECT_EQ(window->picBoard[0]->text(), "");
  Guess(9, 1);
  reply = edu::MsgResult::Cancel;
  Start(1, {2, 1});
  ASSERT_EQ(messages.size(), size_t(1));
  EXPECT_EQ(messages[0].text, "您確定要結束本遊戲嗎?\n那會影響分數喔!!!");
  EXPECT_EQ(messages[0].title, "遊戲已經開始了");
  EXPECT_EQ(messages[0].buttons, edu::MsgButtons::OkCancel);
  // The score so far is an entry of the table; the question goes on with its numbers.
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "340");
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Score0", "0"), "340");
  EXPECT_EQ(window->game().secrets().big, 8);
  EXPECT_EQ(window->lblPass->text(), "3");
  Guess(8, 4);
  EXPECT_EQ(Result(1), "大數猜對，小數猜對");
  // OK starts the next question and counts it.
  Start(0, {6, 5});
  Guess(9, 1);
  reply = edu::MsgResult::Ok;
  Start(1, {4, 2});
  EXPECT_EQ(messages.size(), size_t(2));
  EXPECT_EQ(window->lblPass->text(), "5");
  EXPECT_EQ(window->game().secrets().big, 4);
  EXPECT_EQ(window->game().chances(), 6);
  EXPECT_EQ(Result(0), "");
}

TEST_F(HigherLowerWindow, FiveQuestionsEndInTheTopTenTableAndTheNextPressStartsANewGame) {
  int expected = 0;
  for (int q = 1; q <= 5; ++q) {
    Start(0, {7, 3});
    clock.advance(10000);
    Guess(7, 3);
    expected += 100 + 110 + 120;
    EXPECT_EQ(window->lblScore->text(), QString::number(expected));
    EXPECT_EQ(tables, q == 5 ? 1 : 0) << q;
    EXPECT_EQ(Msg(), q == 5 ? "看看成績,您可以再來一次" : "完全正確!!請繼續下一關");
  }
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Score0", "0"), QString::number(expected));
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Name0", ""), playerName);
  Start(1, {6, 2});
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(window->lblPass->text(), "1");
  EXPECT_EQ(window->lblScore->text(), "0");
}

TEST_F(HigherLowerWindow, OkInTheFifthQuestionStartsANewGameWithoutHandingTheScoreOver) {
  for (int q = 1; q <= 4; ++q) {
    Start(0, {7, 3});
    Guess(7, 3);
  }
  Start(0, {7, 3});
  Guess(1, 1);
  ASSERT_EQ(window->lblPass->text(), "5");
  Start(0, {6, 2});
  EXPECT_EQ(messages.size(), size_t(1));
  EXPECT_EQ(tables, 0);
  EXPECT_EQ(window->lblPass->text(), "1");
  EXPECT_EQ(window->lblScore->text(), "0");
  EXPECT_EQ(window->game().score(), 0);
}

TEST_F(HigherLowerWindow, ANewQuestionClearsAHalfJudgedRow) {
  Start(0, {7, 3});
  Drop(7, 0);                        // the big number is right; the row waits
  Start(0, {5, 3});                  // no row judged: no question asked
  EXPECT_TRUE(messages.empty());
  Drop(3, 1);                        // the small number alone answers nothing
  EXPECT_EQ(Result(0), "");
  EXPECT_TRUE(window->game().questionActive());
  Drop(5, 0);
  EXPECT_EQ(Result(0), "大數猜對，小數猜對");
}

TEST_F(HigherLowerWindow, TheOptionsDialogSetsTheDigitsForTheNextQuestion) {
  Click(1);
  bool seen = false;
  answers.next([&](QWidget *w) {
    auto *d = qobject_cast<frmOptions *>(w);
    ASSERT_NE(d, nullptr);
    seen = true;
    EXPECT_EQ(d->windowTitle(), "選項");
    EXPECT_EQ(d->Frame1->title(), "位數");
    EXPECT_TRUE(d->Option1[0]->isChecked());
    EXPECT_EQ(d->Option1[2]->text(), "三位數");
    // The three buttons stand in the frame, one under another, their captions drawn.
    const QImage shot = edu::test::Shoot(d, "higherlower_options");
    for (QRadioButton *b : d->Option1) {
      const QRect area(b->mapTo(d, QPoint(0, 0)), b->size());
      EXPECT_TRUE(d->Frame1->geometry().contains(b->mapTo(d->Frame1->parentWidget(), QPoint(0, 0))));
      EXPECT_GT(edu::test::CountPixels(shot, area, [](const QColor &c) { return c.value() < 90; }), 40);
    }
    EXPECT_LT(d->Option1[0]->y(), d->Option1[1]->y());
    QTest::mouseClick(d->Option1[2], Qt::LeftButton);
    EXPECT_EQ(d->ChosenDigits(), 2);
    d->close();                      // the close box: nothing changes
  });
  const Secrets before = window->game().secrets();
  Click(3);
  EXPECT_TRUE(seen);
  EXPECT_EQ(gDigits, 0);
  EXPECT_EQ(window->game().secrets().big, before.big);
  EXPECT_EQ(window->lblPass->text(), "1");

  answers.next([&](QWidget *w) {
    auto *d = qobject_cast<frmOptions *>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option1[0]->isChecked());   // a new showing starts from the setting
    QTest::mouseClick(d->Option1[2], Qt::LeftButton);
    QTest::keyClick(d, Qt::Key_Tab, Qt::ControlModifier);   // one page: Ctrl+Tab stays on it
    EXPECT_EQ(d->pager()->selectedTab(), 1);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  random = RandomFor(2, {987, 123});
  Click(3);
  // Accepted: the bar starts the level last started, with three digits.
  EXPECT_EQ(gDigits, 2);
  EXPECT_EQ(window->lblLevel->text(), "三位數");
  EXPECT_EQ(window->lblPass->text(), "2");
  EXPECT_EQ(window->game().chances(), 10);
  EXPECT_EQ(window->game().secrets().big, 987);
  EXPECT_EQ(Msg(), "中級遊戲開始了");
}

TEST_F(HigherLowerWindow, AfterTheOptionsCancelTheQuestionKeepsItsDigitCount) {
  Start(0, {7, 3});
  Guess(1, 1);
  answers.next([&](QWidget *w) {
    auto *d = qobject_cast<frmOptions *>(w);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Option1[1], Qt::LeftButton);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  reply = edu::MsgResult::Cancel;
  Click(3);
  ASSERT_EQ(messages.size(), size_t(1));
  EXPECT_EQ(gDigits, 1);
  EXPECT_EQ(window->lblLevel->text(), "一位數");
  // One tile is still a whole guess of this question.
  Drop(7, 2);
  Drop(3, 3);
  EXPECT_EQ(Result(1), "大數猜對，小數猜對");
  EXPECT_EQ(window->lblScore->text(), QString::number(100 + 120 + 100));
  // The next question has two digits.
  reply = edu::MsgResult::Ok;
  Start(0, {83, 25});
  EXPECT_EQ(window->lblLevel->text(), "二位數");
  Drop(8, 0);
  EXPECT_EQ(window->picBoard[0]->text(), "8");
  EXPECT_EQ(Result(0), "");
}

TEST_F(HigherLowerWindow, TheTypedWordShowsTheNumbers) {
  Start(0, {7, 3});
  Type("vuxe");
  QTest::keyClick(window.get(), Qt::Key_Return);
  ASSERT_EQ(messages.size(), size_t(1));
  EXPECT_EQ(messages[0].text, "big=7,small=3");
  EXPECT_EQ(messages[0].title, edu::ProgramTitle());
  EXPECT_EQ(messages[0].buttons, edu::MsgButtons::Ok);
  // Any other key since the last Enter spoils it until the next Enter.
  Type("xvuxe");
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(messages.size(), size_t(1));
  Type("VUXE");
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(messages.size(), size_t(2));
}

TEST_F(HigherLowerWindow, TheClockShowsMinutesAndSecondsAndStandsStillBehindTheHelp) {
  Start(0, {7, 3});
  clock.advance(65000);
  EXPECT_EQ(window->lblTime->text(), "1:5");
  // The help is open for a minute: the question's clock does not run behind it.
  answers.next([&](QWidget *w) {
    auto *help = qobject_cast<edu::HelpWindow *>(w);
    ASSERT_NE(help, nullptr);
    clock.advance(60000);
    EXPECT_EQ(window->lblTime->text(), "1:5");
    help->cmdOk->click();
  });
  Click(5);
  clock.advance(3000);
  EXPECT_LE(window->game().elapsedSeconds(), 65 + 4);
  EXPECT_GE(window->game().elapsedSeconds(), 65 + 2);
  // The page beside the program explains the game to children.
  QString page;
  answers.next([&](QWidget *w) {
    auto *help = qobject_cast<edu::HelpWindow *>(w);
    ASSERT_NE(help, nullptr);
    page = help->brwHelp->toPlainText();
    help->cmdOk->click();
  });
  edu::eduHelp().ShowHelp(edu::test::SuiteDir() + "/higherlower/help.htm", QString());
  EXPECT_TRUE(page.contains("太大"));
  EXPECT_TRUE(page.contains("猜對"));
  EXPECT_TRUE(page.contains("位數"));
}

TEST_F(HigherLowerWindow, ClosingDuringAQuestionHandsTheScoreOver) {
  Start(0, {7, 3});
  Guess(7, 3);
  Start(0, {6, 2});
  Guess(1, 1);
  Click(11);   // "離開": the window unloads
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Score0", "0"), "340");
}

TEST_F(HigherLowerWindow, AQuestionsScoreEntersTheTableOnce) {
  Start(0, {7, 3});
  Guess(7, 3);   // 340
  Start(0, {6, 2});
  Guess(1, 1);
  // Cancel in the restart box, twice: one entry.
  reply = edu::MsgResult::Cancel;
  Start(1, {5, 1});
  Start(1, {5, 1});
  EXPECT_EQ(messages.size(), size_t(2));
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(window->game().secrets().big, 6);
  // Closed during the same question: no second entry.
  Click(11);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Score0", "0"), "340");
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Name0", ""), playerName);
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Score1", "0"), "0");
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Name1", ""), "");
}

TEST_F(HigherLowerWindow, TheNextQuestionsScoreIsAnEntryOfItsOwn) {
  Start(0, {7, 3});
  Guess(7, 3);   // 340
  Start(0, {6, 2});
  Guess(1, 1);
  reply = edu::MsgResult::Cancel;
  Start(1, {5, 1});
  EXPECT_EQ(tables, 1);
  Guess(6, 2);   // solved in the second row: 340 + 100 + 120 + 100
  ASSERT_EQ(window->lblScore->text(), "660");
  Start(0, {8, 4});
  Guess(1, 1);
  Start(0, {5, 1});   // cancelled again, in another question
  EXPECT_EQ(tables, 2);
  Click(11);
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Score0", "0"), "660");
  EXPECT_EQ(edu::GetSetting("TopRec", "higherlower", "Score1", "0"), "340");
}

TEST_F(HigherLowerWindow, AGameInProgressLooksRight) {
  gDigits = 1;
  Start(0, {83, 25});
  Guess(41, 99);
  Guess(76, 12);
  Drop(8, 4);
  clock.advance(12000);
  QTest::mouseMove(window->imgCtrl().at(0), QPoint(20, 20));
  ASSERT_EQ(window->size(), QSize(1920, 1080));
  const QImage shot = edu::test::Shoot(window.get(), "higherlower_game");
  // White cells with their digits, the answered rows on light yellow, the black window
  // between the board and the bar.
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->picBoard[2], QPoint(4, 4)), Qt::white));
  EXPECT_TRUE(edu::test::ColourIn(shot, Area(window->picBoard[2]), QColor(0xC0, 0x40, 0x00), 60));
  EXPECT_TRUE(edu::test::ColourIn(shot, Area(window->picBoard[3]), QColor(0x00, 0x70, 0x00), 60));
  EXPECT_TRUE(edu::test::NoColourIn(shot, Area(window->picBoard[5]), QColor(0x00, 0x70, 0x00), 60));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblNum[1], QPoint(4, 4)), QColor(0xFF, 0xFF, 0xC0)));
  EXPECT_TRUE(edu::test::ColourIn(shot, Area(window->lblNum[1]), Qt::black, 40));
  EXPECT_TRUE(edu::test::NoColourIn(shot, Area(window->lblNum[2]), Qt::black, 40));
  const QPoint between((window->lblNum[0]->geometry().right() + window->picCtrl().x()) / 2, window->picBoard[14]->y());
  EXPECT_TRUE(edu::test::ColourAt(shot, between, Qt::black));
  // The clock in red, the tiles in their colours, the white base line under the board.
  EXPECT_EQ(window->lblTime->text(), "0:12");
  EXPECT_TRUE(edu::test::ColourIn(shot, Area(window->lblTime), Qt::red, 40));
  const QImage tile = TilePicture(4, window->imgNum[4]->size());
  const QPoint centre = window->imgNum[4]->rect().center();
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->imgNum[4], QPoint(centre.x() / 2, centre.y())),
                                  tile.pixelColor(centre.x() / 2, centre.y()), 8));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lineBase, QPoint(10, 0)), Qt::white));
  // The caption of the button under the pointer in the strip under the buttons.
  const int stripTop = window->imgCtrl().at(11)->geometry().bottom() + 2;
  const QRect strip(At(&window->picCtrl(), QPoint(0, stripTop)), QSize(window->picCtrl().width(), window->picCtrl().height() - stripTop));
  EXPECT_TRUE(edu::test::ColourIn(shot, strip, edu::RGBColor(0xFF80FF), 40));
  for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    window->resize(size);
    QApplication::processEvents();
    const QImage s = edu::test::Shoot(window.get(), QString("higherlower_game_%1").arg(size.width()));
    EXPECT_TRUE(edu::test::ColourAt(s, At(window->picBoard[2], QPoint(4, 4)), Qt::white)) << size.width();
    EXPECT_LE(window->picCtrl().geometry().right(), size.width());
  }
}

} // namespace

TEST_F(HigherLowerWindow, HoverCaptionsShowWholeInsideTheBarPanel) {
  edu::test::ExpectCaptionsShownAtBothScreenSizes(*window);
}
