// Game timers on the test clock, the tick wait, waits that run events, and the paints drawn
// before a pause.
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace edu;

namespace {

// The virtual times (ms) at which a timer ticked.
struct TickLog {
  std::vector<int64_t> at;
  void watch(GameTimer &t, const TestClock &clock) {
    QObject::connect(&t, &GameTimer::Timer, &t, [this, &clock] { at.push_back(clock.elapsedMs()); });
  }
};

using Ticks = std::vector<int64_t>;

TEST(GameTimer, TicksOncePerPeriodOnTheTestClock) {
  TestClock clock;
  GameTimer t(250, true, nullptr);
  TickLog log;
  log.watch(t, clock);
  clock.advance(999);
  EXPECT_EQ(log.at, (Ticks{250, 500, 750}));
  clock.advance(1);
  EXPECT_EQ(log.at, (Ticks{250, 500, 750, 1000}));
  EXPECT_EQ(clock.elapsedMs(), 1000);
  // A new control: enabled, interval 0, no ticks.
  GameTimer fresh;
  EXPECT_TRUE(fresh.Enabled());
  EXPECT_EQ(fresh.Interval(), 0);
  EXPECT_FALSE(fresh.ticking());
}

// What the old timer control did when its properties were set, step by step.
TEST(GameTimer, EnabledAndIntervalAsTheOldControl) {
  struct Case {
    const char *what;
    std::function<void(GameTimer &, TestClock &)> run;
    Ticks expected;
  };
  const std::vector<Case> cases = {
      {"interval 0 stops and keeps Enabled; a new interval starts a full period",
       [](GameTimer &t, TestClock &c) {
         c.advance(150);
         t.setInterval(0);
         EXPECT_TRUE(t.Enabled());
         c.advance(500);
         t.setInterval(100);
         c.advance(250);
       },
       {100, 750, 850}},
      {"switching off and on again starts a full period",
       [](GameTimer &t, TestClock &c) {
         c.advance(180);
         t.setEnabled(false);
         t.setEnabled(true);
         c.advance(150);
       },
       {100, 280}},
      {"switching on while on changes nothing",
       [](GameTimer &t, TestClock &c) {
         c.advance(150);
         t.setEnabled(true);
         c.advance(50);
       },
       {100, 200}},
      {"a new interval while on starts its period anew",
       [](GameTimer &t, TestClock &c) {
         c.advance(150);
         t.setInterval(300);
         c.advance(700);
       },
       {100, 450, 750}},
      {"a handler that switches its timer off ticks once",
       [](GameTimer &t, TestClock &c) {
         QObject::connect(&t, &GameTimer::Timer, &t, [&t] { t.setEnabled(false); });
         c.advance(1000);
       },
       {100}},
      {"a handler that lengthens the period counts it from its tick",
       [](GameTimer &t, TestClock &c) {
         QObject::connect(&t, &GameTimer::Timer, &t, [&t] { t.setInterval(300); });
         c.advance(800);
       },
       {100, 400, 700}},
      {"a negative interval is 0",
       [](GameTimer &t, TestClock &c) {
         t.setInterval(-5);
         EXPECT_EQ(t.Interval(), 0);
         c.advance(1000);
       },
       {}},
  };
  for (const Case &k : cases) {
    TestClock clock;
    GameTimer t(100, true, nullptr);
    TickLog log;
    log.watch(t, clock);
    k.run(t, clock);
    EXPECT_EQ(log.at, k.expected) << k.what;
  }
}

TEST(GameTimer, TimersTickInTimeOrderAndMoveOntoAndOffTheTestClock) {
  GameTimer early(100, true, nullptr), late(150, true, nullptr);   // made on the wall clock
  QStringList order;
  QObject::connect(&early, &GameTimer::Timer, [&] { order << "a"; });
  QObject::connect(&late, &GameTimer::Timer, [&] { order << "b"; });
  {
    TestClock clock;
    clock.advance(450);
    // 100 a, 150 b, 200 a, 300 a and b (the older first), 400 a, 450 b.
    EXPECT_EQ(order.join(""), "abaabab");
    // A timer that a tick starts ticks on the same clock.
    QObject scope;
    GameTimer *started = nullptr;
    int startedTicks = 0;
    QObject::connect(&early, &GameTimer::Timer, &scope, [&] {
      if (started) return;
      started = new GameTimer(10, true, &scope);
      QObject::connect(started, &GameTimer::Timer, &scope, [&] { ++startedTicks; });
    });
    clock.advance(50);   // 500: early starts one due at 510
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(startedTicks, 0);
    clock.advance(40);
    EXPECT_EQ(startedTicks, 4);
  }
  // Back on the wall clock the timers keep their settings and nothing ticks at once.
  EXPECT_TRUE(early.ticking());
  EXPECT_TRUE(late.ticking());
  order.clear();
  QCoreApplication::processEvents();
  EXPECT_TRUE(order.isEmpty());
}

TEST(GameTimer, ATimerDestroyedByItsOwnTickLeavesTheClockRunning) {
  TestClock clock;
  auto *doomed = new GameTimer(100, true, nullptr);
  GameTimer other(70, true, nullptr);
  int otherTicks = 0;
  QObject::connect(doomed, &GameTimer::Timer, doomed, [doomed] { delete doomed; });
  QObject::connect(&other, &GameTimer::Timer, [&] { ++otherTicks; });
  clock.advance(700);
  EXPECT_EQ(otherTicks, 10);
}

TEST(TestClock, WaitTicksMovesTimeWithoutTicksAndTheOverdueTimerTicksOnce) {
  TestClock clock(QDateTime(QDate(2001, 2, 3), QTime(10, 0)));
  EXPECT_EQ(clock.Timer(), 36000.0f);
  EXPECT_EQ(clock.Now(), QDateTime(QDate(2001, 2, 3), QTime(10, 0)));
  GameTimer t(50, true, nullptr);
  TickLog log;
  log.watch(t, clock);
  std::vector<int> waits;
  clock.onWaitTicks = [&](int n) { waits.push_back(n); };

  WaitTicks(91);   // five seconds at 18.2 ticks a second: no event is handled meanwhile
  EXPECT_EQ(clock.elapsedMs(), 5000);
  EXPECT_EQ(clock.Timer(), 36005.0f);
  EXPECT_TRUE(log.at.empty());
  clock.advance(0);   // the overdue timer ticks once, now, and keeps its period from here
  EXPECT_EQ(log.at, (Ticks{5000}));
  clock.advance(100);
  EXPECT_EQ(log.at, (Ticks{5000, 5050, 5100}));

  // A wait ends on the n-th change of the clock's value from where it began.
  clock.advance(5);   // 5105 ms: in tick 92 (from 5054.9 ms)
  WaitTicks(2);
  EXPECT_EQ(clock.elapsedUs(), 5164836);   // the start of tick 94, 94 / 18.2 s
  WaitTicks(0);
  WaitTicks(-1);
  EXPECT_EQ(clock.elapsedUs(), 5164836);
  EXPECT_EQ(waits, (std::vector<int>{91, 2}));
  EXPECT_EQ(&ProgramClock(), &clock);
}

TEST(TestClock, InstallsItselfForItsScope) {
  const Clock *before = &ProgramClock();
  EXPECT_EQ(TestClock::active(), nullptr);
  {
    TestClock clock;
    EXPECT_EQ(TestClock::active(), &clock);
    // A fake clock set on top of it takes over the tick wait.
    FakeClock fake;
    fake.setAutoStep(Clock::Resolution);
    SetProgramClock(&fake);
    EXPECT_EQ(TestClock::active(), nullptr);
    WaitTicks(3);
    EXPECT_EQ(clock.elapsedMs(), 0);
    SetProgramClock(&clock);
  }
  EXPECT_EQ(TestClock::active(), nullptr);
  EXPECT_EQ(&ProgramClock(), before);
}

// ---- Waits that run events

TEST(Delay, RunsTimersAndEventsForItsLength) {
  TestClock clock;
  GameTimer t(50, true, nullptr);
  TickLog log;
  log.watch(t, clock);
  bool queued = false;
  QMetaObject::invokeMethod(qApp, [&] { queued = true; }, Qt::QueuedConnection);
  EXPECT_TRUE(Delay(200));
  EXPECT_EQ(clock.elapsedMs(), 200);
  EXPECT_EQ(log.at, (Ticks{50, 100, 150, 200}));
  EXPECT_TRUE(queued);
  // No length: the pending events only.
  EXPECT_TRUE(Delay(0));
  EXPECT_TRUE(Delay(-10));
  EXPECT_EQ(clock.elapsedMs(), 200);
}

TEST(Delay, EndsWhenItsWindowGoesAway) {
  struct Case {
    const char *what;
    bool destroy;
  };
  for (const Case &k : {Case{"closed", false}, Case{"destroyed", true}}) {
    TestClock clock;
    auto *window = new QWidget;
    window->show();
    GameTimer closer(300, true, nullptr);
    QObject::connect(&closer, &GameTimer::Timer, [&] {
      closer.setEnabled(false);
      if (k.destroy) delete window;
      else window->close();
    });
    const QPointer<QWidget> guard(window);
    EXPECT_FALSE(Delay(5000, window)) << k.what;
    EXPECT_EQ(clock.elapsedMs(), 300) << k.what;
    EXPECT_EQ(guard.isNull(), k.destroy) << k.what;
    delete guard.data();
  }
  // A window that was never shown is no guard.
  TestClock clock;
  QWidget hidden;
  EXPECT_TRUE(Delay(100, &hidden));
}

TEST(RunEventsUntil, OnTheTestClockAndOnTheWallClock) {
  {
    TestClock clock;
    int n = 0;
    GameTimer t(40, true, nullptr);
    QObject::connect(&t, &GameTimer::Timer, [&] { ++n; });
    EXPECT_TRUE(RunEventsUntil([&] { return n == 5; }));
    EXPECT_EQ(clock.elapsedMs(), 200);
    EXPECT_TRUE(RunEventsUntil([] { return true; }));
    EXPECT_EQ(clock.elapsedMs(), 200);
  }
  // On the wall clock the condition is looked at after the events at hand; nothing here
  // depends on time passing.
  bool flag = false;
  QMetaObject::invokeMethod(qApp, [&] { QMetaObject::invokeMethod(qApp, [&] { flag = true; }, Qt::QueuedConnection); },
                            Qt::QueuedConnection);
  EXPECT_TRUE(RunEventsUntil([&] { return flag; }));
  QWidget window;
  window.show();
  QMetaObject::invokeMethod(&window, [&] { window.close(); }, Qt::QueuedConnection);
  EXPECT_FALSE(RunEventsUntil([] { return false; }, &window));
}

TEST(DoEvents, HandlesWhatIsPendingAndTellsWhenToStop) {
  int ran = 0;
  QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);
  EXPECT_TRUE(DoEvents());
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(DoEvents());
  EXPECT_EQ(ran, 1);
  // The window of a long computation went away.
  QWidget window;
  window.show();
  QMetaObject::invokeMethod(&window, [&] { window.close(); }, Qt::QueuedConnection);
  EXPECT_FALSE(DoEvents(&window));
  // The program was told to end (as by the bar's exit button): every later call says stop.
  QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  DoEvents();   // handles the request; it says stop now or at the next call at the latest
  EXPECT_FALSE(DoEvents());
  EXPECT_FALSE(RunEventsUntil([] { return false; }));
  EXPECT_FALSE(Delay(0));
  // The program's own event loop starts afresh and ends, and the calls work again.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  EXPECT_TRUE(DoEvents());
}

