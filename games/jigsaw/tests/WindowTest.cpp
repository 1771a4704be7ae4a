// The tile puzzle's window driven through its widgets: its own bar, the deals of each size,
// tiles dragged with the mouse and snapped, the verdicts with their sounds, the typed words,
// the options dialog, the hidden menus and a screenshot of a puzzle half laid out.
#include "games/jigsaw/FrmMain.h"
#include "games/jigsaw/FrmOptions.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "resources/buttons/Buttons.h"
#include "shell/ctrl/GameWindow.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using namespace jigsaw;

namespace {

class JigsawWindow : public edu::test::GameWindowTest<frmMain> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    random.setState(0x50000);
    window = std::make_unique<frmMain>();
    window->setRandom(&random);
    window->Load();
    window->resize(1280, 800);
    window->show();
    QApplication::processEvents();
  }

  edu::ImageControl *TileImage(int t) const { return window->imgMove[size_t(t)]; }
  edu::ImageControl *Button(int i) const { return window->imgCtrl->at(i); }
  void Click(int i) { QTest::mouseClick(Button(i), Qt::LeftButton, {}, QPoint(10, 10)); }

  // Drags tile t with the left button by d real pixels and lets it go.
  void DragBy(int t, QPoint d, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint hold(6, 6);
    QTest::mousePress(TileImage(t), button, {}, hold);
    if (d != QPoint()) QTest::mouseMove(TileImage(t), hold + d);
    QTest::mouseRelease(TileImage(t), button, {}, hold);
  }
  // Drags tile t to the corner of a cell, off by the given twips.
  void DragToCell(int t, int cell, QPointF offTwips = {}) {
    const QPointF to = window->CellCorner(cell) + offTwips - window->TilePlace(t);
    const double k = window->TwipsPerRealPixel();
    DragBy(t, QPoint(int(std::lround(to.x() / k)), int(std::lround(to.y() / k))));
  }
  void Type(const char *text) {
    QTest::keyClicks(window.get(), text);
    QTest::keyClick(window.get(), Qt::Key_Return);
  }
  QImage Picture(int t) const { return TileImage(t)->picture(); }

  edu::Random random;
};

TEST_F(JigsawWindow, LoadsItsOwnBarAndWaitsWithoutAPuzzle) {
  const double s = window->picCtrl->deviceScale();
  for (int i = 0; i < 12; ++i) {
    ASSERT_NE(Button(i), nullptr) << i;
    EXPECT_EQ(window->imgCtrl->buttonPicture(i), 101 + i);
    EXPECT_EQ(Button(i)->designGeometry(), QRectF((i / 6) * 85 + 10, (i % 6) * 85 + 20, 80, 80)) << i;
    EXPECT_TRUE(Button(i)->isVisible());
  }
  EXPECT_NEAR(Button(0)->width(), 80 * s, 1);
  // The bar stands at the right edge, full height, 2124 twips wide.
  EXPECT_EQ(window->picCtrl->geometry().right(), window->width() - 1);
  EXPECT_EQ(window->picCtrl->height(), window->height());
  EXPECT_NEAR(window->picCtrl->width(), 2124 / window->TwipsPerRealPixel(), 1.5);
  EXPECT_EQ(window->BarCaption[9], "關音樂");
  EXPECT_EQ(window->BarCaption[12], "開音樂");
  EXPECT_EQ(window->lblMsg->text(), "開始進行遊戲吧!");
  EXPECT_FALSE(window->dealt());
  for (int t = 0; t < MaxTiles; ++t) EXPECT_TRUE(Picture(t).isNull()) << t;
  // The typed words before the first deal harm nothing.
  Type("canpass");
  Type("zovk");
  EXPECT_FALSE(window->dealt());
  EXPECT_FALSE(window->NumbersShown);
  // The message line sits 10 pixels above the bottom edge.
  EXPECT_NEAR(window->lblMsg->geometry().bottom() + 1, window->height() - 10 / window->TwipsPerRealPixel() * 15, 1.5);
}

