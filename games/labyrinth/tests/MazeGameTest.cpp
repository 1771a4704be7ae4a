#include "games/labyrinth/rules/MazeGame.h"
#include "games/labyrinth/tests/MazeTestSupport.h"
#include "platform/Random.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace labyrinth;
using labyrinth::test::GridOf;
using labyrinth::test::MazeText;
using labyrinth::test::ShortestWay;
using Game = MazeGame;

namespace {

struct Recorder : MazeEvents {
  QString folder = QStringLiteral("/nonexistent-maze-folder");
  QStringList failures;
  QList<int> wins, scores;
  int newMusic = 0, stops = 0, stages = 0;
  bool preStart = false, clock = false;
  std::function<void(int)> onWin;   // runs as a win sound starts
  QString stageFolder() override { return folder; }
  void stageLoadFailed(const QString &m) override { failures << m; }
  void playWin(int n) override {
    wins << n;
    if (onWin) onWin(n);
  }
  void playNewMusic() override { ++newMusic; }
  void stopMusic() override { ++stops; }
  void modifyScore(int s) override { scores << s; }
  void setPreStartTimer(bool on) override { preStart = on; }
  void setClockTimer(bool on) override { clock = on; }
  void stageChanged() override { ++stages; }
};

struct Fixture {
  Recorder events;
  edu::Random random;
  Game game{events, random};
  // Plays the maze given as text at once (stagesPerGame 1 unless said).
  void play(const QStringList &rows, int level = 0, int stages = 1) {
    game.grid() = GridOf(rows);
    game.playGridForTest(level, stages);
  }
  void keys(const QString &moves) {
    for (QChar m : moves)
      game.keyDown(m == 'L' ? Game::KeyLeft : m == 'R' ? Game::KeyRight : m == 'U' ? Game::KeyUp : Game::KeyDown);
  }
};

QStringList Corridor(const QString &row, int height = 11) {
  QStringList rows{row};
  for (int i = 1; i < height; ++i) rows << QString(row.size(), '#');
  return rows;
}

} // namespace

TEST(MazePlay, ScoreOfAnExitWithKeysAndADoor) {
  // Level 2, stage 1: two keys, one door, the exit after 40 seconds.
  Fixture f;
  f.play(Corridor("SabA..E...."), 2);
  f.keys("RRR");
  EXPECT_EQ(f.game.score(), 200);
  EXPECT_EQ(f.game.keysHeld(0), 0);
  EXPECT_EQ(f.game.keysHeld(1), 1);
  while (f.game.clockTicks() < 157) f.game.clockTick();
  f.keys("RRR");
  EXPECT_EQ(f.game.clockTicks(), 160);
  EXPECT_EQ(f.game.score(), 1860);
  EXPECT_EQ(f.game.state(), Game::Won);
  EXPECT_EQ(f.game.screen(), Game::Screen::SuccessScreen);
  EXPECT_EQ(f.events.wins, QList<int>{3});
  EXPECT_TRUE(f.events.scores.isEmpty());   // a single stage records nothing
}

TEST(MazePlay, TimeBonusCountsAgainstThreeHundredSeconds) {
  struct Case { int seconds, score; } cases[] = {{299, 1001}, {300, 1000}, {400, 1000}, {0, 1300}};
  for (const auto &c : cases) {
    Fixture f;
    f.game.setTimeLimit(450);
    f.play(Corridor("S.E........"));
    f.keys("R");
    while (f.game.clockTicks() < c.seconds * 4 - 1) f.game.clockTick();
    f.keys("R");
    EXPECT_EQ(f.game.score(), c.score) << c.seconds;
  }
}

TEST(MazePlay, StepsAndTicksRunTheClock) {
  Fixture f;
  f.play(Corridor("S.........."));
  EXPECT_EQ(f.game.clockText(), "0:0");
  f.keys("RRRRRRRRRRLLLLLLLLLL");
  EXPECT_EQ(f.game.clockTicks(), 20);
  EXPECT_EQ(f.game.clockText(), "0:5");
  while (f.game.clockTicks() < 4 * 299) f.game.clockTick();
  EXPECT_EQ(f.game.clockText(), "4:59");
  for (int i = 0; i < 4; ++i) f.game.clockTick();
  EXPECT_EQ(f.game.clockText(), "5:0");
  EXPECT_EQ(f.game.state(), Game::TimeUp);
  EXPECT_FALSE(f.events.clock);
  EXPECT_EQ(f.game.screen(), Game::Screen::TimeUpScreen);
  EXPECT_TRUE(f.events.scores.isEmpty());
  EXPECT_FALSE(f.game.keyDown(Game::KeyLeft));   // keys go on to the controls
}

