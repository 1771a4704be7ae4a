#include "games/pebbles/rules/StoneGame.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <set>

using pebbles::Move;
using pebbles::Position;
using pebbles::StoneGame;

namespace {

// A generator whose next draw is r (as near as its 24-bit states allow).
edu::Random NextDraw(float r) {
  constexpr uint32_t a = 1140671485u, c = 12820163u;
  uint32_t inverse = a;   // a is odd: Newton's steps give its inverse modulo 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2u - a * inverse;
  const uint32_t target = uint32_t(std::lround(double(r) * (1 << 24))) & 0xFFFFFF;
  edu::Random random;
  random.setState(((target - c) * inverse) & 0xFFFFFF);
  return random;
}

Position Piles(std::initializer_list<int> piles, int m) {
  Position pos;
  int i = 0;
  for (int p : piles) pos.piles[size_t(i++)] = int16_t(p);
  pos.pileCount = int16_t(piles.size());
  pos.maxTake = int16_t(m);
  return pos;
}

std::string Name(const Position &pos) {
  std::string s;
  for (int i = 0; i < pos.pileCount; ++i) s += std::to_string(pos.piles[size_t(i)]) + " ";
  return s + "M" + std::to_string(pos.maxTake);
}

} // namespace

TEST(StoneRules, NextDrawHelperGivesTheDraw) {
  for (float r : {0.0f, 0.1f, 0.5f, 0.7f, 0.95f}) EXPECT_NEAR(NextDraw(r).next(), r, 1e-6);
}

TEST(StoneRules, ComputersTakeAfterOk) {
  struct Case {
    std::initializer_list<int> piles;
    int m;
    bool wins;
    float draw;   // the next draw, where the rule draws
    Move expected;
  } cases[] = {
      {{31}, 5, true, 0, {0, 1}},          // leaves 30, a multiple of 6
      {{30}, 5, true, 0.1f, {0, 4}},       // 30 mod 6 = 0: (R(30) = 3) mod 5 + 1
      {{30}, 5, true, 0.5f, {0, 1}},       // R(30) = 15, 15 mod 5 = 0, + 1
      {{32}, 5, false, 0, {0, 1}},         // (32 - 1) mod 6
      {{12, 9}, 4, true, 0, {0, 3}},       // leaves 9 and 9
      {{15, 7}, 4, true, 0, {0, 3}},       // 8 mod 5
      {{3, 1}, 4, false, 0, {0, 3}},       // leaves one stone for the player
      {{0, 4}, 5, false, 0, {1, 3}},       // (4 - 1) mod 6, leaves 1
      {{7, 2, 3}, 7, true, 0, {0, 6}},     // y = 2 xor 3 = 1: leaves 1, 2, 3
      {{7, 2, 3}, 5, true, 0.1f, {0, 2}},  // 6 mod 6 = 0: (R(7) = 1) mod 5 + 1
      {{3, 5, 6}, 5, true, 0.5f, {2, 3}},  // y = 6, not below 6: R(6) mod 6
      {{3, 5, 6}, 5, false, 0.5f, {2, 3}}, // the same steps when the last stone loses
      {{4, 4, 9}, 5, true, 0, {2, 3}},     // two equal piles: 9 mod 6
      {{5, 2, 5}, 5, true, 0, {1, 2}},     // p0 = p2: pile 1
      {{0, 4, 6}, 5, true, 0, {2, 2}},     // Take2Win(1, 2)
      {{4, 0, 6}, 5, false, 0, {2, 2}},    // Take2Fail(0, 2): neither 0 nor 1, the larger less the smaller
      {{6, 1, 0}, 5, false, 0.5f, {0, 4}}, // Take2Fail(1, 0): a = 1, 6 mod 6 = 0: (R(6) = 3) mod 5 + 1
      {{1}, 5, false, 0.7f, {0, 1}},       // (R(1) = 1) mod 5 + 1 = 2, brought back to the pile
      {{6, 3, 5}, 5, true, 0.85f, {0, 5}}, // y = 6: (R(6) = 5) mod 6 + 1 = 6, above M
      {{6, 3, 5}, 7, true, 0.95f, {0, 6}}, // (R(6) = 6) mod 8 + 1 = 7, above the pile
  };
  for (const auto &c : cases) {
    const Position pos = Piles(c.piles, c.m);
    edu::Random random = NextDraw(c.draw);
    const Move got = c.wins ? pebbles::ComGoWin(pos, random) : pebbles::ComGoFail(pos, random);
    EXPECT_EQ(got.pile, c.expected.pile) << Name(pos) << (c.wins ? " wins" : " loses");
    EXPECT_EQ(got.take, c.expected.take) << Name(pos) << (c.wins ? " wins" : " loses");
  }
}

