// The character game's window driven as a player drives it, on the test clock: pieces picked
// and swapped with the mouse until each question is whole, the voices of every set, the life
// bar running down with its colours, the options dialog, the game's end, and a screenshot of a
// shuffled 3 x 3 question checked at its pixels.
#include "games/phonics/FrmMain.h"
#include "games/phonics/FrmOptions.h"
#include "games/phonics/GameMain.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "platform/TestClock.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/topten/TopTen.h"
#include "shell/phone/Phone.h"
#include "shell/sound/EduMusic.h"
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

using namespace phonics;
using edu::test::ColourAt;

namespace {

class PhonicsWindow : public edu::test::GameWindowTest<frmMain> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    UseSuiteFolder("wav");
    random.setState(2024);
    window = std::make_unique<frmMain>();
    window->setRandom(&random);
    window->Load();
    window->show();
    window->resize(1920, 1080);
    QApplication::processEvents();
  }

  const PieceGame &game() const { return window->game(); }
  QString Msg() const { return window->lblMsg->text(); }
  void Level(int level) { QTest::mouseClick(window->imgCtrl().at(level), Qt::LeftButton); }
  void Click(int slot) { QTest::mouseClick(window->imgSpell[size_t(slot)], Qt::LeftButton); }
  QColor LifeColour() const { return window->linLife->palette().color(QPalette::Window); }
  // The voice file the current question should play.
  QString VoiceOf(QChar ch) const {
    return VoiceFileName(ch, game().letterSet() ? 0 : edu::PhoneCode(ch));
  }
  // Puts every piece into its slot with clicks; stops before the last swap when asked.
  void Solve(bool lastSwap = true) {
    const int n = game().slotCount();
    for (int i = 0; i < n; ++i) {
      if (game().tag(i) == i) continue;
      int j = i + 1;
      while (game().tag(j) != i) ++j;
      // The last misplaced pair: swapping it ends the question.
      bool last = true;
      for (int k = i + 1; k < n; ++k)
        if (k != j && game().tag(k) != k) last = false;
      if (last && !lastSwap) return;
      Click(i);
      Click(j);
      if (last) return;
    }
  }

  edu::Random random;
  edu::TestClock clock;
};

} // namespace

TEST_F(PhonicsWindow, BeforeAGameThePiecesAskForTheStart) {
  EXPECT_TRUE(window->GameEnded());
  EXPECT_EQ(window->lblName->text(), "文字拼湊");
  EXPECT_TRUE(window->ShowHint());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(window->imgSpell[size_t(i)]->isVisible(), i < 4) << i;
  Click(0);
  EXPECT_EQ(Msg(), "請按下開始鈕");
  EXPECT_EQ(gSettings.speed, 50);
  EXPECT_EQ(gSettings.questionKind, 0);
  EXPECT_EQ(gSettings.totalPass, 5);
  EXPECT_FALSE(window->tmrLife->Enabled());
  EXPECT_EQ(window->imgPass->toolTip(), "關數");
}

TEST_F(PhonicsWindow, QuestionsAreSolvedWithClicksAndTheGameEnds) {
  struct Case { int level, kind, shown; } cases[] = {{0, 0, 4}, {1, 1, 9}, {2, 2, 16}, {0, 2, 4}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.level * 10 + c.kind);
    gSettings.questionKind = int16_t(c.kind);
    sounds.clear();
    Level(c.level);
    EXPECT_TRUE(edu::Music().loopTimerActive());
    EXPECT_EQ(game().questionChars(), QuestionCharsFor(c.level, c.kind));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(window->imgSpell[size_t(i)]->isVisible(), i < c.shown) << i;
    std::set<QChar> asked;
    QStringList pauseMessages;
    clock.onWaitTicks = [&](int ticks) {
      EXPECT_EQ(ticks, 25);
      pauseMessages << Msg();
    };
    for (int q = 1; q <= 5; ++q) {
      const QChar ch = game().currentChar();
      EXPECT_TRUE(asked.insert(ch).second);
      EXPECT_EQ(window->lblQNo->text(), QString::number(q));
      EXPECT_EQ(window->lblText->text(), QString(ch));
      EXPECT_EQ(Msg(), "遊戲開始了");
      EXPECT_NE(game().tag(0), 0);
      // The voice of the question, asynchronously, from the voice folder; the file is there.
      ASSERT_FALSE(sounds.calls.isEmpty());
      const QString voice = sounds.calls.last();
      EXPECT_EQ(voice, "async " + edu::test::SuiteDir() + "/_share/wav/" + VoiceOf(ch));
      EXPECT_TRUE(QFileInfo::exists(voice.mid(6))) << voice.toStdString();
      // The advanced level speaks characters whatever the set.
      if (c.level == 2) {
        EXPECT_TRUE(voice.contains("/_share/wav/p"));
      }
      // Picking a slot twice leaves the board as it was.
      std::array<int, 16> before{};
      for (int i = 0; i < 16; ++i) before[size_t(i)] = game().tag(i);
      Click(1);
      EXPECT_FALSE(game().firstPick());
      Click(1);
      EXPECT_TRUE(game().firstPick());
      for (int i = 0; i < 16; ++i) EXPECT_EQ(game().tag(i), before[size_t(i)]);
      sounds.clear();
      Solve(false);
      EXPECT_EQ(game().questionNo(), q);
      Solve(true);
      EXPECT_EQ(pauseMessages.size(), q);
      EXPECT_EQ(pauseMessages.last(), "恭喜你!正確拼出[ " + QString(ch) + " ]");
      EXPECT_TRUE(sounds.played.contains("win3.wav"));
    }
    EXPECT_TRUE(window->GameEnded());
    EXPECT_EQ(Msg(), "遊戲結束");
    EXPECT_FALSE(edu::Music().loopTimerActive());
    EXPECT_FALSE(window->tmrLife->Enabled());
    Click(0);
    EXPECT_EQ(Msg(), "請按下開始鈕");
    clock.onWaitTicks = nullptr;
  }
}