TEST_F(JigsawWindow, LevelButtonsDealEachSizeBesideTheFrame) {
  for (int level : {2, 1, 0, 1}) {
    Click(level);
    const int w = level + 2, n = w * w;
    SCOPED_TRACE(w);
    EXPECT_EQ(window->game.GridSize, w);
    EXPECT_EQ(window->lblMsg->text(), "遊戲開始了");
    const double side = window->InnerWidthTwips() / 2.2 / w;
    EXPECT_DOUBLE_EQ(window->TileSide(), side);
    const QRectF frame = window->TargetRect();
    EXPECT_EQ(frame.topLeft(), QPointF(1572, 1212));
    EXPECT_DOUBLE_EQ(frame.width(), w * side + 30);
    for (int t = 0; t < MaxTiles; ++t) {
      EXPECT_EQ(TileImage(t)->isVisible(), t < n) << t;
      if (t >= n) continue;
      EXPECT_EQ(window->game.TileCell[size_t(t)], -1);
      EXPECT_FALSE(Picture(t).isNull());
      const QPointF at = window->TilePlace(t);
      EXPECT_GE(at.x(), 20);
      EXPECT_LT(at.x(), frame.left() - 20);
      EXPECT_GE(at.y(), frame.top());
      EXPECT_LT(at.y(), frame.bottom());
      EXPECT_NEAR(TileImage(t)->width(), side / window->TwipsPerRealPixel(), 1.5);
    }
    // The frame lies behind every tile.
    EXPECT_EQ(window->children().indexOf(window->shpTarget), 0);
  }
  EXPECT_TRUE(edu::Music().loopTimerActive());   // each deal starts a song
}

