#include "platform/Clock.h"
#include "platform/Random.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace edu;

TEST(Random, FollowsTheOldSequenceFromItsFixedStart) {
  Random r;
  EXPECT_EQ(r.state(), 327680u);
  uint32_t s = 327680;
  for (int i = 0; i < 1000; ++i) {
    s = uint32_t((uint64_t(s) * 1140671485u + 12820163u) % (1u << 24));
    const float v = r.next();
    ASSERT_EQ(r.state(), s);
    ASSERT_EQ(v, float(s) / 16777216.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
  // The well-known first draws of a program that never seeds.
  Random fresh;
  EXPECT_NEAR(fresh.next(), 0.7055475f, 1e-6);
  EXPECT_NEAR(fresh.next(), 0.533424f, 1e-6);
  EXPECT_NEAR(fresh.next(), 0.5795186f, 1e-6);
}

TEST(Random, TwoRunsOfAProgramThatNeverSeedsDrawTheSame) {
  // Two runs of a program, on different ticks of the clock: a seed taken from the clock at
  // start would make them differ.
  auto run = [] {
    QProcess p;
    p.start(QStringLiteral(EDU_RANDOM_PROBE), {});
    EXPECT_TRUE(p.waitForFinished(10000));
    return QString::fromLatin1(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).join(' ').toStdString();
  };
  const std::string first = run();
  QThread::msleep(200);   // several ticks later
  const std::string second = run();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.substr(0, 29), "0.7055475 0.5334240 0.5795186");
}

TEST(Random, FixedStartRepeatsAndSeedingChangesTheSequence) {
  Random a, b;
  std::vector<float> first, second;
  for (int i = 0; i < 50; ++i) first.push_back(a.next());
  for (int i = 0; i < 50; ++i) second.push_back(b.next());
  EXPECT_EQ(first, second);

  FakeClock clock;
  clock.setTimer(43210.25f);
  Random c, d;
  c.seedFromClock(clock);
  d.seed(43210.25f);
  EXPECT_EQ(c.state(), d.state());
  EXPECT_NE(c.state(), Random().state());
  clock.setTimer(43211.5f);
  Random e;
  e.seedFromClock(clock);
  EXPECT_NE(e.state(), c.state());

  Random f;
  f.setState(0x1234567);
  EXPECT_EQ(f.state(), 0x234567u);  // 24 bits
}

TEST(Clock, TimerTicksEighteenPointTwoTimesASecond) {
  const Clock clock;
  // Each value is a whole number of ticks of 1/18.2 s.
  for (int i = 0; i < 20; ++i) {
    const float t = clock.Timer();
    ASSERT_GE(t, 0.0f);
    ASSERT_LT(t, 86400.0f);
    ASSERT_NEAR(t * 18.2, std::round(t * 18.2), 0.1) << t;
  }
  const QDateTime now = clock.Now();
  EXPECT_TRUE(now.isValid());
  EXPECT_NEAR(now.time().msecsSinceStartOfDay() / 1000.0, clock.Timer(), 2.0);

  // Watched for half a second, the value changes every 55 ms, by 1/18.2 s each time.
  QElapsedTimer watch;
  watch.start();
  float last = clock.Timer();
  std::vector<qint64> changedAt;
  std::vector<float> steps;
  while (watch.elapsed() < 500) {
    const float t = clock.Timer();
    if (t == last) continue;
    changedAt.push_back(watch.nsecsElapsed());
    steps.push_back(t - last);
    last = t;
  }
  ASSERT_GE(changedAt.size(), 7u);
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] < 0) continue;   // across midnight
    EXPECT_NEAR(steps[i], 0.0549, 0.006) << i;
  }
  const double meanMs = double(changedAt.back() - changedAt.front()) / 1e6 / double(changedAt.size() - 1);
  EXPECT_NEAR(meanMs, 54.95, 3.0);
}

TEST(Clock, FakeClockAndWaitTicks) {
  FakeClock fake;
  fake.setTimer(100);
  fake.setAutoStep(Clock::Resolution);
  EXPECT_EQ(fake.Timer(), 100.0f);
  EXPECT_EQ(fake.Timer(), 100.0f + Clock::Resolution);

  SetProgramClock(&fake);
  EXPECT_EQ(&ProgramClock(), &fake);
  fake.setTimer(0);
  WaitTicks(5);  // each tick: one read to note the value, one that sees it change
  EXPECT_FLOAT_EQ(fake.Timer(), 10 * Clock::Resolution);
  fake.setTimer(0);
  WaitTicks(0);
  WaitTicks(-3);
  EXPECT_EQ(fake.Timer(), 0.0f);
  SetProgramClock(nullptr);
  EXPECT_NE(&ProgramClock(), &fake);

  // Against the real clock, three ticks take from two to three ticks of 55 ms.
  QElapsedTimer t;
  t.start();
  WaitTicks(3);
  EXPECT_GE(t.elapsed(), 109);
  EXPECT_LT(t.elapsed(), 500);
}
