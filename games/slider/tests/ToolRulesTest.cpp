// Saved games, the play log's lines, the designer's rules and the solution's pictures, without
// a window; and malformed saved games and level lines, which must never leave a board that
// cannot be played.
#include "games/slider/rules/DesignRules.h"
#include "games/slider/rules/Play.h"
#include "games/slider/rules/SavedGame.h"
#include "games/slider/rules/Solution.h"
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include <QFile>
#include <gtest/gtest.h>
#include <random>

using namespace slider;

namespace {

class Quiet : public MoveSounds {
public:
  void PlayClick() override {}
  void PlayWin(int16_t) override {}
};

// Moves piece p in direction d as a press and a drop would; false when that is no move.
bool MoveBy(Play &play, int p, int d) {
  for (int k = 0; k < 2; ++k) {
    Play trial = play;
    trial.Press(p);
    if (!trial.lit[k]) continue;
    Quiet q;
    const Play::MoveResult r = trial.Drop(p, k, q);
    if (r.moved && r.direction == d) {
      play = trial;
      return true;
    }
  }
  return false;
}

Play Hardest() {
  Play play;
  EXPECT_TRUE(play.StartLevel(-3));
  return play;
}

// Three moves on the hardest level: the soldiers 9 and 10 down, then the horizontal piece 5.
Play ThreeMoves() {
  Play play = Hardest();
  EXPECT_TRUE(MoveBy(play, 9, Down));
  EXPECT_TRUE(MoveBy(play, 10, Down));
  EXPECT_TRUE(MoveBy(play, 5, Down));
  return play;
}

// The board as it is seen: the shown pieces' places and the empty cells.
std::string Seen(const Board &b) {
  std::string out;
  for (int p = 0; p < PieceCount; ++p)
    if (b.visible[p]) out += std::to_string(p) + "@" + std::to_string(b.pos[p].c) + "," + std::to_string(b.pos[p].r) + " ";
  for (const Cell &e : b.empty) out += "." + std::to_string(e.c) + "," + std::to_string(e.r) + " ";
  return out;
}

QString Text(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

TEST(SliderSavedGame, ASaveBeforeAnyMoveStartsWithTheHistoryMarker) {
  Play play = Hardest();
  const QStringList lines = SavedGameLines(play);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines[0], "C");
  // The board block of level -3: the 2 x 2 first, then every piece shown, once each.
  const QStringList expected{"C",        " 0, 1, 0", " 1, 0, 2", " 2, 3, 2", " 3, 0, 0", " 4, 3, 0", " 5, 1, 2",
                             " 9, 1, 3", " 10, 2, 3", " 11, 0, 4", " 12, 3, 4", "N", " 1, 4", " 2, 4",
                             "SCORE",    "0",        " 0",       " 0",       "高級"};
  EXPECT_EQ(lines, expected);

  Play other;
  ASSERT_TRUE(other.StartLevel(-1));
  MoveBy(other, 14, Down);
  const LoadOutcome out = LoadGameText(Text(lines), other);
  EXPECT_EQ(out.status, LoadStatus::Ok);
  EXPECT_EQ(other.steps.StepCount(), 0);
  EXPECT_EQ(Seen(other.board), Seen(play.board));
  EXPECT_EQ(other.level.PassName, "高級");
}

TEST(SliderSavedGame, ThreeMovesComeBackAndUndoTakesThemBack) {
  const Play saved = ThreeMoves();
  const QString path = edu::test::NewTempFolder("three") + "/three.KPZ";
  ASSERT_TRUE(SaveGameFile(path, saved));
  const QStringList lines = edu::ReadTextLines(path);
  EXPECT_EQ(lines.mid(0, 7), (QStringList{" 9", " 1", " 10", " 1", " 5", " 1", "C"}));
  // The file is CP950 text with CR LF line ends.
  QFile raw(path);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_TRUE(raw.readAll().endsWith("\xb0\xaa\xaf\xc5\r\n"));   // 高級

  Play loaded = Hardest();
  loaded.ScoreText = "77";
  ASSERT_EQ(LoadGameFile(path, loaded).status, LoadStatus::Ok);
  EXPECT_EQ(loaded.steps.StepCount(), 3);
  EXPECT_EQ(loaded.board, saved.board);
  EXPECT_EQ(loaded.StepsTaken, 3);
  EXPECT_EQ(loaded.UndoPenalty, 0);
  EXPECT_EQ(loaded.ScoreText, "0");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(loaded.UndoMove());
  EXPECT_EQ(loaded.board, Hardest().board);
  EXPECT_EQ(loaded.StepsTaken, 0);
  EXPECT_EQ(loaded.UndoPenalty, 30);

  // Saving over the file replaces all of it.
  ASSERT_TRUE(SaveGameFile(path, Hardest()));
  EXPECT_EQ(edu::ReadTextLines(path).first(), "C");
}

TEST(SliderSavedGame, HiddenPiecesStayHiddenAndUnknownPieceNumbersAreSkipped) {
  const Play saved = ThreeMoves();
  QStringList lines = SavedGameLines(saved);
  // Piece lines naming no piece: their column and row are passed over.
  const int n = lines.indexOf("N");
  lines.insert(n, " 19, 0, 0");
  lines.insert(n, "-1, 3, 3");
  // The level -1 board shows pieces (13..16) that level -3 does not have.
  Play loaded;
  ASSERT_TRUE(loaded.StartLevel(-1));
  ASSERT_EQ(LoadGameText(Text(lines), loaded).status, LoadStatus::Ok);
  EXPECT_EQ(loaded.board.visible, saved.board.visible);
  for (int p : {6, 7, 8, 13, 14, 15, 16, 17, 18}) EXPECT_FALSE(loaded.board.visible[p]) << p;
  EXPECT_EQ(Seen(loaded.board), Seen(saved.board));
}

TEST(SliderSavedGame, TheLevelNameIsReadUpToItsFirstComma) {
  Play play = Hardest();
  play.level.PassName = "龍,虎";
  Play loaded = Hardest();
  ASSERT_EQ(LoadGameText(Text(SavedGameLines(play)), loaded).status, LoadStatus::Ok);
  EXPECT_EQ(loaded.level.PassName, "龍");
}

// Everything a loaded game consists of, to tell whether a load changed it.
std::string Whole(const Play &play) {
  std::string out = Seen(play.board) + "| " + play.ScoreText.toStdString() + " " + std::to_string(play.StepsTaken) + " " +
                    std::to_string(play.UndoPenalty) + " " + play.level.PassName.toStdString() + " |";
  for (int i = 1; i <= play.steps.StepCount(); ++i)
    out += " " + std::to_string(play.steps.GetStep(i).piece) + ":" + std::to_string(play.steps.GetStep(i).direction);
  return out;
}

TEST(SliderSavedGame, FailuresGiveTheirMessages) {
  const Play base = ThreeMoves();
  const QStringList good = SavedGameLines(base);
  const QString goodText = Text(good);
  QStringList noScore = good;
  noScore[noScore.indexOf("SCORE")] = "SCORES";
  // More records than the history holds: 32,768 moves of soldier 9 up and down.
  QString tooLong;
  for (int i = 0; i < 16384; ++i) tooLong += QStringLiteral(" 9\r\n 1\r\n 9\r\n 0\r\n");
  QString longest;
  for (int i = 0; i < 16383; ++i) longest += QStringLiteral(" 9\r\n 1\r\n 9\r\n 0\r\n");

  // A load that does not complete leaves the game exactly as it was: history, board, score,
  // counters and name.
  const struct {
    const char *what;
    QString text;
    LoadStatus status;
  } cases[] = {
      {"empty", QString(), LoadStatus::ReadError},
      {"ends before C", " 9\r\n 1\r\n 10\r\n", LoadStatus::ReadError},
      {"ends among the pieces", goodText.left(goodText.indexOf("N\r\n")), LoadStatus::ReadError},
      {"ends after SCORE", goodText.left(goodText.indexOf("SCORE") + 7), LoadStatus::ReadError},
      {"ends before the name", Text(good.mid(0, good.size() - 1)), LoadStatus::ReadError},
      {"no SCORE marker", Text(noScore), LoadStatus::FormatError},
      {"32,768 records", tooLong + Text(SavedGameLines(Hardest())), LoadStatus::FormatError},
  };
  for (const auto &c : cases) {
    Play play = Hardest();
    MoveBy(play, 11, Right);
    play.ScoreText = " 50";
    const std::string before = Whole(play);
    const LoadOutcome out = LoadGameText(c.text, play);
    EXPECT_EQ(out.status, c.status) << c.what;
    EXPECT_EQ(Whole(play), before) << c.what;
    // Undo then takes back the player's own move, and only that one.
    EXPECT_TRUE(play.UndoMove()) << c.what;
    EXPECT_EQ(play.board, Hardest().board) << c.what;
    EXPECT_EQ(play.StepsTaken, 0) << c.what;
    EXPECT_FALSE(play.UndoMove()) << c.what;
  }
  EXPECT_EQ(LoadMessage(LoadStatus::ReadError), "讀檔錯誤");
  EXPECT_EQ(LoadMessage(LoadStatus::FormatError), "錯誤的檔案格式");
  // A history that fills the list exactly is still a saved game.
  {
    Play play = Hardest();
    ASSERT_EQ(LoadGameText(longest + " 9\r\n 1\r\n" + Text(SavedGameLines(Hardest())), play).status, LoadStatus::Ok);
    EXPECT_EQ(play.steps.StepCount(), 32767);
  }
  // A file that cannot be read leaves the game whole, history included.
  {
    Play play = ThreeMoves();
    const LoadOutcome out = LoadGameFile(edu::test::TempRoot() + "/no such game.KPZ", play);
    EXPECT_EQ(out.status, LoadStatus::ReadError);
    EXPECT_EQ(play.steps.StepCount(), 3);
    EXPECT_EQ(LoadGameFile(QString(), play).status, LoadStatus::ReadError);
  }
  // Pieces that overlap, or an empty cell on a piece: the board is refused, the game stays.
  for (const QString &bad : {QStringLiteral(" 9, 1, 1"), QStringLiteral(" 13, 1, 4")}) {
    QStringList lines = good;
    lines.insert(lines.indexOf("N"), bad);
    Play play = Hardest();
    MoveBy(play, 11, Right);
    const Play before = play;
    const LoadOutcome out = LoadGameText(Text(lines), play);
    EXPECT_EQ(out.status, LoadStatus::FormatError) << bad.toStdString();
    EXPECT_TRUE(out.boardRefused);
    EXPECT_EQ(play.board, before.board);
    EXPECT_EQ(play.steps.StepCount(), 1);
  }
}

// Malformed saved games: random damage to a good one. Whatever the file holds, loading ends
// with a message or a game, and the board in play always has its two free cells.
TEST(SliderSavedGame, DamagedFilesNeverLeaveABoardThatCannotBePlayed) {
  const QString good = Text(SavedGameLines(ThreeMoves()));
  std::mt19937 rng(8);
  const QStringList junk{"C", "N", "SCORE", ",", "\r\n", "x", "-", "19", "-1", "99999", "1e9", "\"", " ", "0", "3", "4", "5"};
  int counts[3] = {0, 0, 0};
  for (int round = 0; round < 4000; ++round) {
    QString text = good;
    const int edits = 1 + rng() % 4;
    for (int e = 0; e < edits; ++e) {
      const int at = text.isEmpty() ? 0 : int(rng() % text.size());
      switch (rng() % 5) {
      case 0: text.truncate(at); break;                                   // truncation
      case 1: text.remove(at, 1 + rng() % 6); break;                      // a missing piece of text
      case 2: text.insert(at, junk[rng() % junk.size()]); break;          // a stray item
      case 3: if (at < text.size()) text[at] = QChar(char16_t(u'0' + rng() % 10)); break;                 // another digit
      default: text.insert(at, QStringLiteral(" %1, %2, %3\r\n").arg(int(rng() % 24) - 2).arg(int(rng() % 7) - 1).arg(int(rng() % 8) - 1));
      }
    }
    Play play = Hardest();
    const LoadOutcome out = LoadGameText(text, play);
    ++counts[int(out.status)];
    ASSERT_TRUE(play.board.IsConsistent()) << text.toStdString();
    EXPECT_LE(play.steps.StepCount(), play.steps.StepCapacity());
  }
  // The damage reaches every outcome.
  EXPECT_GT(counts[0], 0);
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[2], 0);
}

