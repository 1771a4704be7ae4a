// The tank battle's window driven through its keys, bar and timers on the test clock: the
// timers of a won round step by step, return fire and the column at its line, the reserve
// tanks, game over and victory with the top-ten table, a level button and unload during play,
// the options dialog, the slowed column of an advanced round; a screenshot of a round in
// play checked at its pixels.
#include "games/tankfire/FrmOptions.h"
#include "games/tankfire/FrmTank.h"
#include "games/tankfire/GameMain.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Random.h"
#include "platform/TestClock.h"
#include "platform/testing/GameWindowKit.h"
#include "resources/tankfire/TankPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/sound/EduMusic.h"
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tankfire;

namespace {

struct TickSeen {
  int64_t ms;      // from the start of the recording
  Timer timer;
  int step;        // the timer's step counter after the tick
  bool operator==(const TickSeen &) const = default;
};

std::ostream &operator<<(std::ostream &os, const TickSeen &t) {
  return os << "{" << t.ms << " ms, timer " << int(t.timer) << ", step " << t.step << "}";
}

class TankWindow : public edu::test::GameWindowTest<frmTank> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    NumberDigits = 0;
    // A table a test unloaded goes first: the window's load reads the game's table again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    random.setState(4711);
    window = std::make_unique<frmTank>();
    window->setRandom(&random);
    window->Load();
    window->show();
    window->resize(1280, 800);
    QApplication::processEvents();
    for (int i = 0; i < TimerCount; ++i) {
      const Timer t = Timer(i);
      QObject::connect(window->timer(t), &edu::GameTimer::Timer, window.get(), [this, t] {
        if (recording) seen.push_back({clock.elapsedMs() - from, t, battle().step(t)});
      });
    }
  }

  const TankBattle &battle() const { return window->battle(); }
  void Bar(int index) { QTest::mouseClick(window->imgCtrl().at(index), Qt::LeftButton); }
  void Key(Qt::Key k) { QTest::keyClick(window.get(), k); }
  void Record() {
    seen.clear();
    from = clock.elapsedMs();
    recording = true;
  }
  // Runs the game on to the next round in play.
  void ToPlay() { ASSERT_TRUE(clock.advanceUntil([&] { return battle().screen() == Screen::Play && !battle().keysLocked(); }, 5000)); }
  // The player's tank into lane by the arrow keys (downwards).
  void MoveTo(int lane) {
    for (int n = 0; n < 6 && battle().myLane() != lane; ++n) Key(Qt::Key_Down);
    ASSERT_EQ(battle().myLane(), lane);
  }
  // A lane without a chief.
  int EmptyOfChiefs() const {
    for (int l = 0; l < 6; ++l)
      if (l != battle().question().chiefLane && l != battle().question().chiefLane2) return l;
    return -1;
  }
  // Fires from lane and lets the round go on until it has ended.
  void FireFrom(int lane) {
    MoveTo(lane);
    Key(Qt::Key_Space);
    ASSERT_TRUE(clock.advanceUntil([&] { return battle().keysLocked(); }, 2000));
  }
  // Wins the round in play and runs on until the next one is in play (or the game ended).
  void WinRound() {
    FireFrom(battle().question().chiefLane);
    ASSERT_TRUE(clock.advanceUntil([&] { return !battle().timerOn(Timer::Win); }, 5000));
  }
  void LoseRound() {
    FireFrom(EmptyOfChiefs());
    ASSERT_TRUE(clock.advanceUntil([&] { return !battle().timerOn(Timer::Fail); }, 5000));
  }
  // A rectangle of field pixels in the window's picture.
  QRect FieldRect(const QRect &fieldPixels) const {
    return window->field().toDevice(fieldPixels).translated(Area(window->picField).topLeft());
  }

  edu::Random random;
  edu::TestClock clock;
  bool recording = false;
  int64_t from = 0;
  std::vector<TickSeen> seen;
};

} // namespace