TEST_F(JigsawWindow, ATileDraggedNearACellSnapsIntoItAndFarAwayStays) {
  Click(1);   // 3 x 3: tolerance 180 twips
  DragToCell(4, 4, QPointF(120, -120));
  EXPECT_EQ(window->game.TileCell[4], 4);
  EXPECT_EQ(window->TilePlace(4), window->CellCorner(4));
  // Well outside the tolerance: it stays where it was let go.
  DragToCell(5, 8, QPointF(400, 0));
  EXPECT_EQ(window->game.TileCell[5], -1);
  EXPECT_NEAR(window->TilePlace(5).x(), window->CellCorner(8).x() + 400, window->TwipsPerRealPixel());
  // Taken out of its cell again by a press.
  QTest::mousePress(TileImage(4), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(window->game.TileCell[4], -1);
  QTest::mouseRelease(TileImage(4), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(window->game.TileCell[4], 4);
  // Only the left button drags; a right press picks the tile up and lays it back.
  const QPointF before = window->TilePlace(4);
  DragBy(4, QPoint(40, 40), Qt::RightButton);
  EXPECT_EQ(window->TilePlace(4), before);
  EXPECT_EQ(window->game.TileCell[4], 4);
}

TEST_F(JigsawWindow, ATileLyingUnderTheMessageLineIsTakenThere) {
  // Tiles are dealt down to the window's bottom edge, where the message line lies over them:
  // the line lets the press through to the tile, as the player sees it through the text.
  Click(2);
  const QRect line = window->lblMsg->geometry();
  int under = -1;
  for (int t = 0; t < 16 && under < 0; ++t)
    if (TileImage(t)->geometry().intersects(line)) under = t;
  ASSERT_GE(under, 0);
  // The tile in front there (a later one may cover this one) takes the press.
  const QPoint at = (TileImage(under)->geometry() & line).center();
  QWidget *hit = window->childAt(at);
  const auto tile = std::find(window->imgMove.begin(), window->imgMove.end(), hit);
  ASSERT_NE(tile, window->imgMove.end()) << (hit ? hit->metaObject()->className() : "nothing");
  const int t = int(tile - window->imgMove.begin());
  const QPointF before = window->TilePlace(t);
  const QPoint hold = hit->mapFrom(window.get(), at);
  QTest::mousePress(hit, Qt::LeftButton, {}, hold);
  QTest::mouseMove(hit, hold + QPoint(0, -60));
  QTest::mouseRelease(hit, Qt::LeftButton, {}, hold);
  EXPECT_NEAR(window->TilePlace(t).y(), before.y() - 60 * window->TwipsPerRealPixel(), 1);
}

TEST_F(JigsawWindow, CanpassThenTheLastTileSolvesAndIsJudgedAgainAfterPickingUp) {
  Click(1);
  Type("CanPass");
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(window->game.TileCell[size_t(t)], t);
    EXPECT_EQ(window->TilePlace(t), window->CellCorner(t));
  }
  EXPECT_EQ(window->lblMsg->text(), "遊戲開始了");   // no verdict yet
  EXPECT_TRUE(sounds.played.isEmpty());
  DragToCell(8, 8, QPointF(-100, 100));
  EXPECT_EQ(window->lblMsg->text(), "恭喜,完成了");
  EXPECT_EQ(sounds.played, QStringList{"win4.wav"});
  EXPECT_FALSE(edu::Music().loopTimerActive());   // the music stopped
  // Picked up and let go in place: judged again.
  DragBy(0, QPoint());
  EXPECT_EQ(sounds.played, (QStringList{"win4.wav", "win4.wav"}));
  // Two tiles in one cell: wrong.
  DragToCell(8, 7);
  EXPECT_EQ(window->game.TileCell[8], 7);
  EXPECT_EQ(window->lblMsg->text(), "不對唷");
  EXPECT_EQ(sounds.played.last(), "fail1.wav");
  // A typed word with a character before it does nothing.
  Type("xcanpass");
  EXPECT_EQ(window->game.TileCell[8], 7);
}

TEST_F(JigsawWindow, EverySizeIsSolvedInEveryLookByDraggingEachTile) {
  for (int look = 0; look < 3; ++look) {
    window->mnuLook[size_t(look)]->trigger();
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(testing::Message() << "look " << look << " level " << level);
      sounds.clear();
      Click(level);
      const int n = window->game.tileCount();
      for (int t = n - 1; t >= 0; --t) DragToCell(t, t, QPointF(60, -60));
      EXPECT_EQ(window->lblMsg->text(), "恭喜,完成了");
      EXPECT_EQ(sounds.played, QStringList{"win4.wav"});
      for (int t = 0; t < n; ++t) EXPECT_EQ(window->TilePlace(t), window->CellCorner(t)) << t;
    }
  }
}

TEST_F(JigsawWindow, AnotherArrangementWhoseEdgesAgreeIsRight) {
  Click(0);
  // Tiles 0 and 1 exchanged, and their columns' partners too, agree when their values allow.
  for (int t = 0; t < 4; ++t) window->game.Tiles[size_t(t)] = jigsaw::Tile{1, 2, 2, 1};
  for (int t = 0; t < 4; ++t) DragToCell(t, 3 - t);
  EXPECT_EQ(window->lblMsg->text(), "恭喜,完成了");
  EXPECT_EQ(sounds.played, QStringList{"win4.wav"});
}

TEST_F(JigsawWindow, NumbersTypedOnAndOffGiveBackThePlainPictures) {
  Click(2);
  std::vector<QImage> plain;
  for (int t = 0; t < 16; ++t) plain.push_back(Picture(t));
  Type("zovk");
  EXPECT_TRUE(window->NumbersShown);
  int changed = 0;
  for (int t = 0; t < 16; ++t) changed += Picture(t) != plain[size_t(t)];
  EXPECT_EQ(changed, 16);
  // The number in dark grey near the middle of tile 11.
  const QImage numbered = Picture(11);
  const QRect middle(numbered.width() / 4, numbered.height() / 4, numbered.width() / 2, numbered.height() / 2);
  EXPECT_TRUE(edu::test::ColourIn(numbered, middle, QColor(0x80, 0x80, 0x80), 8));
  Type("ZOVK");
  EXPECT_FALSE(window->NumbersShown);
  for (int t = 0; t < 16; ++t) EXPECT_EQ(Picture(t), plain[size_t(t)]) << t;
  // A deal after numbers were put on shows plain pictures.
  Type("zovk");
  QTest::keyClick(window.get(), Qt::Key_F2);
  EXPECT_FALSE(window->NumbersShown);
  EXPECT_EQ(window->game.GridSize, 4);
  EXPECT_TRUE(edu::test::NoColourIn(Picture(11), middle, QColor(0x80, 0x80, 0x80), 8));
}

