// The maze window driven as a player drives it, on the test clock: three stages walked with the
// arrow keys to their exits, the clock and the time-up screen, keys held while a stage starts,
// the passwords through the box, the overview map's colours, the stage choice, the time-limit
// dialog, the cells of the view drawn with their pictures (also when a wall picture is missing),
// damaged and over-long stage files, and a screenshot of play checked at its pixels.
#include "games/labyrinth/FrmCorridor.h"
#include "games/labyrinth/FrmOptions.h"
#include "games/labyrinth/FrmSelPass.h"
#include "games/labyrinth/FrmShowMaze.h"
#include "games/labyrinth/tests/MazeTestSupport.h"
#include "resources/labyrinth/LabyrinthPictures.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/TestClock.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/phone/Phone.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace labyrinth;
using labyrinth::test::ShortestWay;

namespace {

bool IsShirtRed(const QColor &c) { return c.red() > 180 && c.green() < 120 && c.blue() < 100; }
bool IsStoneGrey(const QColor &c) {
  return std::abs(c.red() - c.green()) < 25 && std::abs(c.green() - c.blue()) < 30 && c.red() > 60 && c.red() < 190;
}

// Two pictures of one size that agree pixel by pixel, each channel within tolerance, but for
// a few pixels at most (edges smoothed apart by scaling).
::testing::AssertionResult SamePicture(const QImage &a, const QImage &b, int tolerance) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
  int off = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) off += !edu::test::Near(a.pixelColor(x, y), b.pixelColor(x, y), tolerance);
  if (off * 50 <= a.width() * a.height()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << off << " of " << a.width() * a.height() << " pixels differ";
}

class MazeWindow : public edu::test::GameWindowTest<frmCorridor> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    UseSuiteFolder("maze");
    static bool phoneLoaded = false;
    if (!phoneLoaded) edu::LoadPhone(QString());
    phoneLoaded = true;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    edu::TopTen().LoadScore(QStringLiteral("labyrinth"));
    open(edu::test::SuiteDir() + "/_doc");
  }
  // The window, loaded with the wall pictures of folder, shown at 1920 x 1080.
  void open(const QString &pictures) {
    window.reset();
    window = std::make_unique<frmCorridor>(nullptr, &random);
    window->setPictureFolder(pictures);
    window->Load();
    window->show();
    window->resize(1920, 1080);
    QApplication::processEvents();
  }
  // A maze laid by hand, played at once.
  void play(const QStringList &rows, int level, int stages) {
    window->game().grid() = labyrinth::test::GridOf(rows);
    window->game().playGridForTest(level, stages);
    window->DrawView();
  }
  void TearDown() override {
    edu::SetInputBoxHook({});
    GameWindowTest::TearDown();
  }
  void startAnimation() {
    clock.advance(110 * 15 + 5);
    ASSERT_FALSE(window->game().animating());
    ASSERT_EQ(window->game().state(), MazeGame::Playing);
  }
  void walk(const QString &way) {
    for (QChar m : way)
      QTest::keyClick(window.get(), m == 'L' ? Qt::Key_Left : m == 'R' ? Qt::Key_Right : m == 'U' ? Qt::Key_Up : Qt::Key_Down);
  }
  QImage view() const { return window->picMain->grab().toImage(); }
  QPoint cellCentre(int c, int r, double fy = 0.5) const {
    const int s = window->cellPixels();
    return QPoint(1 + c * s + s / 2, 1 + r * s + int(s * fy));
  }
  // The view's cell (c, r) as drawn.
  QImage cell(const QImage &v, int c, int r) const {
    const int s = window->cellPixels();
    return v.copy(1 + c * s, 1 + r * s, s, s);
  }
  QSize cellSize() const { return QSize(window->cellPixels(), window->cellPixels()); }
  // Stone<mask>.jpg of the built suite at the cell's size.
  QImage stoneFile(int mask) const {
    const QString name = QStringLiteral("/_doc/Stone%1.jpg").arg(mask, 2, 10, QLatin1Char('0'));
    return QImage(edu::test::SuiteDir() + name).scaled(cellSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }

  edu::Random random;
  edu::TestClock clock;
};

} // namespace