TEST(StoneRules, TwoEqualPilesTakeFromEitherByTheDraws) {
  // Piles 9 and 9, M = 4, the last stone wins: the first draw picks the pile (pile 0 above
  // 0.5), the second gives R(9) mod 5, and where that is 0 the third gives R(9) mod 4 + 1. The
  // draws are the generator's, from the first one set.
  const Position pos = Piles({9, 9}, 4);
  struct Case {
    float first;
    Move expected;
  } cases[] = {
      {0.6f, {0, 4}},    // draws 0.6, 0.9599: R(9) = 9 (8.64), 9 mod 5 = 4
      {0.3f, {1, 3}},    // draws 0.3, 0.8620: R(9) = 8 (7.76), 8 mod 5 = 3
      {0.75f, {0, 2}},   // draws 0.75, 0.5141, 0.1076: R(9) = 5 (4.63) gives 0; R(9) = 1 (0.97), 1 mod 4 + 1
      {0.4f, {1, 1}},    // draws 0.4, 0.5577, 0.4336: R(9) = 5 (5.02) gives 0; R(9) = 4 (3.90), 4 mod 4 + 1
  };
  for (const Case &c : cases) {
    edu::Random random = NextDraw(c.first);
    EXPECT_EQ(pebbles::ComGoWin(pos, random), c.expected) << c.first;
  }
}

TEST(StoneRules, RandomPartRoundsHalvesToEven) {
  // 0.5 x 5 = 2.5 gives 2; 0.5 x 7 = 3.5 gives 4.
  edu::Random a = NextDraw(0.5f), b = NextDraw(0.5f);
  EXPECT_EQ(pebbles::RandomPart(5, a), 2);
  EXPECT_EQ(pebbles::RandomPart(7, b), 4);
}

TEST(StoneRules, ComputersAnswerToAQuickTake) {
  struct Case {
    std::initializer_list<int> piles;
    int m;
    bool wins;
    float draw;
    bool givesUp;
    Move expected;
  } cases[] = {
      {{8}, 5, true, 0.1f, false, {0, 2}},     // u(5) = 1 becomes 2
      {{8}, 5, true, 0.7f, false, {0, 4}},     // u(5) = 4
      {{5}, 5, true, 0, false, {0, 5}},        // all of a pile of at most M
      {{6}, 5, false, 0, false, {0, 5}},       // p - 1 for p <= M + 1
      {{1}, 5, false, 0, true, {0, 0}},        // a single stone: the computer gives up
      {{6, 3}, 3, true, 0, false, {0, 3}},     // d = 3: leaves 3 and 3
      {{4, 4}, 3, true, 0.99f, false, {1, 3}}, // equal piles: pile 1, u(3)
      {{2, 2}, 3, true, 0.1f, false, {1, 2}},  // u(2) = 1 becomes 2
      {{0, 4}, 5, true, 0, false, {1, 4}},     // the other pile empty: as for one pile
      {{9, 3}, 5, false, 0.9f, false, {0, 5}}, // d = 6 > 0, p > M + 1: u(5) = Int(4.5) + 1
      {{2, 1}, 3, true, 0, false, {0, 2}},     // d = 1 becomes 2
      {{5, 6, 2}, 7, true, 0, false, {1, 5}},  // pile 1, leaving one stone there
      {{6, 2, 9}, 7, true, 0, false, {0, 5}},  // pile 0, not the larger pile 2
      {{1, 0, 0}, 5, true, 0, true, {0, 0}},   // a pile of one: no take, the computer gives up
      {{0, 0, 2}, 5, false, 0, false, {2, 2}}, // 2 - 1 = 1 becomes 2
  };
  for (const auto &c : cases) {
    const Position pos = Piles(c.piles, c.m);
    edu::Random random = NextDraw(c.draw);
    const pebbles::QuickAnswer got = pebbles::ComputerGo(pos, c.wins, random);
    EXPECT_EQ(got.givesUp, c.givesUp) << Name(pos);
    if (!c.givesUp) {
      EXPECT_EQ(got.move, c.expected) << Name(pos) << " got " << got.move.pile << "," << got.move.take;
    }
  }
}

