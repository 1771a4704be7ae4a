/*
 * Checks that a stage file is either read into a MazeGrid or refused with the grid untouched, and
 * that wall masks, file names and variants follow the rules. Mazes are mostly written as rows of
 * text that MazeText turns into file bytes; a test feeds them to ReadMazeBytes directly or has
 * Write put them into a temporary folder for ReadMazeFile. Where a refusal has to leave the grid
 * alone, the grid first gets an older maze or a marker byte, so that a partial write would show.
 * The fuzz run puts the same promises to mutated files.
 */
#include "games/labyrinth/rules/MazeFile.h"
#include "games/labyrinth/tests/MazeTestSupport.h"
#include "platform/Random.h"
#include "platform/testing/Fuzz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace labyrinth;
using labyrinth::test::GridOf;
using labyrinth::test::MazeText;

namespace {

// Leaving the function destroys the QFile, which flushes and closes it, so the caller can read the
// path at once. A second call with the same name overwrites the file.
QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

QStringList Square(int n, QChar fill) { return QStringList(n, QString(n, fill)); }
// The same with the start cell in its top-left corner.
QStringList Stage(int n, QChar fill) {
  // The reader refuses a maze without a start cell in the first view, so the tests of other damage
  // build on this one.
  QStringList rows = Square(n, fill);
  rows[0][0] = 'S';
  return rows;
}

} // namespace

TEST(MazeFile, ElevenByElevenRecordsAndCellBytes) {
  QByteArray bytes(2 + 121, '\0');
  bytes[0] = 11;
  bytes[1] = 11;
  bytes[2] = char(Start);
  bytes[14] = char(0x24);   // cell (1, 1): a door of colour 2
  bytes[2 + 3 * 11 + 4] = char(0x35);   // cell (4, 3): a key of colour 3
  bytes += QByteArray(5, char(0x7F));   // bytes behind the cells are ignored
  MazeGrid g;
  ASSERT_TRUE(ReadMazeBytes(bytes, "a", g));
  EXPECT_EQ(g.width, 11);
  EXPECT_EQ(g.height, 11);
  EXPECT_EQ(g.at(1, 1), 0x24);
  EXPECT_EQ(KindOf(g.at(1, 1)), Door);
  EXPECT_EQ(HighOf(g.at(1, 1)), 2);
  EXPECT_EQ(KindOf(g.at(4, 3)), Key);
  EXPECT_EQ(HighOf(g.at(4, 3)), 3);
  // 123 is the header and 121 cells, so the five trailing bytes must not come back.
  EXPECT_EQ(MazeBytes(g), bytes.left(123));
}

TEST(MazeFile, BytesBehindTheCellsAreIgnoredHoweverMany) {
  // A stage is read from its header and cells, whatever the length of the file.
  QTemporaryDir dir;
  QStringList rows = Square(61, '#');
  rows[1][1] = 'S';
  rows[59][60] = 'E';
  struct Case { const char *what; QByteArray bytes; } cases[] = {
      {"61 x 61 and 70 KiB behind", MazeText(rows) + QByteArray(70 * 1024, char(0x45))},
      {"101 x 101 and 3 MiB behind", MazeText(Square(101, 'S')) + QByteArray(3 << 20, char(0xFF))},
  };
  for (const auto &c : cases) {
    MazeGrid g;
    QString error;
    ASSERT_TRUE(ReadMazeFile(Write(dir, "Game101.Maz", c.bytes), g, &error)) << c.what << " " << error.toStdString();
    EXPECT_TRUE(error.isEmpty()) << c.what;
    // The mazes are square, so one header byte gives the length to compare: 2 + 61 * 61 = 3723
    // bytes for the first.
    const int side = uint8_t(c.bytes[0]);
    EXPECT_EQ(g.width, side) << c.what;
    EXPECT_EQ(MazeBytes(g), c.bytes.left(2 + side * side)) << c.what;
  }
}