TEST_F(MazeWindow, ThreeStagesWalkedWithTheArrowKeysWinTheGame) {
  // Before the first game the view shows the title picture whole: the figure's red shirt in
  // its upper left quarter.
  const QImage title = view();
  const QRect shirt(title.width() * 15 / 100, title.height() * 25 / 100, title.width() * 15 / 100,
                    title.height() * 12 / 100);
  EXPECT_GT(edu::test::CountPixels(title, shirt, IsShirtRed), 20);
  window->GameStart(1);
  EXPECT_EQ(window->lblPass->text(), "1");
  // Keys pressed while the stage starts move nothing.
  clock.advance(500);
  const QPoint before = window->game().player();
  walk("RRDD");
  EXPECT_EQ(window->game().player(), before);
  startAnimation();
  EXPECT_EQ(window->timSpirit->Enabled(), true);

  // The screenshot of play: the figure's red shirt on the start cell, a stone wall in the corner.
  const QImage shot = edu::test::Shoot(window.get(), "labyrinth-play");
  const QImage v = view();
  const int s = window->cellPixels();
  const QPoint p = window->game().player() - window->game().viewOrigin();
  EXPECT_GT(edu::test::CountPixels(v, QRect(1 + p.x() * s, 1 + p.y() * s, s, s), IsShirtRed), s * s / 20);
  EXPECT_TRUE(IsStoneGrey(v.pixelColor(cellCentre(0, 0)))) << v.pixelColor(cellCentre(0, 0)).name().toStdString();
  EXPECT_TRUE(edu::test::ColourAt(shot, QPoint(window->width() - 2, window->height() - 2), QColor(0, 64, 64)));

  // The top-ten table comes over the success screen.
  QImage behindTable;
  answers.on<edu::TopTenWindow>([&](edu::TopTenWindow *table) {
    ++tables;
    behindTable = view();
    for (QLineEdit *name : table->txtName)
      if (!name->isReadOnly()) name->setText(playerName);
    QTest::mouseClick(table->imgOk, Qt::LeftButton);
  });
  for (int stage = 1; stage <= 3; ++stage) {
    if (stage > 1) startAnimation();
    EXPECT_EQ(window->lblPass->text(), QString::number(stage));
    const QString way = ShortestWay(window->game().grid());
    ASSERT_FALSE(way.isEmpty());
    walk(way);
    clock.advance(10);
  }
  EXPECT_EQ(window->game().state(), MazeGame::Won);
  EXPECT_EQ(window->lblPass->text(), "3");   // the stage won, not one past it
  EXPECT_GT(window->game().score(), 3 * 1200);
  EXPECT_EQ(window->lblScore->text(), QString::number(window->game().score()));
  EXPECT_EQ(tables, 1);   // the won game went to the top-ten table
  // "挑戰成功" in light blue over the view, already while the table was up.
  const QRect topThird(0, 0, window->picMain->width(), window->picMain->height() / 3);
  EXPECT_TRUE(edu::test::ColourIn(behindTable, topThird, QColor(0, 0, 255), 10));
  EXPECT_TRUE(edu::test::ColourIn(view(), topThird, QColor(0, 0, 255), 10));
}

TEST_F(MazeWindow, TheClockRunsToTheTimeUpScreen) {
  window->GameStart(0);
  startAnimation();
  clock.advance(5000);
  EXPECT_EQ(window->lblTime->text(), "0:5");
  clock.advance(295000);
  EXPECT_EQ(window->game().state(), MazeGame::TimeUp);
  EXPECT_FALSE(window->timSpirit->Enabled());
  EXPECT_TRUE(edu::test::ColourIn(view(), QRect(0, 0, window->picMain->width(), window->picMain->height() / 4),
                                  QColor(255, 0, 0), 10));
  EXPECT_EQ(tables, 0);
  // A new game after time-up: its start animation, not the time-up text, is what the view shows.
  window->GameStart(0);
  clock.advance(220);
  window->picMain->update();
  QApplication::processEvents();
  EXPECT_TRUE(edu::test::NoColourIn(view(), QRect(0, 0, window->picMain->width(), window->picMain->height() / 4),
                                    QColor(255, 0, 0), 10));
}

