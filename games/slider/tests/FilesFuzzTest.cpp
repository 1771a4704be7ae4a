// The puzzle's three readers on damaged files: the custom levels (KPZ.INI), the saved games
// (*.KPZ) and the demonstration (answer1.demo). Each must give a clean result on every damage
// and refuse a file far larger than any of its kind as a damaged one.
#include "games/slider/rules/Play.h"
#include "games/slider/rules/SavedGame.h"
#include "games/slider/rules/Solution.h"
#include "platform/TextFile.h"
#include "platform/testing/Fuzz.h"
#include "platform/testing/TestSupport.h"
#include <QFile>
#include <gtest/gtest.h>

using namespace slider;

namespace {

QByteArray Cp950(const QStringList &lines) { return edu::EncodeCp950(lines.join("\r\n") + "\r\n"); }

Play Started(int level) {
  Play play;
  EXPECT_TRUE(play.StartLevel(level));
  return play;
}

// Moves a piece as a drop does; false when it cannot go that way.
bool Slide(Play &play, int piece, int k) {
  class Quiet : public MoveSounds {
    void PlayClick() override {}
    void PlayWin(int16_t) override {}
  } quiet;
  // A drop that fails clears the lighting, so a caller can try cell 0 and then cell 1 without the
  // first try affecting the second.
  play.Press(piece);
  return play.Drop(piece, k, quiet).moved;
}

// A board whose pieces are inside the box, apart, with two free cells.
QString BoardProblem(const Board &b) { return b.IsConsistent() ? QString() : QStringLiteral("an unplayable board"); }

// Takes the board by value because its empty cells are overwritten. DemoMove leaves them where
// they were at the start, so they are worked out again here from the cells that no piece covers.
QString PiecesProblem(Board b) {
  std::array<Cell, 2> free{};
  int n = 0;
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Columns; ++c) {
      bool covered = false;
      for (int p = 0; p < PieceCount && !covered; ++p) {
        std::array<Cell, 4> cells;
        // A hidden piece covers nothing, whatever position it still holds.
        const int k = b.visible[p] ? CoveredCells(KindOf(p), b.pos[p], cells) : 0;
        for (int i = 0; i < k; ++i) covered = covered || (cells[i].c == c && cells[i].r == r);
      }
      // The limit of 2 protects the array while n counts on, so the message gives the true number:
      // two soldiers on one cell of a built-in level leave 17 cells covered and 3 free.
      if (!covered && n < 2) free[n] = Cell{int16_t(c), int16_t(r)};
      n += !covered;
    }
  }
  b.empty = free;
  return n == 2 ? BoardProblem(b) : QStringLiteral("%1 free cells").arg(n);
}

void ExpectClean(const edu::test::FuzzResult &r) {
  // A run that tried hardly any damaged files would otherwise pass without proving much.
  EXPECT_GT(r.runs, 1000);
  EXPECT_TRUE(r.clean()) << r.failures.join('\n').toStdString();
}

// The ASSERT macros need a function returning void, and a failure in one leaves this helper but
// not the test that called it.
void MakeHuge(const QString &path, const QByteArray &head) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(head);
  // Resizing fills the file up to one byte over the limit behind a valid head, so its size is what
  // must get it refused.
  ASSERT_TRUE(f.resize(edu::TextFileLimit + 1));
}

// Block marks and separators, plus numbers at the edges of the piece range: 18 is the last piece
// and 19 is none.
const QList<QByteArray> kTokens = {"C", "N", "SCORE", ",", " 1", " 18", " 19", " -1", "\xb0\xaa\xaf\xc5"};

} // namespace

TEST(SliderFiles, CustomLevelFileGivesPlayableLevelsOrNone) {
  QStringList levels;
  for (int n = -1; n >= -3; --n) levels << BuiltinLevelLine(n);
  // A line of three pieces that cover 6 cells and leave 14 free, then an empty line and a name
  // without pieces. StartLevel has to refuse all three.
  levels << QStringLiteral("我的,0,1,0,9,0,3,10,3,3") << QString() << QStringLiteral("空");
  // The same lines in the code page and in UTF-8, then a file of one level.
  const QList<QByteArray> seeds = {Cp950(levels), levels.join("\r\n").toUtf8(), Cp950(levels.mid(0, 1))};
  edu::test::FuzzOptions opt;
  opt.name = "slider-levels";
  opt.tokens = kTokens;
  // The lambda returns the problem it found as text; an empty string means that the damaged file
  // was handled well.
  ExpectClean(edu::test::FuzzFile("KPZ.INI", seeds, [](const QString &path) -> QString {
    LevelData data;
    data.ReadLevelFile(path);
    if (data.CustomCount() < 0) return QStringLiteral("a negative level count");
    // Every level either lays out a board that can be played or is refused with the game kept.
    Play play = Started(-1);
    // The cap of 40 levels bounds the work when damage produces a file of very many lines.
    for (int i = 1; i <= std::min<int>(data.CustomCount(), 40); ++i) {
      play.level.CustomLevels = data.CustomLevels;
      // Taken anew for each level, because a level that was laid out becomes the board that the
      // next refused one must keep.
      const Board before = play.board;
      if (!play.StartLevel(i) && !(play.board == before)) return QStringLiteral("a refused level changed the board");
      if (const QString p = BoardProblem(play.board); !p.isEmpty()) return p + QStringLiteral(" from level %1").arg(i);
    }
    return QString();
  }, opt));

  const QString path = edu::test::NewTempFolder("huge-levels") + "/KPZ.INI";
  MakeHuge(path, Cp950(levels));
  LevelData data;
  data.ReadLevelFile(path);
  EXPECT_EQ(data.CustomCount(), 0);
}