TEST(MazeFile, AStageWithoutAStartInItsFirstViewIsRefused) {
  // The figure starts on a start cell among the top-left 11 x 11 cells that the view shows
  // when a stage begins; a stage without one there cannot be played.
  auto With = [](QStringList rows, QList<QPoint> starts) {
    for (QPoint p : starts) rows[p.y()][p.x()] = 'S';
    return MazeText(rows);
  };
  struct Case { const char *what; QByteArray bytes; bool ok; } cases[] = {
      {"no start", With(Square(20, '.'), {}), false},
      {"start in column 11 only", With(Square(20, '.'), {{11, 0}}), false},
      {"start in row 11 only", With(Square(20, '.'), {{0, 11}}), false},
      {"start at (10, 10)", With(Square(20, '.'), {{10, 10}}), true},
      {"a second start outside the view", With(Square(20, '.'), {{19, 19}, {3, 4}}), true},
      {"5 x 5 with a start", With(Square(5, '.'), {{4, 4}}), true},
      {"5 x 5 without", With(Square(5, '.'), {}), false},
  };
  QTemporaryDir dir;
  for (const auto &c : cases) {
    MazeGrid g;
    // An older stage whose start lies where the smaller one has no cells.
    QStringList old = Square(30, '#');
    // The old start at (8, 2) lies in the first view but outside a 5 x 5 maze; a search that
    // ignored the new size would find it and accept the case without a start.
    old[2][8] = 'S';
    ASSERT_TRUE(ReadMazeBytes(MazeText(old), "old", g));
    const MazeGrid before = g;
    QString error;
    EXPECT_EQ(ReadMazeFile(Write(dir, "Game301.Maz", c.bytes), g, &error), c.ok) << c.what;
    if (c.ok) continue;
    EXPECT_TRUE(error.contains("Game301.Maz")) << c.what;
    EXPECT_TRUE(g.cells == before.cells && g.width == 30) << c.what;
  }
}

TEST(MazeFile, WallMasksCountOnlyNeighboursInsideTheMaze) {
  // A 4 x 3 maze loaded over a grid full of walls: outside cells never count.
  MazeGrid g;
  // Leftover walls surround the maze, so a mask that looked past column 3 or row 2 would gain
  // extra bits.
  g.cells.fill(Wall);
  ASSERT_TRUE(ReadMazeBytes(MazeText({"###.", "S#..", ".###"}), "m", g));
  ShapeWalls(g);
  struct Case { int c, r, mask; } cases[] = {
      {0, 0, WallRight},                           // column 0: no left neighbour
      {1, 0, WallLeft | WallRight | WallBelow},
      {1, 1, WallAbove | WallBelow},
      {1, 2, WallAbove | WallRight},               // last row: no neighbour below
      {3, 2, WallLeft},                            // last column: no right neighbour
  };
  for (const auto &c : cases) {
    EXPECT_EQ(KindOf(g.at(c.c, c.r)), Wall);
    EXPECT_EQ(HighOf(g.at(c.c, c.r)), c.mask) << c.c << "," << c.r;
  }
  EXPECT_EQ(g.at(3, 0), Floor);
  EXPECT_EQ(g.at(5, 5), Wall);   // the old cell outside the maze is untouched

  const MazeGrid row = GridOf({"###", "...", "#.#"});
  EXPECT_EQ(HighOf(row.at(1, 0)), 3);   // left and right only
  const MazeGrid plus = GridOf({".#.", "###", ".#."});
  EXPECT_EQ(HighOf(plus.at(1, 1)), 15);
  const MazeGrid lone = GridOf({"...", ".#.", "..."});
  EXPECT_EQ(lone.at(1, 1), Wall);   // mask 0: the window's own stone
}

