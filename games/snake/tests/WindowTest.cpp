// The snake's window driven as a player drives it, on the test clock: stages played with the
// arrow keys, wrong numbers, collisions and the last life, the help refusal, the label clicks,
// the speed dialog, the timers standing still behind modal windows, and a screenshot of play.
#include "games/snake/FrmMain.h"
#include "games/snake/FrmOptions.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TestClock.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "resources/snake/SnakePictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/phone/Phone.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <deque>
#include <map>

using namespace snake;
using Step = SnakeGame::Step;

namespace {

const Qt::Key Keys[4] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
constexpr int Offset[4] = {-1, 1, -Columns, Columns};

bool IsSnakeGreen(const QColor &c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }

class SnakeWindow : public edu::test::GameWindowTest<frmMain> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    static bool phoneLoaded = false;
    if (!phoneLoaded) edu::LoadPhone(QString());
    phoneLoaded = true;
    // As the program's start: the table of the game's key (a table a test unloaded goes first).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    edu::TopTen().LoadScore(QStringLiteral("snake"));
    random.setState(4242);
    window = std::make_unique<frmMain>();
    window->setRandom(&random);
    window->Load();
    window->show();
    window->resize(1920, 1080);
    QApplication::processEvents();
  }

  const SnakeGame &game() const { return window->game(); }
  int head() const { return game().SnakeCells(0); }
  QString Msg() const { return window->lblMsg->text(); }
  int interval() const { return window->tim1->Interval(); }

  void Level(int level) { QTest::mouseClick(window->imgCtrl().at(level), Qt::LeftButton); }
  void Press(int dir) { QTest::keyClick(window.get(), Keys[dir]); }
  // One move step: the key (or none), then one interval of the move timer.
  void Tick(int dir = -1) {
    if (dir >= 0) Press(dir);
    clock.advance(interval());
  }
  // The board emptied but for what a test lays on it, and drawn so.
  void EmptyBoard() {
    for (int c = 0; c < CellCount; ++c) window->game().setFieldCell(c, 0);
    window->DrawBoard();
    window->DispSnake();
  }

  // The way to the nearest target over free cells (no wall, no other number, not the snake),
  // as directions; empty when there is none.
  std::vector<int> WayToATarget() const {
    const SnakeGame &g = game();
    std::vector<int> from(CellCount, -2), how(CellCount, -1);
    std::vector<bool> body(CellCount, false);
    for (int i = 1; i < g.snakeLength(); ++i) body[size_t(g.SnakeCells(i))] = true;
    std::deque<int> todo{head()};
    from[size_t(head())] = -1;
    while (!todo.empty()) {
      const int c = todo.front();
      todo.pop_front();
      const int v = g.FieldCells(c);
      if (c != head() && v > 0) {
        std::vector<int> way;
        for (int at = c; from[size_t(at)] >= 0; at = from[size_t(at)]) way.insert(way.begin(), how[size_t(at)]);
        return way;
      }
      for (int d = 0; d < 4; ++d) {
        if ((d == Left && c % Columns == 0) || (d == Right && c % Columns == Columns - 1)) continue;
        const int n = c + Offset[d];
        if (n < 0 || n >= CellCount || from[size_t(n)] != -2 || body[size_t(n)]) continue;
        const int nv = g.FieldCells(n);
        if (nv == Wall || (nv > 0 && !g.isTarget(nv))) continue;
        from[size_t(n)] = c;
        how[size_t(n)] = d;
        todo.push_back(n);
      }
    }
    return {};
  }

  // Steers to the targets one after another with the arrow keys until the stage is cleared.
  void ClearStageWithKeys() {
    const int16_t stage = game().Stage();
    while (game().Stage() == stage && !game().GameEnded()) {
      const std::vector<int> way = WayToATarget();
      ASSERT_FALSE(way.empty()) << "no way to a target at stage " << stage;
      for (int d : way) {
        const int next = head() + Offset[d];
        Tick(d == game().Direction() && window->tim1->Enabled() ? -1 : d);
        ASSERT_EQ(head(), next);
        ASSERT_EQ(Msg(), game().Stage() == stage ? "" : "過關了");
      }
    }
  }

  // A place of the board's cell in the window's picture: its top left and its side.
  QRect CellArea(int c) const {
    const double k = window->picGame->width() / window->picGame->ScaleWidth();
    const QPoint at = At(window->picGame, QPoint(int((c % Columns) * 20 * k), int((c / Columns) * 20 * k)));
    return QRect(at, QSize(int(20 * k), int(20 * k)));
  }

  edu::Random random;
  edu::TestClock clock;
};