TEST(MazePlay, TimeLimitOfOneHundredFiftyEndsAtTwoThirty) {
  Fixture f;
  f.game.setTimeLimit(150);
  f.play(Corridor("S.........."));
  while (f.game.state() == Game::Playing) f.game.clockTick();
  EXPECT_EQ(f.game.clockText(), "2:30");
}

TEST(MazePlay, ExitOnTheLastTickStillCounts) {
  // The exit wins: the time-up screen is never shown, not even while the win sound plays,
  // and the stage's music is stopped once, for the exit.
  for (int stages : {1, 3}) {
    Fixture f;
    QTemporaryDir dir;
    for (int k = 1; k <= 3; ++k) {
      QFile file(dir.filePath(StageFileName(2, k)));
      file.open(QIODevice::WriteOnly);
      file.write(MazeText(Corridor("S.E........")));
    }
    f.events.folder = dir.path();
    f.game.setTimeLimit(10);
    f.play(Corridor("S.E........"), 0, stages);
    f.keys("R");
    while (f.game.clockTicks() < 39) f.game.clockTick();
    EXPECT_EQ(f.game.state(), Game::Playing);
    QList<Game::Screen> shown;
    f.events.onWin = [&](int) { shown << f.game.screen(); };
    f.keys("R");
    EXPECT_EQ(shown, QList<Game::Screen>{Game::Screen::View}) << stages;
    EXPECT_EQ(f.events.stops, 1) << stages;
    if (stages == 1) {
      EXPECT_EQ(f.game.state(), Game::Won);
      EXPECT_EQ(f.game.screen(), Game::Screen::SuccessScreen);
    } else {
      EXPECT_EQ(f.game.stageNo(), 2);
      EXPECT_TRUE(f.game.animating());
      EXPECT_EQ(f.game.state(), Game::Playing);
    }
  }
}

TEST(MazePlay, WallsDoorsAndKeysOfTheirColours) {
  Fixture f;
  f.play({"#S.bBA.", "#.#####", "#.#####", "#.#####", "#.#####", "#.#####", "#.#####", "#.#####",
          "#.#####", "#.#####", "#######"});
  f.keys("L");   // a wall: the figure turns, nothing else
  EXPECT_EQ(f.game.player(), QPoint(1, 0));
  EXPECT_EQ(f.game.facing(), Game::FaceLeft);
  EXPECT_TRUE(f.events.clock);
  f.keys("U");   // outside the maze
  EXPECT_EQ(f.game.facing(), Game::FaceUp);
  EXPECT_EQ(f.game.clockTicks(), 0);
  f.keys("RR");   // takes the key of colour 1
  EXPECT_EQ(f.game.keysHeld(1), 1);
  EXPECT_EQ(f.game.grid().at(3, 0), Floor);
  f.keys("R");   // opens the door of colour 1
  EXPECT_EQ(f.game.player(), QPoint(4, 0));
  EXPECT_EQ(f.game.keysHeld(1), 0);
  EXPECT_EQ(f.game.score(), 150);
  const auto ticks = f.game.clockTicks();
  f.keys("R");   // the door of colour 0 stays shut without its key
  EXPECT_EQ(f.game.player(), QPoint(4, 0));
  EXPECT_EQ(f.game.grid().at(5, 0), Door);
  EXPECT_EQ(f.game.facing(), Game::FaceRight);
  EXPECT_EQ(f.game.score(), 150);
  EXPECT_EQ(f.game.clockTicks(), ticks);
  EXPECT_TRUE(f.events.clock);
}

TEST(MazePlay, HiddenEnergySoundsEachTime) {
  Fixture f;
  f.play(Corridor("S*........."));
  f.keys("RLR");
  EXPECT_EQ(f.events.wins, (QList<int>{2, 2}));
  EXPECT_EQ(f.game.grid().at(1, 0), Energy);
}

