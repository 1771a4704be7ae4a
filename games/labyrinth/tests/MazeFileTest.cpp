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

QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

QStringList Square(int n, QChar fill) { return QStringList(n, QString(n, fill)); }

} // namespace

TEST(MazeFile, ElevenByElevenRecordsAndCellBytes) {
  QByteArray bytes(2 + 121, '\0');
  bytes[0] = 11;
  bytes[1] = 11;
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
  EXPECT_EQ(MazeBytes(g), bytes.left(123));
}

TEST(MazeFile, WallMasksCountOnlyNeighboursInsideTheMaze) {
  // A 4 x 3 maze loaded over a grid full of walls: outside cells never count.
  MazeGrid g;
  g.cells.fill(Wall);
  ASSERT_TRUE(ReadMazeBytes(MazeText({"###.", ".#..", ".###"}), "m", g));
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
  ASSERT_TRUE(ReadMazeBytes(MazeText(Square(50, '#')), "big", g));
  ASSERT_TRUE(ReadMazeBytes(MazeText(Square(20, '.')), "small", g));
  EXPECT_EQ(g.width, 20);
  EXPECT_EQ(g.at(19, 19), Floor);
  EXPECT_EQ(g.at(20, 0), Wall);
  EXPECT_EQ(g.at(49, 49), Wall);
}

TEST(MazeFile, DamagedFilesAreRefusedAndLeaveTheGridAsItWas) {
  QTemporaryDir dir;
  QByteArray tooWide = MazeText(Square(11, '.'));
  tooWide[0] = char(200);
  tooWide[1] = char(200);
  QByteArray badKey = MazeText(Square(11, '.'));
  badKey[20] = char(0x45);
  QByteArray badDoor = MazeText(Square(11, '.'));
  badDoor[30] = char(0xF4);
  struct Case { const char *what; QByteArray bytes; } cases[] = {
      {"empty", QByteArray()},
      {"header only", QByteArray("\x0b\x0b")},
      {"one byte short", MazeText(Square(11, '.')).chopped(1)},
      {"200 x 200 header", tooWide + QByteArray(40000, '\0')},
      {"width 0", QByteArray("\x00\x05", 2) + QByteArray(10, '\0')},
      {"key colour 4", badKey},
      {"door colour 15", badDoor},
  };
  for (const auto &c : cases) {
    MazeGrid g;
    ASSERT_TRUE(ReadMazeBytes(MazeText(Square(12, '#')), "old", g));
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
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Game101.Maz"});   // nothing made
}

TEST(MazeFile, FuzzedStageFilesGiveAGridOrAMessage) {
  QList<QByteArray> seeds = {MazeText({"S.#a", "#A.E", "*..b", "##B."}), MazeText(Square(11, '#'))};
  QString err;
  const QString shipped = qEnvironmentVariable("EDU_SUITE_DIR") + "/_share/maze";
  const auto real = edu::test::ReadSeeds({shipped + "/Game101.Maz", shipped + "/Game501.Maz"}, &err);
  seeds += real;
  edu::test::FuzzOptions opt;
  opt.name = "labyrinth-maze";
  opt.mutations = 1500;
  opt.tokens = {QByteArray("\x65"), QByteArray("\xff"), QByteArray("\x44"), QByteArray("\x00", 1)};
  const auto r = edu::test::FuzzFile("Game101.Maz", seeds, [](const QString &path) -> QString {
    MazeGrid g;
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