// ---- Timers behind a modal window

// Shows dialog modally; inside its loop runs inside(), then closes it.
void ShowModal(QDialog &dialog, const std::function<void()> &inside) {
  QTimer::singleShot(0, &dialog, [&] {
    inside();
    dialog.accept();
  });
  dialog.exec();
}

TEST(GameTimer, StandsStillBehindAModalWindowAndGoesOnWithTheRestOfItsPeriod) {
  struct Case {
    const char *what;
    // Opens a modal window at 250 ms and moves the clock on by 1000 ms while it is up.
    std::function<void(QWidget &game, TestClock &)> modal;
  };
  const std::vector<Case> cases = {
      {"a dialog of the game",
       [](QWidget &game, TestClock &c) {
         QDialog help(&game);
         ShowModal(help, [&] { c.advance(1000); });
       }},
      {"a dialog of no window",
       [](QWidget &, TestClock &c) {
         QDialog table;
         ShowModal(table, [&] { c.advance(1000); });
       }},
      {"a message box answered by a test",
       [](QWidget &, TestClock &c) {
         SetMsgBoxHook([&](const QString &, MsgButtons, MsgIcon, const QString &) {
           c.advance(1000);
           return MsgResult::Ok;
         });
         MsgBox("遊戲已經開始了", MsgButtons::OkCancel);
         SetMsgBoxHook({});
       }},
      {"an input box answered by a test",
       [](QWidget &, TestClock &c) {
         SetInputBoxHook([&](const QString &, const QString &, const QString &) {
           c.advance(1000);
           return QString("x");
         });
         InputBox("?");
         SetInputBoxHook({});
       }},
      {"a modal window closed by deleting it",
       [](QWidget &game, TestClock &c) {
         auto *box = new QDialog(&game);
         box->setModal(true);
         box->show();
         c.advance(1000);
         delete box;
         QCoreApplication::processEvents();   // the timers go on once the window is gone
       }},
  };
  for (const Case &k : cases) {
    TestClock clock;
    QWidget game;
    game.show();
    GameTimer own(100, true, &game);     // a timer of the game window
    GameTimer loose(100, true, nullptr); // a timer of no window, made before the modal window
    TickLog ownLog, looseLog;
    ownLog.watch(own, clock);
    looseLog.watch(loose, clock);
    clock.advance(250);
    k.modal(game, clock);
    EXPECT_EQ(clock.elapsedMs(), 1250) << k.what;
    EXPECT_FALSE(own.standingStill()) << k.what;
    clock.advance(150);
    // 100, 200; the rest of the period (50 ms) once the window has gone, then full periods.
    EXPECT_EQ(ownLog.at, (Ticks{100, 200, 1300, 1400})) << k.what;
    EXPECT_EQ(looseLog.at, (Ticks{100, 200, 1300, 1400})) << k.what;
  }
}

