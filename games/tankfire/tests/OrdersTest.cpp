/*
 * Checks the Chinese numerals, the shuffle and the questions built from them. Apart from the fixed
 * numeral table, the tests look for properties that must hold over many random rounds, not for
 * particular deals. For the bounded orders they read the text back into numbers with Bounds and
 * NumberOf and compare these with the tanks in the lanes. That reading relies on ChineseNumber
 * giving each number a different numeral, which the first test proves for 0 to 999.
 */
#include "games/tankfire/rules/Orders.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <QHash>
#include <algorithm>
#include <set>

using tankfire::ChineseNumber;
using tankfire::MakeQuestion;

namespace {

// The number a Chinese numeral of 0..999 stands for (-1 when none does).
int NumberOf(const QString &text) {
  // Built once, on the first call, by turning ChineseNumber round. Two numbers sharing a numeral
  // would overwrite each other here.
  static const QHash<QString, int> table = [] {
    QHash<QString, int> t;
    for (int n = 0; n <= 999; ++n) t.insert(ChineseNumber(n), n);
    return t;
  }();
  return table.value(text, -1);
}

// The two bounds the order "主將在X和Y之間的坦克" names.
std::pair<int, int> Bounds(const QString &order) {
  // The checks are EXPECT because gtest's ASSERT macros need a function returning void. After a
  // malformed order the function still returns, and value() yields an empty string for a missing
  // part instead of reading out of range.
  const QString head = QStringLiteral("主將在"), tail = QStringLiteral("之間的坦克");
  EXPECT_TRUE(order.startsWith(head) && order.endsWith(tail)) << order.toStdString();
  const QString mid = order.mid(head.size(), order.size() - head.size() - tail.size());
  const QStringList parts = mid.split(QStringLiteral("和"));
  EXPECT_EQ(parts.size(), 2) << order.toStdString();
  return {NumberOf(parts.value(0)), NumberOf(parts.value(1))};
}

} // namespace

// The cases cover the irregular spots: 10 to 19 drop the leading one, 110 to 119 keep it, and a
// zero is spoken between the hundreds and a lone unit, as in 101 and 207.
TEST(TankOrders, ChineseNumerals) {
  struct Case { int n; const char *text; } cases[] = {
      {0, "零"}, {1, "一"}, {9, "九"}, {10, "十"}, {11, "十一"}, {15, "十五"}, {19, "十九"},
      {20, "二十"}, {21, "二十一"}, {99, "九十九"}, {100, "一百"}, {101, "一百零一"},
      {105, "一百零五"}, {110, "一百一十"}, {115, "一百一十五"}, {120, "一百二十"},
      {200, "二百"}, {207, "二百零七"}, {999, "九百九十九"}};
  for (const auto &c : cases) EXPECT_EQ(ChineseNumber(c.n), QString::fromUtf8(c.text)) << c.n;
  // Every number of 0..999 has its own numeral, so an order names its numbers unmistakably.
  std::set<QString> seen;
  for (int n = 0; n <= 999; ++n) EXPECT_TRUE(seen.insert(ChineseNumber(n)).second) << n;
}

TEST(TankOrders, ShuffleMixesInPlaceWithTwoDrawsASwap) {
  // These are the sizes of the number pools: 1..9, 11..99 and 111..999.
  for (int n : {9, 89, 889}) {
    edu::Random random, count;
    random.setState(0x50000 + uint32_t(n));
    // count starts in the same state and is stepped by hand, 14 times for n = 9. Equal states at
    // the end show how many draws the shuffle took; a change in that number would alter each later
    // random choice.
    count.setState(random.state());
    std::vector<int16_t> a(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) a[size_t(i)] = int16_t(i + 1);
    tankfire::ShuffleInts(a.data(), n, random);
    for (int i = 0; i < 2 * (n - 2); ++i) count.next();
    EXPECT_EQ(random.state(), count.state()) << n;   // n - 2 swaps, two fresh draws each
    std::vector<int16_t> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i) EXPECT_EQ(sorted[size_t(i)], i + 1) << n;
    // A shuffle that did nothing would pass the sorted check above, so at least one number must
    // have left its place. The seed is fixed, which keeps the result repeatable.
    int moved = 0;
    for (int i = 0; i < n; ++i) moved += a[size_t(i)] != i + 1;
    EXPECT_GT(moved, 0) << n;
  }
}

