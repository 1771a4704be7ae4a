#include "launcher/start/StartWindow.h"
#include "platform/Controls.h"
#include "platform/TextFile.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <gtest/gtest.h>

namespace start {
namespace {

// A suite folder with the launcher's folder "start" and its menu file.
QString MakeLauncherFolder(const QString &name, const QString &menu) {
  const QString root = edu::test::NewTempFolder(name);
  QDir(root).mkpath(QStringLiteral("start"));
  QFile f(root + QStringLiteral("/start/Menu.Txt"));
  if (f.open(QIODevice::WriteOnly)) f.write(edu::EncodeCp950(menu));
  return root + QStringLiteral("/start");
}

QString TwelvePlaces() {
  QString menu;
  for (int i = 0; i < 12; ++i) menu += QStringLiteral("\"..\\game%1\\game%1\",\"遊戲 %1\"\r\n").arg(i);
  return menu;
}

// Shows the window at a size and waits for its one-time layout.
void ShowLaidOut(StartWindow &w, QSize size) {
  w.resize(size);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (int i = 0; i < 100 && !w.laidOut(); ++i) QTest::qWait(10);
  ASSERT_TRUE(w.laidOut());
}

// A launcher folder whose menu's only slot starts the probe program, which notes each start in
// "ran.txt" and waits for the file "release"; the probes are released when this goes, whatever
// the test did.
struct ProbeGame {
  explicit ProbeGame(const QString &name)
      : launcher(MakeLauncherFolder(name, QStringLiteral("..\\probe\\probe,Probe\r\n"))),
        folder(launcher + QStringLiteral("/../probe")) {
    QDir().mkpath(folder);
    copied = QFile::copy(QStringLiteral(START_PROBE), folder + QStringLiteral("/probe"));
  }
  ~ProbeGame() {
    QFile release(folder + QStringLiteral("/release"));
    if (release.open(QIODevice::WriteOnly)) release.close();
  }
  QStringList starts() const { return edu::ReadTextLines(folder + QStringLiteral("/ran.txt")); }

