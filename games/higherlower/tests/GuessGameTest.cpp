// Rules of the number-guessing game with fixed random generators.
#include "games/higherlower/rules/GuessGame.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace higherlower;
using Drop = GuessGame::DropResult;

namespace {

// Drops the digits of a number onto a cell, one tile after another; the result of the last.
Drop DropNumber(GuessGame &g, int cell, int number) {
  const QString digits = QString::number(number);
  Drop last = Drop::Ignored;
  for (QChar c : digits) last = g.drop(cell, c.digitValue());
  return last;
}

// A question of the given digits and level with the numbers given, started at second 0.
GuessGame Question(int digits, int level, Secrets s) {
  GuessGame g;
  g.prepare(level, digits);
  g.newQuestion(digits, s, 0);
  return g;
}

// Lets the clock run for the given seconds, two looks a second as the window's timer does.
void RunClock(GuessGame &g, int seconds, int &second) {
  for (int i = 0; i < seconds; ++i) {
    g.tick(second);
    second = (second + 1) % 60;
    g.tick(second);
  }
}

TEST(GuessGame, RowsAndCellFontsByDigitsAndLevel) {
  struct Case {
    int digits, level, chances, rows, font;
  };
  const std::vector<Case> cases = {
      {0, 0, 7, 6, 29}, {0, 1, 6, 5, 30}, {0, 2, 5, 4, 31},
      {1, 0, 9, 8, 27}, {1, 1, 8, 7, 28}, {1, 2, 7, 6, 29},
      {2, 0, 11, 10, 25}, {2, 1, 10, 9, 26}, {2, 2, 9, 8, 27},
  };
  for (const Case &k : cases) {
    GuessGame g;
    g.prepare(k.level, k.digits);
    EXPECT_EQ(g.chances(), k.chances) << k.digits << "/" << k.level;
    EXPECT_EQ(g.rows(), k.rows) << k.digits << "/" << k.level;
    EXPECT_EQ(CellFontPoints(g.chances()), k.font) << k.digits << "/" << k.level;
    EXPECT_EQ(g.levelNo(), k.level + 1);
  }
}

TEST(GuessGame, BasePointsTable) {
  const int expected[3][3] = {{100, 150, 200}, {200, 300, 400}, {400, 500, 800}};
  for (int d = 0; d < 3; ++d)
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(BasePoints(d, l), expected[d][l - 1]) << d << "/" << l;
}

TEST(GuessGame, VerdictsAndClockText) {
  EXPECT_EQ(Verdict(5, 7), "太大");
  EXPECT_EQ(Verdict(5, 5), "猜對");
  EXPECT_EQ(Verdict(5, 3), "太小");
  EXPECT_EQ(ClockText(0), "0:0");
  EXPECT_EQ(ClockText(65), "1:5");
  EXPECT_EQ(ClockText(600), "10:0");
}

TEST(GuessGame, DropsTakenOnlyOnTheCurrentRowsCellsDuringAQuestion) {
  // No question yet.
  GuessGame idle;
  idle.prepare(0, 0);
  EXPECT_EQ(idle.drop(0, 5), Drop::Ignored);

  GuessGame g = Question(0, 0, {7, 3});
  EXPECT_EQ(g.drop(2, 5), Drop::Ignored);          // a cell of the next row
  EXPECT_EQ(g.drop(19, 5), Drop::Ignored);
  EXPECT_EQ(g.drop(0, 5), Drop::Judged);           // 5 for the big number: too small
  EXPECT_EQ(g.drop(0, 6), Drop::Ignored);          // the cell is full
  EXPECT_EQ(g.cellText(0), "5");
  EXPECT_EQ(g.resultText(0), "");
  EXPECT_EQ(g.drop(1, 4), Drop::Answered);
  EXPECT_EQ(g.resultText(0), "大數太小，小數太大");
  EXPECT_EQ(g.curRow(), 2);
  EXPECT_EQ(g.drop(1, 3), Drop::Ignored);          // the answered row is full
  EXPECT_EQ(g.drop(3, 3), Drop::Judged);           // the small cell first this time
  EXPECT_EQ(g.drop(2, 7), Drop::Solved);
  EXPECT_EQ(g.resultText(1), "大數猜對，小數猜對");
  EXPECT_FALSE(g.questionActive());
  EXPECT_EQ(g.drop(4, 1), Drop::Ignored);          // the question is over
}

TEST(GuessGame, TwoDigitRowsAreAnsweredWhenBothCellsAreComplete) {
  for (bool bigFirst : {true, false}) {
    GuessGame g = Question(1, 0, {83, 25});
    const int first = bigFirst ? 0 : 1, second = bigFirst ? 1 : 0;
    EXPECT_EQ(g.drop(first, 4), Drop::Laid);
    EXPECT_EQ(g.cellText(first), "4");
    EXPECT_EQ(g.drop(second, 9), Drop::Laid);
    EXPECT_EQ(g.drop(first, 1), Drop::Judged);       // 41: complete, judged alone
    EXPECT_EQ(g.resultText(0), "");
    EXPECT_EQ(g.drop(first, 2), Drop::Ignored);
    EXPECT_EQ(g.drop(second, 9), Drop::Answered);    // 99
    EXPECT_EQ(g.resultText(0), bigFirst ? "大數太小，小數太大" : "大數太大，小數太大");
    EXPECT_EQ(g.curRow(), 2);
  }
}

TEST(GuessGame, ScoresOfSolvedAndLostQuestions) {
  // One digit, beginner, first row after 30 seconds: 100 + 90 + 6 x 20.
  GuessGame g = Question(0, 0, {6, 2});
  int second = 0;
  RunClock(g, 30, second);
  EXPECT_EQ(g.elapsedSeconds(), 30);
  DropNumber(g, 0, 6);
  EXPECT_EQ(DropNumber(g, 1, 2), Drop::Solved);
  EXPECT_EQ(g.score(), 310);

  // In the last row after 130 seconds: 100 + 0 + 20.
  GuessGame late = Question(0, 0, {6, 2});
  second = 0;
  RunClock(late, 130, second);
  for (int row = 0; row < 5; ++row) {
    DropNumber(late, 2 * row, 9);
    EXPECT_EQ(DropNumber(late, 2 * row + 1, 1), Drop::Answered);
  }
  EXPECT_EQ(late.drop(10, 6), Drop::Judged);
  EXPECT_EQ(late.drop(11, 2), Drop::Solved);
  EXPECT_EQ(late.score(), 120);

  // A lost question costs 100, and the score never goes below 0: 160 (the last row after
  // 80 s), then 60, then 0. The secret numbers are not shown.
  GuessGame game = Question(0, 0, {6, 2});
  second = 0;
  RunClock(game, 80, second);
  for (int row = 0; row < 5; ++row) {
    DropNumber(game, 2 * row, 9);
    DropNumber(game, 2 * row + 1, 1);
  }
  DropNumber(game, 10, 6);
  ASSERT_EQ(DropNumber(game, 11, 2), Drop::Solved);
  ASSERT_EQ(game.score(), 160);
  for (int after : {60, 0}) {
    game.prepare(0, 0);
    game.newQuestion(0, {6, 2}, second);
    Drop last = Drop::Ignored;
    for (int row = 0; row < 6; ++row) {
      DropNumber(game, 2 * row, 9);
      last = DropNumber(game, 2 * row + 1, 1);
    }
    EXPECT_EQ(last, Drop::Lost);
    EXPECT_EQ(game.score(), after);
    EXPECT_FALSE(game.questionActive());
  }
}

TEST(GuessGame, FiveQuestionGamesAndTheRestartQuestion) {
  GuessGame g;
  EXPECT_FALSE(g.prepare(0, 0));
  for (int q = 1; q <= 5; ++q) {
    g.newQuestion(0, {6, 2}, 0);
    EXPECT_EQ(g.questionCount(), q);
    // No row judged yet: a level button starts the next question without asking.
    EXPECT_FALSE(g.asksBeforeRestart());
    DropNumber(g, 0, 9);
    EXPECT_FALSE(g.asksBeforeRestart()) << "half a row is not judged";
    DropNumber(g, 1, 1);
    EXPECT_TRUE(g.asksBeforeRestart());
    DropNumber(g, 2, 6);
    DropNumber(g, 3, 2);   // solved in the second row
    EXPECT_FALSE(g.asksBeforeRestart()) << "the question is over";
    EXPECT_EQ(g.gameComplete(), q == 5);
    if (q < 5) {
      EXPECT_FALSE(g.prepare(0, 0));
    }
  }
  EXPECT_EQ(g.score(), 5 * (100 + 120 + 100));
  // The press after the fifth question starts a new game.
  EXPECT_TRUE(g.prepare(0, 0));
  EXPECT_EQ(g.questionCount(), 0);
  EXPECT_EQ(g.score(), 0);
  // A question abandoned before any row was judged still counts.
  g.newQuestion(0, {6, 2}, 0);
  g.prepare(0, 0);
  g.newQuestion(0, {6, 2}, 0);
  EXPECT_EQ(g.questionCount(), 2);
}

TEST(GuessGame, ANewQuestionClearsAHalfJudgedRow) {
  GuessGame g = Question(0, 0, {7, 3});
  EXPECT_EQ(g.drop(0, 7), Drop::Judged);   // the big number is right, the row waits
  g.prepare(0, 0);
  g.newQuestion(0, {5, 3}, 0);
  // The small number alone does not answer the row of the new question...
  EXPECT_EQ(g.drop(1, 3), Drop::Judged);
  EXPECT_TRUE(g.questionActive());
  EXPECT_EQ(g.resultText(0), "");
  // ...its own big cell does.
  EXPECT_EQ(g.drop(0, 5), Drop::Solved);
}

TEST(GuessGame, TheClockCountsChangesOfTheSecondAndStopsAtItsLargestValue) {
  GuessGame g = Question(0, 0, {6, 2});
  EXPECT_FALSE(g.tick(0));                 // the second it started in
  EXPECT_TRUE(g.tick(1));
  EXPECT_FALSE(g.tick(1));
  EXPECT_TRUE(g.tick(5));                  // any other second counts one
  EXPECT_EQ(g.elapsedSeconds(), 2);
  // Nine hours and more open: the count stops and the time bonus is 0, not a wrapped count.
  int second = 5;
  RunClock(g, 40000, second);
  EXPECT_EQ(g.elapsedSeconds(), GuessGame::MaxSeconds);
  DropNumber(g, 0, 6);
  EXPECT_EQ(DropNumber(g, 1, 2), Drop::Solved);
  EXPECT_EQ(g.score(), 100 + 0 + 6 * 20);
  // No question: the clock stands.
  EXPECT_FALSE(g.tick(30));
}

// Digits of a number, most significant first.
std::vector<int> Digits(int n) {
  std::vector<int> d;
  for (QChar c : QString::number(n)) d.push_back(c.digitValue());
  return d;
}

TEST(DrawSecrets, NumbersOfEveryDigitCount) {
  for (int digits = 0; digits < 3; ++digits) {
    const int low = digits == 0 ? 1 : digits == 1 ? 12 : 123;
    const int high = digits == 0 ? 9 : digits == 1 ? 98 : 987;
    std::set<int> bigs;
    for (uint32_t state = 0; state < 0x1000000; state += 0x3F1F) {
      edu::Random random;
      random.setState(state);
      const Secrets s = DrawSecrets(digits, random);
      ASSERT_GT(s.big, s.small) << digits << " " << state;
      ASSERT_GE(s.small, low);
      ASSERT_LE(s.big, high);
      std::vector<int> all = Digits(s.big);
      const std::vector<int> small = Digits(s.small);
      all.insert(all.end(), small.begin(), small.end());
      ASSERT_EQ(int(all.size()), 2 * (digits + 1));
      for (int d : all) ASSERT_TRUE(d >= 1 && d <= 9);
      if (digits > 0) {
        ASSERT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size()) << s.big << " " << s.small;
      }
      bigs.insert(s.big);
    }
    EXPECT_GT(bigs.size(), size_t(digits == 0 ? 7 : 30)) << "the numbers vary";
  }
}