TEST_F(JigsawWindow, PrazmInvertsTheBackgroundsAndTwiceRestoresThem) {
  Type("prazm");
  EXPECT_EQ(window->BackColor, QColor(255, 255, 255));
  EXPECT_EQ(window->picCtrl->BackColor, QColor(255, 255, 255));
  EXPECT_TRUE(edu::test::ColourAt(window->picCtrl->image(), QPoint(5, window->picCtrl->image().height() - 5), Qt::white));
  Type("PRAZM");
  EXPECT_EQ(window->BackColor, QColor(0, 0, 0));
  EXPECT_EQ(window->picCtrl->BackColor, QColor(0, 0, 0));
}

TEST_F(JigsawWindow, TheThreeLooksDrawTheEdgeValues) {
  Click(0);
  const jigsaw::Tile tile = window->game.Tiles[0];
  // Colours: each triangle filled with its value's colour.
  window->PuzzleType = 1;
  window->DrawTile(0);
  QImage img = Picture(0);
  const int w = img.width(), h = img.height();
  EXPECT_TRUE(edu::test::ColourAt(img, QPoint(w / 2, h / 8), window->EdgeColors[size_t(tile.top)]));
  EXPECT_TRUE(edu::test::ColourAt(img, QPoint(w / 2, h * 7 / 8), window->EdgeColors[size_t(tile.bottom)]));
  EXPECT_TRUE(edu::test::ColourAt(img, QPoint(w / 8, h / 2), window->EdgeColors[size_t(tile.left)]));
  EXPECT_TRUE(edu::test::ColourAt(img, QPoint(w * 7 / 8, h / 2), window->EdgeColors[size_t(tile.right)]));
  EXPECT_TRUE(edu::test::ColourAt(img, QPoint(0, h / 2), Qt::black));   // the frame
  // Pictures: four half icons, white between them.
  window->PuzzleType = 2;
  window->DrawTile(0);
  img = Picture(0);
  EXPECT_TRUE(edu::test::ColourAt(img, QPoint(w / 2, h / 2), Qt::white));
  EXPECT_GT(edu::test::CountPixels(img, QRect(w / 4, 0, w / 2, h / 4), [](const QColor &c) { return c.hsvSaturation() > 120; }), 20);
  // Numbers: ink at the four edges only.
  window->PuzzleType = 0;
  window->DrawTile(0);
  img = Picture(0);
  auto ink = [](const QColor &c) { return c.value() < 80; };
  EXPECT_GT(edu::test::CountPixels(img, QRect(w / 3, 2, w / 3, h / 5), ink), 5);
  EXPECT_EQ(edu::test::CountPixels(img, QRect(w / 3, h / 3, w / 3, h / 3), ink), 0);
  // Five values bring green in; four never.
  window->game.EdgeValueCount = 5;
  window->game.GridSize = 4;
  window->PuzzleType = 1;
  bool green = false;
  for (int deal = 0; deal < 5 && !green; ++deal) {
    window->NewPuzzle();
    for (const jigsaw::Tile &t : window->game.Tiles) green = green || t.top == 4 || t.left == 4 || t.right == 4 || t.bottom == 4;
  }
  EXPECT_TRUE(green);
}

