#pragma once
// Rules of the stone-taking game, without widgets: the deal of one to three piles and the
// maximum take, the rule text and the play-log header, the player's selection and take, the
// computer's answers (the taking rules after a take confirmed with OK, and the simpler rule
// after a quick take from the count box), the move list and the end of a game.
//
// Every take the computer makes is brought within the bounds of the position: at least one
// stone, at most the maximum take and at most what its pile holds, from a pile that holds
// stones. The raw rules below may name more (a random take can exceed the maximum or the pile
// by one); Bounded() brings it back, and every public answer goes through it.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace edu { class Random; }

namespace pebbles {

// A position as the computer sees it: the three pile sizes (piles not in use 0), how many
// piles the game uses and the maximum take M (3..7).
struct Position {
  std::array<int16_t, 3> piles{};
  int16_t pileCount = 1;
  int16_t maxTake = 3;
  int stonesLeft() const;
};

// A take: the pile and the number of stones.
struct Move {
  int16_t pile = 0;
  int16_t take = 0;
  bool operator==(const Move &) const = default;
};

// x times a fresh draw, rounded to the nearest integer with halves to the even one (0..x).
int16_t RandomPart(int x, edu::Random &random);

// The computer's taking rules after the player's take, as the rule words name them. They give
// the raw take; ComGoWin and ComGoFail end with the replacement of a take of 0 and the bounds.
Move Take2Win(const Position &pos, int g1, int g2, edu::Random &random);
Move Take2Fail(const Position &pos, int g1, int g2, edu::Random &random);
Move ComGoWin(const Position &pos, edu::Random &random);    // the last stone wins
Move ComGoFail(const Position &pos, edu::Random &random);   // the last stone loses
// The move brought within the bounds of the position (see the top of this file).
Move Bounded(const Position &pos, Move move);

// The computer's answer to a quick take: a take of two or more, or giving up.
struct QuickAnswer {
  bool givesUp = false;
  Move move;
};
QuickAnswer ComputerGo(const Position &pos, bool lastStoneWins, edu::Random &random);

// The end of a game by the taker of the last stone under the rule of the deal.
struct Outcome {
  int16_t result = 0;   // play-log result: 1 the player won, 2 the computer won
  QString banner;       // "玩家勝利" or "電腦勝利"
};
Outcome GameOutcome(bool playerTookLast, bool lastStoneWins);

class StoneGame {
public:
  static constexpr int Places = 60;

  // The rule dialog's choices read at a deal.
  struct Rules {
    int pileGroup = 0;          // 0 one pile, 1 two, 2 three
    int limit = 0;              // 0 "不限", 1..3 "一次".."三次"
    bool lastStoneWins = true;  // "勝利" (else "失敗")
  };

  // A new deal: the piles and the maximum take drawn, the selection, the move list and the
  // quick-take end cleared. The rule of the deal holds until the next deal.
  void deal(const Rules &rules, edu::Random &random);

  const Position &position() const { return pos_; }
  int16_t pileCount() const { return pos_.pileCount; }
  int16_t pileCap() const { return pileCap_; }
  int16_t pile(int i) const { return i >= 0 && i < 3 ? pos_.piles[size_t(i)] : int16_t(0); }
  int16_t stonesLeft() const { return int16_t(pos_.stonesLeft()); }
  int16_t maxTake() const { return pos_.maxTake; }
  int16_t curPile() const { return curPile_; }
  int16_t singleChances() const { return singleChances_; }
  bool lastStoneWins() const { return rules_.lastStoneWins; }
  bool dealt() const { return dealt_; }
  // No stone left: the game is over, nothing more is taken.
  bool over() const { return dealt_ && pos_.stonesLeft() == 0; }
  // A quick take has ended the game (or the computer gave up): no more quick takes.
  bool gameEnded() const { return gameEnded_; }
  void setGameEnded() { gameEnded_ = true; }

  QString recordHeader() const { return header_; }
  QString ruleText() const { return ruleText_; }
  const QStringList &moves() const { return moves_; }

  // Places 1..60: the pile a place belongs to, whether it holds a stone (the piles are packed
  // from their first place), and the place of a pile's first and last stone.
  int pileOf(int place) const;
  bool hasStone(int place) const;
  int firstPlace(int pile) const { return pile * pileCap_ + 1; }
  int lastStonePlace(int pile) const { return firstPlace(pile) + this->pile(pile) - 1; }

  // Selecting the stone at a place.
  enum class Pick { Nothing, Selected, TooMany, OtherPile };
  Pick select(int place);
  const std::vector<int> &selection() const { return selection_; }
  bool isSelected(int place) const;
  void cancelSelection() { selection_.clear(); }

  // The player's take of the selected stones: the selection is used up at once. Nothing (and
  // no change) without a selection or after the game is over.
  struct PlayerTake {
    Move move;
    std::vector<int> places;   // the places taken, in the order of selection
  };
  std::optional<PlayerTake> takeSelected();

  // The computer's answer after the player's take, by the rule of the deal; nullopt when no
  // stone is left. last is the place of the pile's last stone before the take.
  struct ComputerTake {
    Move move;
    int last = 0;
  };
  std::optional<ComputerTake> computerTake(edu::Random &random);

  // The quick take: one stone from the current pile; the place it leaves (0 when nothing is
  // taken: the game ended by a quick take, or the pile is empty). Any selection is dropped
  // first, so the selection never names a stone that is gone.
  bool canQuickTake() const;
  int quickTake();
  // The computer's answer to a quick take (ComputerGo): the take is made at once and the
  // answer tells what to show; on giving up the game is ended for quick takes.
  struct QuickTake {
    bool givesUp = false;
    Move move;
    int last = 0;   // the place of the pile's last stone before the take
  };
  std::optional<QuickTake> computerGo(edu::Random &random);

private:
  void apply(const Move &move);

  Rules rules_;
  Position pos_;
  int16_t pileCap_ = 60;
  int16_t curPile_ = 0;
  int16_t selPile_ = 0;
  int16_t singleChances_ = 255;
  bool gameEnded_ = false;
  bool dealt_ = false;
  std::vector<int> selection_;
  QString header_, ruleText_;
  QStringList moves_;
};

// The rule text of a deal (for the label over the board).
QString RuleText(int stonesLeft, int pileCount, int maxTake, bool lastStoneWins, int limit);

} // namespace pebbles