TEST(DrawSecrets, EqualOneDigitDrawsAreMovedApart) {
  // States whose two draws are equal: a draw of 4 or more lowers the first, a smaller one
  // raises the second.
  bool sawHigh = false, sawLow = false;
  for (uint32_t state = 0; state < 0x1000000 && !(sawHigh && sawLow); state += 97) {
    edu::Random peek;
    peek.setState(state);
    const int a = int(peek.next() * 9) + 1, b = int(peek.next() * 9) + 1;
    if (a != b) continue;
    edu::Random random;
    random.setState(state);
    const Secrets s = DrawSecrets(0, random);
    if (a >= 4) {
      sawHigh = true;
      EXPECT_EQ(s.big, a);
      EXPECT_EQ(s.small, a - 1);
    } else {
      sawLow = true;
      EXPECT_EQ(s.big, a + 1);
      EXPECT_EQ(s.small, a);
    }
  }
  EXPECT_TRUE(sawHigh && sawLow);
}

TEST(DrawSecrets, AnUnseededGeneratorDrawsTheSameQuestionsInEveryRun) {
  for (int digits = 0; digits < 3; ++digits) {
    edu::Random first, second;   // two program starts
    for (int q = 0; q < 5; ++q) {
      const Secrets a = DrawSecrets(digits, first), b = DrawSecrets(digits, second);
      EXPECT_EQ(a.big, b.big);
      EXPECT_EQ(a.small, b.small);
    }
  }
}

} // namespace
