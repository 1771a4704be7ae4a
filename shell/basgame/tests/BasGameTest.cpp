/*
 * Tests the random orders in three ways: by property (each result is a permutation), by frequency
 * over many rounds, and by replaying the generator's draws to compute the exact expected order.
 * The replay tests also compare generator states afterwards, so an added or dropped draw fails
 * even if the order happens to match. Changing how the functions use their draws therefore means
 * changing the replays too.
 */
#include "shell/basgame/BasGame.h"
#include "platform/Runtime.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

using edu::Random;

namespace {

// Sorts a copy of the first n values; they are a permutation of 0..n-1 exactly when each then
// equals its index. v must hold at least n values.
bool IsPermutation(const std::vector<int16_t> &v, int n) {
  std::vector<int16_t> s(v.begin(), v.begin() + n);
  std::sort(s.begin(), s.end());
  for (int i = 0; i < n; ++i)
    if (s[i] != i) return false;
  return true;
}

// Advances a copy of the generator by n draws and returns the draws.
std::vector<float> Draws(Random rnd, int n) {
  std::vector<float> r;
  for (int i = 0; i < n; ++i) r.push_back(rnd.next());
  return r;
}

// The same arithmetic as WholeOf in BasGame.cpp, without its clamp.
int Whole(float r, int m) { return static_cast<int>(edu::Int(static_cast<double>(r) * m)); }

} // namespace

TEST(RandomPick, SixTakeFourGivesDistinctValuesAndKeepsTheRest) {
  Random rnd;
  for (int round = 0; round < 2000; ++round) {
    // The filler -7 lies outside 0..5, so a place left unwritten fails the permutation check.
    std::vector<int16_t> a(6, -7);
    edu::RandomPick(a, 6, 4, true, rnd);
    EXPECT_TRUE(IsPermutation(a, 6));  // four drawn values first, the two others after them
  }
}

TEST(RandomPick, FollowsTheDrawsOneSwapPerPickedPlace) {
  Random rnd;
  rnd.setState(0x123456);
  const auto r = Draws(rnd, 3);
  std::vector<int16_t> expect = {0, 1, 2, 3, 4};
  // Place i swaps with one of the 5 - i places from i onwards, the picked places being left alone.
  for (int i = 0; i < 3; ++i) std::swap(expect[i], expect[Whole(r[i], 5 - i) + i]);
  std::vector<int16_t> a(5);
  // Copied before the pick, then advanced by hand three times to give the state the pick should
  // leave.
  Random after = rnd;
  edu::RandomPick(a, 5, 3, true, rnd);
  EXPECT_EQ(a, expect);
  for (int i = 0; i < 3; ++i) after.next();
  EXPECT_EQ(rnd.state(), after.state()) << "exactly k draws are used";
}

TEST(RandomPick, FullPickIsAUniformPermutation) {
  Random rnd;
  std::map<std::vector<int16_t>, int> seen;
  const int rounds = 24000;
  for (int round = 0; round < rounds; ++round) {
    std::vector<int16_t> a(4);
    edu::RandomPick(a, 4, 4, true, rnd);
    ASSERT_TRUE(IsPermutation(a, 4));
    ++seen[a];
  }
  EXPECT_EQ(seen.size(), 24u);
  // 24000 rounds over the 4! = 24 orders give about 1000 each, with 250 allowed either way.
  for (const auto &[order, count] : seen) EXPECT_NEAR(count, rounds / 24, rounds / 24 / 4);
}

TEST(RandomPick, WithoutFillShufflesTheCallersValues) {
  Random rnd;
  std::vector<int16_t> a = {40, 10, 30, 20};
  edu::RandomPick(a, 4, 4, false, rnd);
  std::vector<int16_t> s = a;
  std::sort(s.begin(), s.end());
  EXPECT_EQ(s, (std::vector<int16_t>{10, 20, 30, 40}));
}