TEST(GameTimer, TheModalWindowsOwnTimersAndWaitsRun) {
  TestClock clock;
  QWidget game;
  game.show();
  GameTimer gameTimer(100, true, &game);
  int gameTicks = 0;
  QObject::connect(&gameTimer, &GameTimer::Timer, [&] { ++gameTicks; });

  QDialog dialog(&game);
  auto *blink = new GameTimer(100, true, &dialog);   // made before the dialog is shown
  TickLog blinkLog;
  blinkLog.watch(*blink, clock);
  bool waited = false;
  int blinkTicksDuringBox = -1;
  ShowModal(dialog, [&] {
    EXPECT_TRUE(gameTimer.standingStill());
    EXPECT_FALSE(blink->standingStill());
    // A pause in the dialog's own code ends.
    waited = Delay(300);
    // A message box of the dialog: now its own timer stands still too.
    const size_t before = blinkLog.at.size();
    SetMsgBoxHook([&](const QString &, MsgButtons, MsgIcon, const QString &) {
      EXPECT_TRUE(blink->standingStill());
      clock.advance(500);
      return MsgResult::Ok;
    });
    MsgBox("確定?");
    SetMsgBoxHook({});
    blinkTicksDuringBox = int(blinkLog.at.size() - before);
    clock.advance(100);
  });
  EXPECT_TRUE(waited);
  EXPECT_EQ(blinkTicksDuringBox, 0);
  EXPECT_EQ(blinkLog.at, (Ticks{100, 200, 300, 900}));
  EXPECT_EQ(gameTicks, 0);
  EXPECT_EQ(clock.elapsedMs(), 900);
  clock.advance(100);
  EXPECT_EQ(gameTicks, 1);
}

