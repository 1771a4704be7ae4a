// The shooting game's window driven through its keys, bar and timers on the test clock: the
// columns of each level, the ship's moves, right and wrong hits, arrivals, the energy bar, the
// speed dialog, the game's one end with the banner and the top-ten table, unload; a screenshot
// of play checked at its pixels.
#include "games/skyfire/FrmOptions.h"
#include "games/skyfire/FrmPlane.h"
#include "games/skyfire/GameMain.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Random.h"
#include "platform/TestClock.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/TimedCalls.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/over/FrmOver.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace skyfire;

namespace {

class SkyfireWindow : public edu::test::GameWindowTest<frmPlane> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    static bool loaded = false;   // as the program's start does, once
    if (!loaded) {
      ASSERT_TRUE(LoadWords(edu::test::SuiteDir() + "/skyfire"));
    }
    loaded = true;
    random.setState(4711);
    window = std::make_unique<frmPlane>();
    window->setRandom(&random);
    window->Load();
    window->show();
    window->resize(1280, 800);
    QApplication::processEvents();
  }
  void TearDown() override {
    later.clear();
    GameWindowTest::TearDown();
  }

  const SkyGame &game() const { return window->game(); }
  void Bar(int index) { QTest::mouseClick(window->imgCtrl().at(index), Qt::LeftButton); }
  void Key(Qt::Key k) { QTest::keyClick(window.get(), k); }
  // The ship under column col, by the arrow keys (rightwards).
  void MoveTo(int col) {
    for (int n = 0; n < 10 && game().shipCol() != col; ++n) Key(Qt::Key_Right);
    ASSERT_EQ(game().shipCol(), col);
  }
  // The plane carrying the next character (the first, when several do), or one that does not.
  int NextPlane(bool right = true) const {
    const QChar next = game().targetChars()[game().nextChar() - 1];
    for (int i = 0; i < game().planeCount(); ++i)
      if (game().planeShown(i) && (game().planeChar(i) == next) == right) return i;
    return -1;
  }
  // Fires at plane i and lets the laser fly until it is judged.
  void Shoot(int i) {
    MoveTo(i);
    Key(Qt::Key_Space);
    ASSERT_TRUE(clock.advanceUntil([&] { return !game().shotFlying(); }, 2000));
  }
  int EnergyWidth() const { return window->ShpEnergy->width(); }

  edu::Random random;
  edu::TestClock clock;
  edu::test::TimedCalls later;   // a player's actions at moments of virtual time
};

} // namespace

TEST_F(SkyfireWindow, BeforeTheFirstGameTheRulesShowAndKeysDoNothing) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("銀河突擊"));
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("銀河突擊"));
  EXPECT_TRUE(window->GameEnded());
  EXPECT_TRUE(window->picMain->helpVisible());
  EXPECT_EQ(window->imgScore->toolTip(), QStringLiteral("分數"));
  EXPECT_EQ(window->imgPass->toolTip(), QStringLiteral("關數"));
  EXPECT_EQ(window->lblScore->text(), "0");
  EXPECT_EQ(window->lblPass->text(), "");
  Key(Qt::Key_Space);
  Key(Qt::Key_Right);
  EXPECT_FALSE(window->TimShout->Enabled());
  EXPECT_TRUE(sounds.played.isEmpty());
  // Four buttons per column.
  EXPECT_EQ(window->imgCtrl().at(4)->designGeometry().top(), window->imgCtrl().at(0)->designGeometry().top());
  // The rules picture over the play area: its red title, and no ship yet.
  const QImage shot = edu::test::Shoot(window.get(), "skyfire-rules");
  EXPECT_TRUE(edu::test::ColourIn(shot, Area(window->picMain), QColor(0xff, 0x52, 0x52), 24));
  EXPECT_TRUE(edu::test::NoColourIn(shot, window->picMain->shipRect().toRect().translated(Area(window->picMain).topLeft()),
                                    QColor(0xec, 0xef, 0xf1), 4));
  // A click on the rules picture opens the help page.
  QTest::mouseClick(window->picMain, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(helps, 1);
}