TEST_F(TankWindow, TitleScreenAndNoKeysBeforeTheFirstRound) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("鋼鐵雄師"));
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("鋼鐵雄師"));
  EXPECT_EQ(window->imgPass->toolTip(), QStringLiteral("關數"));
  EXPECT_EQ(window->imgScore->toolTip(), QStringLiteral("分數"));
  EXPECT_EQ(window->lblScore->text(), "0");
  // Four buttons per column.
  EXPECT_EQ(window->imgCtrl().at(4)->designGeometry().top(), window->imgCtrl().at(0)->designGeometry().top());
  // The first paint draws the title screen: white text over the field.
  clock.advance(100);
  EXPECT_EQ(battle().screen(), Screen::Title);
  Key(Qt::Key_Space);
  Key(Qt::Key_Up);
  EXPECT_EQ(battle().myLane(), 3);
  for (int i = 0; i < TimerCount; ++i) EXPECT_FALSE(window->timer(Timer(i))->Enabled()) << i;
  EXPECT_TRUE(sounds.played.isEmpty());
  const QImage shot = window->grab().toImage();
  EXPECT_GT(edu::test::CountColour(shot, FieldRect({0, 0, 400, 60}), Qt::white, 10), 200);
  // The help page by its bare name.
  Bar(5);
  EXPECT_EQ(helps, 1);
}

TEST_F(TankWindow, WonRoundStepByStep) {
  Bar(0);
  // The rules screen was printed (its pauses hold every timer); the first round starts after
  // half a second.
  EXPECT_TRUE(window->timer(Timer::NextPass)->Enabled());
  EXPECT_TRUE(battle().keysLocked());
  Key(Qt::Key_Space);   // on the rules screen: nothing
  EXPECT_FALSE(battle().timerOn(Timer::Shout));
  EXPECT_TRUE(edu::Music().loopTimerActive());
  ToPlay();
  EXPECT_EQ(window->lblPass->text(), "1");
  EXPECT_EQ(battle().myLane(), 3);
  // The first round hides the third reserve tank.
  EXPECT_TRUE(window->imgCount[0]->isVisible());
  EXPECT_TRUE(window->imgCount[1]->isVisible());
  EXPECT_FALSE(window->imgCount[2]->isVisible());
  MoveTo(battle().question().chiefLane);
  sounds.clear();
  Record();
  clock.advance(100);
  EXPECT_EQ(battle().tankX(), 3);
  Key(Qt::Key_Space);   // the column stands still from here
  EXPECT_FALSE(window->timer(Timer::Run)->Enabled());
  ASSERT_TRUE(clock.advanceUntil([&] { return battle().timerOn(Timer::NextPass); }, 5000));
  clock.advance(600);
  recording = false;
  const std::vector<TickSeen> expected{
      {100, Timer::Run, 0},                                          // the column moves 3 px
      {210, Timer::Shout, 1}, {265, Timer::Sound, 0},                // the shot and its sound
      {320, Timer::Shout, 2}, {430, Timer::Shout, 3}, {540, Timer::Shout, 4},
      {650, Timer::Shout, 0},                                        // judged: the chief is hit
      {750, Timer::Win, 1},                                          // the enemy part shown; 300 ms from here
      {1050, Timer::Win, 2}, {1105, Timer::Sound, 0},                // the explosion and its sound
      {1350, Timer::Win, 3}, {1650, Timer::Win, 4}, {1950, Timer::Win, 5},
      {2250, Timer::Win, 0},                                         // scored; the next round in 500 ms
  };
  ASSERT_GE(seen.size(), expected.size() + 1);
  EXPECT_EQ(std::vector<TickSeen>(seen.begin(), seen.begin() + long(expected.size())), expected);
  EXPECT_EQ(seen[expected.size()].timer, Timer::NextPass);
  // Seen after its handler, which holds the banner for 36 ticks of the clock: about two
  // seconds (from 35 to 36 ticks of 1/18.2 s, 1923 to 1978 ms, as the pause began in a tick).
  EXPECT_GE(seen[expected.size()].ms, 2750 + 1923);
  EXPECT_LE(seen[expected.size()].ms, 2750 + 1978 + 1);
  EXPECT_EQ(sounds.played, QStringList({"shit1.wav", "Bomb.wav"}));
  EXPECT_EQ(battle().tankX(), 0);   // the next round's column
  EXPECT_EQ(window->lblScore->text(), "100");
  EXPECT_EQ(window->lblPass->text(), "2");
  EXPECT_EQ(window->timer(Timer::Win)->Interval(), 100);
}

