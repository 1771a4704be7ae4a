// The puzzle's window driven through its widgets: the layout of a level, lighting and moves
// by mouse, the score label, the win with its window and the top-ten table, the typed word,
// the bar's buttons and hover caption, and undo.
#include "games/slider/EndWindow.h"
#include "games/slider/GameWindow.h"
#include "games/slider/QuitWindow.h"
#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DragDrop.h"
#include "platform/Settings.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/reg/Reg.h"
#include "shell/sound/BasSound.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace slider;

namespace {

class SliderWindow : public edu::test::GameWindowTest<GameWindow> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    // The win window is let run out, as a player who waits.
    answers.on<EndWindow>([this](EndWindow *end) {
      endTicks = 0;
      hiddenAt.clear();
      while (end->isVisible() && endTicks < 100) {
        end->tick();
        ++endTicks;
        if (end->lblExit->isHidden()) hiddenAt << end->countdown();
      }
    });
    window = std::make_unique<GameWindow>();
    window->levelFile = edu::test::NewTempFolder("level") + "/KPZ.INI";
    window->Load();
    QApplication::processEvents();
  }

  // Where a cell of the board is, in picMain's pixels.
  QRect CellRect(int c, int r, int w = 1, int h = 1) const {
    const double s = window->designScale().scale();
    auto at = [&](double twips) { return int(std::lround(twips / 15.0 * s)); };
    const int l = at(c * 900), t = at(r * 900);
    return QRect(l, t, at((c + w) * 900) - l, at((r + h) * 900) - t);
  }
  QColor CellColour(int k) const { return window->lblNULL[k]->image().pixelColor(2, 2); }

  // A press on a piece, then a drop on empty cell k (or another widget).
  void PressPiece(QWidget *piece) { QTest::mousePress(piece, Qt::LeftButton, {}, QPoint(5, 5)); }
  void DropOn(QWidget *target) { edu::DropAt(target, QPoint(3, 3)); }
  void Move(QWidget *piece, int k) {
    PressPiece(piece);
    ASSERT_TRUE(edu::IsDragging());
    DropOn(window->lblNULL[k]);
  }

  int endTicks = -1;            // ticks the last win window ran
  QList<int> hiddenAt;          // countdown values at which its words were hidden
  // A part of picMain as the screen shows it: what has been painted into the window so far.
  QImage ShownOnBoard(const QRect &part) const { return Shown(window->picMain).copy(part); }
  // Timers run on virtual time (play logs keep the day's date in their names).
  edu::TestClock clock{QDateTime::currentDateTime()};
};

TEST_F(SliderWindow, StartsOnTheHardestLevelWithItsWholeLayout) {
  EXPECT_EQ(questionnaires, 1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->play.GameOn);
  EXPECT_EQ(window->play.level.PassName, "高級");
  EXPECT_EQ(window->shuai->geometry(), CellRect(1, 0, 2, 2));
  EXPECT_EQ(window->Jian[2]->geometry(), CellRect(0, 0, 1, 2));     // piece 3
  EXPECT_EQ(window->Heng[0]->geometry(), CellRect(1, 2, 2, 1));
  EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 3));
  EXPECT_EQ(window->lblNULL[0]->geometry(), CellRect(1, 4));
  EXPECT_EQ(window->lblNULL[1]->geometry(), CellRect(2, 4));
  EXPECT_EQ(CellColour(0), QColor(128, 128, 128));
  for (int i = 4; i < 10; ++i) {
    EXPECT_EQ(window->Bin[i]->property("Tag").toString(), QString::number(9 + i));
    EXPECT_TRUE(window->Bin[i]->isHidden());
  }
  EXPECT_EQ(window->lblStep->text(), "0");
  EXPECT_EQ(window->lblScore->text(), "0");
  for (int i = 0; i < 15; ++i) {
    EXPECT_TRUE(window->imgCtrl[i]->isVisible()) << i;
    EXPECT_FALSE(window->imgCtrl[i]->picture().isNull()) << i;
  }
  EXPECT_EQ(window->BarCaption[11], "離開");
  EXPECT_EQ(window->BarCaption[14], "反悔");
  // Buttons three to a row, column by column, 85 bar pixels apart.
  EXPECT_EQ(window->imgCtrl[1]->x(), window->imgCtrl[0]->x());
  EXPECT_GT(window->imgCtrl[5]->x(), window->imgCtrl[0]->x());
  EXPECT_EQ(window->imgCtrl[5]->y(), window->imgCtrl[0]->y());
  // The level name is drawn in its panel.
  const QImage name = window->picLevel->image();
  int red = 0;
  for (int y = 0; y < name.height(); ++y)
    for (int x = 0; x < name.width(); ++x) red += name.pixelColor(x, y).red() > 200 && name.pixelColor(x, y).green() < 80;
  EXPECT_GT(red, 20);
}