TEST_F(JigsawWindow, OptionsAcceptedDealAgainAtThePresentSizeAndTheCloseBoxChangesNothing) {
  Click(1);
  answers.on<frmOptions>([](frmOptions *d) {
    EXPECT_EQ(d->windowTitle(), "選項");
    EXPECT_EQ(d->tbsOptions->tabText(0), "基本設定");
    EXPECT_EQ(d->tbsOptions->tabToolTip(0), "選擇樣式與亂數多寡");
    EXPECT_EQ(d->Frame1->title(), "亂數多寡");
    EXPECT_TRUE(d->Option1[0]->isChecked());
    EXPECT_TRUE(d->Option2[0]->isChecked());
    // Each look button shows its picture: the colour look's red and magenta triangles.
    const QImage shot = edu::test::Shoot(d, "jigsaw_options");
    const QRect colours(d->Option1[1]->mapTo(d, QPoint(0, 0)), d->Option1[1]->size());
    EXPECT_TRUE(edu::test::ColourIn(shot, colours, QColor(255, 0, 0), 4));
    EXPECT_TRUE(edu::test::ColourIn(shot, colours, QColor(255, 0, 255), 4));
    const QRect numbers(d->Option1[0]->mapTo(d, QPoint(0, 0)), d->Option1[0]->size());
    EXPECT_TRUE(edu::test::NoColourIn(shot, numbers, QColor(255, 0, 0), 40));
    QTest::mouseClick(d->Option1[2], Qt::LeftButton);
    QTest::mouseClick(d->Option2[1], Qt::LeftButton, {}, QPoint(6, d->Option2[1]->height() / 2));   // on its circle
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  const auto before = window->game.Tiles;
  Click(3);
  EXPECT_EQ(window->PuzzleType, 2);
  EXPECT_EQ(window->game.EdgeValueCount, 5);
  EXPECT_EQ(window->game.GridSize, 3);
  EXPECT_NE(window->game.Tiles, before);
  EXPECT_TRUE(TileImage(8)->isVisible());
  EXPECT_FALSE(TileImage(9)->isVisible());

  answers.on<frmOptions>([](frmOptions *d) {
    EXPECT_TRUE(d->Option1[2]->isChecked());
    EXPECT_TRUE(d->Option2[1]->isChecked());
    QTest::mouseClick(d->Option1[0], Qt::LeftButton);
    d->close();
  });
  const auto dealt = window->game.Tiles;
  Click(3);
  EXPECT_EQ(window->PuzzleType, 2);
  EXPECT_EQ(window->game.EdgeValueCount, 5);
  EXPECT_EQ(window->game.Tiles, dealt);
}

TEST_F(JigsawWindow, HiddenMenusDealInTheirLooks) {
  EXPECT_FALSE(window->menuBar->isVisible());
  EXPECT_EQ(window->mnuGame->title(), "遊戲(&G)");
  EXPECT_EQ(window->mnuOptions->title(), "選項(&O)");
  EXPECT_EQ(window->mnuNew->text(), "開始新遊戲(&N)");
  EXPECT_EQ(window->mnuNew->shortcut(), QKeySequence(Qt::Key_F2));
  QTest::keyClick(window.get(), Qt::Key_F2);
  EXPECT_TRUE(window->dealt());
  EXPECT_EQ(window->game.GridSize, 2);
  window->mnuLook[1]->trigger();
  EXPECT_EQ(window->PuzzleType, 1);
  const QImage img = Picture(0);
  EXPECT_TRUE(edu::test::ColourAt(img, QPoint(img.width() / 2, img.height() / 8),
                                  window->EdgeColors[size_t(window->game.Tiles[0].top)]));
  int ends = 0;
  edu::SetEndProgramHook([&] { ++ends; });
  window->mnuExit->trigger();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(JigsawWindow, SwitchesHelpHoverCaptionsAndExit) {
  const int musicOn = window->imgCtrl->buttonPicture(9);
  Click(9);
  EXPECT_EQ(window->imgCtrl->buttonPicture(9), 113);
  EXPECT_EQ(window->BarCaption[9], "開音樂");
  EXPECT_FALSE(window->MusicOn);
  Click(9);
  EXPECT_EQ(window->imgCtrl->buttonPicture(9), musicOn);
  EXPECT_EQ(window->imgCtrl->buttonPicture(9), 110);
  EXPECT_EQ(window->BarCaption[9], "關音樂");
  Click(10);
  EXPECT_TRUE(edu::NoSound);
  EXPECT_EQ(window->BarCaption[10], "開音效");
  Click(10);
  EXPECT_FALSE(edu::NoSound);

  Click(5);
  EXPECT_EQ(helps, 1);
  // The page installed beside the program, as the help window shows it.
  QString shown;
  answers.next([&](QWidget *w) {
    auto *help = qobject_cast<edu::HelpWindow *>(w);
    ASSERT_NE(help, nullptr);
    shown = help->brwHelp->toPlainText();
    help->cmdOk->click();
  });
  edu::eduHelp().ShowHelp(edu::test::SuiteDir() + "/jigsaw/help.htm", QString());
  EXPECT_TRUE(shown.contains("靠在一起的兩個邊")) << shown.left(80).toStdString();
  for (int i : {4, 6, 7, 8}) Click(i);   // buttons of features the game does not have
  EXPECT_FALSE(window->dealt());

  // The caption with its Zhuyin in pink under the buttons; the panel clears it.
  const double s = window->picCtrl->deviceScale();
  const QRect strip(int(10 * s), int(540 * s), int(170 * s), int(60 * s));
  auto pink = [](const QColor &c) { return c.red() > 200 && c.green() < 180 && c.green() > 90 && c.blue() > 200; };
  EXPECT_EQ(edu::test::CountPixels(window->picCtrl->image(), strip, pink), 0);
  QTest::mouseMove(Button(2), QPoint(20, 20));
  EXPECT_EQ(window->lastHover(), 3);
  EXPECT_GT(edu::test::CountPixels(window->picCtrl->image(), strip, pink), 50);
  QTest::mouseMove(window->picCtrl, QPoint(window->picCtrl->width() / 2, window->picCtrl->height() - 5));
  EXPECT_EQ(window->lastHover(), 0);
  EXPECT_EQ(edu::test::CountPixels(window->picCtrl->image(), strip, pink), 0);

  int ends = 0;
  bool shownAtEnd = true;
  edu::SetEndProgramHook([&] {
    ++ends;
    shownAtEnd = window->isVisible();
  });
  Click(0);   // music plays, then the exit button
  Click(11);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(shownAtEnd);
}

TEST_F(JigsawWindow, AHalfSolvedPuzzleLooksRight) {
  window->PuzzleType = 1;
  Click(1);
  for (int t = 0; t < 5; ++t) DragToCell(t, t);
  const QImage shot = edu::test::Shoot(window.get(), "jigsaw_half_solved");
  const double k = window->TwipsPerRealPixel();
  auto at = [&](QPointF twips) { return QPoint(int(std::lround(twips.x() / k)), int(std::lround(twips.y() / k))); };
  const double side = window->TileSide();
  for (int t = 0; t < 5; ++t) {
    const jigsaw::Tile &tile = window->game.Tiles[size_t(t)];
    const QPointF corner = window->CellCorner(t);
    EXPECT_TRUE(edu::test::ColourAt(shot, at(corner + QPointF(side / 2, side / 8)), window->EdgeColors[size_t(tile.top)])) << t;
    EXPECT_TRUE(edu::test::ColourAt(shot, at(corner + QPointF(side / 8, side / 2)), window->EdgeColors[size_t(tile.left)])) << t;
  }
  // The empty cells show the frame's ground; the bar is black under its buttons; the message is red.
  EXPECT_TRUE(edu::test::ColourAt(shot, at(window->CellCorner(8) + QPointF(side / 2, side / 2)), window->shpTarget->palette().window().color(), 8));
  const QRect bar(window->picCtrl->geometry());
  EXPECT_TRUE(edu::test::ColourAt(shot, bar.bottomLeft() + QPoint(5, -5), Qt::black));
  EXPECT_TRUE(edu::test::ColourIn(shot, window->lblMsg->geometry(), Qt::red, 40));
}

} // namespace
