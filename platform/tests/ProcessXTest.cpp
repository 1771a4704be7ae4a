// Program start on a real X server with a window manager (run by RunOnX.sh): a program started
// from a focused window comes up maximised, takes the focus and stays out of the task bar, and
// the starter goes on; a window kept out of the task bar takes the focus back when a dialog over
// it closes.
#include "platform/App.h"
#include "platform/Process.h"
#include "platform/TaskBar.h"
#include "platform/testing/TestSupport.h"
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

TEST(ProcessOnX, AStartedProgramIsMaximisedFocusedAndOffTheTaskBar) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  // The starter: a focused window, as the launcher is when a spot is clicked.
  QWidget starter;
  starter.resize(400, 300);
  starter.show();
  starter.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&starter, 5000));

  const QString out = edu::test::NewTempFolder("probe") + "/probe.txt";
  qputenv("EDU_PROBE_OUT", out.toLocal8Bit());
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(edu::StartProgram(QStringLiteral(EDU_WINDOW_PROBE)));
  EXPECT_LT(t.elapsed(), 2000);  // it did not wait
  while (!QFile::exists(out) && t.elapsed() < 20000) QTest::qWait(50);
  QTest::qWait(100);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the started program reported nothing";
  const QString report = QString::fromUtf8(f.readAll()).trimmed();
  std::printf("[          ] %s\n", qPrintable(report));
  EXPECT_TRUE(report.startsWith(QStringLiteral("maximized=1 active=1"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("size=1920x"))) << report.toStdString();  // the whole width of the screen
  // It stays out of the task bar: as the program itself finds, and as other programs see it.
  EXPECT_TRUE(report.contains(QStringLiteral("offtaskbar=1"))) << report.toStdString();
  const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
  const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("window=(\\d+)")).match(report);
  if (!xprop.isEmpty() && id.hasMatch()) {
    QProcess query;
    query.start(xprop, {QStringLiteral("-id"), id.captured(1), QStringLiteral("_NET_WM_STATE")});
    ASSERT_TRUE(query.waitForFinished(5000));
    const QString state = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    std::printf("[          ] %s\n", qPrintable(state));
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))) << state.toStdString();
  } else {
    std::printf("[          ] xprop not installed: the window's state is not read from outside\n");
  }
  QFile done(out + QStringLiteral(".done"));  // the probe may end
  EXPECT_TRUE(done.open(QIODevice::WriteOnly));
}

TEST(ProcessOnX, AWindowOffTheTaskBarTakesTheFocusBackWhenADialogOverItCloses) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  // The window manager gives the focus back to no window kept out of the task bar: without the
  // window taking it back, the keys of a game go nowhere after its options or help.
  QWidget window;
  window.resize(600, 400);
  edu::ShowProgramWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
  for (int round = 0; round < 2; ++round) {
    QDialog dialog(&window);
    dialog.resize(200, 100);
    QTimer::singleShot(400, &dialog, &QDialog::accept);
    dialog.exec();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 3000)) << "round " << round;
  }
  // A box over a dialog: the focus goes back to the dialog, not to the window behind it, and to
  // the window when the dialog closes.
  QDialog outer(&window);
  outer.resize(300, 200);
  edu::KeepOffTaskBar(outer);
  bool outerActive = false;
  QTimer::singleShot(400, &outer, [&] {
    QDialog inner(&outer);
    inner.resize(150, 80);
    QTimer::singleShot(400, &inner, &QDialog::accept);
    inner.exec();
    outerActive = QTest::qWaitForWindowActive(&outer, 3000);
    outer.accept();
  });
  outer.exec();
  EXPECT_TRUE(outerActive);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 3000));
  EXPECT_TRUE(edu::IsOffTaskBar(window));
}
