// The puzzle's rules without a window: levels, lighting, moves, scores, history and undo.
#include "games/slider/rules/Play.h"
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include <QFile>
#include <gtest/gtest.h>
#include <random>

using namespace slider;

namespace {

// The board drawn as in the level tables: piece numbers by row, a dot for a free cell.
QStringList Picture(const Board &b) {
  QStringList rows;
  for (int r = 0; r < Rows; ++r) {
    QStringList cells;
    for (int c = 0; c < Columns; ++c) {
      QString mark = QStringLiteral(".");
      for (int p = 0; p < PieceCount; ++p) {
        if (!b.visible[p]) continue;
        const Cell at = b.pos[p];
        const Kind k = KindOf(p);
        if (c >= at.c && c < at.c + WidthOf(k) && r >= at.r && r < at.r + HeightOf(k)) mark = QString::number(p);
      }
      cells << mark;
    }
    rows << cells.join(' ');
  }
  return rows;
}

class NoSounds : public MoveSounds {
public:
  void PlayClick() override { heard << "click"; }
  void PlayWin(int16_t n) override { heard << QStringLiteral("win%1").arg(n); }
  QStringList heard;
};

// A game on a level line of our own.
Play PlayOn(const QString &line) {
  Play play;
  play.level.CustomLevels = QStringList{line};
  EXPECT_TRUE(play.StartLevel(1)) << line.toStdString();
  return play;
}

// Press piece p and drop it on empty cell k; the direction moved, or -1.
int PressDrop(Play &play, int p, int k, NoSounds &sounds) {
  play.Press(p);
  const Play::MoveResult r = play.Drop(p, k, sounds);
  return r.moved ? r.direction : -1;
}
int PressDrop(Play &play, int p, int k) {
  NoSounds s;
  return PressDrop(play, p, k, s);
}

TEST(SliderLevels, BuiltinLevelsLayOutTheirBoardsWithTheFreeCellsAtTheExit) {
  const struct {
    int level;
    QString name;
    QStringList rows;
  } cases[] = {
      {-1, "初級", {"2 0 0 4", "2 0 0 4", "9 5 5 14", "10 11 13 15", "12 . . 16"}},
      {-2, "中級", {"1 0 0 2", "1 0 0 2", "4 5 5 14", "4 10 11 13", "9 . . 12"}},
      {-3, "高級", {"3 0 0 4", "3 0 0 4", "1 5 5 2", "1 9 10 2", "11 . . 12"}},
  };
  for (const auto &c : cases) {
    Play play;
    ASSERT_TRUE(play.StartLevel(c.level));
    EXPECT_EQ(play.level.PassName, c.name);
    EXPECT_EQ(Picture(play.board), c.rows) << c.level;
    EXPECT_EQ(play.board.empty[0], (Cell{1, 4}));
    EXPECT_EQ(play.board.empty[1], (Cell{2, 4}));
    EXPECT_TRUE(play.board.IsConsistent());
    int covered = 0;
    for (int16_t g : play.level.DesignGrid) covered += g;
    EXPECT_EQ(covered, 18);
  }
  // Pieces a level does not list are hidden.
  Play play;
  play.StartLevel(-2);
  EXPECT_FALSE(play.board.visible[3]);
  play.StartLevel(-1);
  EXPECT_FALSE(play.board.visible[1]);
  EXPECT_FALSE(play.board.visible[3]);
  for (int p : {6, 7, 8, 17, 18}) EXPECT_FALSE(play.board.visible[p]) << p;
}

TEST(SliderLevels, LevelLinesReadAndWrite) {
  LevelData level;
  // Only complete triples count.
  level.ParseLevelLine("試,9,2,3,10");
  EXPECT_EQ(level.PassName, "試");
  for (int p = 0; p < PieceCount; ++p) EXPECT_EQ(level.PieceCell[p], p == 9 ? 3 * 4 + 2 + 1 : 0) << p;

  // The line of the hardest level comes back exactly.
  level.ParseBuiltinLevel(-3);
  EXPECT_EQ(level.BuildLevelLine(), BuiltinLevelLine(-3));
  // Triples in any order.
  level.ParseLevelLine("x,12,3,4,0,1,0");
  EXPECT_EQ(level.BuildLevelLine(), "x,0,1,0,12,3,4");

  level.CustomLevels = {"甲,0,1,0", "乙", ""};
  EXPECT_EQ(level.CustomLevelName(1), "甲");
  EXPECT_EQ(level.CustomLevelName(2), "乙");
  EXPECT_EQ(level.CustomLevelName(3), "");
}

TEST(SliderLevels, StoringADesignAppendsOrReplacesAndTheFileFollows) {
  const QString path = edu::test::NewTempFolder("kpz") + "/KPZ.INI";
  LevelData level;
  level.ReadLevelFile(path);   // no file yet: no custom levels
  EXPECT_EQ(level.CustomCount(), 0);
  level.CustomLevels = {"一,0,1,0", "二,0,1,0", "三,0,1,0"};
  level.ParseBuiltinLevel(-3);
  level.PassName = "新局";
  level.CustomIndex = 0;
  level.StoreDesign();
  EXPECT_EQ(level.CustomCount(), 4);
  EXPECT_EQ(level.CustomIndex, 4);
  ASSERT_TRUE(level.WriteLevelFile(path));
  EXPECT_EQ(edu::ReadTextLines(path).size(), 4);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().endsWith("\r\n"));
  f.close();