TEST_F(SkyfireWindow, EachLevelStandsItsPlanesInEvenColumnsWithTheShipInTheMiddle) {
  struct Case {
    int level, planes, middle;
  };
  for (const Case c : {Case{0, 5, 2}, Case{1, 7, 3}, Case{2, 9, 4}}) {
    Bar(c.level);
    EXPECT_FALSE(window->picMain->helpVisible());
    ASSERT_EQ(game().planeCount(), c.planes);
    EXPECT_EQ(game().shipCol(), c.middle);
    EXPECT_EQ(window->lblPass->text(), "1");
    EXPECT_EQ(EnergyWidth(), window->ShpEnergy->width());
    const QRectF first = window->picMain->planeRect(0), last = window->picMain->planeRect(c.planes - 1);
    EXPECT_NEAR(first.left(), window->picMain->width() - last.right(), 1.0);
    const QRectF ship = window->picMain->shipRect(), mid = window->picMain->planeRect(c.middle);
    EXPECT_NEAR(ship.center().x(), mid.center().x(), 1.0);
    // The phrase line: the shown characters, then a box for each plane.
    const QString shown = window->picQuestion->shownText();
    EXPECT_TRUE(shown.endsWith(QString(c.planes, QChar(u'□'))));
    EXPECT_EQ(shown.left(shown.size() - c.planes), game().questionText().left(shown.size() - c.planes));
  }
}

TEST_F(SkyfireWindow, ArrowsWrapTheShipAndSpaceFiresWithItsSound) {
  Bar(0);
  const double x2 = window->picMain->shipRect().left();
  for (int col : {3, 4, 0}) {
    Key(Qt::Key_Right);
    EXPECT_EQ(game().shipCol(), col);
  }
  EXPECT_LT(window->picMain->shipRect().left(), x2);
  Key(Qt::Key_Left);
  EXPECT_EQ(game().shipCol(), 4);
  Key(Qt::Key_Space);
  EXPECT_TRUE(window->TimShout->Enabled());
  EXPECT_EQ(window->TimShout->Interval(), 58);
  EXPECT_EQ(sounds.played, QStringList({"shit3.wav"}));
  EXPECT_NEAR(window->picMain->laserLine().x1(), window->picMain->shipRect().center().x(), 1.5);
}

TEST_F(SkyfireWindow, RightHitsUncoverThePhraseAndTheNextWaveFollows) {
  Bar(1);
  const QString phrase = game().questionText();
  for (int k = 1; k <= 7; ++k) {
    const int plane = NextPlane();
    ASSERT_GE(plane, 0);
    Shoot(plane);
    EXPECT_EQ(window->lblScore->text(), QString::number(20 * k));
    if (k < 7) {
      EXPECT_FALSE(game().planeShown(plane));
      EXPECT_EQ(window->picQuestion->shownText().left(phrase.size() - 7 + k), phrase.left(phrase.size() - 7 + k));
    }
  }
  EXPECT_EQ(window->lblPass->text(), "2");
  EXPECT_EQ(game().nextChar(), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(game().energy(), 5);
}

TEST_F(SkyfireWindow, AWrongHitCostsEnergyAndShowsThePhrase) {
  Bar(0);
  const int full = EnergyWidth();
  const QString phrase = game().questionText();
  // While the message is up the planes stand still, whatever time passes.
  double topDuring = -1;
  edu::SetMsgBoxHook([&](const QString &text, edu::MsgButtons b, edu::MsgIcon i, const QString &title) {
    messages.push_back({text, title, b, i});
    const double before = game().planeTop(0);
    clock.advance(60000);
    topDuring = game().planeTop(0) - before;
    return edu::MsgResult::Ok;
  });
  Shoot(NextPlane(false));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QStringLiteral("次序錯誤"));
  EXPECT_EQ(messages[0].text, phrase);
  EXPECT_EQ(topDuring, 0);
  EXPECT_TRUE(sounds.played.contains("fail1.wav"));
  EXPECT_EQ(game().energy(), 4);
  EXPECT_NEAR(EnergyWidth(), full * 4 / 5.0, 1.0);
  EXPECT_EQ(window->lblPass->text(), "2");
  EXPECT_EQ(window->lblScore->text(), "0");
  edu::SetMsgBoxHook({});
}

