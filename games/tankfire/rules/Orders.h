#pragma once
// The commander's orders of the tank battle: each round's six tank numbers (one, two or three
// digits), the lanes of the chief's tank (two chiefs' tanks in the advanced level) and the
// order text that names them in Chinese numerals.
#include <QString>
#include <array>
#include <cstdint>

namespace edu { class Random; }

namespace tankfire {

constexpr int LaneCount = 6;

// One round's tanks and order.
struct Question {
  std::array<int16_t, LaneCount> tankNo{};   // the number on the tank of lane 0..5 (0 at the top)
  int chiefLane = 0;
  int chiefLane2 = -1;                       // the second chief (advanced level), else -1
  QString orderText;
};

// n (0..999) in Chinese numerals: 零, 十, 十五, 二十一, 一百零五, 一百一十, 二百.
QString ChineseNumber(int n);

// Mixes arr[0..n-1] in place with n - 2 swaps of two randomly drawn places.
void ShuffleInts(int16_t *arr, int n, edu::Random &random);

// The round for numberDigits 0, 1, 2 (numbers 1..9, 11..99, 111..999) and the level
// 0 beginner (attack the tank of one number), 1 intermediate (the chief lies between two
// numbers), 2 advanced (both chiefs lie between two numbers).
Question MakeQuestion(int numberDigits, int level, edu::Random &random);

} // namespace tankfire