TEST_F(TankWindow, KeysPressedBeforeARoundAreDroppedNotPlayedIntoIt) {
  // The space bar and the arrows pressed while the rules screen and the banner hold the window:
  // they wait in the queue until the wait is over.
  auto press = [&](Qt::Key k, const QString &text = QString()) {
    QCoreApplication::postEvent(window.get(), new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier, text));
    QCoreApplication::postEvent(window.get(), new QKeyEvent(QEvent::KeyRelease, k, Qt::NoModifier, text));
  };
  int banners = 0;
  clock.onWaitTicks = [&](int ticks) {
    banners += ticks == 36;
    press(Qt::Key_Space, " ");
    press(Qt::Key_Down);
  };
  auto expectRoundUntouched = [&](const char *when) {
    ToPlay();
    EXPECT_FALSE(battle().timerOn(Timer::Shout)) << when;
    EXPECT_TRUE(battle().timerOn(Timer::Run)) << when;
    EXPECT_EQ(battle().myLane(), 3) << when;
    EXPECT_EQ(battle().tankX(), 0) << when;
    // The column stands at its start on the window, not the banner's field.
    const QImage shot = window->grab().toImage();
    const MaskedSprite tank = EnemyTankSprite(0, window->field().scale());
    const QColor body(tank.sprite.pixel(tank.size().width() / 2, tank.size().height() / 2));
    for (int lane = 0; lane < 6; ++lane)
      EXPECT_TRUE(edu::test::ColourIn(shot, FieldRect({0, FieldPlan::SpriteTop(lane), 64, 64}), body, 30)) << when << lane;
    EXPECT_EQ(edu::test::CountColour(shot, FieldRect({64, 0, 392, 500}), Qt::white, 10), 0) << when;
    // A second on, the column has rolled on without a shot.
    clock.onWaitTicks = nullptr;
    clock.advance(1000);
    EXPECT_EQ(battle().tankX(), 30) << when;
    EXPECT_FALSE(battle().timerOn(Timer::Shout)) << when;
    EXPECT_EQ(battle().livesLeft(), 3) << when;
  };
  Bar(0);
  expectRoundUntouched("the first round");
  EXPECT_EQ(banners, 1);
  // Keys pressed in the round count again.
  Key(Qt::Key_Down);
  EXPECT_EQ(battle().myLane(), 4);
  Key(Qt::Key_Space);
  EXPECT_TRUE(battle().timerOn(Timer::Shout));

  // A new game started during play: keys during its rules screen and its banner.
  clock.onWaitTicks = [&](int ticks) {
    banners += ticks == 36;
    press(Qt::Key_Space, " ");
    press(Qt::Key_Up);
  };
  Bar(1);
  expectRoundUntouched("a new game's first round");
  EXPECT_EQ(banners, 2);
}

TEST_F(TankWindow, ALevelButtonPressedDuringTheBannerStartsItsGameInsteadOfTheRound) {
  Bar(0);
  bool clicked = false;
  clock.onWaitTicks = [&](int ticks) {
    if (ticks != 36 || clicked) return;
    clicked = true;
    QWidget *button = window->imgCtrl().at(2);
    const QPoint at = button->rect().center();
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, button->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, button->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  };
  ASSERT_TRUE(clock.advanceUntil([&] { return clicked; }, 5000));
  clock.onWaitTicks = nullptr;
  clock.advance(0);
  // The banner's round of the first game never starts: the advanced game's first one does.
  EXPECT_EQ(battle().level(), 2);
  EXPECT_EQ(battle().roundNo(), 0);
  EXPECT_TRUE(battle().keysLocked());
  EXPECT_FALSE(battle().timerOn(Timer::Run));
  EXPECT_TRUE(battle().timerOn(Timer::NextPass));
  // The field shows the new game's rules, not a column.
  const QImage shot = window->grab().toImage();
  const MaskedSprite tank = EnemyTankSprite(0, window->field().scale());
  const QColor body(tank.sprite.pixel(tank.size().width() / 2, tank.size().height() / 2));
  for (int lane = 0; lane < 6; ++lane)
    EXPECT_TRUE(edu::test::NoColourIn(shot, FieldRect({0, FieldPlan::SpriteTop(lane), 64, 64}), body, 30)) << lane;
  ToPlay();
  EXPECT_EQ(battle().roundNo(), 1);
  EXPECT_EQ(window->lblPass->text(), "1");
  EXPECT_NE(battle().question().chiefLane2, -1);
}