TEST_F(MazeWindow, PasswordsThroughTheBox) {
  QStringList typed;
  edu::SetInputBoxHook([&](const QString &prompt, const QString &title, const QString &) {
    EXPECT_EQ(prompt, "請輸入特殊密碼");
    EXPECT_EQ(title, "Arvel老師設計");
    return typed.takeFirst();
  });
  window->GameStart(0);
  startAnimation();
  int keysLeft = 0;
  const MazeGrid &g = window->game().grid();
  for (int c = 0; c < g.width; ++c)
    for (int r = 0; r < g.height; ++r) keysLeft += KindOf(g.at(c, r)) == Key;
  typed << "SEEGATE";
  window->PasswordBox();
  EXPECT_EQ(int(messages.size()), keysLeft);
  typed << "raisepts";
  window->PasswordBox();
  EXPECT_EQ(window->lblScore->text(), "0");
  typed << "LEAPEND";
  window->PasswordBox();
  const QPoint p = window->game().player();
  bool besideExit = false;
  for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
    besideExit |= g.at(p.x() + d.x(), p.y() + d.y()) == Exit;
  EXPECT_TRUE(besideExit);
  typed << "QAPH";
  window->PasswordBox();
  EXPECT_EQ(window->game().state(), MazeGame::TimeUp);
  typed << "GIVE ME IT";
  window->PasswordBox();
  EXPECT_EQ(window->game().state(), MazeGame::Won);
  EXPECT_EQ(window->lblScore->text(), "1000");
  EXPECT_EQ(tables, 1);
}

TEST_F(MazeWindow, OverviewMapColours) {
  {
    frmShowMaze empty(window->game(), window.get());
    const QImage img = empty.picMaze->grab().toImage();
    EXPECT_TRUE(edu::test::NoColourIn(img, img.rect(), QColor(0, 192, 0)));   // nothing before a stage
  }
  window->game().grid() = labyrinth::test::GridOf({"S.a#", "#A#E", "*...", "####"});
  frmShowMaze map(window->game(), window.get());
  const QImage img = map.picMaze->grab().toImage();
  const double cw = img.width() / 4.0, ch = img.height() / 4.0;
  auto at = [&](double c, double r) { return QPoint(int(c * cw), int(r * ch)); };
  EXPECT_TRUE(edu::test::ColourAt(img, at(0.5, 0.5), QColor(255, 0, 0)));      // start
  EXPECT_TRUE(edu::test::ColourAt(img, at(1.5, 0.5), QColor(0, 192, 0)));      // floor
  EXPECT_TRUE(edu::test::ColourAt(img, at(2.5, 0.5), QColor(255, 255, 255), 40));   // a key's cross
  EXPECT_TRUE(edu::test::ColourAt(img, at(2.15, 0.5), QColor(0, 192, 0)));     // on green
  EXPECT_TRUE(edu::test::ColourAt(img, at(3.5, 0.5), QColor(128, 128, 128)));  // wall
  EXPECT_TRUE(edu::test::ColourAt(img, at(1.5, 1.5), QColor(255, 255, 255)));  // a door's disc
  EXPECT_TRUE(edu::test::ColourAt(img, at(1.04, 1.04), QColor(192, 192, 192), 5));   // outside it
  EXPECT_TRUE(edu::test::ColourAt(img, at(3.5, 1.5), QColor(0, 0, 255)));      // exit
  EXPECT_TRUE(edu::test::ColourAt(img, at(0.5, 2.5), QColor(192, 192, 192), 5));   // hidden energy
  Blink = 0;
  map.blinkTick();
  EXPECT_TRUE(edu::test::ColourAt(map.picMaze->grab().toImage(), at(0.5, 0.5), QColor(255, 0, 255)));
  map.blinkTick();
  EXPECT_TRUE(edu::test::ColourAt(map.picMaze->grab().toImage(), at(0.5, 0.5), QColor(255, 255, 0)));
}