TEST_F(SkyfireWindow, PlanesArriveAfterNinetyStepsAtTheChosenSpeed) {
  Bar(0);
  EXPECT_EQ(window->TimGame->Interval(), 7 * 58);
  const int64_t start = clock.elapsedMs();
  ASSERT_TRUE(clock.advanceUntil([&] { return game().energy() == 4; }, 100000));
  EXPECT_EQ(clock.elapsedMs() - start, 90 * 406);
  EXPECT_EQ(window->lblPass->text(), "2");

  // The speed dialog: no close box, 慢 at first; OK hides it (its choice stays) and the bar
  // starts the level again.
  bool seen = false;
  answers.next([&](QWidget *w) {
    auto *d = qobject_cast<frmoptions *>(w);
    ASSERT_NE(d, nullptr);
    seen = true;
    EXPECT_TRUE(edu::HasFixedFrame(*d));
    EXPECT_FALSE(edu::HasCloseBox(*d)) << "no close box";
    EXPECT_EQ(d->Frame1->title(), QStringLiteral("速度"));
    EXPECT_TRUE(d->OptSpeed[0]->isChecked());
    EXPECT_EQ(d->OptSpeed[1]->text(), QStringLiteral("普通"));
    // A click on its round button.
    QTest::mouseClick(d->OptSpeed[2], Qt::LeftButton, {}, QPoint(8, d->OptSpeed[2]->height() / 2));
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  Bar(3);
  ASSERT_TRUE(seen);
  EXPECT_EQ(tables, 0);   // the running game's score was 0: no entry
  EXPECT_EQ(game().energy(), 5);
  EXPECT_EQ(window->lblPass->text(), "1");
  EXPECT_EQ(window->TimGame->Interval(), 5 * 58);
  const int64_t again = clock.elapsedMs();
  ASSERT_TRUE(clock.advanceUntil([&] { return game().energy() == 4; }, 100000));
  EXPECT_EQ(clock.elapsedMs() - again, 90 * 290);
  answers.next([&](QWidget *w) {
    auto *d = qobject_cast<frmoptions *>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->OptSpeed[2]->isChecked());   // the same dialog, its choice kept
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  Bar(3);
}

TEST_F(SkyfireWindow, TheGameEndsOnceWithTheBannerAndTheKeptScore) {
  Bar(0);
  Shoot(NextPlane());   // 20 points
  // The last wave arrives while a shot flies (fired 20 ms before the arrival, its first step
  // is 58 ms away); a level button is pressed while the banner blinks.
  ASSERT_TRUE(clock.advanceUntil([&] { return game().energy() == 1; }, 200000));
  clock.advance(90 * 406 - 20);
  ASSERT_EQ(game().energy(), 1);
  Key(Qt::Key_Space);
  ASSERT_TRUE(game().shotFlying());
  bool bannerSeen = false, shotStopped = false;
  int tablesAtBanner = -1;
  later.At(800, [&] {
    bannerSeen = edu::OverLoaded() && edu::frmOver().isVisible();
    shotStopped = !window->TimShout->Enabled() && !game().shotFlying() && !window->TimGame->Enabled();
    tablesAtBanner = tables;
    Bar(2);   // a new game at 0 while the banner blinks
  });
  ASSERT_TRUE(clock.advanceUntil([&] { return tables > 0; }, 20000));
  EXPECT_TRUE(bannerSeen);
  EXPECT_TRUE(shotStopped);
  EXPECT_EQ(tablesAtBanner, 0);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "20");   // the kept score, not the new game's 0
  EXPECT_EQ(edu::TopTen().txtName[0]->text(), playerName);
  // The new game runs on; the old one never ends a second time.
  EXPECT_FALSE(window->GameEnded());
  EXPECT_EQ(game().planeCount(), 9);
  EXPECT_EQ(game().energy(), 5);
  clock.advance(2000);
  EXPECT_EQ(tables, 1);
}

TEST_F(SkyfireWindow, TheLastEnergyLostByAWrongHitEndsTheGameOnce) {
  Bar(0);
  Shoot(NextPlane());
  for (int k = 0; k < 5; ++k) Shoot(NextPlane(false));
  EXPECT_EQ(messages.size(), 5u);
  EXPECT_TRUE(window->GameEnded());
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "20");
  EXPECT_EQ(EnergyWidth(), 0);
  clock.advance(60000);
  EXPECT_EQ(tables, 1);
}

TEST_F(SkyfireWindow, AfterTheEndKeysAndTimersRestAndANewGameHasFullEnergy) {
  Bar(0);
  int full = EnergyWidth();
  ASSERT_TRUE(clock.advanceUntil([&] { return window->GameEnded(); }, 400000));
  EXPECT_EQ(tables, 0);   // a score of 0 beats no row
  EXPECT_FALSE(window->TimGame->Enabled());
  EXPECT_FALSE(window->TimShout->Enabled());
  EXPECT_EQ(EnergyWidth(), 0);
  const double top = game().planeTop(0);
  Key(Qt::Key_Space);
  Key(Qt::Key_Left);
  clock.advance(5000);
  EXPECT_EQ(game().planeTop(0), top);
  EXPECT_FALSE(game().shotFlying());
  Bar(1);
  EXPECT_EQ(EnergyWidth(), full);
  EXPECT_EQ(game().energy(), 5);
}

TEST_F(SkyfireWindow, UnloadHandsTheRunningScoreToTheTable) {
  Bar(0);
  Shoot(NextPlane());
  window->close();
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "20");
  EXPECT_FALSE(window->TimGame->Enabled());
}