TEST(GameTimer, StandsStillBehindAModalWindowOnTheWallClock) {
  QWidget game;
  game.show();
  GameTimer own(60000, true, &game);
  GameTimer off(100, false, &game);
  QDialog help(&game);
  bool stillDuring = false, offStillDuring = false;
  ShowModal(help, [&] {
    stillDuring = own.standingStill();
    // Switched on behind the window: its first period begins when the window has gone.
    off.setEnabled(true);
    offStillDuring = off.standingStill();
  });
  EXPECT_TRUE(stillDuring);
  EXPECT_TRUE(offStillDuring);
  EXPECT_FALSE(own.standingStill());
  EXPECT_FALSE(off.standingStill());
  EXPECT_TRUE(own.ticking());
  EXPECT_TRUE(off.ticking());
  EXPECT_EQ(ModalDepth(), 0);
}

// ---- Paints before a pause

// A window whose inner box shows one colour.
class ColourBox : public QWidget {
public:
  QColor colour = Qt::green;
  int paints = 0;

protected:
  void paintEvent(QPaintEvent *) override {
    ++paints;
    QPainter(this).fillRect(rect(), colour);
  }
};

// The window as the screen shows it: what has been painted into its backing store.
QColor Shown(QWidget *window, QPoint at) {
  const QImage img = window->screen()->grabWindow(window->winId()).toImage();
  return img.pixelColor(at);
}