TEST_F(SnakeWindow, LoadShowsTheStartPictureAndWaitsForALevelButton) {
  EXPECT_EQ(window->lblTitle->text(), "吞  數  龍");
  EXPECT_EQ(Msg(), "可以開始遊戲了");
  EXPECT_TRUE(window->imgHelp->isVisible());
  EXPECT_TRUE(game().GameEnded());
  EXPECT_FALSE(window->tim1->Enabled());
  EXPECT_EQ(interval(), 500);
  EXPECT_EQ(window->timNext->Interval(), 1500);
  EXPECT_EQ(window->CellSize(), 20);
  EXPECT_FALSE(window->testAttribute(Qt::WA_InputMethodEnabled));
  // Three columns of four buttons in a panel 274 pixels of 12 twips wide, and no captions.
  ASSERT_EQ(window->imgCtrl().count(), 12);
  EXPECT_EQ(window->picCtrl().ScaleWidth(), 274);
  EXPECT_EQ(window->imgCtrl().at(0)->designGeometry(), QRectF(10, 10, 78, 78));
  EXPECT_EQ(window->imgCtrl().at(4)->designGeometry(), QRectF(98, 10, 78, 78));
  EXPECT_EQ(window->imgCtrl().at(11)->designGeometry(), QRectF(186, 274, 78, 78));
  QTest::mouseMove(window->imgCtrl().at(5), QPoint(10, 10));
  EXPECT_EQ(edu::CtrlLastHover(), 0);
  // Keys and direction buttons do nothing without a game.
  Press(Left);
  QTest::mouseClick(window->imgUp, Qt::LeftButton);
  clock.advance(2000);
  EXPECT_FALSE(window->tim1->Enabled());
  EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(SnakeWindow, StagesArePlayedWithTheArrowKeysOnTheTestClock) {
  Level(0);
  EXPECT_FALSE(window->imgHelp->isVisible());
  EXPECT_EQ(Msg(), "請移動蛇");
  EXPECT_EQ(window->lblSnake->text(), "      :   3");
  EXPECT_EQ(window->lblScore->text(), "分數: 0");
  EXPECT_EQ(window->lblPrompt->text(), game().prompt());
  EXPECT_TRUE(window->lblPrompt->text().endsWith("共 3 個"));
  EXPECT_TRUE(edu::Music().loopTimerActive());
  // The snake waits for a direction.
  clock.advance(3000);
  EXPECT_EQ(head(), 107);
  EXPECT_FALSE(window->tim1->Enabled());

  int32_t score = 0;
  for (int stage = 1; stage <= 3; ++stage) {
    sounds.clear();
    ClearStageWithKeys();
    ASSERT_EQ(game().Stage(), stage + 1);
    score += game().TargetCount() * 5 + 10;
    EXPECT_EQ(game().score(), score);
    EXPECT_EQ(window->lblScore->text(), QString("分數:%1").arg(score));
    EXPECT_EQ(sounds.played, QStringList(game().TargetCount(), "choo.wav") << "win1.wav");
    EXPECT_FALSE(window->tim1->Enabled());
    EXPECT_TRUE(window->timNext->Enabled());
    EXPECT_FALSE(edu::Music().loopTimerActive());
    // Keys do nothing in the pause; then the next stage is dealt and waits.
    Press(Up);
    clock.advance(1499);
    EXPECT_EQ(Msg(), "過關了");
    clock.advance(1);
    EXPECT_FALSE(window->timNext->Enabled());
    EXPECT_FALSE(window->tim1->Enabled());
    EXPECT_EQ(Msg(), "請移動蛇");
    EXPECT_EQ(head(), 107);
    EXPECT_EQ(window->lblScore->text(), QString("分數: %1").arg(score));
    EXPECT_EQ(game().TargetCount(), CountsOf(stage + 1, 0).targets);
  }
}

TEST_F(SnakeWindow, TheKeypadAndTheDirectionButtonsSteerAsWell) {
  Level(1);
  EmptyBoard();
  QTest::keyClick(window.get(), Qt::Key_8, Qt::KeypadModifier);   // up
  clock.advance(interval());
  EXPECT_EQ(head(), 87);
  QTest::keyClick(window.get(), Qt::Key_4, Qt::KeypadModifier);   // left
  clock.advance(interval());
  EXPECT_EQ(head(), 86);
  QTest::keyClick(window.get(), Qt::Key_2, Qt::KeypadModifier);   // down
  clock.advance(interval());
  EXPECT_EQ(head(), 106);
  QTest::mouseClick(window->imgLeft, Qt::LeftButton);
  clock.advance(interval());
  EXPECT_EQ(head(), 105);
  QTest::mouseClick(window->imgDown, Qt::LeftButton);
  clock.advance(interval());
  EXPECT_EQ(head(), 125);
  QTest::mouseClick(window->imgRight, Qt::LeftButton);
  clock.advance(interval());
  EXPECT_EQ(head(), 126);
  QTest::keyClick(window.get(), Qt::Key_6, Qt::KeypadModifier);   // right
  clock.advance(interval());
  EXPECT_EQ(head(), 127);
  QTest::mouseClick(window->imgUp, Qt::LeftButton);
  clock.advance(interval());
  EXPECT_EQ(head(), 107);
  EXPECT_EQ(game().Lives(), 3);
}

TEST_F(SnakeWindow, TurningRightAfterADealAndWithinOneInterval) {
  Level(0);
  EmptyBoard();
  // Right is refused after a deal, but starts the snake: it goes left.
  Press(Right);
  EXPECT_TRUE(window->tim1->Enabled());
  clock.advance(interval());
  EXPECT_EQ(head(), 106);
  clock.advance(interval());
  EXPECT_EQ(head(), 105);
  // Up and right within one interval: the next step turns into the body.
  Press(Up);
  Press(Right);
  sounds.clear();
  clock.advance(interval());
  EXPECT_EQ(head(), 105);
  EXPECT_EQ(game().Lives(), 2);
  EXPECT_EQ(Msg(), "吞數龍已經死亡!!重新開始---您還有2次機會");
  EXPECT_EQ(window->lblSnake->text(), "       :  2");
  EXPECT_EQ(sounds.played, QStringList({"fail1.wav"}));
  EXPECT_FALSE(window->tim1->Enabled());
  EXPECT_TRUE(window->timNext->Enabled());
  // The same stage dealt anew after the pause.
  clock.advance(1500);
  EXPECT_EQ(head(), 107);
  EXPECT_EQ(game().Stage(), 1);
  EXPECT_EQ(window->lblSnake->text(), "      :   2");
  EXPECT_EQ(Msg(), "請移動蛇");
}

TEST_F(SnakeWindow, AWrongNumberStopsTheSnakeAndItGrowsOverTheNextThreeSteps) {
  Level(0);
  EmptyBoard();
  const int16_t wrong = int16_t(game().HighBound() < 99 ? game().HighBound() + 1 : game().LowBound() - 1);
  window->game().setFieldCell(106, wrong);
  window->PutChar(106, QString::number(wrong));
  QApplication::processEvents();
  const QRect cell = CellArea(106);
  auto dark = [](const QColor &c) { return c.value() < 60; };
  ASSERT_GT(edu::test::CountPixels(window->grab().toImage(), cell, dark), 10);
  sounds.clear();
  Tick(Left);
  EXPECT_EQ(sounds.played, QStringList({"woop.wav"}));
  EXPECT_EQ(Msg(), "請注意!!蛇身變長了");
  EXPECT_EQ(head(), 107);
  EXPECT_EQ(game().FieldCells(106), 0);
  EXPECT_EQ(game().PendingGrowth(), 3);
  // The number stays on the screen until the head covers it.
  QApplication::processEvents();
  EXPECT_GT(edu::test::CountPixels(window->grab().toImage(), cell, dark), 10);
  for (int k = 1; k <= 3; ++k) {
    Tick();
    EXPECT_EQ(Msg(), "");
    EXPECT_EQ(game().snakeLength(), 5 + k);
    EXPECT_EQ(game().SnakeCells(game().BodyCount() + 1), 111);
  }
  Tick();
  EXPECT_EQ(game().snakeLength(), 8);
  EXPECT_EQ(game().SnakeCells(7), 110);
  // The tail's old cell is ground again; the head stands where the number was drawn.
  QApplication::processEvents();
  const QImage shot = window->grab().toImage();
  EXPECT_EQ(edu::test::CountPixels(shot, CellArea(111), IsSnakeGreen), 0);
  EXPECT_EQ(edu::test::CountPixels(shot, CellArea(106), dark), edu::test::CountPixels(shot, CellArea(105), dark));
}

TEST_F(SnakeWindow, TheLastLifeEndsTheGameWithoutASoundAndHandsTheScoreToTheTable) {
  Level(2);
  EmptyBoard();
  // Five points first: a target just ahead.
  window->game().setFieldCell(106, int16_t(game().LowBound() + 1));
  Tick(Left);
  EXPECT_EQ(game().score(), 5);
  window->game().setLives(1);
  // Up to the top edge: 86, 66, 46, 26, 6, then the edge.
  sounds.clear();
  Tick(Up);
  for (int k = 0; k < 4; ++k) Tick();
  EXPECT_EQ(head(), 6);
  EXPECT_EQ(tables, 0);
  Tick();
  EXPECT_EQ(Msg(), "對不起!!您已經輸了---遊戲結束");
  EXPECT_TRUE(sounds.played.isEmpty());
  EXPECT_TRUE(game().GameEnded());
  EXPECT_EQ(window->lblSnake->text(), "       :  0");
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "5");
  EXPECT_EQ(edu::TopTen().txtName[0]->text(), playerName);
  EXPECT_FALSE(window->tim1->Enabled());
  EXPECT_FALSE(window->timNext->Enabled());
  EXPECT_FALSE(edu::Music().loopTimerActive());
  // Nothing moves any more.
  Press(Down);
  clock.advance(5000);
  EXPECT_EQ(head(), 6);
}

