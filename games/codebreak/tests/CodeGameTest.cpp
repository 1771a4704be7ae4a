/*
 * Checks the code-breaking rules without a window, reading the outcome from drop results, counts,
 * phases and record lines. Most tests hand in a known code so that the expected counts can be
 * worked out by hand; the last one draws codes and pictures from a generator instead. Playing
 * takes a game past its rule display, and LayRow then fills whichever row is current, so
 * successive calls lay successive rows. Each test builds its own games and shares no state with
 * the others.
 */
#include "games/codebreak/rules/CodeGame.h"
#include "platform/Random.h"
#include <gtest/gtest.h>
#include <set>
#include <tuple>

using codebreak::CodeGame;
using Drop = CodeGame::DropResult;

namespace {

// Takes at most 10 values, since the copy does not check the length. Places after the given ones
// stay 0, which is also a valid symbol, so n alone tells where the code ends.
std::array<int16_t, 10> Code(std::initializer_list<int16_t> v) {
  std::array<int16_t, 10> a{};
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}

// Lays a whole row (symbols in column order) into the current row; returns the last result.
Drop LayRow(CodeGame &g, std::initializer_list<int> symbols) {
  // guessRow() counts from 1: row 2 of a game with 4 cells starts at cell 4. The base is taken
  // before the drops because the one that fills the row moves guessRow() on.
  const int base = (g.guessRow() - 1) * g.ansCount();
  int col = 0;
  Drop last = Drop::Refused;
  // The column advances even when a drop is refused, so a row with a taken cell can still be
  // completed. Only the last result comes back; an earlier refusal goes unnoticed.
  for (int s : symbols) last = g.drop(base + col++, s);
  return last;
}

// run() is needed because drops are refused while the rule is on display. The code must hold n
// distinct symbols below m.
CodeGame Playing(int n, int m, int limit, std::initializer_list<int16_t> code) {
  CodeGame g;
  g.newGame(n, m, limit, Code(code));
  g.run();
  return g;
}

} // namespace

TEST(CodeBreakLevels, LevelTableAndSymbolSets) {
  struct Case { int level, n, m, limit, pic; } cases[] = {
      {0, 4, 4, 99, 0}, {1, 4, 7, 99, 1}, {2, 5, 8, 15, 2}};
  for (const auto &c : cases) {
    const auto s = codebreak::LevelSettings(c.level);
    EXPECT_EQ(s.ansCount, c.n) << c.level;
    EXPECT_EQ(s.selCount, c.m) << c.level;
    EXPECT_EQ(s.maxCanGuess, c.limit) << c.level;
    EXPECT_EQ(s.picType, c.pic) << c.level;
    // The pictures on show are distinct, so a level cannot show more symbols than its set holds.
    EXPECT_LE(s.selCount, codebreak::SetSize(s.picType));
  }
  EXPECT_EQ(codebreak::SetSize(0), 7);
  EXPECT_EQ(codebreak::SetSize(1), 10);
  EXPECT_EQ(codebreak::SetSize(2), 8);
  EXPECT_EQ(codebreak::SymbolBase(0), 101);
  EXPECT_EQ(codebreak::SymbolBase(1), 111);
  EXPECT_EQ(codebreak::SymbolBase(2), 121);
}

TEST(CodeBreakRules, RowsAreScoredWithRecordLines) {
  struct Case {
    int n, m;
    std::initializer_list<int16_t> code;
    std::initializer_list<int> row;
    int right, present;
    const char *line;
  } cases[] = {
      // A symbol repeated in every cell counts once per cell.
      {4, 7, {2, 0, 3, 1}, {2, 2, 2, 2}, 1, 3, "2,2,2,2,1,3"},
      {4, 7, {3, 1, 5, 0}, {3, 0, 5, 2}, 2, 1, "3,0,5,2,2,1"},
      {4, 7, {6, 5, 4, 3}, {0, 1, 2, 2}, 0, 0, "0,1,2,2,0,0"},
      // With as many symbols as cells there is no B part.
      {4, 4, {1, 3, 0, 2}, {3, 1, 2, 0}, 0, 0, "3,1,2,0,0"},
      {5, 5, {1, 3, 0, 2, 4}, {1, 3, 0, 4, 2}, 3, 0, "1,3,0,4,2,3"},
  };
  // Second case: against the code 3,1,5,0 the row 3,0,5,2 has 3 and 5 in place, 0 elsewhere in the
  // code and 2 absent, giving A 2 and B 1.
  for (const auto &c : cases) {
    CodeGame g = Playing(c.n, c.m, 99, c.code);
    EXPECT_EQ(LayRow(g, c.row), Drop::Scored) << c.line;
    EXPECT_EQ(g.rightCount(0), c.right) << c.line;
    EXPECT_EQ(g.presentCount(0), c.present) << c.line;
    EXPECT_TRUE(g.rowScored(0));
    EXPECT_FALSE(g.rowScored(1));
    ASSERT_EQ(g.records().size(), 1);
    EXPECT_EQ(g.records()[0], c.line);
    // Fields in a line: 4 cells of 7 symbols give 4 + 1 + 1 = 6, while 4 of 4 give 5 because B is
    // left out.
    EXPECT_EQ(g.records()[0].count(',') + 1, c.n + 1 + (c.n < c.m ? 1 : 0));
    EXPECT_EQ(g.guessRow(), 2);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.laidCount(), 0);
  }
}

