/*
 * Makes a round's tank numbers, chief lanes and order text from random draws. MakeQuestion
 * shuffles a pool of distinct numbers, takes the first six or eight, and writes the order with
 * ChineseNumber. The result depends on the order of the draws, so adding or moving one changes the
 * rounds that follow from the same generator state.
 */
#include "games/tankfire/rules/Orders.h"
#include "platform/Random.h"
#include <algorithm>
#include <vector>

namespace tankfire {

namespace {

const QString Digits[] = {QString(), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                          QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                          QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九"),
                          QStringLiteral("十")};

// Int(n x r) for a fresh draw r: 0..n-1.
int Draw(int n, edu::Random &random) {
  // The cast truncates, so n = 6 and 0.99 give 5; the clamp keeps the result a valid index even if
  // the product reaches n.
  const int v = int(double(n) * double(random.next()));
  return std::clamp(v, 0, n - 1);
}

} // namespace

QString ChineseNumber(int n) {
  if (n <= 0) return QStringLiteral("零");
  n = std::min(n, 999);
  if (n <= 10) return Digits[n];
  const int h = n / 100, t = (n / 10) % 10, u = n % 10;
  // Only 11 to 19 drop the leading 一; 111 goes on below and becomes 一百一十一.
  if (n < 20) return QStringLiteral("十") + Digits[u];
  QString s;
  if (h > 0) s += Digits[h] + QStringLiteral("百");
  if (t > 0) s += Digits[t] + QStringLiteral("十");
  if (u > 0) {
    if (h > 0 && t == 0) s += QStringLiteral("零");
    s += Digits[u];
  }
  return s;
}

void ShuffleInts(int16_t *arr, int n, edu::Random &random) {
  // Nine numbers get seven swaps and use fourteen draws. The two places may coincide, which
  // changes nothing, and fewer than three numbers stay as they are.
  for (int i = 0; i <= n - 3; ++i) {
    const int j = Draw(n, random);
    const int k = Draw(n, random);
    std::swap(arr[j], arr[k]);
  }
}

Question MakeQuestion(int numberDigits, int level, edu::Random &random) {
  static constexpr int First[] = {1, 11, 111};
  static constexpr int Last[] = {9, 99, 999};
  const int d = std::clamp(numberDigits, 0, 2);
  std::vector<int16_t> pool;
  for (int v = First[d]; v <= Last[d]; ++v) pool.push_back(int16_t(v));
  ShuffleInts(pool.data(), int(pool.size()), random);

  Question q;
  if (level <= 0) {
    for (int i = 0; i < LaneCount; ++i) q.tankNo[size_t(i)] = pool[size_t(i)];
    q.chiefLane = Draw(6, random);
    q.orderText = QStringLiteral("『攻擊") + ChineseNumber(q.tankNo[size_t(q.chiefLane)]) +
                  QStringLiteral("號坦克』");
    q.chiefLane2 = -1;
    return q;
  }

  // The first eight of the pool in ascending order, each with its place in the pool.
  std::array<int, 8> sorted{};
  for (int k = 0; k < 8; ++k) sorted[size_t(k)] = k;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](int a, int b) { return pool[size_t(a)] < pool[size_t(b)]; });

  const bool advanced = level >= 2;
  // The rank of the chief among the eight, chosen so that both bounds exist: at most 6 with one
  // chief, at most 5 with two, where the upper bound is then rank 7.
  const int b = advanced ? Draw(5, random) + 1 : Draw(6, random) + 1;
  const int lower = sorted[size_t(b - 1)];
  const int upper = sorted[size_t(advanced ? b + 2 : b + 1)];
  const int chief = sorted[size_t(b)];
  const int chief2 = advanced ? sorted[size_t(b + 1)] : -1;
  q.chiefLane2 = -1;
  int j = 0;
  for (int k = 0; k < 8; ++k) {
    // The two bounds get no tank, which leaves six for the lanes. With one chief, pool 7 3 9 1 5 8
    // 2 6 and b = 3, the bounds are 3 and 6, the tanks 7 9 1 5 8 2 and the chief is 5 in lane 3.
    if (k == lower || k == upper) continue;
    q.tankNo[size_t(j)] = pool[size_t(k)];
    if (k == chief) q.chiefLane = j;
    if (k == chief2) q.chiefLane2 = j;
    ++j;
  }
  q.orderText = QStringLiteral("主將在") + ChineseNumber(pool[size_t(lower)]) + QStringLiteral("和") +
                ChineseNumber(pool[size_t(upper)]) + QStringLiteral("之間的坦克");
  return q;
}

} // namespace tankfire