TEST(FlushPaints, AChangeMadeBeforeAPauseIsSeenDuringIt) {
  QWidget window;
  window.resize(200, 100);
  auto *box = new ColourBox;
  box->setParent(&window);
  box->setGeometry(50, 25, 100, 50);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  ASSERT_EQ(Shown(&window, QPoint(100, 50)), QColor(Qt::green));

  // Drawn, but not yet on the screen: the repaint waits for the event loop.
  box->colour = Qt::red;
  box->update();
  ASSERT_EQ(Shown(&window, QPoint(100, 50)), QColor(Qt::green));

  TestClock clock;
  QColor during;
  clock.onWaitTicks = [&](int) { during = Shown(&window, QPoint(100, 50)); };
  bool queued = false;
  QMetaObject::invokeMethod(qApp, [&] { queued = true; }, Qt::QueuedConnection);
  WaitTicks(10);
  EXPECT_EQ(during, QColor(Qt::red));
  EXPECT_FALSE(queued);   // paints only: no other event ran in the pause
  QCoreApplication::processEvents();
  EXPECT_TRUE(queued);

  // Nothing pending: a pause paints nothing again.
  const int paints = box->paints;
  WaitTicks(1);
  FlushPaints();
  EXPECT_EQ(box->paints, paints);
}

TEST(FlushPaints, AChildShownOrHiddenJustBeforeAPauseIsSeenSoInIt) {
  // The computer's "thinking" picture of the stones game is shown, then the window pauses.
  QWidget window;
  window.resize(200, 100);
  QPalette white = window.palette();
  white.setColor(QPalette::Window, Qt::white);
  window.setPalette(white);
  window.setAutoFillBackground(true);
  auto *box = new ColourBox;
  box->colour = Qt::blue;
  box->setParent(&window);
  box->setGeometry(50, 25, 100, 50);
  box->hide();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  ASSERT_EQ(Shown(&window, QPoint(100, 50)), QColor(Qt::white));

  TestClock clock;
  QColor during;
  clock.onWaitTicks = [&](int) { during = Shown(&window, QPoint(100, 50)); };
  box->show();
  WaitTicks(13);
  EXPECT_EQ(during, QColor(Qt::blue)) << "shown";
  box->hide();
  WaitTicks(3);
  EXPECT_EQ(during, QColor(Qt::white)) << "hidden again";
}

} // namespace