  LevelData again;
  again.ReadLevelFile(path);
  EXPECT_EQ(again.CustomLevels, level.CustomLevels);
  EXPECT_EQ(again.CustomLevelName(4), "新局");

  again.CustomIndex = 2;
  again.ParseCustomLevel(2);
  again.PassName = "改";
  again.StoreDesign();
  EXPECT_EQ(again.CustomCount(), 4);
  EXPECT_TRUE(again.CustomLevels[1].startsWith("改,"));
  EXPECT_EQ(again.CustomLevels[0], "一,0,1,0");
}

TEST(SliderLevels, LevelZeroLaysOutTheCellMapAsItStands) {
  Play play;
  play.StartLevel(-1);
  play.level.ParseBuiltinLevel(-2);   // a finished design, say
  play.level.PassName = "自訂1";
  ASSERT_TRUE(play.StartLevel(0));
  EXPECT_EQ(play.level.PassName, "自訂1");
  EXPECT_EQ(Picture(play.board)[0], "1 0 0 2");
}

TEST(SliderLevels, LevelsThatCannotBePlayedAreRefused) {
  const QString bad[] = {
      "x,0,1,0",                                     // far too few pieces
      "x,0,3,0,1,0,0",                               // the 2 x 2 outside the box
      "x,0,1,0,0,1,1",                               // two pieces on one cell
      "x,0,1,0,1,0,0,2,3,0,4,0,2,5,1,2,9,0,4,10,1,3,11,2,3,12,3,4,13,3,3,14,3,2,15,2,4",  // one free cell
      "x,a,b,c",
      "x,40,0,0,-1,2,2",
  };
  for (const QString &line : bad) {
    Play play;
    play.StartLevel(-3);
    const Board before = play.board;
    play.level.CustomLevels = QStringList{line};
    EXPECT_FALSE(play.StartLevel(1)) << line.toStdString();
    EXPECT_EQ(play.board, before);
    EXPECT_EQ(play.level.PassName, "高級");
  }
  Play play;
  EXPECT_FALSE(play.StartLevel(5));   // no such custom level
}

TEST(SliderLighting, OnTheHardestLevel) {
  Play play;
  play.StartLevel(-3);
  EXPECT_TRUE(play.Press(0));
  EXPECT_EQ(play.lit, (Lit{false, false}));     // the 2 x 2 has no free cells beside it
  EXPECT_EQ(play.DragKind, 4);                  // the drag starts all the same
  play.ClearTargets();
  play.Press(9);                                // Bin(0) at column 1, row 3
  EXPECT_EQ(play.lit, (Lit{true, false}));
  EXPECT_EQ(play.DragKind, 1);
  play.ClearTargets();
  play.Press(11);                               // column 0, row 4: the cell on its right
  EXPECT_EQ(play.lit, (Lit{true, false}));
  play.ClearTargets();
  play.Press(12);
  EXPECT_EQ(play.lit, (Lit{false, true}));
  play.ClearTargets();
  EXPECT_EQ(play.DragKind, 0);
}