TEST(StoneRules, NoTakeBreaksTheBoundsInAnyPositionOfUpToThreePilesOfTwenty) {
  // Draws near 0, the middle and near 1 reach the random takes that overflow.
  const float draws[] = {0.0f, 0.3f, 0.5f, 0.85f, 0.9999f};
  long checked = 0;
  for (int count = 1; count <= 3; ++count)
    for (int p0 = 0; p0 <= 20; ++p0)
      for (int p1 = 0; p1 <= (count > 1 ? 20 : 0); ++p1)
        for (int p2 = 0; p2 <= (count > 2 ? 20 : 0); ++p2) {
          if (p0 + p1 + p2 == 0) continue;
          for (int m = 3; m <= 7; ++m) {
            Position pos;
            pos.piles = {int16_t(p0), int16_t(p1), int16_t(p2)};
            pos.pileCount = int16_t(count);
            pos.maxTake = int16_t(m);
            for (float draw : draws)
              for (bool wins : {true, false}) {
                edu::Random random = NextDraw(draw);
                const Move move = wins ? pebbles::ComGoWin(pos, random) : pebbles::ComGoFail(pos, random);
                ASSERT_TRUE(move.pile >= 0 && move.pile < count) << Name(pos);
                const int size = pos.piles[size_t(move.pile)];
                ASSERT_GT(size, 0) << Name(pos) << " pile " << move.pile;
                ASSERT_GE(move.take, 1) << Name(pos);
                ASSERT_LE(move.take, m) << Name(pos);
                ASSERT_LE(move.take, size) << Name(pos);

                edu::Random quick = NextDraw(draw);
                const pebbles::QuickAnswer answer = pebbles::ComputerGo(pos, wins, quick);
                ASSERT_TRUE(answer.move.pile >= 0 && answer.move.pile < count) << Name(pos);
                const int qsize = pos.piles[size_t(answer.move.pile)];
                if (answer.givesUp) {
                  ASSERT_LT(qsize, 2) << Name(pos);
                } else {
                  ASSERT_GE(answer.move.take, 2) << Name(pos);
                  ASSERT_LE(answer.move.take, m) << Name(pos);
                  ASSERT_LE(answer.move.take, qsize) << Name(pos);
                }
                ++checked;
              }
          }
        }
  EXPECT_GT(checked, 9000 * 5 * 5 * 2);
}

TEST(StoneRules, OutcomeByTakerAndRule) {
  struct Case { bool playerTookLast, wins; int result; const char *banner; } cases[] = {
      {true, true, 1, "玩家勝利"}, {true, false, 2, "電腦勝利"},
      {false, true, 2, "電腦勝利"}, {false, false, 1, "玩家勝利"}};
  for (const auto &c : cases) {
    const auto o = pebbles::GameOutcome(c.playerTookLast, c.wins);
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.banner, QString::fromUtf8(c.banner));
  }
}

TEST(StoneDeal, RuleTexts) {
  EXPECT_EQ(pebbles::RuleText(45, 1, 5, true, 0),
            "底下的45顆石頭 你和電腦輪流拿走。每次最少拿1顆,最多拿 5顆 ,拿取最後一顆的人勝利");
  EXPECT_EQ(pebbles::RuleText(43, 2, 3, false, 2),
            "底下的43顆石頭 ，分成二堆，你和電腦輪流拿走。每次只能從任一堆中，最少拿1顆,最多拿 3顆 ,"
            "拿取最後一顆的人失敗，而且雙方都僅有二次機會只拿一顆石頭");
  EXPECT_EQ(pebbles::RuleText(40, 3, 7, true, 1),
            "底下的40顆石頭 ，分成三堆，你和電腦輪流拿走。每次只能從任一堆中，最少拿1顆,最多拿 7顆 ,"
            "拿取最後一顆的人勝利，而且雙方都僅有一次機會只拿一顆石頭");
}