TEST_F(TankWindow, ReturnFireAndTheColumnAtItsLineEachCostALife) {
  Bar(0);
  ToPlay();
  const int lane = EmptyOfChiefs();
  MoveTo(lane);
  sounds.clear();
  Record();
  Key(Qt::Key_Space);
  ASSERT_TRUE(clock.advanceUntil([&] { return battle().timerOn(Timer::NextPass); }, 5000));
  recording = false;
  // The shot (5 steps of 110 ms), then nine steps of return fire 100 ms apart.
  std::vector<int64_t> fail;
  for (const TickSeen &t : seen)
    if (t.timer == Timer::Fail) fail.push_back(t.ms);
  ASSERT_EQ(fail.size(), 9u);
  for (size_t i = 0; i < fail.size(); ++i) EXPECT_EQ(fail[i], 650 + 100 * int64_t(i));
  EXPECT_EQ(sounds.played, QStringList({"shit1.wav", "shit2.wav", "Bomb.wav"}));
  EXPECT_EQ(battle().livesLeft(), 2);
  // The next round shows one reserve tank fewer.
  ToPlay();
  EXPECT_TRUE(window->imgCount[0]->isVisible());
  EXPECT_FALSE(window->imgCount[1]->isVisible());
  EXPECT_FALSE(window->imgCount[2]->isVisible());
  // No shot: after 100 advance ticks the column stands at its line and fires, 7 steps of 58 ms.
  sounds.clear();
  Record();
  ASSERT_TRUE(clock.advanceUntil([&] { return battle().timerOn(Timer::Lost); }, 20000));
  EXPECT_EQ(clock.elapsedMs() - from, 10000);
  EXPECT_EQ(battle().tankX(), 300);
  EXPECT_TRUE(battle().keysLocked());
  ASSERT_TRUE(clock.advanceUntil([&] { return battle().timerOn(Timer::NextPass); }, 5000));
  int lost = 0;
  for (const TickSeen &t : seen) lost += t.timer == Timer::Lost;
  EXPECT_EQ(lost, 7);
  EXPECT_EQ(sounds.played, QStringList({"shit2.wav", "Bomb.wav"}));
  EXPECT_EQ(battle().livesLeft(), 1);
  ToPlay();
  EXPECT_FALSE(window->imgCount[0]->isVisible());
}

TEST_F(TankWindow, GameOverAfterTheThirdLifeWithTheTable) {
  Bar(0);
  ToPlay();
  WinRound();
  ToPlay();
  for (int k = 0; k < 3; ++k) {
    LoseRound();
    if (k < 2) ToPlay();
  }
  EXPECT_EQ(battle().screen(), Screen::GameOver);
  EXPECT_FALSE(battle().gameRunning());
  EXPECT_EQ(battle().livesLeft(), 0);
  EXPECT_EQ(tables, 1);   // 100 points enter the table once
  EXPECT_FALSE(edu::Music().loopTimerActive());
  // The game-over screen: "遊戲結束" in the strip, yellow and white lines over the field.
  const QImage shot = window->grab().toImage();
  EXPECT_GT(edu::test::CountColour(shot, Area(window->picQuestion), Qt::black, 60), 100);
  EXPECT_GT(edu::test::CountColour(shot, Area(window->picField), Qt::yellow, 40), 300);
  // The game waits for a level button: keys and time do nothing.
  Key(Qt::Key_Space);
  clock.advance(3000);
  EXPECT_EQ(tables, 1);
  EXPECT_FALSE(battle().timerOn(Timer::NextPass));
  EXPECT_EQ(window->lblScore->text(), "100");
}