TEST(SliderLighting, LongPiecesNeedBothCellsAlongTheirSide) {
  Play play;
  play.StartLevel(-3);
  ASSERT_EQ(PressDrop(play, 9, 0), Down);   // free cells now (1,3) and (2,4)
  play.Press(1);                            // vertical at column 0 rows 2-3: one free cell beside
  EXPECT_EQ(play.lit, (Lit{false, false}));
  play.ClearTargets();
  play.Press(5);                            // horizontal at row 2: one free cell below
  EXPECT_EQ(play.lit, (Lit{false, false}));
  play.ClearTargets();
  ASSERT_EQ(PressDrop(play, 10, 1), Down);  // free cells (1,3) and (2,3), both below piece 5
  play.Press(5);
  EXPECT_EQ(play.lit, (Lit{true, true}));
  EXPECT_EQ(play.DragKind, 3);
  NoSounds sounds;
  EXPECT_EQ(play.Drop(5, 1, sounds).direction, Down);
  EXPECT_EQ(play.board.pos[5], (Cell{1, 3}));
  EXPECT_EQ(play.board.empty[0], (Cell{1, 2}));
  EXPECT_EQ(play.board.empty[1], (Cell{2, 2}));
  // Still only one free cell beside the vertical piece.
  play.Press(1);
  EXPECT_EQ(play.lit, (Lit{false, false}));
  play.ClearTargets();
  ASSERT_EQ(PressDrop(play, 5, 0), Up);
  ASSERT_EQ(PressDrop(play, 9, 0), Up);     // free cells (1,4) and (2,3)
  ASSERT_EQ(PressDrop(play, 11, 0), Right); // free cells (0,4) and (2,3)
  ASSERT_EQ(PressDrop(play, 1, 0), Down);   // vertical 1 down one: free cells (0,2), (2,3)
  EXPECT_EQ(play.board.pos[1], (Cell{0, 3}));
  EXPECT_EQ(play.board.empty[0], (Cell{0, 2}));
  EXPECT_TRUE(play.board.IsConsistent());
}

TEST(SliderLighting, ASoldierBetweenBothFreeCellsMovesOneCell) {
  // Soldier 9 with free cells on its left and right.
  Play play = PlayOn("t,0,1,0,1,0,0,2,3,0,5,0,3,6,2,3,7,0,4,8,2,4,9,1,2,10,3,2");
  play.Press(9);
  EXPECT_EQ(play.lit, (Lit{true, true}));
  EXPECT_EQ(play.board.empty[0], (Cell{0, 2}));
  EXPECT_EQ(PressDrop(play, 9, 1), Right);
  EXPECT_EQ(play.board.pos[9], (Cell{2, 2}));
  EXPECT_EQ(play.board.empty[1], (Cell{1, 2}));
  EXPECT_EQ(play.board.empty[0], (Cell{0, 2}));
}

TEST(SliderMoves, DropsOffALitCellMoveNothing) {
  Play play;
  play.StartLevel(-3);
  const Board before = play.board;
  NoSounds sounds;
  play.Press(9);                                       // lights lblNULL(0) only
  EXPECT_FALSE(play.Drop(9, 1, sounds).moved);         // on the grey cell
  EXPECT_EQ(play.lit, (Lit{false, false}));
  EXPECT_EQ(play.DragKind, 0);
  play.Press(9);
  play.ClearTargets();                                 // on a piece or beside the board
  EXPECT_FALSE(play.Drop(9, 0, sounds).moved);         // a later drop finds nothing lit
  EXPECT_EQ(play.board, before);
  EXPECT_EQ(play.StepsTaken, 0);
  EXPECT_EQ(play.steps.StepCount(), 0);
  EXPECT_EQ(play.ScoreText, "0");
  EXPECT_TRUE(sounds.heard.isEmpty());
  // After the win no drag starts.
  play.GameOn = false;
  EXPECT_FALSE(play.Press(9));
  EXPECT_EQ(play.lit, (Lit{false, false}));
}