TEST_F(SliderWindow, LevelButtonsLayOutTheirLevels) {
  QTest::mouseClick(window->imgCtrl[0], Qt::LeftButton);
  EXPECT_EQ(window->play.level.PassName, "初級");
  EXPECT_TRUE(window->Jian[0]->isHidden());    // piece 1
  EXPECT_TRUE(window->Jian[2]->isHidden());    // piece 3
  EXPECT_FALSE(window->Jian[1]->isHidden());
  EXPECT_EQ(window->Bin[0]->geometry(), CellRect(0, 2));
  QTest::mouseClick(window->imgCtrl[1], Qt::LeftButton);
  EXPECT_EQ(window->play.level.PassName, "中級");
  EXPECT_TRUE(window->Jian[2]->isHidden());
  EXPECT_FALSE(window->Jian[0]->isHidden());
  EXPECT_EQ(window->lblNULL[0]->geometry(), CellRect(1, 4));
  QTest::mouseClick(window->imgCtrl[2], Qt::LeftButton);
  EXPECT_EQ(window->play.level.PassName, "高級");
  EXPECT_FALSE(window->Jian[2]->isHidden());
}

TEST_F(SliderWindow, APressLightsTheTargetsAndADropMoves) {
  PressPiece(window->shuai);
  EXPECT_EQ(CellColour(0), QColor(128, 128, 128));   // the 2 x 2 lights nothing
  EXPECT_EQ(CellColour(1), QColor(128, 128, 128));
  DropOn(window->lblNULL[0]);                          // a grey cell: no move
  EXPECT_EQ(window->shuai->geometry(), CellRect(1, 0, 2, 2));
  EXPECT_EQ(window->lblStep->text(), "0");

  PressPiece(window->Bin[0]);
  EXPECT_EQ(CellColour(0), QColor(255, 255, 255));
  EXPECT_EQ(CellColour(1), QColor(128, 128, 128));
  EXPECT_EQ(window->Bin[0]->cursor().shape(), Qt::SizeAllCursor);
  DropOn(window->lblNULL[0]);
  EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 4));
  EXPECT_EQ(window->lblNULL[0]->geometry(), CellRect(1, 3));
  EXPECT_EQ(CellColour(0), QColor(128, 128, 128));
  EXPECT_EQ(window->lblStep->text(), "1");
  EXPECT_EQ(window->play.steps.StepCount(), 1);
  EXPECT_EQ(window->play.steps.GetStep(1), (StepRecord{9, Down}));

  // Drops that move nothing: on a piece, on the board's background, on the bar.
  for (QWidget *target : std::initializer_list<QWidget *>{window->Bin[1], window->picMain, window->picCtrl}) {
    PressPiece(window->Bin[0]);
    EXPECT_EQ(CellColour(0), QColor(255, 255, 255));
    DropOn(target);
    EXPECT_EQ(CellColour(0), QColor(128, 128, 128));
    EXPECT_EQ(window->play.DragKind, 0);
    EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 4));
    EXPECT_EQ(window->lblStep->text(), "1");
  }
  EXPECT_EQ(window->play.steps.StepCount(), 1);
}