TEST_F(TankWindow, VictoryAfterTwentyWonRoundsKeepsTheMusic) {
  Bar(0);
  for (int r = 0; r < 20; ++r) {
    ToPlay();
    if (r == 3) {   // one life lost on the way
      LoseRound();
      ToPlay();
    }
    WinRound();
  }
  EXPECT_EQ(battle().screen(), Screen::Victory);
  EXPECT_EQ(battle().roundNo(), 21);
  EXPECT_EQ(window->lblScore->text(), "2000");
  EXPECT_EQ(tables, 1);
  EXPECT_TRUE(edu::Music().loopTimerActive());
  clock.advance(3000);
  EXPECT_FALSE(battle().timerOn(Timer::NextPass));
  EXPECT_TRUE(battle().keysLocked());
}

TEST_F(TankWindow, LevelButtonAndUnloadDuringPlayRecordTheScore) {
  Bar(1);
  ToPlay();
  WinRound();
  ToPlay();
  EXPECT_EQ(window->lblScore->text(), "110");
  // A level button during play: the running score goes to the table, a new game starts.
  Bar(2);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(window->lblScore->text(), "0");
  EXPECT_EQ(battle().level(), 2);
  for (int i = 0; i < TimerCount; ++i)
    if (Timer(i) != Timer::NextPass) {
      EXPECT_FALSE(window->timer(Timer(i))->Enabled()) << i;
    }
  ToPlay();
  EXPECT_EQ(window->lblPass->text(), "1");
  EXPECT_TRUE(window->imgCount[1]->isVisible());
  // Unload during play with a score: it is recorded too.
  Key(Qt::Key_Down);
  window->close();
  EXPECT_EQ(tables, 1);   // 0 points: no row
}

TEST_F(TankWindow, OptionsChooseThreeDigitsForTheNextGame) {
  Bar(0);
  ToPlay();
  // Closed by its box: nothing changes, the game goes on.
  answers.next([](QWidget *w) { w->close(); });
  Bar(3);
  EXPECT_EQ(NumberDigits, 0);
  EXPECT_TRUE(battle().gameRunning());
  EXPECT_EQ(window->lblPass->text(), "1");
  // "3" and OK: a new game at the current level with three-digit numbers.
  answers.next([](QWidget *w) {
    auto *d = qobject_cast<frmOptions *>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("選項"));
    EXPECT_EQ(d->tbsOptions->tabText(0), QStringLiteral("基本設定"));
    EXPECT_TRUE(d->Option2[0]->isChecked());
    EXPECT_FALSE(d->Frame2->isVisible());
    d->Option2[2]->click();
    d->PressOk();
  });
  Bar(3);
  EXPECT_EQ(NumberDigits, 2);
  ToPlay();
  EXPECT_EQ(window->lblPass->text(), "1");
  for (int16_t n : battle().question().tankNo) {
    EXPECT_GE(n, 111);
    EXPECT_LE(n, 999);
  }
  WinRound();
  EXPECT_EQ(window->lblScore->text(), "140");
  // The dialog opens again on the digit count in use.
  answers.next([](QWidget *w) {
    auto *d = qobject_cast<frmOptions *>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option2[2]->isChecked());
    d->close();
  });
  Bar(3);
}

TEST_F(TankWindow, TheLongestOrdersEndInsideTheStrip) {
  // An intermediate round of three-digit numbers whose two bounds take five numerals each:
  // "主將在九百九十八和九百九十九之間的坦克" is 19 characters long.
  uint32_t state = 1;
  for (;; ++state) {
    edu::Random r;
    r.setState(state);
    if (MakeQuestion(2, 1, r).orderText.size() == 19) break;
  }
  random.setState(state);
  NumberDigits = 2;
  Bar(1);
  ToPlay();
  ASSERT_EQ(battle().question().orderText.size(), 19);
  // The order's last reading ends before the strip's right margin: nothing is cut off at its
  // edge.
  const QImage shot = edu::test::Shoot(window.get(), "tankfire-long-order");
  const QRect strip = Area(window->picQuestion);
  const int margin = int(window->picQuestion->width() * 120 / 6228.0);
  EXPECT_GT(edu::test::CountColour(shot, strip.adjusted(0, 0, -strip.width() / 2, 0), Qt::black, 60), 100);
  EXPECT_GT(edu::test::CountColour(shot, strip.adjusted(strip.width() / 2, 0, -margin, 0), Qt::black, 60), 100);
  EXPECT_TRUE(edu::test::NoColourIn(shot, QRect(strip.right() - margin + 2, strip.top(), margin - 2, strip.height()),
                                    Qt::black, 100));
}