TEST(StoneDeal, PilesMaximumHeaderAndChances) {
  edu::Random random;   // never seeded: the same games every run
  StoneGame game;
  struct Range { int cap, lo, hi; } ranges[] = {{60, 31, 60}, {30, 16, 30}, {20, 11, 20}};
  std::set<int> takes;
  for (int round = 0; round < 200; ++round)
    for (int group = 0; group <= 2; ++group) {
      game.deal({group, round % 4, round % 2 == 0}, random);
      const auto &r = ranges[group];
      EXPECT_EQ(game.pileCount(), group + 1);
      EXPECT_EQ(game.pileCap(), r.cap);
      int sum = 0;
      QStringList header{QString::number(group + 1)};
      for (int i = 0; i < 3; ++i) {
        if (i <= group) {
          EXPECT_GE(game.pile(i), r.lo);
          EXPECT_LE(game.pile(i), r.hi);
        } else {
          EXPECT_EQ(game.pile(i), 0);
        }
        sum += game.pile(i);
        header << QString::number(game.pile(i));
      }
      EXPECT_EQ(game.stonesLeft(), sum);
      takes.insert(game.maxTake());
      header << QString::number(game.maxTake()) << (round % 2 == 0 ? "勝利" : "失敗");
      EXPECT_EQ(game.recordHeader(), header.join(','));
      EXPECT_EQ(game.singleChances(), round % 4 == 0 ? 255 : round % 4);
      EXPECT_EQ(game.ruleText(), pebbles::RuleText(sum, group + 1, game.maxTake(), round % 2 == 0, round % 4));
      for (int p = 1; p <= StoneGame::Places; ++p) {
        const int pile = (p - 1) / r.cap;
        EXPECT_EQ(game.hasStone(p), pile <= group && (p - 1) % r.cap < game.pile(pile)) << p;
      }
    }
  EXPECT_EQ(takes, (std::set<int>{3, 4, 5, 6, 7}));

  // A one-pile game after a three-pile game shows 0 for piles 1 and 2.
  game.deal({2, 0, true}, random);
  game.deal({0, 0, true}, random);
  EXPECT_TRUE(game.recordHeader().startsWith(QStringLiteral("1,%1,0,0,").arg(game.pile(0))));
}

namespace {

// A deal from the generator given (its sequence is fixed: the same deal every run).
StoneGame Dealt(int group, bool wins, edu::Random &random) {
  StoneGame game;
  game.deal({group, 0, wins}, random);
  return game;
}

} // namespace

TEST(StoneSelection, PicksAndRefusals) {
  edu::Random random;
  StoneGame game = Dealt(1, true, random);
  const int m = game.maxTake();
  ASSERT_GE(game.pile(0), m + 1);
  ASSERT_GE(game.pile(1), 2);
  using Pick = StoneGame::Pick;
  EXPECT_EQ(game.select(game.pile(0) + 1), Pick::Nothing) << "an empty place";
  EXPECT_EQ(game.select(0), Pick::Nothing);
  EXPECT_EQ(game.select(61), Pick::Nothing);
  EXPECT_EQ(game.select(1), Pick::Selected);
  EXPECT_EQ(game.select(1), Pick::Nothing) << "a selected stone again";
  EXPECT_EQ(game.select(31), Pick::OtherPile);
  EXPECT_EQ(game.curPile(), 0);
  for (int p = 2; p <= m; ++p) EXPECT_EQ(game.select(p), Pick::Selected);
  EXPECT_EQ(game.select(m + 1), Pick::TooMany);
  EXPECT_EQ(game.select(1), Pick::TooMany) << "the limit is tested first";
  EXPECT_EQ(int(game.selection().size()), m);
  game.cancelSelection();
  EXPECT_TRUE(game.selection().empty());
  EXPECT_EQ(game.select(31), Pick::Selected);
  EXPECT_EQ(game.curPile(), 1);
}