TEST_F(PhonicsWindow, TheSolvedPictureIsOnTheScreenWhileTheWinSoundPlays) {
  Level(0);
  for (int q = 1; q < game().totalPass(); ++q) Solve();
  ASSERT_EQ(game().questionNo(), game().totalPass());
  // The last question: its pieces stay on the board after the game ends.
  Solve(false);
  QApplication::processEvents();
  const QImage before = Shown(window->shpMain);
  QImage during;
  sounds.whilePlaying = [&] {
    if (sounds.played.last() == "win3.wav") during = Shown(window->shpMain);
  };
  Solve(true);
  ASSERT_TRUE(window->GameEnded());
  QApplication::processEvents();
  const QImage after = Shown(window->shpMain);
  ASSERT_NE(before, after);
  // The swap that made the picture whole is seen before the win sound starts.
  EXPECT_EQ(during, after);
}

TEST_F(PhonicsWindow, TheLifeBarRunsDownInColoursAndEndsTheQuestion) {
  struct Case { int16_t speed; int lastTick; } cases[] = {{1, 27}, {50, 76}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.speed);
    gSettings.speed = c.speed;
    Level(0);
    const int top = window->linLife->y();
    const int bottom = window->linLife->geometry().bottom();
    EXPECT_EQ(LifeColour(), edu::RGBColor(LifeGreen));
    std::set<QRgb> colours{LifeColour().rgb()};
    sounds.clear();
    for (int t = 1; t < c.lastTick; ++t) {
      clock.advance(350);
      colours.insert(LifeColour().rgb());
      ASSERT_EQ(game().questionNo(), 1) << t;
    }
    EXPECT_GT(window->linLife->y(), top);
    EXPECT_EQ(window->linLife->geometry().bottom(), bottom);
    EXPECT_EQ(LifeColour(), edu::RGBColor(LifeRed));
    EXPECT_EQ(colours, (std::set<QRgb>{edu::RGBColor(LifeGreen).rgb(), edu::RGBColor(LifeOlive).rgb(),
                                       edu::RGBColor(LifeOrange).rgb(), edu::RGBColor(LifeRed).rgb()}));
    QString during;
    clock.onWaitTicks = [&](int) { during = Msg(); };
    clock.advance(350);
    clock.onWaitTicks = nullptr;
    EXPECT_EQ(during, "糟糕!時間到了");
    EXPECT_TRUE(sounds.played.contains("fail1.wav"));
    EXPECT_EQ(game().questionNo(), 2);
    EXPECT_TRUE(window->linLife->isVisible());
    EXPECT_EQ(window->linLife->y(), top);
    EXPECT_EQ(LifeColour(), edu::RGBColor(LifeGreen));
  }
}

