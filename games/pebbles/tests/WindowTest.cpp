// The stone-taking window driven through its widgets: the deal and the rule text, selecting
// stones and the three messages, the player's take and the computer's answer with their
// pauses and sounds, whole games under both rules with the play log and the banner, the quick
// take and its answer, the rule dialog, the help page and a screenshot of the board.
#include "games/pebbles/FrmOptions.h"
#include "games/pebbles/FrmStone.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TestClock.h"
#include "platform/TextFile.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "shell/autosave/AutoSave.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/over/FrmOver.h"
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pebbles;
using Shown = FrmStone::Shown;

namespace {

class StoneWindow : public edu::test::GameWindowTest<FrmStone> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    // Each test starts with no play logs (their names follow each test's own clock).
    QDir(edu::AutoSaveFolder() + "/" + edu::ProgramFileName()).removeRecursively();
    window = std::make_unique<FrmStone>();
    window->setRandom(&random);
    window->Load();
    window->show();
    window->resize(1280, 800);
    QApplication::processEvents();
    // What the banner showed, each time.
    QObject::connect(edu::frmOver().timSys, &edu::GameTimer::Timer, window.get(), [this] {
      if (edu::frmOver().BlinkCount() == 5) banners << edu::frmOver().lblMSg->text();
    });
  }

  void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
  void ClickPlace(int p) { Click(window->imgStone[size_t(p)]); }
  void Bar(int index) { Click(window->imgCtrl().at(index)); }
  const StoneGame &game() const { return window->game(); }
  QStringList List() const {
    QStringList lines;
    for (int i = 0; i < window->lstRecord->count(); ++i) lines << window->lstRecord->item(i)->text();
    return lines;
  }
  // The rule dialog answered with the choices given.
  void Rules(bool wins, int group) {
    answers.on<frmOptions>([wins, group](frmOptions *d) {
      (wins ? d->OptWin : d->OptFail)->setChecked(true);
      d->OptGroup[size_t(group)]->setChecked(true);
      QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
  }
  // Selects n stones of the pile from its first place and confirms.
  void Take(int pile, int n) {
    for (int i = 0; i < n; ++i) ClickPlace(game().firstPlace(pile) + i);
    Click(window->lblOK);
  }
  // Plays to the end: the player takes from the first pile with stones as many as allowed.
  void PlayToTheEnd() {
    for (int guard = 0; guard < 100 && !game().over(); ++guard) {
      int pile = 0;
      while (game().pile(pile) == 0) ++pile;
      Take(pile, std::min<int>(game().maxTake(), game().pile(pile)));
    }
    ASSERT_TRUE(game().over());
  }
  QStringList Logs() const {
    QDir dir(edu::AutoSaveFolder() + "/" + edu::ProgramFileName());
    QStringList names = dir.entryList(QDir::Files, QDir::Name);
    return names;
  }
  QStringList NewestLog() const {
    const QStringList names = Logs();
    if (names.isEmpty()) return {};
    return edu::ReadTextFile(edu::AutoSaveFolder() + "/" + edu::ProgramFileName() + "/" + names.last())
        .split("\r\n", Qt::SkipEmptyParts);
  }
  // Each place shows what the game holds.
  void ExpectBoardShowsTheGame() {
    for (int p = 1; p <= StoneGame::Places; ++p)
      EXPECT_EQ(window->placeShows(p) != Shown::Empty, game().hasStone(p)) << p;
  }

  edu::Random random;
  edu::TestClock clock{QDateTime::currentDateTime()};
  QStringList banners;
};

} // namespace

