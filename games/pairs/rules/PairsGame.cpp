/*
 * Keeps the board's state through a fixed cycle: beginDeal locks it, endDeal opens it, click
 * collects two cards and judge settles them. The deal number ties a pick to its deal, so a
 * judgement that comes late cannot change a newer board.
 */
#include "games/pairs/rules/PairsGame.h"
#include "shell/basgame/BasGame.h"
#include <algorithm>

namespace pairs {

int PairsGame::FaceTimeMs(int level) { return 4000 - 1000 * std::clamp(level, 0, 2); }

std::array<int16_t, CardCount> PairsGame::ValuesFromOrder(const std::array<int16_t, CardCount> &order) {
  std::array<int16_t, CardCount> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    const int16_t c = order[i];
    // Orders c and 23 - c form a pair: 0 gives 1 and 23 gives -1, 11 gives 12 and 12 gives -12.
    values[i] = int16_t(c < PairCount ? c + 1 : c - CardCount);
  }
  return values;
}

bool PairsGame::beginDeal(int level, edu::Random &random) {
  level_ = std::clamp(level, 0, 2);
  // Tested before the shuffle, so a refused call draws no random numbers, though the level is
  // already changed.
  if (dealing_) return false;
  std::array<int16_t, CardCount> order{};
  edu::RandomOrderNotFirst(order, CardCount, random);
  return beginDeal(level, ValuesFromOrder(order));
}

bool PairsGame::beginDeal(int level, const std::array<int16_t, CardCount> &values) {
  level_ = std::clamp(level, 0, 2);
  if (dealing_) return false;
  dealing_ = true;
  locked_ = true;
  values_ = values;
  removed_ = {};
  ++deal_;
  return true;
}

void PairsGame::endDeal() {
  awaitFirst_ = true;
  locked_ = false;
  dealing_ = false;
  pairsFound_ = 0;
}

PairsGame::Click PairsGame::click(int card) {
  if (locked_ || card < 0 || card >= CardCount) return Click::Ignored;
  if (awaitFirst_) {
    firstCard_ = card;
    awaitFirst_ = false;
    return Click::First;
  }
  if (card == firstCard_) return Click::Ignored;
  // awaitFirst_ stays false until judge, so a third card clicked in the pause is paired with the
  // same first card.
  pending_ = {firstCard_, card, deal_};
  return Click::Second;
}

PairsGame::Verdict PairsGame::judge(const Pick &pick) {
  if (pick.deal != deal_ || dealing_ || pick.first < 0 || pick.second < 0 || pick.first >= CardCount ||
      pick.second >= CardCount)
    return Verdict::None;
  // Set for a match and a mismatch alike, so the next click starts a new pick.
  awaitFirst_ = true;
  if (values_[size_t(pick.first)] + values_[size_t(pick.second)] != 0) return Verdict::TurnBack;
  if (removed_[size_t(pick.first)] || removed_[size_t(pick.second)]) return Verdict::Remove;
  removed_[size_t(pick.first)] = removed_[size_t(pick.second)] = true;
  ++pairsFound_;
  if (pairsFound_ < PairCount) return Verdict::Remove;
  locked_ = true;
  return Verdict::Won;
}

} // namespace pairs
