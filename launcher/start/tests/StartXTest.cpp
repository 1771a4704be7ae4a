// The launcher on a real X server with a window manager (run by RunOnX.sh): the map fills
// the screen, the figure walks toward the place under the real pointer, and a click on a place
// starts its game. Skipped on any other platform.
#include "launcher/start/StartWindow.h"
#include "platform/Controls.h"
#include "platform/TaskBar.h"
#include "platform/TextFile.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace start {
namespace {

bool WaitFor(const std::function<bool()> &done, int ms) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (done()) return true;
    QTest::qWait(20);
  }
  return done();
}

TEST(StartOnX, FullScreenMapWalkAndStart) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  // A suite folder with the shipped menu, whose first place starts the stand-in game.
  const QString root = edu::test::NewTempFolder(QStringLiteral("x11"));
  QDir(root).mkpath(QStringLiteral("start"));
  QDir(root).mkpath(QStringLiteral("probe"));
  QStringList lines = edu::ReadTextLines(edu::test::SuiteDir() + QStringLiteral("/start/Menu.Txt"));
  ASSERT_EQ(lines.size(), 12);
  lines[0] = QStringLiteral("\"..\\probe\\probe\",\"困龍關\"");
  QFile menu(root + QStringLiteral("/start/Menu.Txt"));
  ASSERT_TRUE(menu.open(QIODevice::WriteOnly));
  menu.write(edu::EncodeCp950(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  menu.close();
  ASSERT_TRUE(QFile::copy(QStringLiteral(START_PROBE), root + QStringLiteral("/probe/probe")));

  StartWindow w(root + QStringLiteral("/start"));
  ShowLauncher(w);
  const QRect screen = w.screen()->geometry();
  // The window manager gives the launcher the whole screen, and the map is laid out for it.
  ASSERT_TRUE(WaitFor([&] { return w.laidOut() && w.geometry() == screen; }, 5000))
      << w.geometry().width() << "x" << w.geometry().height();
  EXPECT_EQ(w.mapPicture().deviceIndependentSize().toSize(), screen.size());
  // It stays out of the task bar.
  EXPECT_TRUE(edu::IsOffTaskBar(w));

  // The real pointer onto place 3: the custom pointer, and the figure sets off toward it.
  const QRect start = w.imgRolePlay()->geometry();
  QCursor::setPos(w.imgMove(3)->mapToGlobal(w.imgMove(3)->rect().center()));
  ASSERT_TRUE(WaitFor([&] { return w.walker().LastSpot == 4; }, 3000));
  EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(w.imgMove(3)->toolTip(), QStringLiteral("撿石頭"));
  ASSERT_TRUE(WaitFor([&] { return w.imgRolePlay()->geometry().left() >= start.left() + 3 * 8 * w.scale() - 1; }, 3000));
  const QRect walked = w.imgRolePlay()->geometry();
  EXPECT_GT(walked.top(), start.top());  // place 3 lies below and to the right of the start
  QTest::qWait(1500);                    // the tooltip of the place shows
  // The screen shows the map as the window draws it, to the screen's edges.
  const QImage seen = edu::test::Shoot(w.screen()->grabWindow(0).toImage(), QStringLiteral("start-map-x11"));
  const QImage drawn = w.grab().toImage();
  for (QPoint p : {QPoint(2, 2), QPoint(drawn.width() - 3, drawn.height() / 2), QPoint(drawn.width() / 2, drawn.height() - 3)})
    EXPECT_TRUE(edu::test::ColourAt(seen, p, drawn.pixelColor(p), 8));

  // A click on place 0 starts its game, and the launcher stays.
  QTest::mouseClick(w.imgMove(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QStringList ran;
  EXPECT_TRUE(WaitFor([&] {
    ran = edu::ReadTextLines(root + QStringLiteral("/probe/ran.txt"));
    return !ran.isEmpty();
  }, 5000));
  // A real double click on the place starts its game once more, not twice.
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (!xdotool.isEmpty()) {
    const QPoint at = w.imgMove(0)->mapToGlobal(w.imgMove(0)->rect().center());
    QProcess::execute(xdotool, {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    EXPECT_TRUE(WaitFor([&] { return edu::ReadTextLines(root + QStringLiteral("/probe/ran.txt")).size() >= 2; }, 5000));
    QTest::qWait(1000);
    EXPECT_EQ(edu::ReadTextLines(root + QStringLiteral("/probe/ran.txt")).size(), 2);
  }
  QFile release(root + QStringLiteral("/probe/release"));
  ASSERT_TRUE(release.open(QIODevice::WriteOnly));
  release.close();
  EXPECT_TRUE(w.isVisible());
  // The stand-ins see the release before their folder is removed, and end.
  QTest::qWait(300);
}

} // namespace
} // namespace start