TEST_F(StoneWindow, LoadShowsTheQuestionnaireTheBarAndTheFirstDeal) {
  EXPECT_EQ(questionnaires, 1);
  EXPECT_EQ(window->lblTitle->text(), "撿   石   頭");
  ASSERT_EQ(window->imgCtrl().count(), 12);
  // Three columns of four buttons.
  EXPECT_EQ(window->imgCtrl().at(3)->designGeometry().left(), window->imgCtrl().at(0)->designGeometry().left());
  EXPECT_GT(window->imgCtrl().at(4)->designGeometry().left(), window->imgCtrl().at(3)->designGeometry().left());
  EXPECT_EQ(window->imgCtrl().at(4)->designGeometry().top(), window->imgCtrl().at(0)->designGeometry().top());
  EXPECT_EQ(game().pileCount(), 1);
  EXPECT_GE(game().pile(0), 31);
  EXPECT_EQ(window->lblPrompt->text(), game().ruleText());
  EXPECT_TRUE(window->lblPrompt->text().startsWith(QStringLiteral("底下的%1顆石頭 你和電腦輪流拿走。每次最少拿1顆").arg(game().pile(0))));
  for (auto *line : window->LinSplit) EXPECT_TRUE(line->isHidden());
  ExpectBoardShowsTheGame();
  EXPECT_EQ(window->lblNum->text(), "");
  EXPECT_EQ(window->lstRecord->count(), 0);
}

TEST_F(StoneWindow, LevelsDealOneTwoOrThreePilesWithTheirLines) {
  struct Case { int level; bool lines[3]; } cases[] = {{1, {false, false, true}}, {2, {true, true, false}}, {0, {false, false, false}}};
  for (const auto &c : cases) {
    Bar(c.level);
    EXPECT_EQ(game().pileCount(), c.level + 1);
    EXPECT_TRUE(window->options().OptGroup[size_t(c.level)]->isChecked());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(window->LinSplit[size_t(i)]->isVisible(), c.lines[i]) << c.level << " " << i;
    ExpectBoardShowsTheGame();
  }
  // The one-pile game after the three-pile game: 0 for piles 1 and 2.
  EXPECT_TRUE(game().recordHeader().startsWith(QStringLiteral("1,%1,0,0,").arg(game().pile(0))));
  // The line of two piles lies between the third and the fourth row.
  Bar(1);
  EXPECT_GT(window->LinSplit[2]->y(), window->imgStone[21]->geometry().bottom());
  EXPECT_LT(window->LinSplit[2]->y(), window->imgStone[31]->y());
}

TEST_F(StoneWindow, SelectionAndItsThreeMessages) {
  Bar(1);
  const int m = game().maxTake();
  // OK without a selection.
  Click(window->lblOK);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "要選擇石頭才可以按下確定");
  EXPECT_EQ(messages[0].title, "撿石頭");
  // An empty place selects nothing.
  ClickPlace(game().pile(0) + 1);
  EXPECT_EQ(window->lblNum->text(), "");
  ClickPlace(1);
  EXPECT_EQ(window->placeShows(1), Shown::Selected);
  EXPECT_EQ(window->lblNum->text(), "1");
  ClickPlace(1);
  EXPECT_EQ(window->lblNum->text(), "1") << "a selected stone again changes nothing";
  ClickPlace(31);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "必須選擇同一堆");
  EXPECT_EQ(window->placeShows(31), Shown::Stone);
  for (int p = 2; p <= m; ++p) ClickPlace(p);
  EXPECT_EQ(window->lblNum->text(), QString::number(m));
  ClickPlace(m + 1);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2].text, QStringLiteral("您不能超過%1顆石頭").arg(m));
  EXPECT_EQ(window->placeShows(m + 1), Shown::Stone);
  // Cancel gives every stone its picture back.
  Click(window->lblCancel);
  EXPECT_EQ(window->lblNum->text(), "");
  for (int p = 1; p <= m; ++p) EXPECT_EQ(window->placeShows(p), Shown::Stone);
}

