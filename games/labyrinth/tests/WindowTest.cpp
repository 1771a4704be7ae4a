// The maze window driven as a player drives it, on the test clock: three stages walked with the
// arrow keys to their exits, the clock and the time-up screen, keys held while a stage starts,
// the passwords through the box, the overview map's colours, the stage choice, the time-limit
// dialog, the draw and load times, and a screenshot of play checked at its pixels.
#include "games/labyrinth/FrmCorridor.h"
#include "games/labyrinth/FrmOptions.h"
#include "games/labyrinth/FrmSelPass.h"
#include "games/labyrinth/FrmShowMaze.h"
#include "games/labyrinth/tests/MazeTestSupport.h"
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
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

using namespace labyrinth;
using labyrinth::test::ShortestWay;

namespace {

bool IsShirtRed(const QColor &c) { return c.red() > 180 && c.green() < 120 && c.blue() < 100; }
bool IsStoneGrey(const QColor &c) {
  return std::abs(c.red() - c.green()) < 25 && std::abs(c.green() - c.blue()) < 30 && c.red() > 60 && c.red() < 190;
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
    window = std::make_unique<frmCorridor>(nullptr, &random);
    window->setPictureFolder(edu::test::SuiteDir() + "/_doc");
    window->Load();
    window->show();
    window->resize(1920, 1080);
    QApplication::processEvents();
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
    QElapsedTimer t;
    t.start();
    choice.cmdOK->click();
    std::cout << "stage load " << t.nsecsElapsed() / 1000 << " us\n";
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

TEST_F(MazeWindow, DrawViewTime) {
  window->GameStart(2);
  startAnimation();
  window->DrawView();
  QElapsedTimer t;
  t.start();
  constexpr int Rounds = 50;
  for (int i = 0; i < Rounds; ++i) window->DrawView();
  const double ms = t.nsecsElapsed() / 1e6 / Rounds;
  std::cout << "DrawView at " << window->cellPixels() << " px cells: " << ms << " ms\n";
  EXPECT_LT(ms, 50.0);   // well above the aim of 5 ms, for slow checked builds
}

TEST_F(MazeWindow, ADamagedStageIsNotStarted) {
  // A header of 200 x 200 in the chosen file, and a folder without the files of a level.
  QTemporaryDir dir;
  QByteArray big = labyrinth::test::MazeText(QStringList(11, QString(11, '.')));
  big[0] = char(200);
  big[1] = char(200);
  QFile file(dir.filePath("Game101.Maz"));
  file.open(QIODevice::WriteOnly);
  file.write(big);
  file.close();
  edu::SaveSetting(QStringLiteral("_share"), QStringLiteral("maze"), QStringLiteral("path"), dir.path());
  {
    frmSelPass choice(window->game().grid(), window.get());
    ASSERT_EQ(choice.filGame->count(), 1);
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
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Game101.Maz"});
}