TEST_F(SliderWindow, ADragWithTheMouseMovesAPiece) {
  // The pressed piece keeps the mouse until the button is let go, as with a real pointer.
  auto dragTo = [&](QWidget *piece, QWidget *over) {
    QTest::mousePress(piece, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(edu::IsDragging());
    const QPoint at = piece->mapFromGlobal(over->mapToGlobal(over->rect().center()));
    QTest::mouseMove(piece, at);
    QTest::mouseRelease(piece, Qt::LeftButton, {}, at);
    EXPECT_FALSE(edu::IsDragging());
  };
  dragTo(window->Bin[0], window->lblNULL[0]);
  EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 4));
  EXPECT_EQ(window->lblNULL[0]->geometry(), CellRect(1, 3));
  EXPECT_EQ(window->lblStep->text(), "1");
  EXPECT_EQ(window->Bin[0]->cursor().shape(), Qt::ArrowCursor);
  // Let go over the title, the score, the move counter or the window itself: no move.
  for (QWidget *over : std::initializer_list<QWidget *>{window->lblTitle, window->lblScore, window->lblStep, window->picLevel}) {
    dragTo(window->Bin[0], over);
    EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 4));
    EXPECT_EQ(CellColour(0), QColor(128, 128, 128));
    EXPECT_EQ(window->play.DragKind, 0);
  }
  QTest::mousePress(window->Bin[0], Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(window->Bin[0], Qt::LeftButton, {}, window->Bin[0]->mapFromGlobal(window->mapToGlobal(QPoint(3, 3))));
  EXPECT_EQ(CellColour(0), QColor(128, 128, 128));
  EXPECT_EQ(window->lblStep->text(), "1");
  EXPECT_EQ(window->play.steps.StepCount(), 1);
}

TEST_F(SliderWindow, UndoButtonTakesBackTheLastMove) {
  Move(window->Bin[0], 0);
  Move(window->Bin[1], 0);       // soldier 10 left into the cell freed
  EXPECT_EQ(window->Bin[1]->geometry(), CellRect(1, 3));
  EXPECT_EQ(window->lblStep->text(), "2");
  QTest::mouseClick(window->imgCtrl[14], Qt::LeftButton);
  EXPECT_EQ(window->Bin[1]->geometry(), CellRect(2, 3));
  EXPECT_EQ(window->lblStep->text(), "1");
  QTest::mouseClick(window->imgCtrl[14], Qt::LeftButton);
  EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 3));
  EXPECT_EQ(window->lblNULL[0]->geometry(), CellRect(1, 4));
  EXPECT_EQ(window->lblStep->text(), "0");
  EXPECT_EQ(window->play.UndoPenalty, 20);
  QTest::mouseClick(window->imgCtrl[14], Qt::LeftButton);   // nothing left to take back
  EXPECT_EQ(window->play.UndoPenalty, 20);
}

TEST_F(SliderWindow, TheScoreLabelAndTheWinOfAMove) {
  // The 2 x 2 in row 2 with the exit free below it.
  window->play.level.CustomLevels = {"出口,0,1,2,1,0,0,2,3,0,5,1,0,6,1,1,9,0,2,10,0,3,11,3,2,12,3,3,13,0,4,14,3,4"};
  ASSERT_TRUE(window->StartLevel(1));
  EXPECT_EQ(window->play.level.PassName, "出口");
  window->play.StepsTaken = 20;
  PressPiece(window->shuai);
  EXPECT_EQ(CellColour(0), QColor(255, 255, 255));
  EXPECT_EQ(CellColour(1), QColor(255, 255, 255));
  DropOn(window->lblNULL[1]);
  // The down move set the label to 3 x 1500 - 200, then the win replaced it.
  EXPECT_EQ(endTicks, 59);
  EXPECT_EQ(hiddenAt, (QList<int>{55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5}));
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(window->play.FinalScore, 5000 - (21 - 30) * 5);
  EXPECT_EQ(window->lblScore->text(), "5045");
  EXPECT_EQ(window->shuai->geometry(), CellRect(1, 3, 2, 2));
  EXPECT_FALSE(window->play.GameOn);
  EXPECT_EQ(edu::GetSetting("TopRec", "W47", "Score0"), "5045");
  EXPECT_EQ(edu::GetSetting("TopRec", "W47", "Name0"), "小龍");
  // After the win a press lights nothing and starts no drag.
  PressPiece(window->Bin[0]);
  EXPECT_FALSE(edu::IsDragging());
}

TEST_F(SliderWindow, TheWinningMoveIsOnTheScreenWhileTheWinSoundPlays) {
  window->play.level.CustomLevels = {"出口,0,1,2,1,0,0,2,3,0,5,1,0,6,1,1,9,0,2,10,0,3,11,3,2,12,3,3,13,0,4,14,3,4"};
  ASSERT_TRUE(window->StartLevel(1));
  QApplication::processEvents();
  const QRect exit = CellRect(1, 3, 2, 2);
  const QImage before = ShownOnBoard(exit);
  QImage during;
  sounds.whilePlaying = [&] {
    if (sounds.played.last() == "win5.wav") during = ShownOnBoard(exit);
  };
  sounds.played.clear();
  PressPiece(window->shuai);
  DropOn(window->lblNULL[1]);
  ASSERT_EQ(sounds.played.last(), "win5.wav");
  ASSERT_EQ(endTicks, 59);
  QApplication::processEvents();
  const QImage after = ShownOnBoard(exit);
  ASSERT_NE(before, after);
  // The 2 x 2 stands on the exit before the win window comes.
  EXPECT_EQ(during, after);
}