TEST(MazePlay, ViewScrollsAtItsEdgesWithinTheMaze) {
  Fixture f;
  f.play(Corridor("S............................."));   // 30 columns
  f.keys("RRRRRRRRR");
  EXPECT_EQ(f.game.viewOrigin(), QPoint(0, 0));
  f.keys("R");   // onto view column 10
  EXPECT_EQ(f.game.viewOrigin(), QPoint(1, 0));
  EXPECT_EQ(f.game.player().x() - f.game.viewOrigin().x(), 9);
  f.keys(QString(19, 'R'));
  EXPECT_EQ(f.game.player(), QPoint(29, 0));
  EXPECT_EQ(f.game.viewOrigin(), QPoint(19, 0));   // never beyond the last column
  f.keys(QString(10, 'L'));
  EXPECT_EQ(f.game.viewOrigin(), QPoint(18, 0));   // a step onto view column 0 scrolls back
  EXPECT_EQ(f.game.player().x() - f.game.viewOrigin().x(), 1);
  f.keys(QString(19, 'L'));
  EXPECT_EQ(f.game.viewOrigin(), QPoint(0, 0));
}

TEST(MazePlay, StartAnimationFindsTheStartAndHoldsTheKeys) {
  Fixture f;
  f.game.grid() = GridOf(Corridor("..S........"));
  f.game.startChosenStage();
  EXPECT_TRUE(f.events.preStart);
  EXPECT_EQ(f.game.screen(), Game::Screen::Title);
  f.game.preStartTick();
  EXPECT_EQ(f.game.player(), QPoint(2, 0));
  for (int i = 1; i < 14; ++i) f.game.preStartTick();
  EXPECT_EQ(f.game.growStep(), 14);
  EXPECT_FALSE(f.events.clock);
  f.game.preStartTick();
  EXPECT_FALSE(f.events.preStart);
  EXPECT_TRUE(f.events.clock);
  EXPECT_EQ(f.game.state(), Game::Playing);
}

TEST(MazePlay, NextStageHoldsKeysAndClockUntilItsAnimationEnds) {
  // Keys queued at an exit do not walk the next stage; its start animation shows over the
  // time-up screen of the stage before.
  QTemporaryDir dir;
  for (int k = 1; k <= 3; ++k) {
    QFile file(dir.filePath(StageFileName(2, k)));
    file.open(QIODevice::WriteOnly);
    file.write(MazeText(Corridor(".S.........")));
  }
  {
    // An exit in play: the keys are consumed and move nothing until the animation ends.
    Fixture f;
    f.events.folder = dir.path();
    f.play(Corridor("S.E........"), 0, 3);
    f.keys("RR");
    EXPECT_EQ(f.game.stageNo(), 2);
    EXPECT_TRUE(f.game.animating());
    EXPECT_EQ(f.game.state(), Game::Playing);
    EXPECT_FALSE(f.events.clock);
    EXPECT_EQ(f.game.clockTicks(), 0);
    f.game.preStartTick();
    EXPECT_TRUE(f.game.keyDown(Game::KeyRight));
    EXPECT_EQ(f.game.player(), QPoint(1, 0));
    EXPECT_EQ(f.game.facing(), Game::FaceDown);
    EXPECT_EQ(f.game.clockTicks(), 0);
    while (f.game.animating()) f.game.preStartTick();
    f.keys("R");
    EXPECT_EQ(f.game.player(), QPoint(2, 0));
  }
  {
    // The exit on the tick that ends the time: the next stage's animation is what the view shows.
    Fixture f;
    f.events.folder = dir.path();
    f.game.setTimeLimit(1);
    f.play(Corridor("S.E........"), 0, 3);
    f.keys("R");
    while (f.game.clockTicks() < 3) f.game.clockTick();
    f.keys("R");
    EXPECT_EQ(f.game.stageNo(), 2);
    EXPECT_TRUE(f.game.animating());
    f.game.preStartTick();
    EXPECT_EQ(f.game.screen(), Game::Screen::View);
    f.game.keyDown(Game::KeyRight);
    EXPECT_EQ(f.game.player(), QPoint(1, 0));
  }
}

