// The board model and the board file: counting, reading, writing, the jump tests, a game.
#include "games/pegjump/rules/Board.h"
#include "games/pegjump/rules/PegGame.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/testing/Fuzz.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pegjump;

namespace {

// Checks the board file, the jump rules and a game on a 7 by 7 grid where cell = row * 7 + column
// and a value of 1 is a peg, 0 a hole and -1 a corner. RecordBytes builds raw records so that
// reading is tested apart from BoardFile's own writing, WithPegs lays out positions, and BoardDir
// holds the file in a temporary folder. The file tests compare what BoardFile reports with the
// bytes on disk. The game tests go through start, takeUp and drop in that order, since a drop is
// judged by the targets of the take-up before it.
QByteArray RecordBytes(const Cells &cells, std::initializer_list<int16_t> name = {}) {
  edu::Record r(BoardRecord::Length);
  for (int c = 0; c < CellCount; ++c) BoardRecord::Cells.set(r, c, cells[size_t(c)]);
  int k = 0;
  for (int16_t v : name) r.setInt16(BoardRecord::Name.offset + 2 * k++, v);
  return r.bytes();
}

// Starts from the empty cross so that the corners keep their -1. The numbers must be cells of the
// cross, as a corner number would overwrite that value.
Cells WithPegs(std::initializer_list<int> pegs) {
  Cells cells = EmptyCross();
  for (int c : pegs) cells[size_t(c)] = 1;
  return cells;
}

// dir has to stay declared before path, whose initializer uses it. The folder goes with the
// object, so no file is left for the next case.
struct BoardDir {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("chess.DAT"));
  // Opening with WriteOnly empties the file first, so the bytes given are its whole content. They
  // are on disk once f goes out of scope and closes.
  void put(const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  qint64 size() const { return QFileInfo(path).size(); }
};

} // namespace

// A record is 302 bytes and the count is the size divided by that, rounded: 151 is 0.5 and gives
// 0, 453 is 1.5 and gives 2, 755 is 2.5 and gives 2, 1057 is 3.5 and gives 4.
TEST(BoardFile, CountsRecordsRoundedToNearestHalvesToEven) {
  struct Case { qint64 bytes; int boards; };
  for (const Case c : {Case{0, 0}, Case{151, 0}, Case{152, 1}, Case{302, 1}, Case{453, 2}, Case{604, 2},
                       Case{755, 2}, Case{1057, 4}}) {
    BoardDir d;
    d.put(QByteArray(c.bytes, '\1'));
    EXPECT_EQ(BoardFile(d.path).count(), c.boards) << c.bytes << " bytes";
  }
  BoardDir missing;
  EXPECT_EQ(BoardFile(missing.path).count(), 0);
}

TEST(BoardFile, LoadForcesCornersAndSkipsZeroNameValues) {
  // Pegs on all 49 cells, corners included, so the -1 seen after loading can't have come from the
  // file.
  Cells stored{};
  stored.fill(1);
  BoardDir d;
  const int16_t jia = edu::Asc(QChar(0x7532)), yi = edu::Asc(QChar(0x4E59));   // 甲 乙
  // Six plain records put the one under test at byte 6 * 302 = 1812, so a wrong record offset
  // would show as an empty cross without a name.
  d.put(RecordBytes(EmptyCross()).repeated(6) + RecordBytes(stored, {0, jia, 0, yi, 0}));
  const Board b = BoardFile(d.path).load(7);
  for (int c = 0; c < CellCount; ++c) EXPECT_EQ(b.cells[size_t(c)], IsCorner(c) ? -1 : 1) << c;
  EXPECT_EQ(b.name, QStringLiteral("甲乙"));
  EXPECT_EQ(BoardFile(d.path).listLines(7).last(), QStringLiteral("7-甲乙"));
  EXPECT_EQ(ListLine(12, QString()), QStringLiteral("12-"));
}