TEST(MazeFile, StageFileNamesAndVariants) {
  EXPECT_EQ(StageFileName(1, 1), "Game101.Maz");
  EXPECT_EQ(StageFileName(5, 3), "Game503.Maz");
  EXPECT_EQ(StageFileName(10, 2), "Game1002.Maz");
  edu::Random random;
  std::set<int> seen;
  // If the three variants are equally likely, 200 draws miss one with a chance of about 3 *
  // (2/3)^200, so the check on seen does not fail by bad luck.
  for (int i = 0; i < 200; ++i) {
    const int k = DrawVariant(random);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 3);
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(MazeFile, SmallerMazeAfterALargerOneKeepsTheOlderCells) {
  MazeGrid g;
  ASSERT_TRUE(ReadMazeBytes(MazeText(Square(50, 'S')), "big", g));
  ASSERT_TRUE(ReadMazeBytes(MazeText(Square(20, 'S')), "small", g));
  EXPECT_EQ(g.width, 20);
  EXPECT_EQ(g.at(19, 19), Start);
  // Columns and rows from 20 on belong to the 50 x 50 maze read first; the second read wrote 20 x
  // 20 cells.
  EXPECT_EQ(g.at(20, 0), Start);
  EXPECT_EQ(g.at(49, 49), Start);
}

TEST(MazeFile, DamagedFilesAreRefusedAndLeaveTheGridAsItWas) {
  QTemporaryDir dir;
  QByteArray tooWide = MazeText(Stage(11, '.'));
  // The 40000 bytes appended below are enough for 200 x 200 cells, so the refusal has to come from
  // the size and not from a short file.
  tooWide[0] = char(200);
  tooWide[1] = char(200);
  QByteArray badKey = MazeText(Stage(11, '.'));
  // Offset 20 is cell (7, 1); 0x45 is kind 5, a key, with colour 4, one above the highest allowed.
  badKey[20] = char(0x45);
  QByteArray badDoor = MazeText(Stage(11, '.'));
  badDoor[30] = char(0xF4);
  struct Case { const char *what; QByteArray bytes; } cases[] = {
      {"empty", QByteArray()},
      {"header only", QByteArray("\x0b\x0b")},
      {"one byte short", MazeText(Stage(11, '.')).chopped(1)},
      {"200 x 200 header", tooWide + QByteArray(40000, '\0')},
      {"width 0", QByteArray("\x00\x05", 2) + QByteArray(10, '\0')},
      {"key colour 4", badKey},
      {"door colour 15", badDoor},
  };
  for (const auto &c : cases) {
    MazeGrid g;
    ASSERT_TRUE(ReadMazeBytes(MazeText(Stage(12, '#')), "old", g));
    const MazeGrid before = g;
    QString error;
    EXPECT_FALSE(ReadMazeFile(Write(dir, "Game101.Maz", c.bytes), g, &error)) << c.what;
    EXPECT_TRUE(error.contains("Game101.Maz")) << c.what;
    EXPECT_EQ(g.width, 12) << c.what;
    EXPECT_EQ(g.height, 12) << c.what;
    EXPECT_TRUE(g.cells == before.cells) << c.what;
  }
  MazeGrid g;
  QString error;
  EXPECT_FALSE(ReadMazeFile(dir.filePath("missing/Game101.Maz"), g, &error));
  EXPECT_FALSE(error.isEmpty());
  // Reading must not create the missing path; the one file listed is what Write made, under the
  // same name for all the cases.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Game101.Maz"});   // nothing made
}

TEST(MazeFile, FuzzedStageFilesGiveAGridOrAMessage) {
  QList<QByteArray> seeds = {MazeText({"S.#a", "#A.E", "*..b", "##B."}), MazeText(Stage(11, '#'))};
  QString err;
  const QString shipped = qEnvironmentVariable("EDU_SUITE_DIR") + "/_share/maze";
  const auto real = edu::test::ReadSeeds({shipped + "/Game101.Maz", shipped + "/Game501.Maz"}, &err);
  seeds += real;
  edu::test::FuzzOptions opt;
  opt.name = "labyrinth-maze";
  opt.mutations = 1500;
  // Mutations get bytes that matter to the rules: 0x65 is a key of colour 6 and 0x44 a door of
  // colour 4, both to be refused inside the maze.
  opt.tokens = {QByteArray("\x65"), QByteArray("\xff"), QByteArray("\x44"), QByteArray("\x00", 1)};
  const auto r = edu::test::FuzzFile("Game101.Maz", seeds, [](const QString &path) -> QString {
    MazeGrid g;
    // The marker 0x77 and the default size of 0 x 0 reveal a write by a refused read. An empty
    // string returned from here means that the file passed.
    g.cells.fill(0x77);
    QString error;
    if (!ReadMazeFile(path, g, &error)) {
      if (error.isEmpty()) return "refused without a message";
      if (g.width != 0 || g.height != 0) return "a refused file changed the size";
      for (uint8_t b : g.cells)
        if (b != 0x77) return "a refused file changed the grid";
      return QString();
    }
    if (g.width < 1 || g.height < 1 || g.width > GridSize || g.height > GridSize) return "size outside the grid";
    // Shaping rewrites the high nibble of walls, so checking the colours afterwards also shows
    // that doors and keys were left alone.
    ShapeWalls(g);
    for (int r = 0; r < g.height; ++r)
      for (int c = 0; c < g.width; ++c) {
        const uint8_t b = g.at(c, r);
        if ((KindOf(b) == Door || KindOf(b) == Key) && HighOf(b) > 3) return "colour above 3 accepted";
      }
    return QString();
  }, opt);
  EXPECT_GT(r.runs, 1000);
  EXPECT_TRUE(r.clean()) << r.failures.join('\n').toStdString();
}