TEST_F(SliderWindow, TheScoreLabelAfterDownSidewaysAndUpMoves) {
  window->play.level.CustomLevels = {"t,0,1,0,9,3,0,10,3,1,5,0,2,6,2,2,7,0,3,8,2,3,11,0,4,12,1,4,13,2,4,14,3,4",
                                     "t,0,1,0,1,0,0,2,3,0,9,0,2,10,3,2,5,0,3,6,2,3,7,0,4,8,2,4"};
  ASSERT_TRUE(window->StartLevel(1));
  Move(window->shuai, 0);
  EXPECT_EQ(window->lblScore->text(), " 50");
  Move(window->shuai, 1);
  EXPECT_EQ(window->lblScore->text(), " 100");
  ASSERT_TRUE(window->StartLevel(2));
  EXPECT_EQ(window->lblScore->text(), "0");
  Move(window->shuai, 0);
  EXPECT_EQ(window->lblScore->text(), " 1500");
  Move(window->shuai, 0);
  EXPECT_EQ(window->lblScore->text(), " 1500");
  EXPECT_EQ(window->lblStep->text(), "2");
}

TEST_F(SliderWindow, EachMovePlaysItsSoundBeforeThePieceMoves) {
  window->play.level.CustomLevels = {"t,0,1,0,9,3,0,10,3,1,5,0,2,6,2,2,7,0,3,8,2,3,11,0,4,12,1,4,13,2,4,14,3,4",
                                     "t,0,1,0,1,0,0,2,3,0,9,0,2,10,3,2,5,0,3,6,2,3,7,0,4,8,2,4"};
  QList<QRect> drawnAt;   // where the 2 x 2 stood while its sound played
  sounds.whilePlaying = [&] { drawnAt << window->shuai->geometry(); };
  ASSERT_TRUE(window->StartLevel(1));
  sounds.played.clear();
  Move(window->shuai, 0);                      // sideways
  EXPECT_EQ(sounds.played, QStringList{"win0.wav"});
  EXPECT_EQ(drawnAt, QList<QRect>{CellRect(1, 0, 2, 2)});
  ASSERT_TRUE(window->StartLevel(2));
  sounds.played.clear();
  Move(window->shuai, 0);                      // down
  Move(window->shuai, 0);                      // up: no sound
  Move(window->Bin[0], 0);                     // a soldier: the click
  Move(window->Jian[0], 0);                    // a vertical piece down into the freed cell
  EXPECT_EQ(sounds.played, (QStringList{"win6.wav", "click.wav", "click.wav"}));
  EXPECT_EQ(window->lblStep->text(), "4");
  // The win sounds before the win window.
  sounds.played.clear();
  QTest::keyClicks(window.get(), "LEAPEND");
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(sounds.played, QStringList{"win5.wav"});
  // The sound button mutes them all.
  QTest::mouseClick(window->imgCtrl[10], Qt::LeftButton);
  sounds.played.clear();
  ASSERT_TRUE(window->StartLevel(-3));
  Move(window->Bin[0], 0);
  EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(SliderWindow, TheTypedWordWinsAtAnyMoment) {
  Move(window->Bin[0], 0);
  QTest::keyClicks(window.get(), "leapend");
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(endTicks, 59);
  EXPECT_EQ(window->lblScore->text(), "5145");    // one move
  EXPECT_FALSE(window->play.GameOn);
  // Any other word, or Esc, empties what was typed.
  endTicks = -1;
  QTest::keyClicks(window.get(), "leap");
  QTest::keyClick(window.get(), Qt::Key_Escape);
  QTest::keyClicks(window.get(), "end");
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(endTicks, -1);
  EXPECT_TRUE(window->play.TypedKeys.isEmpty());
}

TEST(SliderEndWindow, ClosesAtOnceWhenItsWordsAreClicked) {
  QWidget owner;
  EndWindow end(&owner, 2.25);   // as on a 1920 x 1080 screen
  end.show();
  EXPECT_EQ(end.size().shrunkBy(edu::FixedFrameMargins(end)), QSize(574, 430)) << "inside its frame";
  EXPECT_FALSE(edu::HasCloseBox(end));
  // The words on their scroll, in red.
  const QImage shot = edu::test::Shoot(&end, "slider_end");
  const QRect words = edu::test::AreaIn(end.lblExit, &end);
  EXPECT_GT(edu::test::CountPixels(shot, words, [](const QColor &c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; }), 100);
  EXPECT_EQ(end.countdown(), 60);
  EXPECT_TRUE(end.tmrAutoClose->Enabled());
  EXPECT_EQ(end.tmrAutoClose->Interval(), 250);
  EXPECT_EQ(end.windowTitle(), "困龍關");
  QTest::mouseClick(end.lblExit, Qt::LeftButton);
  EXPECT_FALSE(end.isVisible());
  EXPECT_FALSE(end.tmrAutoClose->Enabled());
  EXPECT_EQ(end.lblExit->text(), "逃命成功");
}

TEST_F(SliderWindow, HoverCaptionsUnderTheButtons) {
  auto yellow = [&] {
    const QImage img = window->picCtrl->image();
    int n = 0;
    for (int y = img.height() * 3 / 4; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        n += c.red() > 200 && c.green() > 200 && c.blue() < 80;
      }
    return n;
  };
  EXPECT_EQ(yellow(), 0);
  QTest::mouseMove(window->imgCtrl[11], QPoint(20, 20));
  EXPECT_EQ(window->lastHover(), 12);
  EXPECT_GT(yellow(), 50);
  const QImage drawn = window->picCtrl->image();
  QTest::mouseMove(window->imgCtrl[11], QPoint(30, 30));   // the same button: nothing new
  EXPECT_EQ(window->picCtrl->image(), drawn);
  QTest::mouseMove(window->picCtrl, QPoint(window->picCtrl->width() / 2, window->picCtrl->height() - 5));
  EXPECT_EQ(window->lastHover(), 0);
  EXPECT_EQ(yellow(), 0);
}

TEST_F(SliderWindow, TheSoundButtonMutesAndUnmutes) {
  const QImage face = window->imgCtrl[10]->picture();
  QTest::mouseClick(window->imgCtrl[10], Qt::LeftButton);
  EXPECT_TRUE(edu::NoSound);
  EXPECT_EQ(window->imgCtrl[10]->picture(), face);
  EXPECT_EQ(window->BarCaption[10], "音效");
  QTest::mouseClick(window->imgCtrl[10], Qt::LeftButton);
  EXPECT_FALSE(edu::NoSound);
}

TEST_F(SliderWindow, ARefusedLevelLeavesTheGameUnderWay) {
  Move(window->Bin[0], 0);
  window->play.level.CustomLevels = {"壞,0,1,0,9,9,9"};
  EXPECT_FALSE(window->StartLevel(1));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messages[0].text.isEmpty());
  EXPECT_EQ(window->play.level.PassName, "高級");
  EXPECT_EQ(window->lblStep->text(), "1");
  EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 4));
}