TEST_F(SnakeWindow, HelpIsRefusedDuringAGameAndShownOtherwise) {
  // The page beside the program, as the built suite has it.
  const QString page = edu::AppPath() + "/" + HelpPage;
  ASSERT_TRUE(QFile::copy(edu::test::SuiteDir() + "/snake/" + HelpPage, page) || QFile::exists(page));
  struct Remove {
    QString file;
    ~Remove() { QFile::remove(file); }
  } cleanup{page};
  QString text, title;
  answers.on<edu::HelpWindow>([&](edu::HelpWindow *help) {
    ++helps;
    text = help->brwHelp->toPlainText();
    title = help->windowTitle();
    help->cmdOk->click();
  });
  QTest::mouseClick(window->imgCtrl().at(5), Qt::LeftButton);
  EXPECT_EQ(helps, 1);
  EXPECT_TRUE(text.contains("吞數龍")) << text.toStdString();
  EXPECT_TRUE(text.contains("方向鍵"));
  EXPECT_EQ(title, "遊戲說明");
  Level(0);
  Tick(Up);
  const int at = head();
  QTest::mouseClick(window->imgCtrl().at(5), Qt::LeftButton);
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(Msg(), "遊戲進行中，無法說明");
  EXPECT_TRUE(window->tim1->Enabled());
  EXPECT_EQ(head(), at);
}