TEST(RandomPick, OutOfRangeCountsStayInsideTheArray) {
  Random rnd;
  std::array<int16_t, 4> a{};
  edu::RandomPick(a, 4, 6, true, rnd);  // more wanted than there are
  EXPECT_TRUE(IsPermutation({a.begin(), a.end()}, 4));
  // n is cut from 9 to 4, and the two picks still leave all four values present.
  edu::RandomPick(a, 9, 2, true, rnd);  // n beyond the array
  EXPECT_TRUE(IsPermutation({a.begin(), a.end()}, 4));
  edu::RandomPick(a, 0, 0, true, rnd);
  // Negative counts are clamped to 0, so nothing is written.
  edu::RandomPick(a, -3, -1, true, rnd);
}

TEST(RandomOrderNotFirst, TwoValuesAlwaysGiveOneThenZero) {
  Random rnd;
  for (int round = 0; round < 200; ++round) {
    std::array<int16_t, 2> a{};
    edu::RandomOrderNotFirst(a, 2, rnd);
    // With count 2 the first value is drawn from 1..1, so every draw leads to the same order.
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 0);
  }
}

TEST(RandomOrderNotFirst, NineValuesArePermutationsWithEveryNonZeroFirst) {
  Random rnd;
  std::map<int, int> first;
  std::set<int> zeroPlaces;
  for (int round = 0; round < 8000; ++round) {
    std::vector<int16_t> a(9);
    edu::RandomOrderNotFirst(a, 9, rnd);
    ASSERT_TRUE(IsPermutation(a, 9));
    ASSERT_NE(a[0], 0);
    ++first[a[0]];
    // Records the index at which 0 landed; together the rounds must cover places 1 to 8.
    zeroPlaces.insert(int(std::find(a.begin(), a.end(), 0) - a.begin()));
  }
  EXPECT_EQ(first.size(), 8u);
  // Eight possible first values share 8000 rounds, about 1000 each.
  for (const auto &[v, count] : first) EXPECT_NEAR(count, 1000, 250) << "first value " << v;
  EXPECT_EQ(zeroPlaces.size(), 8u) << "0 reaches every place but the first";
}

TEST(RandomOrderNotFirst, FollowsTheDrawsFirstValueThenSwapsOverOneToCountMinusOne) {
  Random rnd;
  rnd.setState(0xABCDE);
  const int count = 5;
  // One draw for the first value and one for each of the four later places make five.
  const auto r = Draws(rnd, count);
  std::vector<int16_t> expect(count);
  const int b = Whole(r[0], count - 1) + 1;
  expect[0] = int16_t(b);
  for (int i = 1; i < count; ++i) expect[i] = int16_t(i == b ? 0 : i);
  for (int i = 1; i < count; ++i) std::swap(expect[i], expect[Whole(r[i], count - 1) + 1]);
  std::vector<int16_t> a(count);
  Random after = rnd;
  edu::RandomOrderNotFirst(a, count, rnd);
  EXPECT_EQ(a, expect);
  for (int i = 0; i < count; ++i) after.next();
  EXPECT_EQ(rnd.state(), after.state()) << "exactly count draws are used";
}

TEST(RandomOrders, TwoUnseededGeneratorsRepeatTheSameOrders) {
  Random a, b;
  for (int round = 0; round < 20; ++round) {
    std::vector<int16_t> x(24), y(24);
    edu::RandomOrderNotFirst(x, 24, a);
    edu::RandomOrderNotFirst(y, 24, b);
    // The generators are never reseeded between rounds, so one differing number of draws would
    // upset the later rounds as well.
    EXPECT_EQ(x, y);
    edu::RandomPick(x, 24, 5, true, a);
    edu::RandomPick(y, 24, 5, true, b);
    EXPECT_EQ(x, y);
  }
}

TEST(RandomOrderNotFirst, SmallAndOversizedCountsStayInsideTheArray) {
  Random rnd;
  std::array<int16_t, 3> a{9, 9, 9};
  edu::RandomOrderNotFirst(a, 1, rnd);
  EXPECT_EQ(a[0], 0);
  // The count 7 is cut to 3, and the old contents do not matter because the order is written
  // afresh.
  edu::RandomOrderNotFirst(a, 7, rnd);
  EXPECT_TRUE(IsPermutation({a.begin(), a.end()}, 3));
  EXPECT_NE(a[0], 0);
}