TEST(CodeBreakRules, CountsDoNotDependOnTheOrderOfDrops) {
  CodeGame g = Playing(4, 7, 99, {2, 0, 3, 1});
  EXPECT_EQ(g.drop(3, 2), Drop::Laid);
  EXPECT_EQ(g.drop(0, 2), Drop::Laid);
  EXPECT_EQ(g.drop(2, 1), Drop::Laid);
  EXPECT_EQ(g.drop(1, 6), Drop::Scored);
  // The line is in column order, not drop order. Only the 2 in column 0 is in place; the 1 and the
  // second 2 count as present, and 6 is not in the code.
  EXPECT_EQ(g.records()[0], "2,6,1,2,1,2");
}

TEST(CodeBreakRules, LayingTheWholeCodeWins) {
  CodeGame g = Playing(4, 4, 99, {1, 3, 0, 2});
  EXPECT_EQ(LayRow(g, {0, 1, 2, 3}), Drop::Scored);
  EXPECT_EQ(LayRow(g, {1, 3, 0, 2}), Drop::Won);
  EXPECT_EQ(g.phase(), CodeGame::Phase::Ended);
  EXPECT_EQ(g.records(), QStringList({"0,1,2,3,0", "1,3,0,2,4"}));
  EXPECT_EQ(g.rowCount(), 2) << "no row is laid out after a win";
  EXPECT_EQ(g.guessRow(), 2);
}

TEST(CodeBreakRules, TheLimitLeavesOneGuessFewer) {
  struct Case { int n, m, limit; } cases[] = {{5, 8, 15}, {6, 8, 10}};
  for (const auto &c : cases) {
    std::array<int16_t, 10> code{};
    for (int p = 0; p < c.n; ++p) code[p] = int16_t(p);
    CodeGame g;
    g.newGame(c.n, c.m, c.limit, code);
    g.run();
    for (int row = 1; row < c.limit; ++row) {
      ASSERT_EQ(g.guessRow(), row);
      Drop last = Drop::Refused;
      // Lays the code shifted by one, 1,2,3,4,0 against 0,1,2,3,4, so no cell is right and no row
      // can win before the limit.
      for (int col = 0; col < c.n; ++col) last = g.drop((row - 1) * c.n + col, (col + 1) % c.n);
      // With limit 15, rows 1 to 13 are scored and row 14 loses.
      if (row < c.limit - 1) {
        ASSERT_EQ(last, Drop::Scored) << row;
        EXPECT_TRUE(g.playing());
      } else {
        EXPECT_EQ(last, Drop::Lost) << row;
      }
    }
    EXPECT_EQ(g.records().size(), c.limit - 1);
    EXPECT_EQ(g.guessRow(), c.limit);
    EXPECT_EQ(g.rowCount(), c.limit) << "the empty row laid out before the limit test stays";
    EXPECT_EQ(g.phase(), CodeGame::Phase::Ended);
    // First cell of the leftover empty row, cell 70 for limit 15 and 5 cells: it is refused
    // because the game has ended, not because it is taken.
    EXPECT_EQ(g.drop((c.limit - 1) * c.n, 0), Drop::Refused);
  }
}

TEST(CodeBreakRules, DropsAreRefusedOutsideThePlay) {
  CodeGame g;
  EXPECT_EQ(g.drop(0, 0), Drop::Refused) << "before any game";
  g.newGame(4, 7, 99, Code({2, 0, 3, 1}));
  EXPECT_EQ(g.phase(), CodeGame::Phase::Rule);
  EXPECT_EQ(g.drop(0, 0), Drop::Refused) << "during the rule display";
  EXPECT_FALSE(g.takeBack());
  g.run();
  EXPECT_EQ(g.drop(0, 7), Drop::Refused) << "not a symbol on show";
  EXPECT_EQ(g.drop(0, -1), Drop::Refused);
  // With 4 cells per row, cell 4 is the first cell of the second row.
  EXPECT_EQ(g.drop(4, 0), Drop::Refused) << "next row";
  EXPECT_EQ(g.drop(-1, 0), Drop::Refused);
  EXPECT_EQ(g.drop(0, 5), Drop::Laid);
  EXPECT_EQ(g.drop(0, 6), Drop::Refused) << "taken cell";
  EXPECT_EQ(g.cell(0), 5);
  EXPECT_EQ(g.laidCount(), 1);
  EXPECT_EQ(LayRow(g, {5, 4, 4, 4}), Drop::Scored);  // cell 0 refused, the others complete it
  EXPECT_EQ(g.records()[0], "5,4,4,4,0,0");
  EXPECT_EQ(g.drop(1, 0), Drop::Refused) << "a scored row";
  EXPECT_EQ(LayRow(g, {2, 0, 3, 1}), Drop::Won);
  EXPECT_EQ(g.drop(8, 0), Drop::Refused) << "after the end";
  // No row follows a win, so cell 8 lies outside the board; cell() gives -1 for that as well as
  // for an empty cell.
  EXPECT_EQ(g.cell(8), -1);
}