TEST_F(SnakeWindow, TheSnakeStandsStillBehindTheTopTenTableAndTheSpeedDialog) {
  Level(0);
  EmptyBoard();
  Tick(Up);
  ASSERT_EQ(head(), 87);
  // The table from the score label: three seconds pass behind it, and the snake waits.
  answers.on<edu::TopTenWindow>([&](edu::TopTenWindow *table) {
    ++tables;
    clock.advance(3000);
    EXPECT_EQ(head(), 87);
    QTest::mouseClick(table->imgOk, Qt::LeftButton);
  });
  QTest::mouseClick(window->lblScore, Qt::LeftButton);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(head(), 87);
  EXPECT_TRUE(window->tim1->Enabled());
  clock.advance(interval());
  EXPECT_EQ(head(), 67);
  // The speed dialog: Esc does not close it, the choice "快" starts a new game at 250 ms.
  answers.on<frmOptions>([&](frmOptions *d) {
    clock.advance(3000);
    EXPECT_EQ(head(), 67);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->OptSpeed[2]->click();
    d->cmdOk->click();
  });
  QTest::mouseClick(window->imgCtrl().at(3), Qt::LeftButton);
  EXPECT_FALSE(window->speedDialog().isVisible());
  EXPECT_TRUE(edu::OptionsOk);
  EXPECT_EQ(interval(), 250);
  EXPECT_EQ(head(), 107);
  EXPECT_EQ(Msg(), "請移動蛇");
  EXPECT_FALSE(window->tim1->Enabled());
  // The dialog keeps its choice; "普通" gives 375 ms.
  answers.on<frmOptions>([&](frmOptions *d) {
    EXPECT_TRUE(d->OptSpeed[2]->isChecked());
    d->OptSpeed[1]->click();
    d->cmdOk->click();
  });
  QTest::mouseClick(window->imgCtrl().at(3), Qt::LeftButton);
  EXPECT_EQ(interval(), 375);
  EXPECT_EQ(window->speedDialog().windowTitle(), "  ");
  EXPECT_TRUE(edu::HasFixedFrame(window->speedDialog()));
  EXPECT_FALSE(edu::HasCloseBox(window->speedDialog())) << "only its button closes it";
  EXPECT_EQ(window->speedDialog().fraSpeed->title(), "速度");
}