TEST(BoardFile, ReadsPastTheEndOrOfAMissingFileAsAnEmptyCross) {
  BoardDir d;
  // The numbers lie below the first record, just past the end of a file that isn't there, and
  // beyond the 16-bit range.
  for (int n : {-3, 0, 1, 6, 40000}) {
    const Board b = BoardFile(d.path).load(n);
    EXPECT_EQ(b.cells, EmptyCross()) << n;
    EXPECT_TRUE(b.name.isEmpty());
  }
  // Loading must not create the file.
  EXPECT_FALSE(QFile::exists(d.path));
}

TEST(BoardFile, WritesCellsMovesAndNameAndReadsThemBack) {
  BoardDir d;
  const BoardFile file(d.path);
  Board b{WithPegs({16, 17}), QStringLiteral("小十字")};
  Moves m;
  m.push(16, 17);
  ASSERT_EQ(file.write(1, 0, b, m), edu::RecordStatus::Ok);
  ASSERT_EQ(d.size(), 302);
  QFile f(d.path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  edu::Record r(BoardRecord::Length);
  // The raw record is examined before load is used, so an error made alike in writing and reading
  // can't cancel out.
  r.assign(f.readAll());
  EXPECT_EQ(BoardRecord::MoveCount.get(r), 1);
  // A move is stored as the peg's cell and the cell it jumps; the landing cell follows from them,
  // here 2 * 17 - 16 = 18.
  EXPECT_EQ(BoardRecord::MoveFrom.get(r, 0), 16);
  EXPECT_EQ(BoardRecord::MoveJumped.get(r, 0), 17);
  EXPECT_NE(BoardRecord::Name.get(r), QString());
  // The name starts at byte 292 with two bytes a character, so the third is at +4. The two unused
  // places must be zero, which load skips.
  EXPECT_EQ(r.int16(292 + 4), edu::Asc(QChar(0x5B57)));
  EXPECT_EQ(r.int16(292 + 6), 0);
  EXPECT_EQ(r.int16(292 + 8), 0);
  const Board back = file.load(1);
  EXPECT_EQ(back.cells, b.cells);
  EXPECT_EQ(back.name, b.name);
}

TEST(BoardFile, TakesOnlyRecordNumbersUpToOneAfterTheCount) {
  BoardDir d;
  const BoardFile file(d.path);
  const Board b{WithPegs({16, 17}), QStringLiteral("A")};
  ASSERT_EQ(file.write(1, 0, b, {}), edu::RecordStatus::Ok);
  // The designer may know of more boards than the file holds (new boards not yet saved).
  ASSERT_EQ(file.write(3, 2, b, {}), edu::RecordStatus::Ok);
  EXPECT_EQ(file.count(), 3);
  // With three boards, 4 is the highest number taken. 32768 is the first that no longer fits in 16
  // signed bits.
  for (int n : {0, -1, 5, 40000, 32768}) {
    EXPECT_EQ(file.write(n, 3, b, {}), edu::RecordStatus::BadNumber) << n;
    // A refused write must leave the file as it was, neither grown nor cut.
    EXPECT_EQ(d.size(), 3 * 302) << n;
  }
  EXPECT_EQ(file.write(4, 3, b, {}), edu::RecordStatus::Ok);
  EXPECT_EQ(file.count(), 4);
}

TEST(BoardFile, DamagedFilesReadWithoutFailing) {
  BoardDir d;
  const BoardFile file(d.path);
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(file.write(n, n - 1, Board{WithPegs({16 + n, 17 + n}), QStringLiteral("一二")}, {}), edu::RecordStatus::Ok);
  QFile f(d.path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray seed = f.readAll();
  edu::test::FuzzOptions opt;
  opt.name = QStringLiteral("pegjump_board");
  opt.mutations = 600;
  // The callback returns an empty string when a damaged file still keeps the rules, or the rule
  // broken. The limit of 200 keeps the work small when damage changes the file's length.
  const auto result = edu::test::FuzzFile(QStringLiteral("chess.DAT"), {seed}, [](const QString &path) -> QString {
    const BoardFile fuzzed(path);
    const int count = fuzzed.count();
    const QStringList lines = fuzzed.listLines(std::min(count, 200));
    for (int n = 1; n <= std::min(count, 200); ++n) {
      const Board b = fuzzed.load(n);
      for (int c = 0; c < CellCount; ++c)
        if (IsCorner(c) && b.cells[size_t(c)] != -1) return QStringLiteral("corner %1 not forced").arg(c);
      if (b.name.size() > NameLength) return QStringLiteral("name too long");
      if (!lines[n - 1].startsWith(QString::number(n) + QLatin1Char('-'))) return QStringLiteral("list line");
    }
    return {};
  }, opt);
  EXPECT_TRUE(result.clean()) << result.failures.join(QLatin1Char('\n')).toStdString();
}

TEST(Jumps, CanJumpKeepsToTheGrid) {
  // Corners are filled too, so a refusal below comes from the grid's edge or from the cells'
  // contents, not from a corner value.
  Cells all{};
  all.fill(1);
  struct Case { int cell, dir; bool legal; };
  Cells holes = all;
  // The holes are landing cells: 16 goes left over 15 to 14. From 19, two to the right is 21, a
  // hole but on the next row, so it is refused.
  for (int c : {14, 2, 33, 21, 3, 44}) holes[size_t(c)] = 0;
  for (const Case c : {Case{16, Left, true}, Case{15, Left, false}, Case{19, Right, false}, Case{9, Up, false},
                       Case{17, Right, false}, Case{16, Up, true}, Case{31, Right, true}, Case{35, Down, false},
                       Case{30, Down, true}, Case{5, Left, true}}) {
    EXPECT_EQ(CanJump(holes, c.cell, c.dir), c.legal) << c.cell << " dir " << c.dir;
  }
  // Column 1 never jumps left nor column 5 right, whatever lies on the row before or after.
  Cells wrap = all;
  // Cell 13 ends row 1 and is two before 15 in cell order, with a peg on 14 between, so only the
  // column rule refuses the jump left.
  wrap[13] = 0;
  wrap[22] = 0;
  EXPECT_FALSE(CanJump(wrap, 15, Left));
  EXPECT_FALSE(CanJump(wrap, 19, Right));
  EXPECT_FALSE(CanJump(holes, 14, Up));   // an empty hole does not jump
}

TEST(Jumps, LegalListsTargetsUpDownLeftRight) {
  JumpTargets t;
  // Peg 24 can go up over 17 to 10 and right over 25 to 26; below and to its left are holes, with
  // nothing to jump.
  const Cells upRight = WithPegs({24, 17, 25});
  EXPECT_TRUE(Legal(upRight, 24, t));
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t.cells[0], 10);
  EXPECT_EQ(t.cells[1], 26);
  for (int c : {23, 0}) {
    // A count left from an earlier call must be cleared even when the cell, here a hole and then a
    // corner, gives no targets.
    t.count = 3;
    EXPECT_FALSE(Legal(upRight, c, t)) << c;
    EXPECT_EQ(t.count, 0);
  }
}

TEST(PegGame, DropsOnlyOnTheTargetsFoundAtTakeUp) {
  // A peg on row 2, column 5, dropped two cells on in cell order (row 3, column 0).
  PegGame g;
  g.start(Board{WithPegs({19, 20, 26, 16, 17}), {}});
  EXPECT_FALSE(g.takeUp(21));   // an empty hole
  // 19 can be taken up because it may jump down over 26 to 33. Cell 21 is two further on with peg
  // 20 between, yet isn't among its targets.
  ASSERT_TRUE(g.takeUp(19));
  EXPECT_FALSE(g.drop(19, 21));
  ASSERT_TRUE(g.takeUp(19));
  EXPECT_FALSE(g.drop(19, 19));
  EXPECT_EQ(g.cells(), WithPegs({19, 20, 26, 16, 17}));
  ASSERT_TRUE(g.takeUp(16));
  EXPECT_TRUE(g.drop(16, 18));
  EXPECT_EQ(g.moves().count, 1);
  EXPECT_EQ(g.moves().from[0], 16);
  EXPECT_EQ(g.moves().jumped[0], 17);
  EXPECT_EQ(g.verdict(), Verdict::Playing);
}

TEST(PegGame, VerdictsAfterTheLastJump) {
  struct Case { std::initializer_list<int> pegs; int from, to; Verdict verdict; };
  // The jump leaves 18 alone, then 18 and 30 apart, then 18 above 25, which it can still jump down
  // to 32.
  for (const Case &c : {Case{{16, 17}, 16, 18, Verdict::Won}, Case{{16, 17, 30}, 16, 18, Verdict::TryAgain},
                        Case{{16, 17, 25}, 16, 18, Verdict::Playing}}) {
    PegGame g;
    g.start(Board{WithPegs(c.pegs), {}});
    ASSERT_TRUE(g.takeUp(c.from));
    ASSERT_TRUE(g.drop(c.from, c.to));
    EXPECT_EQ(g.verdict(), c.verdict);
    EXPECT_EQ(g.playing(), c.verdict == Verdict::Playing);
    if (!g.playing()) {
      EXPECT_FALSE(g.takeUp(c.to));
    }
  }
  // Pegs without a jump from the start: nothing can be taken up and no verdict comes.
  PegGame stuck;
  stuck.start(Board{WithPegs({16, 30}), {}});
  EXPECT_FALSE(stuck.takeUp(16));
  EXPECT_EQ(stuck.verdict(), Verdict::Playing);
}

TEST(Jumps, CellPlacesRoundEachColumnOnTheOneBeforeAndEachRowOnTheFirst) {
  const auto p = CellPlaces(1200, 1464, 384, 384, 4875);
  // 609.375 twips a cell: 1809.375 -> 1809, 2418.375 -> 2418, ... 4856.875 -> 4857.
  const double lefts[7] = {1200, 1809, 2418, 3027, 3636, 4245, 4854};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(p[size_t(c)].left, lefts[c]) << c;
  EXPECT_EQ(p[7].left, 1200);
  EXPECT_EQ(p[7].top, 2073);      // 2073.375
  EXPECT_EQ(p[14].top, 2683);     // 2682.75, not 2073 + 609.375
  EXPECT_EQ(p[48].top, 1464 + 3656);   // 3656.25
  EXPECT_EQ(p[13].top, p[7].top);
}

TEST(BoardFile, AReadOnlyProgramFolderSavesIntoTheUsersOwnCopy) {
  BoardDir installed;
  installed.put(RecordBytes(EmptyCross(), {65}));
  const QString folder = QFileInfo(installed.path).absolutePath();
  EXPECT_EQ(QFileInfo(BoardFile::DefaultPath(folder)).absoluteFilePath(), QFileInfo(installed.path).absoluteFilePath());
  edu::SetFolderWritableCheck([](const QString &) { return false; });
  const QString copy = BoardFile::DefaultPath(folder);
  // The check is shared by the whole program, so it is put back before any assertion can leave the
  // test early.
  edu::SetFolderWritableCheck({});
  ASSERT_NE(QFileInfo(copy).absoluteFilePath(), QFileInfo(installed.path).absoluteFilePath());
  EXPECT_TRUE(copy.startsWith(edu::UserDataFolder())) << copy.toStdString();
  const BoardFile file(copy);
  // The copy starts with the installed board in it, and the second board is then added to the copy
  // alone.
  ASSERT_EQ(file.count(), 1);
  EXPECT_EQ(file.load(1).name, QStringLiteral("A"));
  ASSERT_EQ(file.write(2, 1, Board{EmptyCross(), QStringLiteral("B")}, {}), edu::RecordStatus::Ok);
  EXPECT_EQ(file.count(), 2);
  EXPECT_EQ(installed.size(), 302);
}