TEST(TankOrders, TankNumbersComeFromTheDigitPools) {
  struct Case { int digits, low, high; } cases[] = {{0, 1, 9}, {1, 11, 99}, {2, 111, 999}};
  edu::Random random;
  for (const auto &c : cases) {
    for (int level = 0; level <= 2; ++level) {
      for (int round = 0; round < 300; ++round) {
        const auto q = MakeQuestion(c.digits, level, random);
        std::set<int> distinct;
        for (int16_t v : q.tankNo) {
          EXPECT_GE(v, c.low);
          EXPECT_LE(v, c.high);
          EXPECT_NE(v, 10);
          EXPECT_FALSE(v >= 100 && v <= 110) << v;
          distinct.insert(v);
        }
        // A set drops duplicates, so six entries mean six different tank numbers.
        EXPECT_EQ(distinct.size(), 6u);
        ASSERT_GE(q.chiefLane, 0);
        ASSERT_LT(q.chiefLane, 6);
      }
    }
  }
}

TEST(TankOrders, BeginnerOrderNamesTheChiefsTank) {
  edu::Random random;
  std::set<int> lanes;
  for (int round = 0; round < 200; ++round) {
    const auto q = MakeQuestion(1, 0, random);
    EXPECT_EQ(q.chiefLane2, -1);
    lanes.insert(q.chiefLane);
    EXPECT_EQ(q.orderText, QStringLiteral("『攻擊") + ChineseNumber(q.tankNo[size_t(q.chiefLane)]) +
                               QStringLiteral("號坦克』"));
  }
  // If the lanes are equally likely, 200 rounds miss one of them with a chance of about 6 *
  // (5/6)^200, far below one in a billion.
  EXPECT_EQ(lanes.size(), 6u);   // the chief turns up in every lane
}

TEST(TankOrders, BoundsAreTheChiefsTrueNeighbours) {
  // Intermediate: exactly the chief lies strictly between the bounds; advanced: exactly the two
  // chiefs. The bounds are on no tank. Bounds at the ends of the eight numbers occur too.
  edu::Random random;
  for (int level : {1, 2}) {
    for (int digits : {0, 1, 2}) {
      for (int round = 0; round < 300; ++round) {
        const auto q = MakeQuestion(digits, level, random);
        const auto [lower, upper] = Bounds(q.orderText);
        // Also catches an unreadable bound, which NumberOf reports as -1.
        ASSERT_GT(lower, 0);
        ASSERT_GT(upper, lower);
        std::set<int> between;
        for (int lane = 0; lane < 6; ++lane) {
          const int v = q.tankNo[size_t(lane)];
          EXPECT_NE(v, lower);
          EXPECT_NE(v, upper);
          if (v > lower && v < upper) between.insert(lane);
        }
        std::set<int> chiefs{q.chiefLane};
        if (level == 2) {
          // Has to stop the test here, since -1 turned into size_t would index far outside tankNo
          // on the next line.
          ASSERT_GE(q.chiefLane2, 0);
          EXPECT_LT(q.tankNo[size_t(q.chiefLane)], q.tankNo[size_t(q.chiefLane2)]);
          chiefs.insert(q.chiefLane2);
        } else {
          EXPECT_EQ(q.chiefLane2, -1);
        }
        // Comparing whole sets finds a chief outside the bounds as well as a stranger inside them.
        // With tanks 1, 2, 4, 5, 7, 8 and bounds 3 and 6, the chiefs must be 4 and 5.
        EXPECT_EQ(between, chiefs) << q.orderText.toStdString();
      }
    }
  }
}

TEST(TankOrders, OneDigitRoundsUseEightOfTheNineWithEveryBoundPlace) {
  // With one digit the eight numbers are all of 1..9 but one, so every bound place shows.
  edu::Random random;
  std::set<int> lowers;
  for (int round = 0; round < 400; ++round) {
    const auto q = MakeQuestion(0, 1, random);
    // Six tanks and the two bounds make up the eight numbers dealt. From 1..8 with bounds 3 and 5,
    // lower sits at index 2, upper at 4, and the chief is 4.
    std::vector<int> eight(q.tankNo.begin(), q.tankNo.end());
    const auto [lower, upper] = Bounds(q.orderText);
    eight.push_back(lower);
    eight.push_back(upper);
    std::sort(eight.begin(), eight.end());
    const auto at = std::find(eight.begin(), eight.end(), lower) - eight.begin();
    lowers.insert(int(at));
    EXPECT_EQ(eight[size_t(at) + 2], upper);   // the chief is the only number between them
  }
  // The upper bound lies two places above the lower, so among eight numbers the lower can stand at
  // 0 to 5. All six places must turn up.
  EXPECT_EQ(lowers, (std::set<int>{0, 1, 2, 3, 4, 5}));
}