TEST(StoneTakes, MoveListLinesAndPackedPiles) {
  edu::Random random;
  StoneGame game = Dealt(1, true, random);
  const int before = game.pile(1);
  for (int p : {33, 31, 32}) ASSERT_EQ(game.select(p), StoneGame::Pick::Selected);
  const auto take = game.takeSelected();
  ASSERT_TRUE(take);
  EXPECT_EQ(take->move, (Move{1, 3}));
  EXPECT_EQ(take->places, (std::vector<int>{33, 31, 32}));
  EXPECT_TRUE(game.selection().empty()) << "the take uses the selection up at once";
  EXPECT_EQ(game.pile(1), before - 3);
  EXPECT_EQ(game.moves(), QStringList{"USR:1,3"});
  EXPECT_TRUE(game.hasStone(31));
  EXPECT_TRUE(game.hasStone(30 + before - 3));
  EXPECT_FALSE(game.hasStone(30 + before - 2));

  const Position pos = game.position();
  edu::Random copy = random;
  const Move expected = pebbles::ComGoWin(pos, copy);
  const auto com = game.computerTake(random);
  ASSERT_TRUE(com);
  EXPECT_EQ(com->move, expected);
  EXPECT_EQ(com->last, game.firstPlace(expected.pile) + pos.piles[size_t(expected.pile)] - 1);
  EXPECT_EQ(game.moves().last(), QStringLiteral("COM:%1,%2").arg(expected.pile).arg(expected.take));
  EXPECT_EQ(game.curPile(), expected.pile);
}

TEST(StoneTakes, NothingIsTakenAfterTheLastStone) {
  // Played to the end under both rules; a second OK with nothing selected takes nothing, and
  // selecting is over too.
  for (bool wins : {true, false}) {
    edu::Random random;
    StoneGame game = Dealt(0, wins, random);
    int guard = 0;
    bool playerLast = false;
    while (!game.over() && ++guard < 100) {
      const int n = std::min<int>(game.maxTake(), game.pile(0));
      for (int i = 0; i < n; ++i) ASSERT_EQ(game.select(i + 1), StoneGame::Pick::Selected);
      ASSERT_TRUE(game.takeSelected());
      if (game.over()) {
        playerLast = true;
        break;
      }
      ASSERT_TRUE(game.computerTake(random));
    }
    ASSERT_TRUE(game.over());
    EXPECT_TRUE(playerLast || game.moves().last().startsWith("COM:"));
    const QStringList moves = game.moves();
    EXPECT_FALSE(game.takeSelected());
    EXPECT_FALSE(game.computerTake(random));
    EXPECT_EQ(game.select(1), StoneGame::Pick::Nothing);
    EXPECT_EQ(game.moves(), moves);
    EXPECT_EQ(game.pile(0), 0);
  }
}

TEST(StoneTakes, AQuickTakeDropsTheSelectionSoNoPileGoesNegative) {
  edu::Random random;
  StoneGame game = Dealt(0, true, random);
  const int last = game.pile(0);
  // The last stones selected for OK, then taken by quick takes.
  for (int p = last; p > last - 3; --p) ASSERT_EQ(game.select(p), StoneGame::Pick::Selected);
  EXPECT_EQ(game.quickTake(), last);
  EXPECT_TRUE(game.selection().empty());
  EXPECT_FALSE(game.takeSelected());
  EXPECT_EQ(game.pile(0), last - 1);
  const auto answer = game.computerGo(random);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->last, last - 1);
  EXPECT_EQ(game.pile(0), last - 1 - answer->move.take);
}

TEST(StoneTakes, RandomPlayKeepsEveryPileWithinItsBounds) {
  // Selections, OK, quick takes and answers in random order, many games: piles never go below
  // zero, the sum is right, and a finished game takes nothing more.
  edu::Random random, player;
  player.setState(12345);
  for (int g = 0; g < 300; ++g) {
    StoneGame game;
    game.deal({g % 3, 0, g % 2 == 0}, random);
    for (int step = 0; step < 400 && !game.over(); ++step) {
      const int action = int(player.next() * 4);
      if (action == 0) {
        game.select(int(player.next() * 60) + 1);
      } else if (action == 1) {
        if (game.takeSelected() && !game.over()) game.computerTake(random);
      } else if (action == 2) {
        if (game.quickTake() && !game.over()) game.computerGo(random);
      } else {
        game.cancelSelection();
      }
      int sum = 0;
      for (int i = 0; i < 3; ++i) {
        ASSERT_GE(game.pile(i), 0);
        sum += game.pile(i);
      }
      ASSERT_EQ(game.stonesLeft(), sum);
      for (int p : game.selection()) ASSERT_TRUE(game.hasStone(p));
    }
    const QStringList moves = game.moves();
    if (game.over()) {
      EXPECT_FALSE(game.takeSelected());
      EXPECT_EQ(game.quickTake(), 0);
      EXPECT_EQ(game.moves(), moves);
    }
  }
}