TEST(SliderMoves, TheScoreLabelFollowsTheMovesOfTheBigPiece) {
  // The 2 x 2 at (1,0) with both free cells below it.
  const QString line = "t,0,1,0,1,0,0,2,3,0,9,0,2,10,3,2,5,0,3,6,2,3,7,0,4,8,2,4";
  Play play = PlayOn(line);
  NoSounds sounds;
  EXPECT_EQ(PressDrop(play, 0, 0, sounds), Down);
  EXPECT_EQ(play.ScoreText, " 1500");
  EXPECT_EQ(sounds.heard, QStringList{"win6"});
  EXPECT_EQ(PressDrop(play, 0, 1, sounds), Up);
  EXPECT_EQ(play.ScoreText, " 1500");                      // an upward move keeps it
  EXPECT_EQ(sounds.heard, QStringList{"win6"});            // and makes no sound
  EXPECT_EQ(PressDrop(play, 9, 0, sounds), Right);
  EXPECT_EQ(sounds.heard.last(), "click");
  EXPECT_EQ(play.ScoreText, " 1500");                      // other pieces leave it

  // With 20 earlier moves, down into row 2.
  play = PlayOn("t,5,0,0,6,2,0,9,0,1,0,1,1,10,3,1,11,0,2,12,3,2,13,0,3,14,3,3,7,0,4,8,2,4");
  play.StepsTaken = 20;
  EXPECT_EQ(PressDrop(play, 0, 0), Down);
  EXPECT_EQ(play.ScoreText, " 2800");
  EXPECT_EQ(play.StepsTaken, 21);

  // Sideways adds 50 each time.
  play = PlayOn("t,0,1,0,9,3,0,10,3,1,5,0,2,6,2,2,7,0,3,8,2,3,11,0,4,12,1,4,13,2,4,14,3,4");
  sounds.heard.clear();
  EXPECT_EQ(PressDrop(play, 0, 0, sounds), Left);
  EXPECT_EQ(play.ScoreText, " 50");
  EXPECT_EQ(PressDrop(play, 0, 1, sounds), Right);
  EXPECT_EQ(play.ScoreText, " 100");
  EXPECT_EQ(sounds.heard, (QStringList{"win0", "win0"}));
  // A label that is no number counts as 0.
  EXPECT_EQ(ScoreAfterSideways("abc"), " 50");
  EXPECT_EQ(ScoreAfterSideways("-80"), "-30");
  // Far too many moves for 16 bits: the score stops at the range's end.
  EXPECT_EQ(ScoreAfterDown(1, 5000), "-32768");
}

TEST(SliderMoves, TheWinAndItsFinalScore) {
  const struct {
    int16_t steps;
    int16_t score;
  } cases[] = {{20, 5050}, {30, 5000}, {100, 4650}, {1030, 0}, {32767, -32768}};
  for (const auto &c : cases) {
    Play play;
    play.StartLevel(-3);
    play.StepsTaken = c.steps;
    play.Win();
    EXPECT_EQ(play.FinalScore, c.score) << c.steps;
    EXPECT_EQ(play.ScoreText, QString::number(c.score));
    EXPECT_FALSE(play.GameOn);
  }
  // The move that brings the 2 x 2 to the exit reports the win.
  Play play = PlayOn("t,0,1,2,1,0,0,2,3,0,5,1,0,6,1,1,9,0,2,10,0,3,11,3,2,12,3,3,13,0,4,14,3,4");
  EXPECT_EQ(play.board.empty[0], (Cell{1, 4}));
  play.Press(0);
  NoSounds sounds;
  const Play::MoveResult r = play.Drop(0, 1, sounds);
  EXPECT_TRUE(r.moved);
  EXPECT_TRUE(r.won);
}

TEST(SliderMoves, TheTypedWord) {
  Play play;
  auto type = [&](const QString &keys) {
    bool won = false;
    for (QChar ch : keys) won = play.KeyPress(ch.unicode()) || won;
    return won;
  };
  EXPECT_TRUE(type("leapend\r"));
  EXPECT_TRUE(play.TypedKeys.isEmpty());
  EXPECT_TRUE(type("LeapEnd\r"));
  EXPECT_FALSE(type("leapen\r"));
  EXPECT_TRUE(play.TypedKeys.isEmpty());
  EXPECT_FALSE(type(QStringLiteral("leap") + QChar(27) + "end\r"));
  EXPECT_FALSE(type("xleapend\r"));
}

TEST(SliderSteps, TheListGrowsByTenKeepingItsRecords) {
  StepList list;
  EXPECT_EQ(list.StepCapacity(), 100);
  for (int i = 1; i <= 100; ++i) list.PushStep({static_cast<int16_t>(i % 19), i % 4});
  EXPECT_EQ(list.StepCapacity(), 100);
  list.PushStep({5, 2});
  EXPECT_EQ(list.StepCount(), 101);
  EXPECT_EQ(list.StepCapacity(), 110);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(list.GetStep(i), (StepRecord{static_cast<int16_t>(i % 19), i % 4}));
  EXPECT_EQ(list.GetStep(101), (StepRecord{5, 2}));
  for (int i = 0; i < 10; ++i) list.PushStep({1, 1});
  EXPECT_EQ(list.StepCapacity(), 120);
  list.PopStep();
  EXPECT_EQ(list.StepCapacity(), 120);   // never shrinks but by clearing
  list.ClearSteps();
  EXPECT_EQ(list.StepCapacity(), 100);
  EXPECT_EQ(list.StepCount(), 0);
  list.PopStep();
  EXPECT_EQ(list.StepCount(), 0);
}

