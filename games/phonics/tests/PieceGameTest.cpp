/*
 * Checks the rules without a window, by driving PieceGame directly and reading its state back.
 * Games come from Started, which seeds the generator so that a failure repeats with the same draw;
 * it opens no question, so tests that click or tick call showQuestion first. Tests that need a
 * known board pass tags built by Solved, while those about the shuffle pass a seeded generator.
 */
#include "games/phonics/rules/PieceGame.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <cmath>
#include <set>

using phonics::PieceGame;
using Click = PieceGame::Click;
using Tick = PieceGame::Tick;

namespace {

edu::Random Fixed(uint32_t state) {
  edu::Random r;
  r.setState(state);
  return r;
}

// Gives the tags of a finished board: piece i in slot i for the first count slots, and 0 in the
// rest. The zeros do no harm, since solved() looks only at the slots of the grid.
std::array<int16_t, 16> Solved(int count) {
  std::array<int16_t, 16> t{};
  for (int i = 0; i < count; ++i) t[size_t(i)] = int16_t(i);
  return t;
}

// The generator is needed only while start draws the order, so it can be local here. The game
// returned has question 1 current but not running, with all its tags still 0.
PieceGame Started(int level, phonics::Settings s = {}, uint32_t seed = 7) {
  PieceGame g;
  auto r = Fixed(seed);
  g.start(level, s, r);
  return g;
}

} // namespace

TEST(PhonicsSets, TheFourSetsAsGiven) {
  EXPECT_EQ(phonics::QuestionSet(phonics::Characters).size(), 86);
  EXPECT_EQ(phonics::QuestionSet(phonics::ZhuyinSymbols).size(), 37);
  EXPECT_EQ(phonics::QuestionSet(phonics::Letters).size(), 52);
  EXPECT_EQ(phonics::AdvancedSet().size(), 40);
  for (const QString &set : {phonics::QuestionSet(0), phonics::QuestionSet(1),
                             phonics::QuestionSet(2), phonics::AdvancedSet()}) {
    // A character listed twice in a set could come up twice in one game even though the drawn
    // positions differ, so each set must be free of repeats.
    std::set<char16_t> seen;
    for (QChar c : set) EXPECT_TRUE(seen.insert(c.unicode()).second) << QString(c).toStdString();
  }
  EXPECT_TRUE(phonics::QuestionSet(0).startsWith(u"學去好"));
  EXPECT_TRUE(phonics::QuestionSet(0).endsWith(u"這溫"));
  EXPECT_TRUE(phonics::QuestionSet(1).startsWith(u"ㄅㄆ"));
  EXPECT_TRUE(phonics::QuestionSet(1).endsWith(u"ㄦㄧㄨㄩㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥ"));
  EXPECT_TRUE(phonics::AdvancedSet().endsWith(u"讓就"));
  // The advanced level asks the 40 characters whatever the kind.
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(phonics::QuestionCharsFor(2, kind), phonics::AdvancedSet()) << kind;
    EXPECT_EQ(phonics::QuestionCharsFor(0, kind), phonics::QuestionSet(kind)) << kind;
    EXPECT_EQ(phonics::QuestionCharsFor(1, kind), phonics::QuestionSet(kind)) << kind;
  }
}

TEST(PhonicsSets, VoiceFileNames) {
  // The codes cover the signed reading: 0x0A53 is 2643, while 0x8001 has the top bit set and
  // becomes 32769 - 65536 = -32767. A Zhuyin symbol isn't a full-width letter, so with code 0 it
  // gives p0.
  struct Case { char16_t ch; uint16_t code; const char *name; } cases[] = {
      {u'Ａ', 0, "A.Wav"}, {u'ａ', 0, "A.Wav"}, {u'Ｚ', 0, "Z.Wav"}, {u'ｚ', 0, "Z.Wav"},
      {u'ｍ', 0, "M.Wav"}, {u'學', 0x0A53, "p2643.Wav"}, {u'ㄅ', 0, "p0.Wav"},
      {u'好', 0x1234, "p4660.Wav"}, {u'我', 0x8001, "p-32767.Wav"}};
  for (const auto &c : cases)
    EXPECT_EQ(phonics::VoiceFileName(QChar(c.ch), c.code).toStdString(), c.name);
}