TEST_F(SnakeWindow, TheLivesLabelJumpsToStageFifty) {
  // Before any game: stage 50 with 490 points and no lives, so the first collision ends it.
  QTest::mouseClick(window->lblSnake, Qt::LeftButton);
  EXPECT_FALSE(game().GameEnded());
  EXPECT_EQ(game().Stage(), 50);
  EXPECT_EQ(window->lblScore->text(), "分數: 490");
  EXPECT_EQ(window->lblSnake->text(), "      :   0");
  EXPECT_TRUE(window->lblPrompt->text().endsWith("共 10 個"));
  EXPECT_TRUE(window->imgHelp->isVisible());   // hidden only by a level button
  EmptyBoard();
  Tick(Up);
  for (int k = 0; k < 5; ++k) Tick();
  EXPECT_TRUE(game().GameEnded());
  EXPECT_EQ(Msg(), "對不起!!您已經輸了---遊戲結束");
  EXPECT_EQ(tables, 1);   // 490 enters the table
  // During a game at level 0: clearing stage 50 adds 10 and 500, plays win5 and ends the game.
  Level(0);
  QTest::mouseClick(window->lblSnake, Qt::LeftButton);
  EXPECT_EQ(game().Lives(), 3);
  EmptyBoard();
  window->game().setSnake({219, 239, 259, 279}, snake::Left);
  for (int i = 0; i < game().TargetCount(); ++i) window->game().setFieldCell(218 - i, int16_t(game().LowBound() + 1));
  sounds.clear();
  Tick(Left);
  for (int i = 1; i < game().TargetCount(); ++i) Tick();
  EXPECT_TRUE(game().GameEnded());
  EXPECT_EQ(game().score(), 490 + 50 + 10 + 500);
  EXPECT_EQ(window->lblScore->text(), "分數:1050");
  EXPECT_EQ(Msg(), "恭喜恭喜!!您已經闖關成功，遊戲結束");
  EXPECT_EQ(sounds.played.last(), "win5.wav");
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "1050");
  EXPECT_FALSE(window->timNext->Enabled());
  // A new game starts again at stage 1.
  Level(1);
  EXPECT_EQ(game().Stage(), 1);
  EXPECT_EQ(game().score(), 0);
}

TEST_F(SnakeWindow, TheRuleKeepsItsFontAndTheRuleOfTheLastStagesFitsItsLabel) {
  // The window's size, and the rule's font there in pixels (18 points at the window's scale).
  const struct { QSize size; int pixels; } cases[] = {{{1280, 800}, 40}, {{1920, 1080}, 54}};
  auto dark = [](const QColor &c) { return c.value() < 100; };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.size.width());
    window->resize(c.size);
    Level(0);
    EXPECT_EQ(window->lblPrompt->font().pixelSize(), c.pixels);
    // Stage 50 has ten numbers to eat: its rule is wider than the label at that font.
    QTest::mouseClick(window->lblSnake, Qt::LeftButton);
    ASSERT_TRUE(window->lblPrompt->text().endsWith("共 10 個"));
    QApplication::processEvents();
    const QImage label = edu::test::Shoot(window->lblPrompt, QString("snake_last_rule_%1").arg(c.size.width()));
    const int w = label.width(), h = label.height();
    EXPECT_EQ(edu::test::CountPixels(label, QRect(0, 0, 3, h), dark), 0);
    EXPECT_EQ(edu::test::CountPixels(label, QRect(w - 3, 0, 3, h), dark), 0);
    EXPECT_GT(edu::test::CountPixels(label, QRect(0, 0, w / 8, h), dark), 20);        // "請"
    EXPECT_GT(edu::test::CountPixels(label, QRect(w - w / 8, 0, w / 8, h), dark), 20);  // "個"
    EXPECT_GT(window->lblPrompt->font().pixelSize(), c.pixels * 9 / 10);
    // The next deal, with a short rule, has the design's font again.
    Level(0);
    EXPECT_EQ(window->lblPrompt->font().pixelSize(), c.pixels);
  }
}

