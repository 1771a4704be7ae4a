// The questionnaire on a real X server with a window manager (run by RunOnX.sh): shown at the
// start of a program, before any window of the game, it stays out of the task bar. Skipped on
// any other platform.
#include "platform/TaskBar.h"
#include "shell/reg/Reg.h"
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(RegOnX, TheQuestionnaireStaysOffTheTaskBar) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  edu::FakeClock clock;
  clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
  edu::RegForm form(clock);
  bool shown = false, offTaskBar = false;
  QTimer::singleShot(0, &form, [&] {
    shown = QTest::qWaitForWindowExposed(&form, 5000);
    for (int waited = 0; shown && !(offTaskBar = edu::IsOffTaskBar(form)) && waited < 3000; waited += 20)
      QTest::qWait(20);
    form.reject();
  });
  form.ShowModal();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(offTaskBar);
}