TEST_F(StoneWindow, ThePlayersTakeAndTheComputersAnswerWithTheirPausesAndSounds) {
  Bar(1);
  const int before0 = game().pile(0), before1 = game().pile(1);
  std::vector<int> waits;
  std::vector<bool> thinking;
  clock.onWaitTicks = [&](int ticks) {
    waits.push_back(ticks);
    thinking.push_back(window->imgComGo->isVisible());
  };
  sounds.clear();
  Take(1, 3);
  clock.onWaitTicks = nullptr;
  ASSERT_EQ(window->lstRecord->count(), 2);
  EXPECT_EQ(window->lstRecord->item(0)->text(), "USR:1,3");
  const QStringList com = window->lstRecord->item(1)->text().mid(4).split(',');
  const int pile = com[0].toInt(), take = com[1].toInt();
  EXPECT_TRUE(window->lstRecord->item(1)->text().startsWith("COM:"));
  EXPECT_GE(take, 1);
  EXPECT_LE(take, game().maxTake());
  EXPECT_EQ(game().pile(0) + game().pile(1), before0 + before1 - 3 - take);
  EXPECT_EQ(game().pile(pile), (pile == 1 ? before1 - 3 : before0) - take);
  // The piles are shown packed from their first place.
  ExpectBoardShowsTheGame();
  // Three clicks of the player's stones, the pause, the thinking computer, its stones shown
  // red one by one, the pause, and its clicks.
  std::vector<int> expected{3, 3, 3, 5, 13};
  for (int i = 0; i < take; ++i) expected.push_back(3);
  expected.push_back(15);
  for (int i = 0; i < take; ++i) expected.push_back(3);
  EXPECT_EQ(waits, expected);
  ASSERT_GT(thinking.size(), 4u);
  EXPECT_TRUE(thinking[4]) << "the computer thinks in the 13-tick pause";
  EXPECT_FALSE(thinking[3]);
  EXPECT_FALSE(window->imgComGo->isVisible());
  EXPECT_EQ(sounds.played, QStringList(3 + take, "click.wav"));
  EXPECT_EQ(window->lblNum->text(), "");
}

TEST_F(StoneWindow, WholeGamesUnderBothRulesEndWithThePlayLogAndTheBanner) {
  for (bool wins : {true, false}) {
    for (int group : {0, 2}) {
      Rules(wins, group);
      Bar(3);   // the rule dialog, then a new deal
      ASSERT_EQ(game().lastStoneWins(), wins);
      ASSERT_EQ(game().pileCount(), group + 1);
      const QString header = game().recordHeader();
      EXPECT_TRUE(header.endsWith(wins ? "勝利" : "失敗"));
      const QStringList before = Logs();
      PlayToTheEnd();
      const bool playerLast = List().last().startsWith("USR:");
      const Outcome outcome = GameOutcome(playerLast, wins);
      ASSERT_EQ(Logs().size(), before.size() + 1);
      const QStringList log = NewestLog();
      ASSERT_EQ(log.size(), window->lstRecord->count() + 3);
      EXPECT_EQ(log[0], "-1,-1,-1,-1");
      EXPECT_EQ(log[1], header);
      EXPECT_EQ(log.mid(2, log.size() - 3), List());
      EXPECT_EQ(log.last(), QStringLiteral(" %1").arg(outcome.result));
      ASSERT_FALSE(banners.isEmpty());
      EXPECT_EQ(banners.last(), outcome.banner);
      EXPECT_FALSE(edu::frmOver().isVisible());
      EXPECT_EQ(window->lblNum->text(), "") << "the count box empties with the take";
      for (int p = 1; p <= StoneGame::Places; ++p) EXPECT_EQ(window->placeShows(p), Shown::Empty);
    }
  }
}

TEST_F(StoneWindow, APlayerTakingTheLastStoneUnderFailLosesWithResultTwo) {
  Rules(false, 0);
  Bar(3);
  // The computer under "失敗" leaves the player a pile of 1 when it can; play until the player
  // takes the last stone, or the computer does.
  PlayToTheEnd();
  const bool playerLast = List().last().startsWith("USR:");
  EXPECT_EQ(NewestLog().last(), playerLast ? " 2" : " 1");
  EXPECT_EQ(banners.last(), playerLast ? "電腦勝利" : "玩家勝利");
}