TEST_F(SnakeWindow, ALevelButtonOrTheExitDuringAGameHandsTheScoreToTheTable) {
  Level(0);
  EmptyBoard();
  window->game().setFieldCell(106, int16_t(game().LowBound() + 1));
  Tick(Left);
  ASSERT_EQ(game().score(), 5);
  Level(1);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "5");
  EXPECT_EQ(game().score(), 0);
  EXPECT_EQ(game().GameLevel(), 1);
  EXPECT_EQ(edu::CurLevel, 1);
  EmptyBoard();
  window->game().setFieldCell(106, int16_t(game().LowBound() + 1));
  window->game().setFieldCell(105, int16_t(game().LowBound() + 1));
  Tick(Left);
  Tick();
  ASSERT_EQ(game().score(), 10);
  QTest::mouseClick(window->imgCtrl().at(11), Qt::LeftButton);
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(edu::TopTen().lblScore[0]->text(), "10");
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->tim1->Enabled());
}

TEST_F(SnakeWindow, AGameInProgressLooksRight) {
  Level(2);
  // A few steps up and left, past what the deal laid there.
  window->game().setFieldCell(86, 0);
  window->game().setFieldCell(85, 0);
  Tick(Up);
  Tick(Left);
  ASSERT_EQ(head(), 86);
  ASSERT_EQ(window->size(), QSize(1920, 1080));
  const QImage shot = edu::test::Shoot(window.get(), "snake_game");
  // The head's cell shows the snake; an empty cell the ground; a wall a white skull; a
  // number its dark digits.
  EXPECT_GT(edu::test::CountPixels(shot, CellArea(86), IsSnakeGreen), 200);
  const QRect ground = CellArea(0);
  EXPECT_TRUE(edu::test::ColourAt(shot, ground.center(), TilePicture(Tile::Ground, ground.size()).pixelColor(ground.width() / 2, ground.height() / 2), 6));
  int wall = -1, number = -1;
  for (int c = 0; c < CellCount; ++c) {
    if (game().FieldCells(c) == Wall && wall < 0) wall = c;
    if (game().FieldCells(c) > 0 && number < 0) number = c;
  }
  ASSERT_GE(wall, 0);
  ASSERT_GE(number, 0);
  EXPECT_TRUE(edu::test::ColourIn(shot, CellArea(wall), Qt::white, 10));
  EXPECT_GT(edu::test::CountPixels(shot, CellArea(number), [](const QColor &c) { return c.value() < 60; }), 20);
  // The board's brown beyond the last column, the teal window, the red title, the cyan rule,
  // the black bar without captions.
  const int k = window->picGame->width();
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->picGame, QPoint(k - 2, k / 2)), edu::RGBColor(0x004080)));
  const QPoint teal = At(window->lblPrompt, QPoint(window->lblPrompt->width() / 2, window->lblPrompt->height() + 8));
  EXPECT_LT(shot.pixelColor(teal).red(), 40);
  EXPECT_GT(shot.pixelColor(teal).green(), 80);
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblTitle, QPoint(3, 3)), Qt::red));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblPrompt, QPoint(3, 3)), edu::RGBColor(0xFFFFC0)));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblMsg, QPoint(3, 3)), edu::RGBColor(0xC0FFFF)));
  const QRect strip(At(&window->picCtrl(), QPoint(0, window->imgCtrl().at(3)->geometry().bottom() + 2)),
                    QSize(window->picCtrl().width(), window->picCtrl().height() - window->imgCtrl().at(3)->geometry().bottom() - 2));
  EXPECT_EQ(edu::test::CountPixels(shot, strip, [](const QColor &c) { return c.value() > 30; }), 0);
  // The direction buttons and the lives icon.
  EXPECT_GT(edu::test::CountPixels(shot, Area(window->imgUp), [](const QColor &c) { return c.red() > 180 && c.green() < 110; }), 100);
  EXPECT_GT(edu::test::CountPixels(shot, Area(window->imgLives), IsSnakeGreen), 50);
}

TEST_F(SnakeWindow, TheStartPictureShowsOverTheBoard) {
  window->resize(1280, 800);
  QApplication::processEvents();
  const QImage shot = edu::test::Shoot(window.get(), "snake_start");
  const QRect help = Area(window->imgHelp);
  EXPECT_TRUE(help.intersects(Area(window->picGame)));
  EXPECT_TRUE(edu::test::ColourIn(shot, help, QColor(0x1C, 0x3F, 0x9E), 40));   // "請按下"
  // Around it the empty board.
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->picGame, QPoint(5, 5)), edu::RGBColor(0x004080)));
}

} // namespace