TEST(CodeBreakRules, TakeBackClearsTheRowAndTheRunningCounts) {
  CodeGame g = Playing(4, 7, 99, {2, 0, 3, 1});
  EXPECT_FALSE(g.takeBack()) << "nothing laid";
  g.drop(0, 2);   // right
  g.drop(1, 2);   // present
  EXPECT_TRUE(g.takeBack());
  EXPECT_EQ(g.laidCount(), 0);
  EXPECT_EQ(g.cell(0), -1);
  EXPECT_EQ(g.cell(1), -1);
  EXPECT_FALSE(g.takeBack());
  // Only the 2 is in the code, and in another place, so the counts are 0 and 1. Counts left over
  // from the two drops taken back would make them 1 and 2.
  EXPECT_EQ(LayRow(g, {6, 5, 4, 2}), Drop::Scored);
  EXPECT_EQ(g.records()[0], "6,5,4,2,0,1");
  EXPECT_EQ(LayRow(g, {2, 0, 3, 1}), Drop::Won);
  EXPECT_EQ(g.records()[1], "2,0,3,1,4,0");
}

TEST(CodeBreakRules, NewGameStartsAfresh) {
  CodeGame g = Playing(4, 7, 99, {2, 0, 3, 1});
  // 6 is not in the code, so no row wins: 12 scored rows plus the next empty one make 13.
  for (int i = 0; i < 12; ++i) LayRow(g, {6, 6, 6, 6});
  EXPECT_EQ(g.rowCount(), 13);
  g.newGame(5, 8, 15, Code({7, 6, 5, 4, 3}));
  EXPECT_EQ(g.rowCount(), 1);
  EXPECT_EQ(g.records().size(), 0);
  EXPECT_EQ(g.cell(0), -1);
  EXPECT_EQ(g.rightCount(0), 0);
  EXPECT_EQ(g.answerText(), "5,8,7,6,5,4,3");
  g.run();
  EXPECT_EQ(g.guessRow(), 1);
}

TEST(CodeBreakRules, AnswerTextAndTooManyHiddenSymbols) {
  CodeGame g;
  g.newGame(4, 7, 99, Code({3, 0, 6, 2}));
  EXPECT_EQ(g.answerText(), "4,7,3,0,6,2");
  EXPECT_TRUE(g.showsPresent());
  // Asking for 6 hidden symbols of 4 brings n down to 4, and the B column goes with it.
  g.newGame(6, 4, 99, Code({0, 1, 2, 3}));
  EXPECT_EQ(g.ansCount(), 4) << "a code cannot hide more symbols than are on show";
  EXPECT_FALSE(g.showsPresent());
  EXPECT_EQ(g.answerText(), "4,4,0,1,2,3");
}

TEST(CodeBreakRules, CodesAndPicturesDrawnWithAFixedGenerator) {
  // Each tuple is n, m and the size of the picture set, including the edges n = m and m = set
  // size.
  for (const auto &[n, m, set] : {std::tuple{4, 4, 7}, std::tuple{4, 7, 10}, std::tuple{5, 8, 8},
                                  std::tuple{6, 10, 10}, std::tuple{3, 4, 7}}) {
    // Both generators start from one state and must make the same calls in the same order,
    // pictures first and then the code, or their draws drift apart.
    edu::Random a, b;
    a.setState(12345);
    b.setState(12345);
    const auto pics = codebreak::PickPictures(set, m, a);
    EXPECT_EQ(pics, codebreak::PickPictures(set, m, b)) << "same state, same pictures";
    // Only the first m entries stand for symbols on show. A set drops duplicates, so a size of m
    // proves them distinct, and its ends give the lowest and highest picture.
    std::set<int> seen(pics.begin(), pics.begin() + m);
    EXPECT_EQ(int(seen.size()), m);
    EXPECT_GE(*seen.begin(), 0);
    EXPECT_LT(*seen.rbegin(), set);

    CodeGame g, h;
    g.newGame(n, m, 99, a);
    h.newGame(n, m, 99, b);
    EXPECT_EQ(g.answerText(), h.answerText());
    std::set<int> code;
    for (int p = 0; p < n; ++p) code.insert(g.code(p));
    EXPECT_EQ(int(code.size()), n) << g.answerText().toStdString();
    EXPECT_GE(*code.begin(), 0);
    EXPECT_LT(*code.rbegin(), m);
    EXPECT_TRUE(g.answerText().startsWith(QStringLiteral("%1,%2,").arg(n).arg(m)));
  }
  // Level 0 hides all four colours on show: the code is an order of 0..3.
  edu::Random r;
  CodeGame g;
  g.newGame(4, 4, 99, r);
  std::set<int> code;
  for (int p = 0; p < 4; ++p) code.insert(g.code(p));
  // No state is set here: four distinct symbols out of four must be the whole set, whatever the
  // generator draws.
  EXPECT_EQ(code, (std::set<int>{0, 1, 2, 3}));
}