TEST_F(StoneWindow, ASecondOkAfterTheLastStoneTakesNothingAndEndsNothing) {
  // A second "確定" that comes while the banner blinks (or any time later).
  PlayToTheEnd();
  const QStringList logs = Logs(), list = List();
  const int shown = int(banners.size());
  messages.clear();
  Click(window->lblOK);
  clock.advance(4000);
  EXPECT_EQ(Logs(), logs);
  EXPECT_EQ(List(), list);
  EXPECT_EQ(int(banners.size()), shown);
  EXPECT_TRUE(messages.empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game().pile(i), 0);

  // The same with the second click queued behind the last take.
  Bar(0);
  while (game().pile(0) > game().maxTake()) Take(0, std::min<int>(game().maxTake(), game().pile(0)));
  const int before = int(Logs().size());
  if (!game().over()) {
    const int last = game().pile(0);
    for (int i = 1; i <= last; ++i) ClickPlace(i);
    QTimer::singleShot(0, window.get(), [this] { Click(window->lblOK); });
    Click(window->lblOK);
    clock.advance(4000);
  }
  EXPECT_LE(int(Logs().size()), before + 1);
  EXPECT_EQ(game().pile(0), 0);
  EXPECT_EQ(List().filter("USR:").size() + List().filter("COM:").size(), List().size());
}

TEST_F(StoneWindow, TheRuleOfTheDealDecidesTheEndEvenWhenTheDialogChangedMeanwhile) {
  Rules(true, 0);
  Bar(3);
  const QString header = game().recordHeader();
  ASSERT_TRUE(header.endsWith("勝利"));
  // The rule text opens the dialog without a new deal; its choice waits for the next deal.
  Rules(false, 0);
  Click(window->lblPrompt);
  EXPECT_TRUE(window->options().OptFail->isChecked());
  EXPECT_EQ(game().recordHeader(), header);
  PlayToTheEnd();
  const bool playerLast = List().last().startsWith("USR:");
  EXPECT_EQ(NewestLog()[1], header);
  EXPECT_EQ(NewestLog().last(), playerLast ? " 1" : " 2");
  EXPECT_EQ(banners.last(), playerLast ? "玩家勝利" : "電腦勝利");
  // The next deal takes the new rule.
  Bar(0);
  EXPECT_TRUE(game().recordHeader().endsWith("失敗"));
}