TEST_F(SliderWindow, AGameInProgressLooksRight) {
  // The first moves of the demonstration, played by mouse.
  StepList demo;
  ASSERT_TRUE(demo.LoadSteps(edu::test::SuiteDir() + "/slider/answer1.demo"));
  for (int i = 1; i <= 40; ++i) {
    const StepRecord m = demo.GetStep(i);
    PressPiece(window->PieceControl(m.piece));
    int k = 0;
    while (k < 2) {
      Board b = window->play.board;
      if (window->play.lit[k] && b.Move(m.piece, k, window->play.lit) == m.direction) break;
      ++k;
    }
    ASSERT_LT(k, 2) << "move " << i;
    DropOn(window->lblNULL[k]);
  }
  EXPECT_EQ(window->lblStep->text(), "40");
  QTest::mouseMove(window->imgCtrl[4], QPoint(20, 20));
  // A piece held: the cell it may move into is lit.
  int held = -1;
  for (int p = PieceCount - 1; p >= 0 && held < 0; --p) {
    const Lit lit = window->play.board.Targets(p);
    if (window->play.board.visible[p] && (lit[0] || lit[1])) held = p;
  }
  ASSERT_GE(held, 0);
  PressPiece(window->PieceControl(held));
  EXPECT_TRUE(CellColour(0) == QColor(255, 255, 255) || CellColour(1) == QColor(255, 255, 255));
  // Half-way to the lit cell: the piece's outline follows the pointer.
  QWidget *piece = window->PieceControl(held);
  QWidget *lit = window->lblNULL[CellColour(0) == QColor(255, 255, 255) ? 0 : 1];
  const QPoint from = piece->mapToGlobal(QPoint(5, 5)), to = lit->mapToGlobal(lit->rect().center());
  QTest::mouseMove(piece, piece->mapFromGlobal((from + to) / 2));
  // The level name carries its Zhuyin: red strokes right of the name's characters.
  const QImage name = window->picLevel->image();
  int readingInk = 0;
  for (int y = 0; y < name.height(); ++y)
    for (int x = name.width() * 11 / 20; x < name.width(); ++x)
      readingInk += name.pixelColor(x, y).red() > 200 && name.pixelColor(x, y).green() < 80;
  EXPECT_GT(readingInk, 10);
  const QImage shot = edu::test::Shoot(window.get(), "slider_game");
  // The lit cell white, the other free cell grey, the title in red, the move count on yellow,
  // and the caption of the button under the pointer in yellow under the buttons.
  const int litCell = CellColour(0) == QColor(255, 255, 255) ? 0 : 1;
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblNULL[litCell], QPoint(4, 4)), Qt::white));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblNULL[1 - litCell], QPoint(4, 4)), QColor(128, 128, 128)));
  EXPECT_TRUE(edu::test::ColourIn(shot, Area(window->lblTitle), Qt::red, 60));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblStep, QPoint(2, 2)), Qt::yellow));
  const QRect bar = Area(window->picCtrl);
  EXPECT_TRUE(edu::test::ColourIn(shot, bar.adjusted(0, bar.height() * 3 / 4, 0, 0), Qt::yellow, 60));
}

