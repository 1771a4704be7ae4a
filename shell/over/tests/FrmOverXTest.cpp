// The result banner on a real X server with a window manager (run by RunOnX.sh): over an active
// game window it is seen on top at its place, and the game window stays the active one.
// Skipped on any other platform.
#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include "shell/ctrl/Forms.h"
#include "shell/over/FrmOver.h"
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Seen {
  bool exposed = false;
  bool gameActive = false;
  QColor atCorner;
};

} // namespace

TEST(OverOnX, BannersStayOnTopOfTheActiveGameWindowWithoutTakingTheFocus) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  QWidget game;
  game.setStyleSheet(QStringLiteral("background: rgb(0, 128, 0);"));
  game.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  game.show();
  game.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&game, 5000));
  edu::SetMainForm(&game);

  for (bool gameOver : {false, true}) {
    edu::TestClock clock;
    edu::OverWindow &banner = edu::frmOver();
    Seen seen;
    bool looked = false;
    QObject context;
    QObject::connect(banner.timSys, &edu::GameTimer::Timer, &context, [&] {
      if (looked) return;
      looked = true;
      seen.exposed = QTest::qWaitForWindowExposed(&banner, 5000);
      // What the screen shows at the banner's corner, once the window manager has placed it.
      const QPoint corner = banner.mapToGlobal(QPoint(2, 2));
      for (int waited = 0; seen.exposed && waited < 3000; waited += 20) {
        seen.atCorner = banner.screen()->grabWindow(0, corner.x(), corner.y(), 1, 1).toImage().pixelColor(0, 0);
        if (seen.atCorner == QColor(255, 0, 255)) break;
        QTest::qWait(20);
      }
      seen.gameActive = QApplication::activeWindow() == &game;
    });
    if (gameOver) edu::ShowOver();
    else banner.ShowWin(QStringLiteral("玩家勝利"));
    EXPECT_TRUE(seen.exposed) << gameOver;
    EXPECT_TRUE(seen.gameActive) << "the game window stays active; " << gameOver;
    EXPECT_EQ(seen.atCorner, QColor(255, 0, 255)) << "the banner is seen above the game; " << gameOver;
  }
  edu::SetMainForm(nullptr);
}