TEST(SliderSteps, BackupAndRestore) {
  const QString path = edu::test::NewTempFolder("steps") + "/list.demo";
  StepList list;
  for (int i = 0; i < 105; ++i) list.PushStep({9, i % 4});
  list.BackupSteps();
  list.PushStep({1, 1});
  list.ClearSteps();
  ASSERT_TRUE(edu::WriteTextLines(path, {" 0", " 1"}));
  ASSERT_TRUE(list.LoadSteps(path));
  EXPECT_EQ(list.StepCount(), 1);
  list.RestoreSteps();
  EXPECT_EQ(list.StepCount(), 105);
  EXPECT_EQ(list.StepCapacity(), 110);
  for (int i = 1; i <= 105; ++i) EXPECT_EQ(list.GetStep(i), (StepRecord{9, (i - 1) % 4}));
  for (int i = 0; i < 6; ++i) list.PushStep({2, 0});
  EXPECT_EQ(list.StepCapacity(), 120);
  EXPECT_EQ(list.GetStep(111), (StepRecord{2, 0}));
  EXPECT_FALSE(list.HasBackup());
  list.RestoreSteps();                       // the copy is gone: nothing happens
  EXPECT_EQ(list.StepCount(), 111);
}

TEST(SliderSteps, SavingAndLoadingAStepList) {
  const QString dir = edu::test::NewTempFolder("steplist");
  StepList list;
  list.PushStep({9, 1});
  list.PushStep({0, 3});
  list.PushStep({12, 2});
  ASSERT_TRUE(list.SaveSteps(dir + "/a.demo"));
  QFile f(dir + "/a.demo");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(" 9\r\n 1\r\n 0\r\n 3\r\n 12\r\n 2\r\n"));
  f.close();
  StepList back;
  ASSERT_TRUE(back.LoadSteps(dir + "/a.demo"));
  ASSERT_EQ(back.StepCount(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.GetStep(i), list.GetStep(i));

  // Blanks after the digits, a comma between numbers and a lone last number.
  QFile g(dir + "/b.demo");
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write(" 9 \r\n 1 \r\n 5, 2\r\n 7\r\n");
  g.close();
  ASSERT_TRUE(back.LoadSteps(dir + "/b.demo"));
  ASSERT_EQ(back.StepCount(), 2);
  EXPECT_EQ(back.GetStep(1), (StepRecord{9, 1}));
  EXPECT_EQ(back.GetStep(2), (StepRecord{5, 2}));

  // An empty list is an empty file; a missing file reads as nothing.
  ASSERT_TRUE(StepList().SaveSteps(dir + "/c.demo"));
  EXPECT_EQ(QFile(dir + "/c.demo").size(), 0);
  EXPECT_FALSE(back.LoadSteps(dir + "/none.demo"));
  EXPECT_EQ(back.StepCount(), 0);
}

TEST(SliderUndo, TheCasesOfTheTable) {
  Play play;
  play.StartLevel(-3);
  EXPECT_FALSE(play.UndoMove());           // nothing to take back: no penalty
  EXPECT_EQ(play.UndoPenalty, 0);

  // A soldier's move up with lblNULL(1) directly below it.
  ASSERT_EQ(PressDrop(play, 10, 1), Down);
  ASSERT_EQ(PressDrop(play, 10, 1), Up);
  ASSERT_EQ(play.board.empty[1], (Cell{2, 4}));
  ASSERT_TRUE(play.UndoMove());
  EXPECT_EQ(play.board.empty[1], (Cell{2, 3}));
  EXPECT_EQ(play.board.pos[10], (Cell{2, 4}));
  EXPECT_EQ(play.board.empty[0], (Cell{1, 4}));
  EXPECT_EQ(play.StepsTaken, 1);
  EXPECT_EQ(play.UndoPenalty, 10);
  ASSERT_TRUE(play.UndoMove());
  EXPECT_EQ(play.StepsTaken, 0);
  EXPECT_EQ(play.UndoPenalty, 20);
  EXPECT_EQ(play.steps.StepCount(), 0);
  Play fresh;
  fresh.StartLevel(-3);
  EXPECT_EQ(play.board, fresh.board);

  // The 2 x 2 moved left: both cells go back two cells left, the piece one cell right.
  play = PlayOn("t,0,1,0,9,3,0,10,3,1,5,0,2,6,2,2,7,0,3,8,2,3,11,0,4,12,1,4,13,2,4,14,3,4");
  ASSERT_EQ(PressDrop(play, 0, 0), Left);
  play.ScoreText = " 50";
  ASSERT_TRUE(play.UndoMove());
  EXPECT_EQ(play.board.pos[0], (Cell{1, 0}));
  EXPECT_EQ(play.board.empty[0], (Cell{0, 0}));
  EXPECT_EQ(play.board.empty[1], (Cell{0, 1}));
  EXPECT_EQ(play.ScoreText, " 50");        // undo leaves the score label

  // A record with no such direction moves nothing but is still taken back.
  play.steps.PushStep({9, 7});
  play.StepsTaken = 1;
  const Board before = play.board;
  ASSERT_TRUE(play.UndoMove());
  EXPECT_EQ(play.board, before);
  EXPECT_EQ(play.StepsTaken, 0);
  EXPECT_EQ(play.UndoPenalty, 20);
  // So is a record that does not fit the board (an edited saved game).
  play.steps.PushStep({0, Down});
  play.steps.PushStep({25, Up});
  ASSERT_TRUE(play.UndoMove());
  ASSERT_TRUE(play.UndoMove());
  EXPECT_EQ(play.board, before);
}