TEST(MazePlay, AStageThatCannotBeLoadedIsNotStarted) {
  QTemporaryDir dir;
  QFile file(dir.filePath("Game101.Maz"));
  file.open(QIODevice::WriteOnly);
  QByteArray big = MazeText(Corridor("S.........."));
  big[0] = char(200);
  file.write(big);
  file.close();
  for (const QString &folder : {dir.path(), dir.filePath("missing")}) {
    Fixture f;
    f.events.folder = folder;
    // Every variant of group 1 is missing or damaged.
    for (int i = 0; i < 3; ++i) {
      f.game.gameStart(0);
      EXPECT_EQ(f.events.failures.size(), i + 1);
      EXPECT_FALSE(f.events.preStart);
      EXPECT_FALSE(f.events.clock);
      EXPECT_EQ(f.game.state(), Game::Idle);
      EXPECT_EQ(f.game.grid().width, 0);
    }
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Game101.Maz"});
}

TEST(MazePlay, ANextStageThatCannotBeLoadedEndsTheGameWithItsScore) {
  // The files of stage 2 are missing: the exit of stage 1 ends the game, and its score goes
  // to the top ten. The same when the stage jump finds no file of its group.
  struct Case { const char *what; QString moves, password; int score; } cases[] = {
      {"exit of stage 1", "RR", "", 1300 - 0},
      {"stage jump while playing", "R", "JUMPSTAGE7", 50},
  };
  for (const auto &c : cases) {
    Fixture f;
    f.play(Corridor("SaE........"), 0, 3);
    f.keys(c.moves);
    if (!c.password.isEmpty()) f.game.password(c.password);
    EXPECT_EQ(f.events.failures.size(), 1) << c.what;
    EXPECT_EQ(f.game.state(), Game::Idle) << c.what;
    EXPECT_FALSE(f.events.preStart || f.events.clock) << c.what;
    EXPECT_EQ(f.events.scores, QList<int>{f.game.score()}) << c.what;
    EXPECT_GE(f.game.score(), c.score) << c.what;
    // Nothing is recorded twice: the game is over.
    f.game.unload();
    f.game.gameStart(0);
    EXPECT_EQ(f.events.scores.size(), 1) << c.what;
  }
  // A game whose first stage cannot be loaded has no score to offer.
  Fixture first;
  first.game.gameStart(0);
  EXPECT_TRUE(first.events.scores.isEmpty());
}

TEST(MazePlay, TheStartIsLookedForInsideTheMazeOnly) {
  // A 12 x 3 maze read over an older 20 x 20 one whose start, at (0, 3), lies in the first
  // view but below the new maze: the figure stands on the new maze's start.
  Fixture f;
  QStringList old(20, QString(20, '.'));
  old[3][0] = 'S';
  f.game.grid() = GridOf(old);
  ASSERT_TRUE(ReadMazeBytes(MazeText({"..S#########", "############", "############"}), "new", f.game.grid()));
  ASSERT_EQ(f.game.grid().at(0, 3), Start);   // the older cell is still there
  f.game.playGridForTest(0, 1);
  EXPECT_EQ(f.game.player(), QPoint(2, 0));
}

TEST(MazePlay, GameStartWhilePlayingRecordsTheInterruptedGame) {
  Fixture f;
  f.play(Corridor("Sa........."), 0, 3);
  f.keys("R");
  f.game.gameStart(1);
  EXPECT_EQ(f.events.scores, QList<int>{50});
  EXPECT_EQ(f.game.score(), 0);
  EXPECT_EQ(f.game.stageNo(), 1);
  EXPECT_EQ(f.game.level(), 1);
}

TEST(MazePasswords, OnlyTheExactTextsAct) {
  for (const QString &text : {QString("leapend"), QString("LEAPEND "), QString(""), QString("GIVE  ME IT")}) {
    Fixture f;
    f.play(Corridor("S.E........"));
    EXPECT_TRUE(f.game.password(text).isEmpty());
    EXPECT_EQ(f.game.player(), QPoint(0, 0)) << text.toStdString();
    EXPECT_EQ(f.game.state(), Game::Playing);
    EXPECT_EQ(f.game.score(), 0);
  }
}

TEST(MazePasswords, SeeGateListsTheKeysColumnByColumn) {
  Fixture f;
  QStringList rows = Corridor("S..........", 13);
  rows[7][4] = 'a';
  rows[3][10] = 'b';
  rows[9][10] = 'c';
  f.play(rows);
  EXPECT_EQ(f.game.password("SEEGATE"), (QStringList{"4,7", "10,3", "10,9"}));
  Fixture none;
  none.play(Corridor("S.........."));
  EXPECT_TRUE(none.game.password("SEEGATE").isEmpty());
}

TEST(MazePasswords, LeapEndStandsBesideAnExit) {
  struct Case { QStringList rows; QPoint player, origin; } cases[] = {
      // left of the exit a wall, right of it floor
      {Corridor("S..#E......"), {5, 0}, {0, 0}},
      // an exit in column 0: its right neighbour; a key or the start does not count
      {{"EaS", ".##", "...", "...", "...", "...", "...", "...", "...", "...", "..."}, {0, 1}, {0, 0}},
      // 30 columns, the exit's floor at column 25 = W - 5: view column 19
      {Corridor("S" + QString(25, '.') + "E..."), {25, 0}, {19, 0}},
      {Corridor("S.E.........................."), {1, 0}, {0, 0}},
  };
  for (const auto &c : cases) {
    Fixture f;
    f.play(c.rows);
    f.game.showTimeUp();
    f.game.password("LEAPEND");
    EXPECT_EQ(f.game.player(), c.player);
    EXPECT_EQ(f.game.viewOrigin(), c.origin);
    EXPECT_EQ(f.game.state(), Game::Playing);
    EXPECT_TRUE(f.events.clock);
  }
  Fixture mid;
  mid.play(Corridor("S...E.........................."));
  mid.game.password("LEAPEND");
  EXPECT_EQ(mid.game.player(), QPoint(3, 0));
  EXPECT_EQ(mid.game.viewOrigin(), QPoint(0, 0));
}

TEST(MazePasswords, TimeUpWinAndBonus) {
  Fixture idle;
  idle.game.password("QAPH");
  EXPECT_EQ(idle.game.screen(), Game::Screen::TimeUpScreen);
  EXPECT_EQ(idle.events.scores, QList<int>{0});

  Fixture chosen;
  chosen.play(Corridor("S.E........"));
  chosen.game.password("GIVE ME IT");
  EXPECT_EQ(chosen.game.state(), Game::Won);
  EXPECT_EQ(chosen.events.scores, QList<int>{1000});
  EXPECT_EQ(chosen.events.wins, QList<int>{3});

  Fixture bonus;
  bonus.play(Corridor("S.E........"));
  int before = 0;
  for (int i = 0; i < 200; ++i) {
    bonus.game.password("RAISEPTS");
    const int gain = bonus.game.score() - before;
    if (bonus.game.score() < 32767) {
      ASSERT_GE(gain, 10);
      ASSERT_LE(gain, 1000);
      ASSERT_EQ(gain % 10, 0);
    }
    before = bonus.game.score();
  }
  EXPECT_EQ(bonus.game.score(), 32767);   // the score stops at the end of its 16 bits
  bonus.keys("RR");
  EXPECT_EQ(bonus.game.score(), 32767);
}

TEST(MazePasswords, JumpStageSevenLoadsTheLateGroup) {
  QTemporaryDir dir;
  for (int k = 1; k <= 3; ++k) {
    QFile file(dir.filePath(StageFileName(11, k)));
    file.open(QIODevice::WriteOnly);
    file.write(MazeText(Corridor("S.............")));
  }
  Fixture f;
  f.events.folder = dir.path();
  f.play(Corridor("S.E........"), 2, 3);
  f.game.password("JUMPSTAGE7");
  EXPECT_EQ(f.game.stageNo(), 9);
  EXPECT_EQ(f.game.grid().width, 14);
  EXPECT_TRUE(f.game.animating());
  while (f.game.animating()) f.game.preStartTick();
  f.keys("R");
  EXPECT_EQ(f.game.state(), Game::Playing);
}

TEST(MazeStages, EveryShippedStageIsWalkedToItsExit) {
  const QDir folder(qEnvironmentVariable("EDU_SUITE_DIR") + "/_share/maze");
  QStringList names;
  for (int group : {1, 2, 3, 4, 5, 9, 10, 11})
    for (int k = 1; k <= 3; ++k) names << StageFileName(group, k);
  for (const QString &name : names) {
    Fixture f;
    QString error;
    ASSERT_TRUE(ReadMazeFile(folder.filePath(name), f.game.grid(), &error)) << error.toStdString();
    const MazeGrid &g = f.game.grid();
    EXPECT_GE(g.width, 15) << name.toStdString();
    EXPECT_LE(g.width, 61) << name.toStdString();
    ShapeWalls(f.game.grid());
    const QString way = ShortestWay(g);
    ASSERT_FALSE(way.isEmpty()) << name.toStdString();
    EXPECT_LE(way.size(), 4 * Game::DefaultTimeLimit / 2) << name.toStdString();
    f.game.playGridForTest(0, 1);
    EXPECT_LT(f.game.player().x(), ViewCells);
    f.keys(way);
    EXPECT_EQ(f.game.state(), Game::Won) << name.toStdString();
  }
}
