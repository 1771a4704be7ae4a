/*
 * Holds the rules of the stone game apart from its window: the position, the selection, the moves
 * made and the computer's choices. Free functions choose a move from a Position alone; StoneGame
 * keeps the state and carries moves out through apply. deal comes first, as it sets the pile
 * capacity that maps places to piles. computerTake chooses by remainders and the xor of the piles,
 * while computerGo uses the simpler ComputerGo. The moves either one applies have passed through
 * Bounded, so they keep within the pile and the largest take.
 */
#include "games/pebbles/rules/StoneGame.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include <algorithm>
#include <cmath>

namespace pebbles {

namespace {

// The remainder of x by n, for n > 0, never negative.
int Mod(int x, int n) { return ((x % n) + n) % n; }

// u(n): a whole draw of 1..n.
int16_t Draw(int n, edu::Random &random) {
  return int16_t(std::floor(double(random.next()) * n) + 1);
}

int Size(const Position &pos, int pile) { return pile >= 0 && pile < 3 ? pos.piles[size_t(pile)] : 0; }

// The last step of both rules: a take of 0 becomes a random take of 1..M (at most one more than
// the pile may hold, which the bounds then bring back).
Move Finish(const Position &pos, Move move, edu::Random &random) {
  const int m = pos.maxTake;
  if (move.take == 0) move.take = int16_t(Mod(RandomPart(Size(pos, move.pile), random), m) + 1);
  return Bounded(pos, move);
}

// Steps 4 and 5 for three piles that all hold stones.
Move ThreePiles(const Position &pos, edu::Random &random) {
  const int m1 = pos.maxTake + 1;
  const int p0 = pos.piles[0], p1 = pos.piles[1], p2 = pos.piles[2];
  // With two equal piles the third is taken down by its remainder, whichever rule is played: 6, 6,
  // 4 with at most 4 takes the whole 4 and leaves an even pair.
  if (p0 == p1) return {2, int16_t(Mod(p2, m1))};
  if (p1 == p2) return {0, int16_t(Mod(p0, m1))};
  if (p0 == p2) return {1, int16_t(Mod(p1, m1))};
  const int l = p0 > p1 ? (p0 > p2 ? 0 : 2) : (p1 > p2 ? 1 : 2);
  const int pl = Size(pos, l);
  // All three differ here, so l is the single largest pile, and y is the size that would bring the
  // xor of the piles to 0. Piles 9, 5, 3: y = 5 ^ 3 = 6, and a take of 3 leaves 6, 5, 3.
  const int y = Size(pos, (l + 1) % 3) ^ Size(pos, (l + 2) % 3);
  if (y < pl) return {int16_t(l), int16_t(Mod(pl - y, m1))};
  // Pile l cannot be cut down to y, as with 3, 2, 1 where y is 3, so the take is random. For pile
  // 0 it is at least 1; for the others it can be 0, which Finish replaces.
  if (l == 0) return {0, int16_t(Mod(RandomPart(p0, random), m1) + 1)};
  return {int16_t(l), int16_t(Mod(RandomPart(pl, random), m1))};
}

using TwoPileRule = Move (*)(const Position &, int, int, edu::Random &);

// The choice of both rules before their last step.
Move RawMove(const Position &pos, bool lastStoneWins, edu::Random &random) {
  const int m1 = pos.maxTake + 1;
  const TwoPileRule two = lastStoneWins ? &Take2Win : &Take2Fail;
  // Leaves a multiple of m1, or one more than that when the last stone loses: 17 stones with at
  // most 4 give a take of 2 or of 1. A remainder of 0 is left for Finish to replace.
  if (pos.pileCount <= 1) return {0, int16_t(Mod(lastStoneWins ? pos.piles[0] : pos.piles[0] - 1, m1))};
  if (pos.pileCount == 2) return two(pos, 0, 1, random);
  if (pos.piles[0] == 0) return two(pos, 1, 2, random);
  if (pos.piles[1] == 0) return two(pos, 0, 2, random);
  if (pos.piles[2] == 0) return two(pos, 1, 0, random);
  return ThreePiles(pos, random);
}

} // namespace

int Position::stonesLeft() const {
  int sum = 0;
  for (int i = 0; i < std::clamp<int>(pileCount, 1, 3); ++i) sum += std::max<int>(0, piles[size_t(i)]);
  return sum;
}

int16_t RandomPart(int x, edu::Random &random) {
  const float product = float(x) * random.next();
  return edu::CInt(product);   // halves to the even one
}

Move Take2Win(const Position &pos, int g1, int g2, edu::Random &random) {
  const int m1 = pos.maxTake + 1;
  const int a = Size(pos, g1), b = Size(pos, g2);
  if (a == 0) return {int16_t(g2), int16_t(Mod(b, m1))};
  if (b == 0) return {int16_t(g1), int16_t(Mod(a, m1))};
  if (a == b) {
    const int16_t pile = int16_t(random.next() > 0.5f ? g1 : g2);
    return {pile, int16_t(Mod(RandomPart(a, random), m1))};
  }
  // Evens out the piles modulo m1: with at most 4, piles 9 and 6 give a take of 3, while 12 and 6
  // give 1 and leave a difference of 5.
  return a > b ? Move{int16_t(g1), int16_t(Mod(a - b, m1))} : Move{int16_t(g2), int16_t(Mod(b - a, m1))};
}

Move Take2Fail(const Position &pos, int g1, int g2, edu::Random &random) {
  const int m1 = pos.maxTake + 1;
  const int a = Size(pos, g1), b = Size(pos, g2);
  if (a == 0) return {int16_t(g2), int16_t(Mod(b - 1, m1))};
  if (b == 0) return {int16_t(g1), int16_t(Mod(a - 1, m1))};
  // Beside a single stone the other pile is taken down by its remainder: 1 and 4 with at most 4
  // leave just the one losing stone. Larger pairs play as in Take2Win.
  if (a == 1) return {int16_t(g2), int16_t(Mod(b, m1))};
  if (b == 1) return {int16_t(g1), int16_t(Mod(a, m1))};
  return Take2Win(pos, g1, g2, random);
}

Move ComGoWin(const Position &pos, edu::Random &random) { return Finish(pos, RawMove(pos, true, random), random); }

Move ComGoFail(const Position &pos, edu::Random &random) { return Finish(pos, RawMove(pos, false, random), random); }

// Makes a move fit the position: a missing or empty pile is replaced, then the take is clamped. A
// take of 6 from a pile of 3 with at most 5 becomes 3; the result is 0 only when nothing can be
// taken.
Move Bounded(const Position &pos, Move move) {
  const int count = std::clamp<int>(pos.pileCount, 1, 3);
  if (move.pile < 0 || move.pile >= count || Size(pos, move.pile) <= 0) {
    // A pile that holds stones, the first one, while any remain.
    move.pile = 0;
    for (int i = 0; i < count; ++i)
      if (Size(pos, i) > 0) {
        move.pile = int16_t(i);
        break;
      }
  }
  const int size = std::max(0, Size(pos, move.pile));
  const int most = std::min<int>(pos.maxTake, size);
  move.take = int16_t(most <= 0 ? 0 : std::clamp<int>(move.take, 1, most));
  return move;
}

QuickAnswer ComputerGo(const Position &pos, bool lastStoneWins, edu::Random &random) {
  const int m = pos.maxTake;
  auto onePile = [&](int p) {
    // Takes the whole pile if the limit allows. Under the losing rule one stone is left instead: 5
    // with at most 4 gives 4. Bigger piles get a random take.
    if (lastStoneWins) return p <= m ? p : int(Draw(m, random));
    if (p == 1) return 1;
    return p <= m + 1 ? p - 1 : int(Draw(m, random));
  };
  int pile = 0, take = 0;
  const int p0 = pos.piles[0], p1 = pos.piles[1], p2 = pos.piles[2];
  if (pos.pileCount <= 1) {
    take = onePile(p0);
  } else if (pos.pileCount == 2) {
    pile = p0 > p1 ? 0 : 1;
    const int p = Size(pos, pile);
    const int d = std::abs(p0 - p1);
    if (d == 0) take = p > m ? Draw(m, random) : Draw(p, random);
    else if (d == p) take = onePile(p);
    else if (lastStoneWins) take = d <= m ? d : Draw(m, random);
    else take = p <= m + 1 ? p - 1 : Draw(m, random);
  } else {
    pile = p0 > p1 ? 0 : (p1 > p2 ? 1 : 2);
    const int p = Size(pos, pile);
    take = p <= m ? p - 1 : Draw(m, random);
  }
  // Never a single stone: two where the pile holds them, else the computer gives up (also when
  // the rule names no stone at all, a pile of one in a three-pile game).
  if (take <= 1) {
    if (Size(pos, pile) < 2) return {true, {int16_t(pile), 0}};
    take = 2;
  }
  return {false, Bounded(pos, {int16_t(pile), int16_t(take)})};
}

Outcome GameOutcome(bool playerTookLast, bool lastStoneWins) {
  // The player wins when both flags agree: if the computer took the last stone and that stone
  // loses, both are false.
  const bool playerWins = playerTookLast == lastStoneWins;
  return playerWins ? Outcome{1, QStringLiteral("玩家勝利")} : Outcome{2, QStringLiteral("電腦勝利")};
}

QString RuleText(int stonesLeft, int pileCount, int maxTake, bool lastStoneWins, int limit) {
  static const QString split[] = {QString(), QStringLiteral("，分成二堆，"), QStringLiteral("，分成三堆，")};
  static const QString once[] = {QString(), QStringLiteral("，而且雙方都僅有一次機會只拿一顆石頭"),
                                 QStringLiteral("，而且雙方都僅有二次機會只拿一顆石頭"),
                                 QStringLiteral("，而且雙方都僅有三次機會只拿一顆石頭")};
  const int piles = std::clamp(pileCount, 1, 3);
  return QStringLiteral("底下的") + QString::number(stonesLeft) + QStringLiteral("顆石頭 ") + split[piles - 1] +
         QStringLiteral("你和電腦輪流拿走。") +
         (piles == 1 ? QStringLiteral("每次") : QStringLiteral("每次只能從任一堆中，")) +
         QStringLiteral("最少拿1顆,最多拿 ") + QString::number(maxTake) + QStringLiteral("顆 ,") +
         QStringLiteral("拿取最後一顆的人") + (lastStoneWins ? QStringLiteral("勝利") : QStringLiteral("失敗")) +
         once[std::clamp(limit, 0, 3)];
}

void StoneGame::deal(const Rules &rules, edu::Random &random) {
  rules_ = rules;
  rules_.pileGroup = std::clamp(rules.pileGroup, 0, 2);
  rules_.limit = std::clamp(rules.limit, 0, 3);
  gameEnded_ = false;
  dealt_ = true;
  selection_.clear();
  moves_.clear();
  pos_ = Position();
  pos_.pileCount = int16_t(rules_.pileGroup + 1);
  // 60, 30 or 20 places a pile. Each size is drawn from the upper half of that: with 20, a draw of
  // 0 gives 11 and one just below 1 gives 20, so a pile fits its places.
  pileCap_ = int16_t(Places / pos_.pileCount);
  curPile_ = selPile_ = 0;
  for (int i = 0; i < pos_.pileCount; ++i)
    pos_.piles[size_t(i)] = int16_t(int(std::floor(double(random.next()) * pileCap_ / 2)) + pileCap_ / 2 + 1);
  pos_.maxTake = int16_t(int(std::floor(double(random.next()) * 5)) + 3);
  singleChances_ = int16_t(rules_.limit == 0 ? 255 : rules_.limit);
  const QString word = rules_.lastStoneWins ? QStringLiteral("勝利") : QStringLiteral("失敗");
  // Header and rule text are made now because pos_ shrinks as stones are taken.
  header_ = QStringLiteral("%1,%2,%3,%4,%5,").arg(pos_.pileCount).arg(pos_.piles[0]).arg(pos_.piles[1])
                .arg(pos_.piles[2]).arg(pos_.maxTake) + word;
  ruleText_ = RuleText(pos_.stonesLeft(), pos_.pileCount, pos_.maxTake, rules_.lastStoneWins, rules_.limit);
}

int StoneGame::pileOf(int place) const {
  if (place < 1 || place > Places) return -1;
  return (place - 1) / pileCap_;
}

bool StoneGame::hasStone(int place) const {
  const int pile = pileOf(place);
  if (pile < 0 || pile >= pos_.pileCount) return false;
  return place - firstPlace(pile) < this->pile(pile);
}

bool StoneGame::isSelected(int place) const {
  return std::find(selection_.begin(), selection_.end(), place) != selection_.end();
}

StoneGame::Pick StoneGame::select(int place) {
  if (!hasStone(place)) return Pick::Nothing;
  const int n = int(selection_.size());
  // Tested before isSelected, so with a full selection a click on a selected stone also gives
  // TooMany.
  if (n >= pos_.maxTake) return Pick::TooMany;
  if (isSelected(place)) return Pick::Nothing;
  if (pos_.pileCount > 1) {
    const int pile = pileOf(place);
    // The first stone fixes the pile. An old selPile_ does not matter while nothing is selected.
    if (n > 0 && pile != selPile_) return Pick::OtherPile;
    selPile_ = curPile_ = int16_t(pile);
  }
  selection_.push_back(place);
  return Pick::Selected;
}

void StoneGame::apply(const Move &move) {
  curPile_ = move.pile;
  int16_t &size = pos_.piles[size_t(std::clamp<int>(move.pile, 0, 2))];
  size = int16_t(std::max(0, size - move.take));
}

std::optional<StoneGame::PlayerTake> StoneGame::takeSelected() {
  if (selection_.empty() || over()) return std::nullopt;
  PlayerTake take;
  take.places = std::move(selection_);
  // A moved-from container need not be empty, so it is cleared explicitly.
  selection_.clear();
  take.move = {curPile_, int16_t(take.places.size())};
  apply(take.move);
  moves_ << QStringLiteral("USR:%1,%2").arg(take.move.pile).arg(take.move.take);
  return take;
}

std::optional<StoneGame::ComputerTake> StoneGame::computerTake(edu::Random &random) {
  if (pos_.stonesLeft() == 0) return std::nullopt;
  const Move move = rules_.lastStoneWins ? ComGoWin(pos_, random) : ComGoFail(pos_, random);
  const ComputerTake take{move, lastStonePlace(move.pile)};
  apply(move);
  moves_ << QStringLiteral("COM:%1,%2").arg(move.pile).arg(move.take);
  return take;
}

// curPile_ is pile 0 after a deal, then the one last selected from or played on by either side.
// Once it is empty, quick takes are refused until another pile becomes current.
bool StoneGame::canQuickTake() const { return dealt_ && !gameEnded_ && pile(curPile_) > 0; }

int StoneGame::quickTake() {
  if (!canQuickTake()) return 0;
  selection_.clear();
  const int place = lastStonePlace(curPile_);
  apply({curPile_, 1});
  return place;
}

std::optional<StoneGame::QuickTake> StoneGame::computerGo(edu::Random &random) {
  if (pos_.stonesLeft() == 0) return std::nullopt;
  selection_.clear();
  const QuickAnswer answer = ComputerGo(pos_, rules_.lastStoneWins, random);
  if (answer.givesUp) {
    // Ends the game without a take, so canQuickTake refuses until the next deal.
    gameEnded_ = true;
    curPile_ = answer.move.pile;
    return QuickTake{true, answer.move, 0};
  }
  const QuickTake take{false, answer.move, lastStonePlace(answer.move.pile)};
  apply(answer.move);
  return take;
}

} // namespace pebbles