// Malformed level lines (custom levels edited by hand): a level is laid out only when its
// board can be played; otherwise the game under way stays.
TEST(SliderSavedGame, MalformedLevelLinesAreRefusedOrPlayable) {
  std::mt19937 rng(3);
  const QString good = BuiltinLevelLine(-1);
  int laid = 0;
  for (int round = 0; round < 4000; ++round) {
    QStringList fields = good.split(',');
    const int edits = 1 + rng() % 3;
    for (int e = 0; e < edits; ++e) {
      const int at = 1 + rng() % (fields.size() - 1);
      switch (rng() % 5) {
      case 0: fields[at] = QStringLiteral("x"); break;                         // not a number
      case 1: fields[at] = QString::number(int(rng() % 30) - 5); break;        // pieces or cells outside
      case 2: fields.removeAt(at); break;                                      // a lost field
      case 3: fields.insert(at, QString::number(rng() % 19)); break;          // a shifted triple
      default: fields = fields.mid(0, at); break;                              // truncation
      }
      if (fields.size() < 2) fields << QStringLiteral("0");
    }
    Play play = Hardest();
    const Board before = play.board;
    play.level.CustomLevels = QStringList{fields.join(',')};
    if (play.StartLevel(1)) {
      ++laid;
      EXPECT_TRUE(play.board.IsConsistent()) << fields.join(',').toStdString();
    } else {
      EXPECT_EQ(play.board, before);
    }
  }
  EXPECT_GT(laid, 0);
  // A whole file of random bytes is read as lines without harm.
  const QString path = edu::test::NewTempFolder("kpz") + "/KPZ.INI";
  QByteArray bytes;
  for (int i = 0; i < 5000; ++i) bytes.append(char(rng() % 256));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  LevelData level;
  level.ReadLevelFile(path);
  Play play = Hardest();
  play.level = level;
  for (int i = 1; i <= play.level.CustomCount(); ++i)
    if (play.StartLevel(i)) {
      EXPECT_TRUE(play.board.IsConsistent());
    }
}