TEST(PhonicsGame, EveryQuestionDistinctAndEveryCharacterComesUp) {
  // The fourth case pairs the letters with level 2, so the 40 advanced characters are expected
  // there, not the 52 letters.
  struct Case { int level, kind, pass; } cases[] = {
      {0, 0, 5}, {0, 1, 20}, {1, 2, 12}, {2, 2, 20}, {2, 0, 5}};
  for (const auto &c : cases) {
    std::set<QChar> asked;
    // With 399 games of 5 questions there are 1995 draws from at most 86 characters, about 23 for
    // each, so a character that never appears points to the draw and not to chance.
    for (uint32_t seed = 1; seed < 400; ++seed) {
      PieceGame g = Started(c.level, {int16_t(c.kind), 50, int16_t(c.pass)}, seed * 7919);
      std::set<QChar> game;
      int questions = 0;
      do {
        ++questions;
        EXPECT_TRUE(game.insert(g.currentChar()).second) << seed;
        // currentChar returns a null character when it has no valid position, and this check would
        // catch it.
        EXPECT_TRUE(g.questionChars().contains(g.currentChar()));
      } while (g.nextQuestion());
      // nextQuestion doesn't ask for a solved or even an open question, so the loop can walk
      // through a whole game without showQuestion.
      EXPECT_EQ(questions, c.pass);
      EXPECT_TRUE(g.ended());
      asked.insert(game.begin(), game.end());
    }
    EXPECT_EQ(int(asked.size()), int(phonics::QuestionCharsFor(c.level, c.kind).size()))
        << c.level << "/" << c.kind;
  }
}

TEST(PhonicsGame, SlotsShownPerGridSize) {
  struct Case { int level, grid; int shown; } cases[] = {{0, 2, 4}, {1, 3, 9}, {2, 4, 16}};
  for (const auto &c : cases) {
    const auto lay = phonics::LayoutFor(c.level, 4995, 4695);
    EXPECT_EQ(lay.gridSize, c.grid);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(lay.slotShown(i), i < c.shown) << c.level << " " << i;
    EXPECT_FLOAT_EQ(lay.pieceWidth, 4995.0f / c.grid);
    // The height is 4696 because LayoutFor adds 1 to the 4695 passed in; the width is divided as
    // it is.
    EXPECT_FLOAT_EQ(lay.pieceHeight, 4696.0f / c.grid);
    // Neighbouring slots overlap by 45 twips.
    EXPECT_FLOAT_EQ(lay.slotLeft(1) - lay.slotLeft(0), lay.pieceWidth + 30 - 45);
    // Slot c.grid is the first of the second row, so this measures one step down. Across a 3 x 3
    // grid the step is 1665 + 30 - 45 = 1650 twips.
    EXPECT_FLOAT_EQ(lay.slotTop(c.grid) - lay.slotTop(0), lay.pieceHeight + 30 - 45);
    EXPECT_FLOAT_EQ(lay.slotLeft(0), 360);
    EXPECT_FLOAT_EQ(lay.slotTop(0), 1020);
    // The game and the layout each work out the grid from the level, so their slot counts are
    // compared here.
    EXPECT_EQ(Started(c.level).slotCount(), c.shown);
  }
}

TEST(PhonicsGame, FirstShuffleNeverLeavesPieceZeroInSlotZero) {
  for (int level = 0; level < 3; ++level) {
    for (uint32_t seed = 0; seed < 3000; seed += 3) {
      PieceGame g = Started(level);
      auto r = Fixed(seed * 5591);
      g.showQuestion(r);
      // A piece 0 outside slot 0 is also what guarantees that no question opens already solved.
      ASSERT_NE(g.tag(0), 0) << level << " " << seed;
      EXPECT_FALSE(g.solved());
      std::set<int> tags;
      for (int i = 0; i < g.slotCount(); ++i) tags.insert(g.tag(i));
      EXPECT_EQ(int(tags.size()), g.slotCount());
      // As many different tags as slots, with the largest one less than that count, means that no
      // piece is missing or doubled, given that tags start at 0.
      EXPECT_EQ(*tags.rbegin(), g.slotCount() - 1);
    }
  }
}

TEST(PhonicsGame, PickingTwiceChangesNothingAndSwapsExchangeTags) {
  PieceGame g = Started(1);
  std::array<int16_t, 16> tags = Solved(9);
  // Two separate pairs are exchanged, so the board needs exactly two swaps: the first must return
  // Swapped and the second Solved.
  std::swap(tags[0], tags[4]);
  std::swap(tags[2], tags[8]);
  g.showQuestion(tags);

  EXPECT_EQ(g.click(3), Click::Picked);
  EXPECT_FALSE(g.firstPick());
  EXPECT_EQ(g.pickedSlot(), 3);
  EXPECT_EQ(g.click(3), Click::Unpicked);
  EXPECT_TRUE(g.firstPick());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(g.tag(i), tags[size_t(i)]);

  EXPECT_EQ(g.click(12), Click::Ignored);   // a hidden slot of the 3 x 3 grid
  EXPECT_TRUE(g.firstPick());

  EXPECT_EQ(g.click(0), Click::Picked);
  EXPECT_EQ(g.click(4), Click::Swapped);
  EXPECT_EQ(g.tag(0), 0);
  EXPECT_EQ(g.tag(4), 4);
  EXPECT_TRUE(g.running());
  // The last swap solves the question at once.
  EXPECT_EQ(g.click(8), Click::Picked);
  // Slot 8 is picked before slot 2, the higher number first, since a swap doesn't depend on the
  // order of its clicks.
  EXPECT_EQ(g.click(2), Click::Solved);
  EXPECT_TRUE(g.solved());
  EXPECT_FALSE(g.running());
  // Solving has stopped the bar, so a late tick can't turn a solved question into a lost one.
  EXPECT_EQ(g.tick(), Tick::Idle);
  EXPECT_TRUE(g.nextQuestion());
  EXPECT_EQ(g.questionNo(), 2);
}