  const QString launcher, folder;
  bool copied = false;
};

void MoveOver(QWidget *target, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
}

TEST(StartWindow, TooltipsOfAMenuSavedInCp950OrUtf8) {
  // An editor may save the menu file in UTF-8, with or without a byte-order mark.
  const struct {
    const char *name;
    QByteArray bytes;
  } files[] = {
      {"cp950", edu::EncodeCp950(TwelvePlaces())},
      {"utf8", TwelvePlaces().toUtf8()},
      {"utf8bom", QByteArray("\xEF\xBB\xBF") + TwelvePlaces().toUtf8()},
  };
  for (const auto &file : files) {
    SCOPED_TRACE(file.name);
    const QString folder = MakeLauncherFolder(QString::fromLatin1(file.name), QString());
    QFile menu(folder + QStringLiteral("/Menu.Txt"));
    ASSERT_TRUE(menu.open(QIODevice::WriteOnly | QIODevice::Truncate));
    menu.write(file.bytes);
    menu.close();
    StartWindow w(folder);
    ShowLaidOut(w, QSize(800, 600));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w.imgMove(i)->toolTip(), QStringLiteral("遊戲 %1").arg(i)) << i;
  }
}

TEST(StartWindow, LaysOutOnceOnWindowsOfAnySize) {
  const QSize sizes[] = {QSize(1920, 1080), QSize(800, 600), QSize(1280, 1024)};
  for (const QSize &size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    StartWindow w(MakeLauncherFolder(QStringLiteral("layout"), TwelvePlaces()));
    ShowLaidOut(w, size);
    EXPECT_FALSE(w.tmrShow().isActive());
    EXPECT_EQ(w.tmrShow().interval(), 0);
    // The map fills the window.
    EXPECT_EQ(w.mapPicture().deviceIndependentSize().toSize(), size);
    const double scale = std::min(size.width() / 640.0, size.height() / 480.0);
    EXPECT_DOUBLE_EQ(w.scale(), scale);
    for (int i = 0; i < 12; ++i) {
      const QRect g = w.imgMove(i)->geometry();
      // The spots keep their places relative to the map, and their design sizes.
      EXPECT_NEAR(g.left(), size.width() * MapSpot[size_t(i)].x / 100.0, 1.0) << i;
      EXPECT_NEAR(g.top(), size.height() * MapSpot[size_t(i)].y / 100.0, 1.0) << i;
      EXPECT_NEAR(g.width(), SpotSizes[size_t(i)].width / 15.0 * scale, 1.0) << i;
      EXPECT_NEAR(g.height(), SpotSizes[size_t(i)].height / 15.0 * scale, 1.0) << i;
      EXPECT_EQ(w.imgMove(i)->toolTip(), QStringLiteral("遊戲 %1").arg(i));
    }
    // The standing figure keeps its start place on the map, clear of every place.
    const QRect figure = w.imgRolePlay()->geometry();
    EXPECT_NEAR(figure.center().x(), size.width() * 3114.0 / 9600.0, 2.0);
    EXPECT_NEAR(figure.center().y(), size.height() * 1956.0 / 7200.0, 2.0);
    EXPECT_NEAR(figure.height(), 1272 / 15.0 * scale, 1.0);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(figure.intersects(w.imgMove(i)->geometry())) << i;
    EXPECT_FLOAT_EQ(w.walker().TargetX, w.walker().FigureX);
    EXPECT_FLOAT_EQ(w.walker().TargetY, w.walker().FigureY);
    // The exit picture stays in the bottom-right corner.
    const QRect exit = w.imgExit()->geometry();
    EXPECT_NEAR(size.width() - exit.right(), 60 / 15.0 * scale, 2.0);
    EXPECT_NEAR(size.height() - exit.bottom(), 48 / 15.0 * scale, 2.0);
    EXPECT_EQ(w.imgExit()->toolTip(), QStringLiteral("離開"));
    EXPECT_EQ(QToolTip::font().pixelSize(), std::lround(12 * scale));
  }
}

TEST(StartWindow, HoverSwitchesPointerAndSendsTheFigure) {
  StartWindow w(MakeLauncherFolder(QStringLiteral("hover"), TwelvePlaces()));
  ShowLaidOut(w, QSize(1920, 1080));
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
  MoveOver(w.imgMove(3), QPoint(5, 5));
  EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
  EXPECT_FLOAT_EQ(w.walker().TargetX, w.innerWidth() / 100 * MapSpot[3].x);
  EXPECT_FLOAT_EQ(w.walker().TargetY, w.innerHeight() / 100 * MapSpot[3].y);
  // Back on the bare map: the default pointer, the figure keeps walking to spot 3.
  MoveOver(&w, QPoint(5, 5));
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
  EXPECT_FLOAT_EQ(w.walker().TargetX, w.innerWidth() / 100 * MapSpot[3].x);
  // A mouse down on the bare map sends the figure's centre to the point.
  QTest::mousePress(&w, Qt::RightButton, Qt::NoModifier, QPoint(900, 450));
  EXPECT_NEAR(w.walker().TargetX, 900 / w.scale() * 15, 0.01);
  EXPECT_NEAR(w.walker().TargetY, 450 / w.scale() * 15, 0.01);
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(w.walker().LastSpot, 0);
}

TEST(StartWindow, FigureWalksEightPixelsATick) {
  StartWindow w(MakeLauncherFolder(QStringLiteral("walk"), TwelvePlaces()));
  ShowLaidOut(w, QSize(1920, 1080));
  w.tmrRolePlay().stop();
  EXPECT_EQ(w.tmrRolePlay().interval(), 350);
  const QRect before = w.imgRolePlay()->geometry();
  MoveOver(w.imgMove(11), QPoint(5, 5));  // far to the right and below
  const QImage frame0 = w.imgRolePlay()->picture();
  w.RolePlayTick();
  const QRect after = w.imgRolePlay()->geometry();
  EXPECT_NEAR(after.left() - before.left(), 8 * w.scale(), 1.0);
  EXPECT_NEAR(after.top() - before.top(), 8 * w.scale(), 1.0);
  EXPECT_NE(w.imgRolePlay()->picture().cacheKey(), frame0.cacheKey());
  EXPECT_EQ(w.walker().FrameIndex, 1);
}

TEST(StartWindow, BadMenusShowTheMapAndStartNothing) {
  const QString menus[] = {QString(), QStringLiteral("\r\n"), QStringLiteral("..\\none\\none")};
  for (const QString &menu : menus) {
    StartWindow w(MakeLauncherFolder(QStringLiteral("bad"), menu));
    ShowLaidOut(w, QSize(1024, 768));
    for (int i = 0; i < 12; ++i) {
      EXPECT_TRUE(w.imgMove(i)->toolTip().isEmpty());
      w.StartGame(i);  // neither a crash nor a start
    }
  }
  // No menu file at all.
  StartWindow w(edu::test::NewTempFolder(QStringLiteral("nomenu")));
  ShowLaidOut(w, QSize(1024, 768));
  EXPECT_EQ(w.menu().count, 0);
  w.StartGame(0);
  w.StartGame(-1);
  w.StartGame(12);
}

TEST(StartWindow, ClickStartsTheGameDetachedEachTime) {
  const ProbeGame probe(QStringLiteral("probe"));
  ASSERT_TRUE(probe.copied);
  StartWindow w(probe.launcher);
  ShowLaidOut(w, QSize(1920, 1080));
  const QRectF targetBefore(w.walker().TargetX, w.walker().TargetY, 0, 0);

  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(w.imgMove(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QTest::mouseClick(w.imgMove(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  // The probes wait to be released, so a launcher that waited would still be in the clicks.
  EXPECT_LT(clock.elapsed(), 5000);

  QStringList lines;
  for (int i = 0; i < 500 && lines.size() < 2; ++i) {
    QTest::qWait(20);
    lines = probe.starts();
  }
  ASSERT_EQ(lines.size(), 2);
  for (const QString &line : lines) EXPECT_TRUE(line.endsWith(QStringLiteral(" maximized"))) << line.toStdString();
  // A click on a spot does not move the target.
  EXPECT_FLOAT_EQ(w.walker().TargetX, float(targetBefore.x()));
  EXPECT_FLOAT_EQ(w.walker().TargetY, float(targetBefore.y()));
}

TEST(StartWindow, DoubleClickStartsTheGameOnce) {
  const ProbeGame probe(QStringLiteral("dbl"));
  ASSERT_TRUE(probe.copied);
  StartWindow w(probe.launcher);
  ShowLaidOut(w, QSize(1024, 768));
  auto ran = [&] { return probe.starts().size(); };
  auto waitFor = [&](qsizetype n) {
    for (int i = 0; i < 250 && ran() < n; ++i) QTest::qWait(20);
    return ran();
  };

  // A double click as the window system delivers it: press, release, double click, release.
  QTest::mouseClick(w.imgMove(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QTest::mouseDClick(w.imgMove(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QTest::mouseRelease(w.imgMove(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(waitFor(1), 1);
  QTest::qWait(500);
  EXPECT_EQ(ran(), 1);
  // The next click is a click again.
  QTest::mouseClick(w.imgMove(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(waitFor(2), 2);
}

TEST(StartWindow, Screenshot) {
  StartWindow w(edu::test::SuiteDir() + QStringLiteral("/start"));
  ShowLaidOut(w, QSize(1920, 1080));
  // The map is drawn to the window's edges, and a picture stands at every place: many colours
  // where plain map would show a few.
  const QImage shot = edu::test::Shoot(&w, QStringLiteral("start-map-1920x1080"));
  const QColor ground = w.palette().color(QPalette::Window);
  for (QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(0, shot.height() - 1),
                        QPoint(shot.width() - 1, shot.height() - 1)})
    EXPECT_FALSE(edu::test::Near(shot.pixelColor(corner), ground, 2)) << corner.x() << "," << corner.y();
  for (int i = 0; i < SpotCount; ++i) {
    const QRect at = edu::test::AreaIn(w.imgMove(i), &w);
    QSet<QRgb> colours;
    edu::test::CountPixels(shot, at, [&](const QColor &c) {
      colours.insert(qRgb(c.red() / 32, c.green() / 32, c.blue() / 32));
      return true;
    });
    EXPECT_GT(colours.size(), 12) << i;
  }
  StartWindow small(edu::test::SuiteDir() + QStringLiteral("/start"));
  ShowLaidOut(small, QSize(1024, 768));
  edu::test::SaveScreenshot(&small, QStringLiteral("start-map-1024x768"));
}

} // namespace
} // namespace start