TEST(SliderFiles, SavedGameLoadsWholeOrLeavesAPlayableBoard) {
  Play three = Started(-3);
  // Tries both empty cells, as the test needs the move and not a certain direction. Two moves give
  // the second seed a history to damage; the other two seeds have none.
  ASSERT_TRUE(Slide(three, 9, 0) || Slide(three, 9, 1));
  ASSERT_TRUE(Slide(three, 10, 0) || Slide(three, 10, 1));
  const QList<QByteArray> seeds = {Cp950(SavedGameLines(Started(-3))), Cp950(SavedGameLines(three)),
                                   Cp950(SavedGameLines(Started(-1)))};
  edu::test::FuzzOptions opt;
  opt.name = "slider-saved-game";
  opt.tokens = kTokens;
  ExpectClean(edu::test::FuzzFile("game.KPZ", seeds, [](const QString &path) -> QString {
    // Starts on a level that no seed holds, so a load that succeeds has a different board to bring
    // in.
    Play play = Started(-2);
    const LoadOutcome out = LoadGameFile(path, play);
    if (out.status != LoadStatus::Ok && out.status != LoadStatus::ReadError && out.status != LoadStatus::FormatError)
      return QStringLiteral("an unknown outcome");
    if (const QString p = BoardProblem(play.board); !p.isEmpty()) return p + QStringLiteral(" after loading");
    if (play.steps.StepCount() < 0 || play.steps.StepCount() > StepList::MaxCount) return QStringLiteral("a history out of range");
    // Undoing the whole history loaded keeps a board that can be played.
    for (int i = 0; i <= StepList::MaxCount && play.UndoMove(); ++i) {
      // Checked after every single undo, since a record that does not fit the board is still taken
      // off the history and must move no piece.
      if (const QString p = BoardProblem(play.board); !p.isEmpty()) return p + QStringLiteral(" after %1 undos").arg(i + 1);
    }
    return QString();
  }, opt));

  const QString path = edu::test::NewTempFolder("huge-game") + "/game.KPZ";
  // The head is a complete saved game from level -3, so finding the level -2 board unchanged below
  // shows that nothing of it was taken over.
  MakeHuge(path, seeds[1]);
  Play play = Started(-2);
  const Board before = play.board;
  EXPECT_EQ(LoadGameFile(path, play).status, LoadStatus::ReadError);
  EXPECT_EQ(play.board, before);
}

TEST(SliderFiles, DemonstrationIsPlayedOnlyWhenEveryMoveIsLegal) {
  const QString shipped = edu::test::SuiteDir() + "/slider/answer1.demo";
  QFile f(shipped);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << shipped.toStdString();
  // The second seed is a short legal list: soldiers 9 and 10 each move down into the two free
  // cells of level -3.
  const QList<QByteArray> seeds = {f.readAll(), Cp950({" 9", " 1", " 10", " 1"})};
  const Board start = Started(-3).board;
  edu::test::FuzzOptions opt;
  opt.name = "slider-demo";
  opt.tokens = kTokens;
  ExpectClean(edu::test::FuzzFile("answer1.demo", seeds, [&](const QString &path) -> QString {
    StepList list;
    // Refusing the file is a good result, provided that no moves stay behind in the list.
    if (!list.LoadSteps(path)) return list.StepCount() == 0 ? QString() : QStringLiteral("a refused file left moves");
    if (list.StepCount() < 0) return QStringLiteral("a negative move count");
    // A list with an illegal move is refused whole, so there are no pictures to check.
    if (!IsPlayableFrom(start, list)) return QString();
    // The demonstration moves pieces only: the free cells are where no piece stands.
    for (const Thumb &t : SolutionThumbs(start, list)) {
      if (const QString p = PiecesProblem(t.board); !p.isEmpty()) return p + QStringLiteral(" at move %1").arg(t.n);
    }
    return QString();
  }, opt));

  const QString path = edu::test::NewTempFolder("huge-demo") + "/answer1.demo";
  MakeHuge(path, seeds[0]);
  StepList list;
  EXPECT_FALSE(list.LoadSteps(path));
  // The count is checked as well as the result, because a caller could go on to use the list after
  // a failed load.
  EXPECT_EQ(list.StepCount(), 0);
}
