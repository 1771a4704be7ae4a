#pragma once
// Rules of the memory pairs game, without widgets: twenty-four cards hide the values 1..12 and
// -12..-1, each once; two cards whose values sum to zero are a pair and leave the board. A deal
// shows every face for a few seconds (longer at the lower levels), then the cards are turned
// face down and picked two at a time.
//
// The window pauses between showing the second card of a pick and judging it, and handles
// events meanwhile: further clicks and level buttons may come in that pause. A pick therefore
// carries the deal it belongs to, and its judgement looks at the board as it is after the pause.
#include <array>
#include <cstddef>
#include <cstdint>

namespace edu { class Random; }

namespace pairs {

constexpr int CardCount = 24;
constexpr int PairCount = 12;

class PairsGame {
public:
  // How long a deal shows its faces at level 0..2: 4, 3 or 2 seconds.
  static int FaceTimeMs(int level);
  // The values of a deal from a random order of 0..23 (0..11 -> 1..12, 12..23 -> -12..-1).
  static std::array<int16_t, CardCount> ValuesFromOrder(const std::array<int16_t, CardCount> &order);

  // A level button: the level becomes the next deal's. A deal already showing its faces is
  // left alone (false); otherwise the cards are dealt with the generator and the board stays
  // locked while the faces show (true).
  bool beginDeal(int level, edu::Random &random);
  // The same with the values given (tests).
  bool beginDeal(int level, const std::array<int16_t, CardCount> &values);
  // The faces have been shown: the cards are face down and can be picked.
  void endDeal();

  struct Pick {
    int first = -1, second = -1;
    int deal = 0;   // the deal the pick was made in
  };
  enum class Click { Ignored, First, Second };
  // A click on card i. First: the card is the first of a pick (show it). Second: show it, and
  // judge pending() after the pause. Ignored while the board is locked, for a card out of
  // range and for the first card clicked again.
  Click click(int card);
  Pick pending() const { return pending_; }

  enum class Verdict {
    None,       // the pick belongs to a deal that is gone: nothing changes
    TurnBack,   // no pair: both cards face down again
    Remove,     // a pair: both cards leave the board
    Won,        // the twelfth pair: both leave, the board is locked, the celebration starts
  };
  // The judgement of a pick after its pause. A pair counts only when both cards are still on
  // the board: a pick judged twice (a second click on the same card in the pause) or a pair
  // picked again after the board was shown whole again leaves without counting.
  Verdict judge(const Pick &pick);

  int level() const { return level_; }
  bool dealing() const { return dealing_; }
  bool locked() const { return locked_; }
  bool awaitFirst() const { return awaitFirst_; }
  int firstCard() const { return firstCard_; }
  int pairsFound() const { return pairsFound_; }
  int deal() const { return deal_; }
  int16_t value(int card) const { return card >= 0 && card < CardCount ? values_[std::size_t(card)] : 0; }
  const std::array<int16_t, CardCount> &values() const { return values_; }
  bool removed(int card) const { return card >= 0 && card < CardCount && removed_[std::size_t(card)]; }

private:
  std::array<int16_t, CardCount> values_{};
  std::array<bool, CardCount> removed_{};
  int level_ = 0;
  bool dealing_ = false;
  bool locked_ = true;
  bool awaitFirst_ = true;
  int firstCard_ = 0;
  int pairsFound_ = 0;
  int deal_ = 0;
  Pick pending_;
};

} // namespace pairs