TEST_F(TankWindow, AdvancedFirstChiefSlowsTheColumnWhileItsLaneExplodes) {
  Bar(2);
  ToPlay();
  const int first = battle().question().chiefLane;
  MoveTo(first);
  Key(Qt::Key_Space);
  ASSERT_TRUE(clock.advanceUntil([&] { return battle().timerOn(Timer::Run2); }, 2000));
  EXPECT_FALSE(battle().keysLocked());
  EXPECT_EQ(battle().question().chiefLane2, first);   // the struck chief's lane
  const int x = battle().tankX();
  Record();
  clock.advance(1500);
  recording = false;
  EXPECT_EQ(battle().tankX(), x + 18);   // 3 px every 250 ms
  EXPECT_TRUE(battle().chiefDown());     // five explosion frames, then the lane is empty
  int run2 = 0;
  for (const TickSeen &t : seen) run2 += t.timer == Timer::Run2;
  EXPECT_EQ(run2, 6);
  // The lane of the destroyed chief shows the ground where the tanks roll.
  const QImage shot = window->grab().toImage();
  const QRect lane = FieldRect({battle().tankX() - 3, FieldPlan::SpriteTop(first), 64, 64});
  const QRect fieldLane = window->field().toDevice({battle().tankX() - 3, FieldPlan::SpriteTop(first), 64, 64});
  EXPECT_EQ(shot.copy(lane).convertToFormat(QImage::Format_RGB32),
            window->field().field().copy(fieldLane).convertToFormat(QImage::Format_RGB32));
  // The other chief wins the round; its explosion leaves the empty lane empty.
  WinRound();
  EXPECT_EQ(window->lblScore->text(), "120");
}

TEST_F(TankWindow, ScreenshotOfARoundInPlay) {
  window->resize(1920, 1080);
  QApplication::processEvents();
  Bar(0);
  ToPlay();
  clock.advance(2000);   // the column 60 px in
  Key(Qt::Key_Up);       // the player in lane 2
  Key(Qt::Key_Space);
  clock.advance(220);    // the shell in flight
  const QImage shot = edu::test::Shoot(window.get(), "tankfire-play");
  // The enemy tanks in every lane at the column's place, in the tank's own colours.
  const MaskedSprite tank = EnemyTankSprite(0, window->field().scale());
  const int x = battle().tankX();
  for (int lane = 0; lane < 6; ++lane) {
    const QRect r = FieldRect({x, FieldPlan::SpriteTop(lane), 64, 64});
    EXPECT_TRUE(edu::test::ColourIn(shot, r, QColor(tank.sprite.pixel(tank.size().width() / 2, tank.size().height() / 2)), 30))
        << lane;
    // Its number in yellow.
    EXPECT_GT(edu::test::CountColour(shot, r, Qt::yellow, 40), 20) << lane;
  }
  // The player's tank in lane 2 only.
  const MaskedSprite mine = MyTankSprite(window->field().scale());
  const QColor body(mine.sprite.pixel(mine.size().width() / 2, mine.size().height() * 3 / 4));
  EXPECT_TRUE(edu::test::ColourIn(shot, FieldRect({456, FieldPlan::SpriteTop(2), 64, 64}), body, 8));
  EXPECT_TRUE(edu::test::NoColourIn(shot, FieldRect({456, FieldPlan::SpriteTop(3), 64, 64}), body, 8));
  // The order in black on the white strip, the window's light blue around.
  EXPECT_GT(edu::test::CountColour(shot, Area(window->picQuestion), Qt::black, 60), 100);
  EXPECT_TRUE(edu::test::ColourIn(shot, QRect(2, 2, 20, 20), QColor(128, 128, 255), 0));
  // The field fills the window as it filled the old screen: 6000 of 7200 twips high.
  EXPECT_NEAR(window->picField->height() / double(window->height()), 6000.0 / 7200, 0.01);
}

TEST_F(TankWindow, HoverCaptionsShowWholeInsideTheBarPanel) {
  edu::test::ExpectCaptionsShownAtBothScreenSizes(*window);
}