TEST_F(SliderWindow, TheHelpButtonShowsTheHelpPage) {
  QTest::mouseClick(window->imgCtrl[5], Qt::LeftButton);
  EXPECT_EQ(helps, 1);
  // The page as installed beside the program, its text drawn in the frame.
  int textInk = 0;
  answers.next([&](QWidget *w) {
    auto *help = qobject_cast<edu::HelpWindow *>(w);
    ASSERT_NE(help, nullptr);
    const QImage shot = edu::test::Shoot(help, "slider_help");
    const QRect text = edu::test::AreaIn(help->brwHelp, help);
    textInk = edu::test::CountPixels(shot, text, [](const QColor &c) { return c.value() < 90; });
    help->cmdOk->click();
  });
  edu::eduHelp().resize(window->size() * 3 / 4);
  edu::eduHelp().ShowHelp(edu::test::SuiteDir() + "/slider/help.htm", QString());
  EXPECT_GT(textInk, 500);
  EXPECT_TRUE(edu::eduHelp().brwHelp->toPlainText().contains("逃命成功"));
}

TEST_F(SliderWindow, TheExitButtonUnloadsTheWindowThenEndsTheProgram) {
  int ends = 0;
  bool shownAtEnd = false;
  edu::SetEndProgramHook([&] {
    ++ends;
    shownAtEnd = window->isVisible();
  });
  QTest::mouseClick(window->imgCtrl[11], Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(shownAtEnd) << "the window unloads before the program ends";
}

// Notes the windows that unload, by title.
class UnloadOrder : public QObject {
public:
  QStringList order;
  void watch(QWidget *w) { w->installEventFilter(this); }

protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() == QEvent::Close) order << static_cast<QWidget *>(watched)->windowTitle();
    return false;
  }
};

TEST_F(SliderWindow, TheWindowUnloadsEveryLoadedWindowTheLastMadeFirst) {
  // The stop window was made with the game window; three more come later, one of them hidden.
  UnloadOrder unloads;
  window->frmQuit->setWindowTitle("quit");
  unloads.watch(window->frmQuit);
  std::vector<std::unique_ptr<QDialog>> later;
  for (const char *name : {"first", "second", "third"}) {
    later.push_back(std::make_unique<QDialog>());
    later.back()->setWindowTitle(name);
    unloads.watch(later.back().get());
  }
  later[0]->show();
  later[2]->show();
  window->close();
  EXPECT_EQ(unloads.order, (QStringList{"third", "second", "first", "quit"}));
  for (auto &w : later) EXPECT_FALSE(w->isVisible());
}

} // namespace