TEST(SliderPlayLog, ItsTailIsTheBoardBlockOfASavedGame) {
  // A win without moves: the result line right behind the title.
  Play none = Hardest();
  none.Win();
  const QStringList empty = PlayLogLines(none, "-1,-1,-1,-1", "困龍關", 1);
  EXPECT_EQ(empty.mid(0, 4), (QStringList{"-1,-1,-1,-1", "困龍關", " 1", "C"}));

  Play play = ThreeMoves();
  play.Win();
  const QStringList log = PlayLogLines(play, "8,2,3,-1", "困龍關", 1);
  EXPECT_EQ(log.mid(0, 9), (QStringList{"8,2,3,-1", "困龍關", " 9", " 1", " 10", " 1", " 5", " 1", " 1"}));
  const QStringList saved = SavedGameLines(play);
  EXPECT_EQ(log.mid(log.indexOf("C")), saved.mid(saved.indexOf("C")));
  EXPECT_EQ(log.mid(log.indexOf("C")).value(15), "5135");   // the final score, as shown
}

TEST(SliderDesign, TheSoldierCountFollowsTheGenerals) {
  using G = GeneralChoice;
  const struct {
    std::array<G, 4> generals;
    int soldiers;
  } cases[] = {
      {{G::Out, G::Out, G::Out, G::Vertical}, 10},   // the dialog's defaults
      {{G::Out, G::Out, G::Out, G::Out}, 12},
      {{G::Vertical, G::Horizontal, G::Vertical, G::Vertical}, 4},
      {{G::Horizontal, G::Horizontal, G::Horizontal, G::Out}, 6},
  };
  for (const auto &c : cases) {
    const int n = SoldierCount(c.generals);
    EXPECT_EQ(n, c.soldiers);
    EXPECT_EQ(SoldierCountAccepted(n), n != 12);
    // With any accepted count the pieces cover 18 of the 20 cells.
    if (!SoldierCountAccepted(n)) continue;
    const DesignPieces d = NewDesignPieces(c.generals, n);
    int cells = 0;
    for (int p = 0; p < PieceCount; ++p)
      if (d.used(p)) cells += WidthOf(KindOf(p)) * HeightOf(KindOf(p));
    EXPECT_EQ(cells, 18);
  }
  const DesignPieces d = NewDesignPieces({G::Out, G::Out, G::Out, G::Vertical}, 10);
  EXPECT_EQ(d.UsedHeng, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(d.UsedJian, (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(d.UsedBin, (std::array<bool, 10>{true, true, true, true, true, true, true, true, true, true}));
}

TEST(SliderDesign, DropsSnapNearAGridPointWithRoom) {
  const double bx = 444, by = 1512, cw = 900, ch = 900;
  std::array<int16_t, CellCount> grid{};
  grid[2 * 4 + 1] = 1;   // column 1, row 2 taken
  auto at = [&](double c, double r) { return std::pair{bx + c * cw, by + r * ch}; };
  const struct {
    Kind kind;
    double c, r;
    std::optional<Cell> snapped;
  } cases[] = {
      {Kind::Soldier, 2.05, 3.05, Cell{2, 3}},
      {Kind::Soldier, 2.15, 3.0, std::nullopt},      // a tenth of a cell and more away
      {Kind::Soldier, 1.95, 2.95, Cell{2, 3}},
      {Kind::Soldier, -0.05, 4.05, Cell{0, 4}},
      {Kind::Soldier, -0.15, 0, std::nullopt},       // outside the area
      {Kind::Soldier, 3.05, 4.05, Cell{3, 4}},
      {Kind::Soldier, 1.0, 2.0, std::nullopt},       // a taken cell
      {Kind::Vertical, 1.0, 1.0, std::nullopt},      // its lower cell would be taken
      {Kind::Vertical, 1.0, 3.0, Cell{1, 3}},
      {Kind::Vertical, 0.0, 3.95, std::nullopt},     // would reach below the board
      {Kind::Horizontal, 2.0, 2.0, Cell{2, 2}},
      {Kind::Horizontal, 3.0, 0.0, std::nullopt},
      {Kind::Big, 2.05, 0.0, Cell{2, 0}},
      {Kind::Big, 2.15, 0.0, std::nullopt},
      {Kind::Big, 0.0, 3.0, Cell{0, 3}},
  };
  for (const auto &c : cases) {
    const auto [x, y] = at(c.c, c.r);
    EXPECT_EQ(SnapCell(c.kind, x, y, bx, by, cw, ch, grid), c.snapped) << int(c.kind) << " " << c.c << "," << c.r;
  }
}

TEST(SliderDesign, ADesignIsCompleteWithTwoFreeCells) {
  // The defaults: the 2 x 2, Heng(0), Jian(3) and ten soldiers.
  LevelData level;
  PlaceOnGrid(level, 0, {1, 0});
  PlaceOnGrid(level, 5, {1, 2});
  PlaceOnGrid(level, 4, {3, 0});
  const Cell soldiers[10] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {3, 2}, {3, 3}, {1, 3}, {2, 3}, {0, 4}, {3, 4}};
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(IsDesignComplete(level.DesignGrid));
    PlaceOnGrid(level, 9 + i, soldiers[i]);
  }
  EXPECT_TRUE(IsDesignComplete(level.DesignGrid));
  LiftFromGrid(level, 12);
  EXPECT_FALSE(IsDesignComplete(level.DesignGrid));
  EXPECT_EQ(level.PieceCell[12], 0);
  EXPECT_EQ(level.DesignGrid[3 * 4 + 0], 0);
  PlaceOnGrid(level, 12, soldiers[3]);
  // Lifting a vertical piece frees its two cells and only its own entry.
  LiftFromGrid(level, 4);
  EXPECT_EQ(level.DesignGrid[3], 0);
  EXPECT_EQ(level.DesignGrid[7], 0);
  EXPECT_EQ(level.PieceCell[4], 0);
  EXPECT_EQ(level.PieceCell[0], CellNumber({1, 0}));
  PlaceOnGrid(level, 4, {3, 0});
  // Stored, the design is a level that can be played.
  level.PassName = "自訂1";
  level.StoreDesign();
  Play play;
  play.level.CustomLevels = level.CustomLevels;
  ASSERT_TRUE(play.StartLevel(1));
  EXPECT_EQ(play.board.empty[0], (Cell{1, 4}));
  EXPECT_EQ(play.board.empty[1], (Cell{2, 4}));
  EXPECT_EQ(PiecesOfLevel(play.level).UsedJian, (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(DesignName("a,b,cdefg"), "abcde");
}

TEST(SliderSolution, PicturesSixteenToAPage) {
  StepList list;
  ASSERT_TRUE(list.LoadSteps(edu::test::SuiteDir() + "/slider/answer1.demo"));
  const Board start = Hardest().board;
  for (int moves : {16, 17}) {
    StepList part;
    for (int i = 1; i <= moves; ++i) part.PushStep(list.GetStep(i));
    const std::vector<Thumb> thumbs = SolutionThumbs(start, part);
    ASSERT_EQ(int(thumbs.size()), moves);
    EXPECT_EQ(SolutionPageCount(moves), moves == 16 ? 1 : 2);
    EXPECT_EQ(thumbs.back().page, SolutionPageCount(moves) - 1);
    EXPECT_EQ(thumbs[15].k, 16);
    EXPECT_EQ(std::pair(thumbs[15].x, thumbs[15].y), std::pair(16, 19));
    if (moves == 17) {
      EXPECT_EQ(std::tuple(thumbs[16].k, thumbs[16].x, thumbs[16].y, thumbs[16].n), std::tuple(1, 1, 1, int16_t(17)));
    }
  }
  EXPECT_EQ(std::pair(ThumbX(6), ThumbY(6)), std::pair(6, 7));
  // The whole list ends in the win position, picture by picture.
  const std::vector<Thumb> all = SolutionThumbs(start, list);
  EXPECT_TRUE(all.back().board.IsWon());
  EXPECT_EQ(SolutionPageCount(list.StepCount()), (list.StepCount() + 15) / 16);
}

TEST(SliderSolution, ADemonstrationMoveMovesOnePieceOrNothing) {
  Board b = Hardest().board;
  const Board start = b;
  EXPECT_TRUE(DemoMove(b, {9, Down}));
  EXPECT_EQ(b.pos[9], (Cell{1, 4}));
  EXPECT_EQ(b.empty, start.empty);   // the empty cells are not moved
  Board same = b;
  for (const StepRecord &r : {StepRecord{19, Up}, StepRecord{-1, Up}, StepRecord{13, Up}, StepRecord{0, 7}, StepRecord{11, Down}})
    EXPECT_FALSE(DemoMove(same, r));   // no piece, a hidden piece, no direction, out of the box
  EXPECT_EQ(same, b);
}

} // namespace