TEST(PhonicsGame, ClicksBeforeAGameOrAfterItsEndAskForTheStart) {
  PieceGame g;
  // A game that was never started counts as ended, which is why its clicks get the same answer as
  // those after the last question.
  EXPECT_EQ(g.click(0), Click::NotStarted);
  g = Started(0, {0, 50, 5});
  g.showQuestion(Solved(4));
  // With 5 questions, four calls lead to questions 2 to 5 and the fifth ends the game.
  for (int q = 1; q < 5; ++q) EXPECT_TRUE(g.nextQuestion());
  EXPECT_FALSE(g.nextQuestion());
  EXPECT_TRUE(g.ended());
  EXPECT_EQ(g.click(1), Click::NotStarted);
  // A new start begins a new game.
  auto r = Fixed(99);
  g.start(0, {0, 50, 5}, r);
  EXPECT_FALSE(g.ended());
  EXPECT_EQ(g.questionNo(), 1);
}

TEST(PhonicsLife, StepAndTheTickThatEndsTheQuestion) {
  // The step is rounded, so the last tick comes one later than speed + 25: at speed 1, 26 steps of
  // 185 make 4810 of the 4812 twips, and tick 27 crosses the end.
  struct Case { int16_t speed; int step; int lastTick; } cases[] = {
      {1, 185, 27}, {50, 64, 76}, {25, 96, 51}};
  for (const auto &c : cases) {
    PieceGame g = Started(0, {0, c.speed, 5});
    EXPECT_EQ(g.lifeTicks(), c.speed + 25);
    EXPECT_EQ(g.lifeStep(), c.step);
    auto r = Fixed(3);
    g.showQuestion(r);
    int ticks = 0;
    Tick t;
    while ((t = g.tick()) == Tick::Running) {
      ++ticks;
      // Stops the loop if the bar never reaches its end; the longest case here has 75 running
      // ticks.
      ASSERT_LT(ticks, 200);
      EXPECT_TRUE(g.lifeShown());
    }
    EXPECT_EQ(t, Tick::Lost);
    // The loop counts only the ticks that left the bar running, so the losing one is added.
    EXPECT_EQ(ticks + 1, c.lastTick) << c.speed;
    EXPECT_FALSE(g.lifeShown());
    EXPECT_EQ(g.tick(), Tick::Idle);
  }
}

TEST(PhonicsLife, ColoursByTheFractionLeft) {
  using namespace phonics;
  const int span = LifeBottomY - LifeTopY;   // 4812
  struct Case { double f; uint32_t colour; } cases[] = {
      {0.9, LifeGreen}, {0.5, LifeGreen}, {0.49, LifeOlive}, {0.3, LifeOlive},
      {0.29, LifeOrange}, {0.13, LifeOrange}, {0.12, LifeRed}, {0.01, LifeRed}};
  for (const auto &c : cases) {
    // Rounding matters at the limits: 0.3 * 4812 = 1443.6 becomes 1444, a fraction just above 0.3
    // and still olive, where 1443 would already be orange.
    const int top = LifeBottomY - int(std::lround(c.f * span));
    EXPECT_EQ(LifeColour(top, LifeTopY, LifeBottomY, LifeGreen), c.colour) << c.f;
  }
  // From 0.5 up the bar keeps the colour it has.
  EXPECT_EQ(LifeColour(LifeTopY, LifeTopY, LifeBottomY, LifeOlive), LifeOlive);
  // A whole question at the slowest speed passes green, olive, orange and red in that order.
  PieceGame g = Started(0, {0, 50, 5});
  // At 64 twips a tick the colour changes on ticks 38, 53 and 66, well before the bar runs out on
  // tick 76.
  g.showQuestion(Solved(4));
  std::vector<uint32_t> seen{g.lifeColour()};
  while (g.tick() == PieceGame::Tick::Running)
    if (g.lifeColour() != seen.back()) seen.push_back(g.lifeColour());
  EXPECT_EQ(seen, (std::vector<uint32_t>{LifeGreen, LifeOlive, LifeOrange, LifeRed}));
}