TEST(SliderUndo, UndoTakesBackEveryKindOfMoveExactly) {
  // A long random walk over the three built-in levels; undoing it step by step passes back
  // through every board on the way, with the same empty cell in each place.
  std::mt19937 rng(7);
  std::array<int, 4 * 4> seen{};
  for (int level : {-1, -2, -3}) {
    Play play;
    play.StartLevel(level);
    std::vector<Board> boards{play.board};
    for (int move = 0; move < 3000; ++move) {
      std::vector<std::pair<int, int>> choices;
      for (int p = 0; p < PieceCount; ++p) {
        if (!play.board.visible[p]) continue;
        const Lit lit = play.board.Targets(p);
        for (int k = 0; k < 2; ++k)
          if (lit[k]) choices.emplace_back(p, k);
      }
      ASSERT_FALSE(choices.empty());
      const auto [p, k] = choices[rng() % choices.size()];
      const int d = PressDrop(play, p, k);
      ASSERT_GE(d, 0);
      seen[static_cast<int>(KindOf(p)) * 4 + d - 4]++;
      ASSERT_TRUE(play.board.IsConsistent());
      boards.push_back(play.board);
      if (play.board.IsWon()) break;
    }
    for (size_t i = boards.size() - 1; i > 0; --i) {
      ASSERT_TRUE(play.UndoMove());
      ASSERT_EQ(play.board, boards[i - 1]) << "level " << level << " move " << i;
    }
    EXPECT_EQ(play.StepsTaken, 0);
  }
  for (int i = 0; i < 16; ++i) EXPECT_GT(seen[i], 0) << "kind " << i / 4 + 1 << " direction " << i % 4;
}

} // namespace

namespace {

TEST(SliderDemo, TheInstalledDemonstrationSolvesTheHardestLevel) {
  StepList demo;
  ASSERT_TRUE(demo.LoadSteps(edu::test::SuiteDir() + "/slider/answer1.demo"));
  ASSERT_GT(demo.StepCount(), 0);
  // Played as a player would: a press on the piece, a drop on a lit empty cell.
  Play play;
  play.StartLevel(-3);
  NoSounds sounds;
  bool won = false;
  for (int i = 1; i <= demo.StepCount(); ++i) {
    const StepRecord m = demo.GetStep(i);
    ASSERT_LE(m.piece, 12) << "move " << i;   // only the pieces the level has
    ASSERT_FALSE(won) << "won before move " << i;
    ASSERT_TRUE(play.Press(m.piece));
    int k = 0;
    while (k < 2 && !(play.lit[k] && [&] {
             Board b = play.board;
             return b.Move(m.piece, k, play.lit) == m.direction;
           }()))
      ++k;
    ASSERT_LT(k, 2) << "move " << i << " is not legal";
    const Play::MoveResult r = play.Drop(m.piece, k, sounds);
    ASSERT_EQ(r.direction, m.direction);
    won = r.won;
  }
  EXPECT_TRUE(won);
  EXPECT_TRUE(play.board.IsWon());
  EXPECT_EQ(play.board.pos[0], (Cell{1, 3}));
}

} // namespace