TEST_F(StoneWindow, TheRuleDialogOpensCentredEachTime) {
  std::vector<QPoint> offsets;   // the dialog's centre less the game window's, each time
  answers.on<frmOptions>([&](frmOptions *d) {
    offsets.push_back(d->frameGeometry().center() - window->frameGeometry().center());
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  Click(window->lblPrompt);
  // Moved away while it was closed, and the game window moved and grown meanwhile.
  window->options().move(0, 0);
  Bar(3);
  window->setGeometry(40, 30, 1920, 1080);
  QApplication::processEvents();
  Click(window->lblPrompt);
  ASSERT_EQ(offsets.size(), 3u);
  for (size_t i = 0; i < offsets.size(); ++i) EXPECT_LE(offsets[i].manhattanLength(), 2) << i;
}

TEST_F(StoneWindow, QuickTakeAndTheComputersStonesVanishingEveryHalfSecond) {
  const int before = game().pile(0);
  ClickPlace(1);   // a stone selected for OK goes back
  sounds.clear();
  Click(window->lblNum);
  EXPECT_EQ(window->placeShows(1), Shown::Stone);
  EXPECT_EQ(window->lblNum->text(), "");
  EXPECT_EQ(window->placeShows(before), Shown::Empty);
  EXPECT_EQ(sounds.played, QStringList{"click.wav"});
  ASSERT_TRUE(window->animating());
  const int take = before - 1 - game().pile(0);
  EXPECT_GE(take, 2);
  EXPECT_LE(take, game().maxTake());
  // While it runs no take starts.
  Click(window->lblNum);
  ClickPlace(1);
  Click(window->lblOK);
  EXPECT_EQ(window->lblNum->text(), "");
  EXPECT_EQ(game().pile(0), before - 1 - take);
  for (int i = 1; i <= take; ++i) {
    EXPECT_EQ(window->placeShows(before - i), Shown::Stone);
    clock.advance(500);
    EXPECT_EQ(window->placeShows(before - i), Shown::Empty) << i;
  }
  EXPECT_FALSE(window->animating());
  EXPECT_EQ(sounds.played.mid(1), QStringList(take, "MoveTo.wav"));
  EXPECT_EQ(window->lstRecord->count(), 0) << "quick takes are not in the move list";
  ExpectBoardShowsTheGame();
}

TEST_F(StoneWindow, QuickTakesToTheEndShowTheBannerAndWriteNoLog) {
  const QStringList logs = Logs();
  for (int guard = 0; guard < 200 && !game().gameEnded(); ++guard) {
    Click(window->lblNum);
    clock.advance(4000);
  }
  ASSERT_TRUE(game().gameEnded());
  ASSERT_FALSE(banners.isEmpty());
  EXPECT_TRUE(banners.last() == "玩家勝利" || banners.last() == "電腦勝利" || banners.last() == "電腦認輸");
  if (banners.last() == "電腦認輸") {
    EXPECT_GT(game().stonesLeft(), 0);
  }
  EXPECT_EQ(Logs(), logs);
  // No more quick takes until the next deal.
  const int left = game().stonesLeft();
  Click(window->lblNum);
  EXPECT_EQ(game().stonesLeft(), left);
  Bar(0);
  EXPECT_FALSE(game().gameEnded());
}

TEST_F(StoneWindow, ANewDealStopsTheQuickAnswer) {
  Click(window->lblNum);
  ASSERT_TRUE(window->animating());
  Bar(1);
  EXPECT_FALSE(window->animating());
  clock.advance(5000);
  ExpectBoardShowsTheGame();
  EXPECT_EQ(game().stonesLeft(), game().pile(0) + game().pile(1));
}

TEST_F(StoneWindow, HelpShowsTheStonePage) {
  // "說明" opens the help window with the page beside the program and no title of its own.
  QString title;
  answers.on<edu::HelpWindow>([&](edu::HelpWindow *h) {
    title = h->windowTitle();
    QTest::mouseClick(h->cmdOk, Qt::LeftButton);
  });
  Bar(5);
  EXPECT_EQ(title, "遊戲說明");
  // The page itself, as the built program finds it beside itself.
  QString text;
  answers.on<edu::HelpWindow>([&](edu::HelpWindow *h) {
    text = h->brwHelp->toPlainText();
    QTest::mouseClick(h->cmdOk, Qt::LeftButton);
  });
  edu::eduHelp().ShowHelp(edu::test::SuiteDir() + "/pebbles/stohlp.txt", QString());
  EXPECT_TRUE(text.contains("撿石頭")) << text.toStdString();
  EXPECT_TRUE(text.contains("「確定」"));
  EXPECT_TRUE(text.contains("取消"));
}

TEST_F(StoneWindow, ScreenshotOfTheBoard) {
  Bar(1);
  ClickPlace(1);
  ClickPlace(2);
  const QImage shot = edu::test::Shoot(window.get(), "pebbles_board");
  auto centre = [&](int p) {
    const QWidget *w = window->imgStone[size_t(p)];
    return w->mapTo(window.get(), QPoint(w->width() / 2, w->height() * 2 / 3));
  };
  EXPECT_TRUE(edu::test::ColourAt(shot, {2, 2}, QColor(192, 64, 0)));
  EXPECT_TRUE(edu::test::ColourAt(shot, {window->width() / 2, 10}, QColor(255, 192, 128)));
  const QWidget *title = window->lblTitle;
  EXPECT_TRUE(edu::test::ColourAt(shot, title->mapTo(window.get(), QPoint(3, 3)), QColor(0, 0, 255)));
  const QColor red = shot.pixelColor(centre(1)), grey = shot.pixelColor(centre(3));
  EXPECT_GT(red.red(), 150);
  EXPECT_LT(red.green(), 100);
  EXPECT_LT(std::abs(grey.red() - grey.blue()), 40);
  EXPECT_LT(grey.red(), 230);
  // An empty place shows the board; the line between the piles is drawn.
  EXPECT_TRUE(edu::test::ColourAt(shot, centre(game().pile(0) + 1), QColor(255, 232, 200)));
  const QWidget *line = window->LinSplit[2];
  EXPECT_TRUE(edu::test::ColourAt(shot, line->mapTo(window.get(), QPoint(line->width() / 2, line->height() / 2)),
                                  QColor(192, 64, 0)));
}

TEST_F(StoneWindow, HoverCaptionsShowWholeInsideTheBarPanel) {
  edu::test::ExpectCaptionsShownAtBothScreenSizes(*window);
}