TEST_F(PhonicsWindow, OptionsKeepOrChangeTheSettings) {
  // OK without a change keeps all three settings and starts the game again.
  answers.on<frmOptions>([](frmOptions *d) {
    EXPECT_TRUE(d->Option1[0]->isChecked());
    EXPECT_EQ(d->hsbSpeed->value(), 50);
    EXPECT_EQ(d->hsbTotalPass->value(), 5);
    EXPECT_EQ(d->windowTitle(), "選項");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  Level(3);
  EXPECT_EQ(gSettings.questionKind, 0);
  EXPECT_EQ(gSettings.speed, 50);
  EXPECT_EQ(gSettings.totalPass, 5);
  EXPECT_FALSE(window->GameEnded());
  // The choices, then OK: the letters at 1 and 20 questions.
  answers.on<frmOptions>([](frmOptions *d) {
    d->Option1[2]->click();
    d->hsbSpeed->setValue(1);
    d->hsbTotalPass->setValue(20);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  Level(3);
  EXPECT_EQ(gSettings.questionKind, 2);
  EXPECT_EQ(gSettings.speed, 1);
  EXPECT_EQ(gSettings.totalPass, 20);
  EXPECT_EQ(game().questionChars(), QuestionSet(Letters));
  EXPECT_EQ(game().totalPass(), 20);
  EXPECT_EQ(game().lifeStep(), 185);
  // Closed otherwise: nothing changes.
  answers.on<frmOptions>([](frmOptions *d) {
    d->Option1[1]->click();
    d->hsbSpeed->setValue(30);
    d->close();
  });
  Level(3);
  EXPECT_EQ(gSettings.questionKind, 2);
  EXPECT_EQ(gSettings.speed, 1);
}

TEST_F(PhonicsWindow, TheHintLabelTogglesFromTheNextQuestion) {
  Level(0);
  const QChar first = game().currentChar();
  QTest::mouseClick(window->lblText, Qt::LeftButton);
  EXPECT_FALSE(window->ShowHint());
  EXPECT_EQ(window->lblText->text(), QString(first));
  Solve();
  EXPECT_EQ(game().questionNo(), 2);
  EXPECT_EQ(window->lblText->text(), "");
  QTest::mouseClick(window->lblText, Qt::LeftButton);
  EXPECT_TRUE(window->ShowHint());
}

TEST_F(PhonicsWindow, AShuffledQuestionAsSeen) {
  Level(1);
  clock.advance(350 * 40);   // the bar under half: olive
  Click(4);                  // picked: the red frame
  QApplication::processEvents();
  const QImage shot = edu::test::Shoot(window.get(), "phonics-3x3");
  const QRect slot4 = Area(window->imgSpell[4]);
  const QRect slot0 = Area(window->imgSpell[0]);
  const double s = slot4.width() / (window->grid().slotWidth / 15.0);
  const int px = std::max(1, int(std::lround(s)));
  // The red frame of the picked piece, and the black box and the grey of an unpicked one.
  EXPECT_TRUE(ColourAt(shot, slot4.topLeft() + QPoint(px + 1, slot4.height() / 2), QColor(255, 0, 0)));
  EXPECT_TRUE(ColourAt(shot, slot0.topLeft() + QPoint(0, slot0.height() / 2), Qt::black));
  // The piece in slot 0 shows its own part of the question picture.
  const int p = game().tag(0);
  const QImage &question = window->questionPicture();
  const double toPx = s / 15.0;
  for (QPointF in : {QPointF(0.3, 0.3), QPointF(0.5, 0.7), QPointF(0.8, 0.2)}) {
    const QPoint from(int(((p % 3) + in.x()) * window->grid().pieceWidth * toPx),
                      int(((p / 3) + in.y()) * window->grid().pieceHeight * toPx));
    const QPoint at = slot0.topLeft() + QPoint(int(in.x() * window->grid().pieceWidth * toPx),
                                               int(in.y() * window->grid().pieceHeight * toPx));
    EXPECT_TRUE(ColourAt(shot, at, question.pixel(from), 8)) << in.x() << "," << in.y();
  }
  // The life bar in olive.
  const QRect life = Area(window->linLife);
  EXPECT_TRUE(ColourAt(shot, life.center(), edu::RGBColor(LifeOlive)));
}

TEST_F(PhonicsWindow, TheLifeBarStandsStillBehindTheHelpAndTheTable) {
  Level(0);
  clock.advance(350 * 3);
  const int top = game().lifeTop();
  int shown = 0;
  answers.on<edu::HelpWindow>([&](edu::HelpWindow *help) {
    ++shown;
    clock.advance(60000);
    help->cmdOk->click();
  });
  QTest::mouseClick(window->imgCtrl().at(5), Qt::LeftButton);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(game().lifeTop(), top);
  EXPECT_EQ(game().questionNo(), 1);
  // The records button shows the table, which this game never fills.
  answers.on<edu::TopTenWindow>([&](edu::TopTenWindow *table) {
    ++shown;
    clock.advance(60000);
    QTest::mouseClick(table->imgOk, Qt::LeftButton);
  });
  QTest::mouseClick(window->imgCtrl().at(6), Qt::LeftButton);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(game().lifeTop(), top);
  clock.advance(350);
  EXPECT_EQ(game().lifeTop(), top + game().lifeStep());
  // The page installed beside the program, as the help window shows it.
  QString text;
  answers.on<edu::HelpWindow>([&](edu::HelpWindow *help) {
    text = help->brwHelp->toPlainText();
    help->cmdOk->click();
  });
  edu::eduHelp().ShowHelp(edu::test::SuiteDir() + "/phonics/help.htm", QString());
  EXPECT_TRUE(text.contains("文字拼湊")) << text.toStdString();
  EXPECT_TRUE(text.contains("時間條"));
}

TEST_F(PhonicsWindow, HoverCaptionsShowWholeInsideTheBarPanel) {
  edu::test::ExpectCaptionsShownAtBothScreenSizes(*window);
}
