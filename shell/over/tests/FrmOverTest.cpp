#include "shell/over/FrmOver.h"
#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include "platform/testing/Pixels.h"
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What a player sees of the banner: its text on view when shown and after each tick, and the
// virtual time of each tick.
struct Watch : QObject {
  explicit Watch(edu::OverWindow &banner, const edu::TestClock &clock) : banner_(banner) {
    banner.installEventFilter(this);
    QObject::connect(banner.timSys, &edu::GameTimer::Timer, this, [this, &banner, &clock] {
      afterTick.push_back(!banner.lblMSg->isHidden());
      tickMs.push_back(clock.elapsedMs());
    });
  }
  bool eventFilter(QObject *o, QEvent *e) override {
    if (o == &banner_ && e->type() == QEvent::Show) {
      atShow.push_back(!banner_.lblMSg->isHidden());
      shownText = banner_.lblMSg->text();
      shot = edu::test::Shoot(&banner_, QStringLiteral("over_banner"));
    }
    return false;
  }
  edu::OverWindow &banner_;
  std::vector<bool> atShow, afterTick;
  std::vector<int64_t> tickMs;
  QString shownText;
  QImage shot;
};

TEST(ResultBanner, ShowWinBlinksSixTimesAndASecondBannerStartsWithItsTextHidden) {
  edu::TestClock clock;
  edu::OverWindow &banner = edu::frmOver();
  Watch watch(banner, clock);

  banner.ShowWin(QStringLiteral("玩家勝利"));
  EXPECT_EQ(watch.shownText, "玩家勝利");
  const std::vector<bool> blinks{true, false, true, false, true, false};
  EXPECT_EQ(watch.atShow, std::vector<bool>{true});
  EXPECT_EQ(watch.afterTick, blinks);
  EXPECT_EQ(watch.tickMs, (std::vector<int64_t>{500, 1000, 1500, 2000, 2500, 3000}));
  EXPECT_FALSE(banner.isVisible());
  EXPECT_TRUE(edu::OverLoaded()) << "the banner stays loaded";
  EXPECT_FALSE(banner.timSys->Enabled());

  // The second result: an empty magenta window for the first half second, then its text.
  banner.ShowWin(QStringLiteral("電腦勝利"));
  EXPECT_EQ(watch.atShow, (std::vector<bool>{true, false}));
  EXPECT_EQ(std::vector<bool>(watch.afterTick.begin() + 6, watch.afterTick.end()), blinks);
  EXPECT_EQ(watch.shownText, "電腦勝利");
}

TEST(ResultBanner, IsMagentaWithTheTextOnCyanAndTakesNoFocus) {
  edu::TestClock clock;
  QWidget game;
  game.resize(800, 600);
  game.show();
  edu::OverWindow &banner = edu::frmOver();
  Watch watch(banner, clock);
  bool active = false;
  QObject::connect(banner.timSys, &edu::GameTimer::Timer, &watch, [&] {
    active = active || QApplication::activeWindow() == &banner || banner.hasFocus();
  });
  banner.lblMSg->show();
  banner.ShowWin(QStringLiteral("電腦認輸"));

  ASSERT_FALSE(watch.shot.isNull());
  EXPECT_TRUE(edu::test::ColourAt(watch.shot, {1, 1}, QColor(255, 0, 255)));
  EXPECT_TRUE(edu::test::ColourAt(watch.shot, {watch.shot.width() - 2, watch.shot.height() - 2},
                                  QColor(255, 0, 255)));
  // Inside the label's border, left of the centred text.
  EXPECT_TRUE(edu::test::ColourAt(watch.shot, {8, watch.shot.height() / 2}, QColor(128, 255, 255)));
  // The text is drawn in black near the middle.
  EXPECT_TRUE(edu::test::ColourIn(watch.shot,
                                  QRect(watch.shot.width() / 4, watch.shot.height() / 4,
                                        watch.shot.width() / 2, watch.shot.height() / 2),
                                  Qt::black, 60));
  EXPECT_TRUE(banner.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(banner.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  // The offscreen platform activates every window it shows; a window system keeps the game's.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    EXPECT_FALSE(active);
  }
}

TEST(ResultBanner, TheCallerWaitsWhileOtherEventsGoOn) {
  edu::TestClock clock;
  edu::GameTimer other(100, true, nullptr);
  int ticks = 0;
  QObject::connect(&other, &edu::GameTimer::Timer, [&] { ++ticks; });
  edu::frmOver().ShowWin(QStringLiteral("玩家勝利"));
  EXPECT_EQ(clock.elapsedMs(), 3000);
  // Its tick at 3 s may come after the banner's last one.
  EXPECT_GE(ticks, 29) << "the game's timers keep running during the banner";
}

TEST(ResultBanner, GameOverIsOnTopWithItsTextOnViewAndUnloadedAfterwards) {
  edu::TestClock clock;
  // A banner left with its text hidden by a result before.
  edu::frmOver().ShowWin(QStringLiteral("玩家勝利"));
  ASSERT_TRUE(edu::frmOver().lblMSg->isHidden());

  const int64_t start = clock.elapsedMs();
  QPointer<edu::OverWindow> banner(&edu::frmOver());
  Watch watch(*banner, clock);
  bool onTop = false;
  QObject::connect(banner->timSys, &edu::GameTimer::Timer, &watch, [&] {
    onTop = banner->isVisible() && (banner->windowFlags() & Qt::WindowStaysOnTopHint);
  });
  edu::ShowOver();
  EXPECT_EQ(watch.shownText, "遊戲結束");
  EXPECT_EQ(watch.atShow, std::vector<bool>{true});
  EXPECT_EQ(watch.afterTick, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_TRUE(onTop);
  EXPECT_TRUE(banner.isNull()) << "the game-over banner is unloaded";
  EXPECT_FALSE(edu::OverLoaded());
  EXPECT_EQ(clock.elapsedMs() - start, 3000);
}

} // namespace