TEST_F(MazeWindow, StageChoiceAndTimeLimit) {
  window->GameStart(0);
  startAnimation();
  const uint8_t width = window->game().grid().width;
  {
    frmSelPass choice(window->game().grid(), window.get());
    EXPECT_EQ(choice.filGame->count(), 24);
    choice.cmdOK->click();   // no selection: nothing happens
    EXPECT_FALSE(edu::OptionsOk);
    EXPECT_EQ(window->game().grid().width, width);
  }
  {
    frmSelPass choice(window->game().grid(), window.get());
    const auto found = choice.filGame->findItems("Game1103.Maz", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    choice.filGame->setCurrentItem(found.first());
    choice.cmdOK->click();
    EXPECT_TRUE(edu::OptionsOk);
    EXPECT_EQ(window->game().grid().width, 61);
  }
  window->game().startChosenStage();
  startAnimation();
  EXPECT_EQ(window->game().stagesPerGame(), 1);

  {
    frmOptions options(window.get(), window->game());
    EXPECT_EQ(options.hsbTimeLimit->value(), 300);
    options.hsbTimeLimit->setValue(150);
    EXPECT_EQ(options.lblTime->text(), "150秒");
    options.PressOk();
  }
  EXPECT_EQ(window->game().timeLimit(), 150);
  frmOptions again(window.get(), window->game());
  EXPECT_EQ(again.hsbTimeLimit->value(), 150);
  EXPECT_EQ(again.lblTime->text(), "150秒");
}

TEST_F(MazeWindow, TheViewDrawsEachCellWithItsPicture) {
  // Walls of four shapes, a lone stone, the exit, the doors and keys of the four colours,
  // hidden energy and floor, and the figure on the start cell; each cell is its picture.
  play({"S.*E#......",
        "....#......",
        "..#######..",
        "....#......",
        "AaBbCcDd...",
        "...........",
        ".....#.....",
        "...........",
        "...........",
        "...........",
        "..........."}, 0, 1);
  const QImage v = view();
  const QSize s = cellSize();
  const QImage floor = FloorPicture(s);
  struct Case { const char *what; QPoint at; QImage picture; } cases[] = {
      {"floor", {1, 0}, floor},
      {"hidden energy, as floor", {2, 0}, floor},
      {"exit", {3, 0}, ExitPicture(s)},
      {"wall below only", {4, 0}, stoneFile(WallBelow)},
      {"wall above and below", {4, 1}, stoneFile(WallAbove | WallBelow)},
      {"wall on all four sides", {4, 2}, stoneFile(15)},
      {"wall left and right", {3, 2}, stoneFile(WallLeft | WallRight)},
      {"wall right only", {2, 2}, stoneFile(WallRight)},
      {"wall left only", {8, 2}, stoneFile(WallLeft)},
      {"wall above only", {4, 3}, stoneFile(WallAbove)},
      {"lone stone", {5, 6}, LoneStonePicture(s)},
  };
  for (const auto &c : cases)
    EXPECT_TRUE(SamePicture(cell(v, c.at.x(), c.at.y()), c.picture, 6)) << c.what;
  const edu::PictureSet doors = DoorPictures(s), keys = KeyPictures(s);
  for (int colour = 0; colour < 4; ++colour) {
    EXPECT_TRUE(SamePicture(cell(v, 2 * colour, 4), doors.at(colour), 6)) << "door " << colour;
    EXPECT_TRUE(SamePicture(cell(v, 2 * colour + 1, 4), keys.at(colour), 6)) << "key " << colour;
  }
  // The figure stands on the start cell: its red shirt over the floor.
  EXPECT_FALSE(SamePicture(cell(v, 0, 0), floor, 6));
  EXPECT_GT(edu::test::CountPixels(cell(v, 0, 0), QRect(QPoint(), s), IsShirtRed), s.width() * s.height() / 20);
  // The pictures told apart: a wrong one would not pass for another.
  EXPECT_FALSE(SamePicture(stoneFile(3), stoneFile(15), 6));
  EXPECT_FALSE(SamePicture(LoneStonePicture(s), floor, 6));
}

TEST_F(MazeWindow, AWallWithoutItsPictureStillLooksLikeAWall) {
  // A copy of the pictures' folder without Stone03.jpg and with Stone15.jpg damaged.
  QTemporaryDir doc;
  for (int m = 1; m <= 15; ++m) {
    const QString name = QStringLiteral("Stone%1.jpg").arg(m, 2, 10, QLatin1Char('0'));
    if (m == 3) continue;
    ASSERT_TRUE(QFile::copy(edu::test::SuiteDir() + "/_doc/" + name, doc.filePath(name)));
  }
  {
    QFile damaged(doc.filePath("Stone15.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite | QIODevice::Truncate));
    damaged.write(QByteArray(600, char(0x5A)));
  }
  open(doc.path());
  ASSERT_EQ(messages.size(), 1u);   // one box tells of the pictures that cannot be used
  EXPECT_TRUE(messages[0].text.contains("Stone03.jpg")) << messages[0].text.toStdString();
  play({"S....#.....",
        "..#######..",
        ".....#.....",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "..........."}, 0, 1);
  const QImage v = view();
  const QImage stone = LoneStonePicture(cellSize());
  // Shapes 3 and 15 show the lone stone, the others their own picture, none the floor.
  EXPECT_TRUE(SamePicture(cell(v, 3, 1), stone, 6));
  EXPECT_TRUE(SamePicture(cell(v, 5, 1), stone, 6));
  EXPECT_TRUE(SamePicture(cell(v, 2, 1), stoneFile(WallRight), 6));
  EXPECT_TRUE(SamePicture(cell(v, 5, 0), stoneFile(WallBelow), 6));
  EXPECT_TRUE(IsStoneGrey(v.pixelColor(cellCentre(3, 1))));
  // The figure cannot walk into them.
  walk("DRRR");
  EXPECT_EQ(window->game().player(), QPoint(1, 1));
}

TEST_F(MazeWindow, AnExitOnTheLastTickWinsWithoutTheTimeUpScreen) {
  // The step onto the exit uses up the last quarter second of a 150-second limit: the win
  // sound plays over the maze, and the next stage starts.
  window->game().setTimeLimit(150);
  play(QStringList{"S.E##########"} + QStringList(10, QString(13, '#')), 0, 3);
  walk("R");
  clock.advance(598 * 250);
  ASSERT_EQ(window->game().clockTicks(), 599);
  ASSERT_EQ(window->game().state(), MazeGame::Playing);
  QImage during;
  sounds.whilePlaying = [&] {
    if (sounds.played.last() == "win3.wav") during = view();
  };
  walk("R");
  ASSERT_FALSE(during.isNull());
  // The maze, not the time-up text: stone in the second row, no red text on the cleared view.
  for (int c : {1, 5, 9}) EXPECT_TRUE(IsStoneGrey(during.pixelColor(cellCentre(c, 1)))) << c;
  EXPECT_TRUE(edu::test::NoColourIn(during, QRect(0, 0, during.width(), during.height() / 5), QColor(255, 0, 0), 10));
  EXPECT_NE(window->game().state(), MazeGame::TimeUp);
  EXPECT_EQ(window->lblPass->text(), "2");
  startAnimation();
  EXPECT_EQ(window->lblTime->text(), "0:0");
}

TEST_F(MazeWindow, ANextStageThatCannotBeLoadedEndsTheGameWithItsScore) {
  // A maze folder holding the stages of group 1 only: after the first exit the game ends, says
  // why, and offers its score to the top ten.
  QTemporaryDir dir;
  for (int k = 1; k <= 3; ++k) {
    const QString name = StageFileName(1, k);
    ASSERT_TRUE(QFile::copy(edu::test::SuiteDir() + "/_share/maze/" + name, dir.filePath(name)));
  }
  edu::SaveSetting(QStringLiteral("_share"), QStringLiteral("maze"), QStringLiteral("path"), dir.path());
  QStringList offered;
  answers.on<edu::TopTenWindow>([&](edu::TopTenWindow *table) {
    ++tables;
    for (QLineEdit *name : table->txtName)
      if (!name->isReadOnly()) name->setText(playerName);
    for (QLabel *score : table->lblScore) offered << score->text();
    QTest::mouseClick(table->imgOk, Qt::LeftButton);
  });
  window->GameStart(0);
  startAnimation();
  walk(ShortestWay(window->game().grid()));
  const int score = window->game().score();
  EXPECT_GT(score, 1000);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(".Maz")) << messages[0].text.toStdString();
  EXPECT_EQ(tables, 1);
  EXPECT_TRUE(offered.contains(QString::number(score))) << offered.join(',').toStdString();
  EXPECT_EQ(window->game().state(), MazeGame::Idle);
  EXPECT_EQ(window->lblScore->text(), QString::number(score));
  // The game is over: closing the window records nothing more.
  window->close();
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(MazeWindow, AStageWithBytesBehindItsCellsIsPlayed) {
  // Stage files of group 1 with 100 KiB behind their cells, chosen and started by level.
  QTemporaryDir dir;
  for (int k = 1; k <= 3; ++k) {
    const QString name = StageFileName(1, k);
    QFile in(edu::test::SuiteDir() + "/_share/maze/" + name), out(dir.filePath(name));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
    out.write(in.readAll() + QByteArray(100 * 1024, char(0x11)));
  }
  edu::SaveSetting(QStringLiteral("_share"), QStringLiteral("maze"), QStringLiteral("path"), dir.path());
  {
    frmSelPass choice(window->game().grid(), window.get());
    ASSERT_EQ(choice.filGame->count(), 3);
    choice.filGame->setCurrentRow(1);
    choice.cmdOK->click();
    EXPECT_TRUE(edu::OptionsOk);
  }
  window->GameStart(0);
  startAnimation();
  EXPECT_TRUE(messages.empty());
  const QPoint p = window->game().player();
  EXPECT_EQ(window->game().grid().at(p.x(), p.y()), Start);
}

TEST_F(MazeWindow, ADamagedStageIsNotStarted) {
  // Stage files that cannot be played, chosen in the stage choice and started by level.
  QStringList field(20, QString(20, '.'));
  QByteArray tooBig = labyrinth::test::MazeText(QStringList(11, "S.........."));
  tooBig[0] = char(200);
  tooBig[1] = char(200);
  QStringList farStart = field;
  farStart[3][12] = 'S';
  struct Case { const char *what; QByteArray bytes; } cases[] = {
      {"a header of 200 x 200", tooBig},
      {"no start cell", labyrinth::test::MazeText(field)},
      {"a start outside the first view", labyrinth::test::MazeText(farStart)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    window->game().grid() = MazeGrid();
    QTemporaryDir dir;
    for (int k = 1; k <= 3; ++k) {
      QFile file(dir.filePath(StageFileName(1, k)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    edu::SaveSetting(QStringLiteral("_share"), QStringLiteral("maze"), QStringLiteral("path"), dir.path());
    {
      frmSelPass choice(window->game().grid(), window.get());
      ASSERT_EQ(choice.filGame->count(), 3);
      choice.filGame->setCurrentRow(0);
      choice.cmdOK->click();
      EXPECT_FALSE(edu::OptionsOk);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].text.contains("Game101.Maz"));
      EXPECT_EQ(window->game().grid().width, 0);
    }
    window->GameStart(0);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(window->game().state(), MazeGame::Idle);
    EXPECT_FALSE(window->timPreStart->Enabled());
    clock.advance(3000);
    EXPECT_EQ(window->game().state(), MazeGame::Idle);
    EXPECT_EQ(window->game().grid().width, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
  }
}

TEST_F(MazeWindow, HoverCaptionsShowWholeInsideTheBarPanel) {
  edu::test::ExpectCaptionsShownAtBothScreenSizes(*window);
}