TEST_F(SkyfireWindow, AMissingWordListIsToldAndGivesNoGame) {
  const QString empty = edu::test::NewTempFolder("nolist");
  WordList saved = Words();
  EXPECT_FALSE(LoadWords(empty, window.get()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("New300.txt"));
  Words() = saved;
}

TEST_F(SkyfireWindow, TheLongestPhraseAskedEndsInsideItsLine) {
  const WordList saved = Words();
  WordList full;
  // The widest characters, as many as the line is said to hold.
  const QString wide = QString(SkyGame::PhraseLineChars, QChar(u'鬱'));
  ASSERT_TRUE(full.LoadLines({QStringLiteral("t 測試"), wide.left(7), wide.mid(7), QString()}));
  Words() = full;
  for (const QSize size : {QSize(640, 480), QSize(1280, 800), QSize(1920, 1080)}) {
    window->resize(size);
    QApplication::processEvents();
    Bar(2);
    QApplication::processEvents();
    ASSERT_EQ(game().questionText().size(), SkyGame::PhraseLineChars);
    // Its last box stands inside the line, on the screen.
    const QFontMetricsF m(window->picQuestion->font());
    double x = 0;
    for (QChar ch : window->picQuestion->shownText()) x += m.horizontalAdvance(ch);
    EXPECT_LE(x, window->picQuestion->width()) << size.width();
    const int box = int(m.horizontalAdvance(QChar(u'□')));
    const QImage line = Shown(window->picQuestion);
    // The box's cyan lines, blended into the dark ground where they are thin.
    const int cyan = edu::test::CountPixels(line, QRect(int(x) - box, 0, box, line.height()),
                                            [](const QColor &c) { return c.green() > 90 && c.blue() > 90 && c.red() < 90; });
    EXPECT_GT(cyan, box / 2) << size.width();
  }
  Words() = saved;
}

TEST_F(SkyfireWindow, AScreenshotOfPlay) {
  window->resize(1920, 1080);
  QApplication::processEvents();
  Bar(2);
  Shoot(NextPlane());
  clock.advance(406 * 20);
  MoveTo(0);
  Key(Qt::Key_Space);
  clock.advance(58);
  ASSERT_TRUE(game().shotFlying());
  const QImage shot = edu::test::Shoot(window.get(), "skyfire-play");
  const QRect area = Area(window->picMain);
  // The laser in its colour at its middle, black sky beside it.
  const QLineF laser = window->picMain->laserLine();
  const QPoint mid = window->picMain->mapTo(window.get(), laser.center().toPoint());
  EXPECT_TRUE(edu::test::ColourAt(shot, mid, PlayArea::LaserColour(), 8));
  EXPECT_TRUE(edu::test::ColourAt(shot, area.bottomLeft() + QPoint(3, -3), Qt::black));
  // A plane still up there: its dark red body and the white of its character.
  const int plane = NextPlane();
  const QRect pr = window->picMain->planeRect(plane).toRect().translated(area.topLeft());
  EXPECT_TRUE(edu::test::ColourIn(shot, pr, QColor(0x8e, 0x1b, 0x1b), 12));
  EXPECT_TRUE(edu::test::ColourIn(shot, pr, Qt::white, 0));
  // The phrase line: red characters and cyan boxes.
  const QRect line = Area(window->picQuestion);
  EXPECT_TRUE(edu::test::ColourIn(shot, line, PhraseLine::ShownColour(), 40));
  EXPECT_TRUE(edu::test::ColourIn(shot, line, PhraseLine::BoxColour(), 40));
  // The energy bar in green, the title in red.
  EXPECT_TRUE(edu::test::ColourAt(shot, Area(window->ShpEnergy).center(), QColor(0, 255, 0)));
  EXPECT_TRUE(edu::test::ColourIn(shot, Area(window->lblTitle), QColor(0xd0, 0, 0)));
}

TEST_F(SkyfireWindow, HoverCaptionsShowWholeInsideTheBarPanel) {
  edu::test::ExpectCaptionsShownAtBothScreenSizes(*window);
}
