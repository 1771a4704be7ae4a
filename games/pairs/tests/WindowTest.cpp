// The memory pairs window driven through its widgets on the test clock: deals and their pauses,
// picks and the clicks that come during a pick's pause, the styles and the options dialog, the
// celebration with its shapes and its end, and what the bar's buttons open.
#include "games/pairs/FrmMemory.h"
#include "games/pairs/FrmOptions.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Random.h"
#include "platform/TestClock.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/TimedCalls.h"
#include "resources/pairs/PairsPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace pairs;

namespace {

class PairsWindow : public edu::test::GameWindowTest<frmMemory> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    edu::SetTopTenVariant(edu::TopTenVariant::SavedOnUnload);
    random.setState(4711);
    window = std::make_unique<frmMemory>();
    window->setRandom(&random);
    window->Load();
    window->show();
    window->resize(1280, 800);
    QApplication::processEvents();
  }
  void TearDown() override {
    later.clear();
    GameWindowTest::TearDown();
    edu::SetTopTenVariant(edu::TopTenVariant::Standard);
  }

  void Level(int level) { QTest::mouseClick(window->imgCtrl().at(level), Qt::LeftButton); }
  void Click(int card) { QTest::mouseClick(window->picCard[size_t(card)], Qt::LeftButton); }
  // The card holding the other value of card's pair.
  int Partner(int card) const {
    for (int i = 0; i < CardCount; ++i)
      if (window->game().value(i) == -window->game().value(card)) return i;
    return -1;
  }
  // A card that is no pair with card and not card itself.
  int Stranger(int card) const {
    for (int i = 0; i < CardCount; ++i)
      if (i != card && i != Partner(card)) return i;
    return -1;
  }
  bool Blank(int card) const {
    const QImage img = window->picCard[size_t(card)]->image();
    return edu::test::CountPixels(img, img.rect(), [](const QColor &c) { return c != Qt::white; }) == 0;
  }
  int VisibleCards() const {
    int n = 0;
    for (auto *c : window->picCard) n += c->isVisible();
    return n;
  }
  int64_t Now() const { return clock.elapsedMs(); }
  // Every pair found, the first of each pair clicked first.
  void PlayToTheEnd() {
    for (int i = 0; i < CardCount; ++i) {
      if (window->game().removed(i)) continue;
      Click(i);
      Click(Partner(i));
    }
  }

  edu::Random random;
  edu::TestClock clock;
  edu::test::TimedCalls later;   // a player's actions at moments of virtual time
};

} // namespace

TEST_F(PairsWindow, BlankLockedCardsAndTheBarAtLoad) {
  EXPECT_EQ(VisibleCards(), 24);
  for (int i = 0; i < CardCount; ++i) EXPECT_TRUE(Blank(i)) << i;
  Click(0);
  EXPECT_TRUE(Blank(0));
  EXPECT_TRUE(window->game().locked());
  // The bar's buttons show their 80 x 80 pictures at their own size; the pitch is the computed
  // one of a panel 177 pixels wide: (177 - 30) / 2 = 73.5, rounded to 74.
  for (int i : {0, 5, 6, 11}) {
    const QRectF g = window->imgCtrl().at(i)->designGeometry();
    EXPECT_EQ(g.size(), QSizeF(80, 80)) << i;
    EXPECT_EQ(g.left(), i < 6 ? 10 : 94) << i;
    EXPECT_EQ(g.top(), 10 + 84 * (i % 6)) << i;
  }
  EXPECT_EQ(edu::CtrlBottom, 84 * 6 + 10);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("-"));
}

TEST_F(PairsWindow, FacesShowFourThreeOrTwoSecondsByLevel) {
  for (int level : {0, 1, 2}) {
    const int64_t start = Now();
    const int ms = 4000 - 1000 * level;
    bool facesUp = false;
    later.At(ms - 1, [&] {
      facesUp = true;
      for (int i = 0; i < CardCount; ++i) facesUp = facesUp && window->faceStyle(i) == NumberStyle && !Blank(i);
      facesUp = facesUp && window->game().locked();
      Click(3);   // ignored while the faces show
    });
    Level(level);
    EXPECT_TRUE(facesUp) << level;
    EXPECT_EQ(Now() - start, ms) << level;
    for (int i = 0; i < CardCount; ++i) EXPECT_TRUE(Blank(i)) << level << " " << i;
    EXPECT_FALSE(window->game().locked());
    EXPECT_EQ(window->game().level(), level);
    EXPECT_NE(window->game().value(0), 1);
  }
}

TEST_F(PairsWindow, TheFacesWaitWhileTheHelpIsOpen) {
  bool upWhileHelp = false;
  answers.on<edu::HelpWindow>([&](edu::HelpWindow *help) {
    clock.advance(5000);   // read for a while: the deal's pause stands still
    upWhileHelp = !Blank(0) && window->game().dealing();
    help->cmdOk->click();
  });
  later.At(1000, [&] { QTest::mouseClick(window->imgCtrl().at(5), Qt::LeftButton); });
  const int64_t start = Now();
  Level(0);
  EXPECT_TRUE(upWhileHelp);
  EXPECT_EQ(Now() - start, 1000 + 5000 + 3000);
  EXPECT_TRUE(Blank(0));
}

TEST_F(PairsWindow, PicksTheSameCardAPairAndAMismatch) {
  Level(0);
  // The first card clicked again does nothing: the pick waits for another card.
  const int a = 0, b = Partner(0), c = Stranger(0);
  Click(a);
  EXPECT_FALSE(Blank(a));
  Click(a);
  EXPECT_FALSE(window->game().awaitFirst());
  EXPECT_EQ(window->game().pairsFound(), 0);

  // A mismatch shows both cards for 200 ms, then turns them back.
  bool bothUp = false;
  later.At(199, [&] { bothUp = !Blank(a) && !Blank(c); });
  int64_t start = Now();
  Click(c);
  EXPECT_TRUE(bothUp);
  EXPECT_EQ(Now() - start, 200);
  EXPECT_TRUE(Blank(a));
  EXPECT_TRUE(Blank(c));
  EXPECT_TRUE(window->picCard[size_t(c)]->isVisible());

  // Two cards of the same number are a pair and look the same: both show the digits of |v|.
  Click(a);
  QImage first = window->picCard[size_t(a)]->image();
  later.At(100, [&] { EXPECT_EQ(window->picCard[size_t(b)]->image(), first); });
  Click(b);
  EXPECT_FALSE(window->picCard[size_t(a)]->isVisible());
  EXPECT_FALSE(window->picCard[size_t(b)]->isVisible());
  EXPECT_EQ(window->game().pairsFound(), 1);
}

TEST_F(PairsWindow, TheStyleChangesMidGameForTheFacesDrawnAfter) {
  Level(2);
  const int a = 1, b = Partner(1);
  Click(a);
  ASSERT_EQ(window->faceStyle(a), NumberStyle);
  answers.on<frmOptions>([](frmOptions *d) {
    EXPECT_TRUE(d->OptStyle[0]->isChecked());
    d->OptStyle[1]->click();
    d->cmdOK->click();
  });
  const int16_t deal = int16_t(window->game().deal());
  QTest::mouseClick(window->imgCtrl().at(3), Qt::LeftButton);
  EXPECT_EQ(window->gStyle, PictureStyle);
  EXPECT_EQ(window->game().deal(), deal);   // no new deal
  EXPECT_EQ(window->faceStyle(a), NumberStyle);   // the card up keeps its face
  bool pictureShown = false;
  later.At(50, [&] {
    pictureShown = window->faceStyle(b) == PictureStyle;
    // The face picture stands at the card's top left corner at its own size.
    const QImage card = window->picCard[size_t(b)]->image();
    const double k = window->picCard[size_t(b)]->deviceScale();
    const QImage face = FacePicture(std::abs(window->game().value(b)) - 1, QSize(qRound(44 * k), qRound(60 * k)));
    const QPoint mid(face.width() / 2, face.height() / 2 + 2);
    EXPECT_TRUE(edu::test::ColourAt(card, mid, face.pixelColor(mid), 8));
    EXPECT_TRUE(edu::test::ColourAt(card, QPoint(card.width() - 2, card.height() - 2), Qt::white));
  });
  Click(b);
  EXPECT_TRUE(pictureShown);
  EXPECT_EQ(window->game().pairsFound(), 1);   // pairs still match by value

  // The dialog stayed loaded with its choice; closed by its close box it is unloaded and the
  // next showing starts from the number style, with the style left as it was.
  answers.on<frmOptions>([](frmOptions *d) {
    EXPECT_TRUE(d->OptStyle[1]->isChecked());
    d->OptStyle[2]->click();
    d->close();
  });
  QTest::mouseClick(window->imgCtrl().at(3), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->gStyle, PictureStyle);
  answers.on<frmOptions>([](frmOptions *d) {
    EXPECT_TRUE(d->OptStyle[0]->isChecked());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("遊戲設定"));
    EXPECT_EQ(d->FrmOpt->title(), QStringLiteral("形式"));
    // The captions fit: the button holds its line, the samples stand inside the frame.
    EXPECT_GE(d->cmdOK->height(), QFontMetrics(d->cmdOK->font()).height());
    EXPECT_GE(d->OptStyle[0]->y(), QFontMetrics(d->FrmOpt->font()).height());
    EXPECT_LE(d->OptStyle[2]->geometry().bottom(), d->FrmOpt->height());
    EXPECT_LE(d->FrmOpt->geometry().bottom(), d->cmdOK->y());
    d->OptStyle[2]->click();
    d->cmdOK->click();
  });
  QTest::mouseClick(window->imgCtrl().at(3), Qt::LeftButton);
  EXPECT_EQ(window->gStyle, DiscStyle);

  // The disc: centred, in the palette colour of |v|, both cards of a pair the same.
  const int c = 2, d = Partner(2);
  Click(c);
  const QImage disc = window->picCard[size_t(c)]->image();
  const QColor want = edu::QBColor(std::abs(window->game().value(c)));
  EXPECT_TRUE(edu::test::ColourAt(disc, QPoint(disc.width() / 2, disc.height() / 2), want, 2));
  EXPECT_TRUE(edu::test::ColourAt(disc, QPoint(2, 2), Qt::white));
  later.At(50, [&] { EXPECT_EQ(window->picCard[size_t(d)]->image(), disc); });
  Click(d);
  EXPECT_EQ(window->game().pairsFound(), 2);
}

TEST_F(PairsWindow, ClicksDuringAPickPauseAreJudgedOnTheBoardAfterIt) {
  Level(1);
  // Every pair with a second click on its second card in the pause: the game ends at the true
  // twelfth pair, after every pair has left the board.
  for (int i = 0; i < CardCount; ++i) {
    if (window->game().removed(i)) continue;
    const int p = Partner(i);
    Click(i);
    later.At(60, [&, p] { Click(p); });
    Click(p);
    EXPECT_FALSE(window->picCard[size_t(i)]->isVisible());
    if (window->game().pairsFound() < PairCount) {
      EXPECT_FALSE(window->game().locked()) << i;
    }
  }
  EXPECT_EQ(window->game().pairsFound(), PairCount);
  EXPECT_TRUE(window->celebration().running());
  EXPECT_EQ(sounds.played.filter("win2.wav").size(), 1);

  // A third card in the pause of a mismatch is judged against the same first card.
  Level(0);
  const int a = 5, b = Stranger(5), c = Partner(5);
  Click(a);
  later.At(50, [&] { Click(c); });
  Click(b);
  EXPECT_FALSE(window->picCard[size_t(a)]->isVisible());
  EXPECT_FALSE(window->picCard[size_t(c)]->isVisible());
  EXPECT_TRUE(window->picCard[size_t(b)]->isVisible());
  EXPECT_TRUE(Blank(b));
  EXPECT_EQ(window->game().pairsFound(), 1);
  EXPECT_TRUE(window->game().awaitFirst());
}

TEST_F(PairsWindow, ALevelButtonDuringAPauseDealsAndTheOldPickIsLeft) {
  Level(0);
  const int a = 0, b = Partner(0);
  Click(a);
  later.At(100, [&] { Level(2); });
  const int64_t start = Now();
  Click(b);
  EXPECT_EQ(Now() - start, 100 + 2000);   // the new deal's faces, then the old pause's end
  EXPECT_EQ(window->game().deal(), 2);
  EXPECT_EQ(window->game().pairsFound(), 0);
  EXPECT_EQ(VisibleCards(), 24);
  for (int i = 0; i < CardCount; ++i) EXPECT_TRUE(Blank(i)) << i;
  EXPECT_FALSE(window->game().locked());
  EXPECT_TRUE(window->game().awaitFirst());

  // A level button while a deal shows its faces changes only the next deal's level.
  later.At(500, [&] { Level(1); });
  Level(0);
  EXPECT_EQ(window->game().deal(), 3);
  EXPECT_EQ(window->game().level(), 1);
}

TEST_F(PairsWindow, APauseEndsWhenTheWindowCloses) {
  // Closed while a deal shows its faces: the deal returns at once and changes nothing more.
  later.At(1000, [&] { window->close(); });
  const int64_t start = Now();
  window->GameStart(0);
  EXPECT_EQ(Now() - start, 1000);
  for (int i = 0; i < CardCount; ++i) EXPECT_FALSE(Blank(i)) << i;   // not turned down
  EXPECT_TRUE(window->game().locked());
}

TEST_F(PairsWindow, APickPauseEndsWhenTheWindowCloses) {
  Level(0);
  const int a = 0, b = Partner(0);
  Click(a);
  later.At(100, [&] { window->close(); });
  const int64_t start = Now();
  Click(b);
  EXPECT_EQ(Now() - start, 100);
  EXPECT_EQ(window->game().pairsFound(), 0);
  EXPECT_FALSE(Blank(a));
  EXPECT_FALSE(Blank(b));
}

TEST_F(PairsWindow, TheWinCelebratesForOneHundredAndOneTicks) {
  Level(0);
  PlayToTheEnd();
  ASSERT_EQ(window->game().pairsFound(), PairCount);
  EXPECT_EQ(sounds.played.filter("win2.wav").size(), 1);
  EXPECT_TRUE(window->game().locked());
  EXPECT_TRUE(window->timSys->Enabled());

  clock.advance(80);   // the scatter: the cards go, the shapes show from the next tick
  EXPECT_EQ(VisibleCards(), 0);
  for (auto *s : window->imgShape) EXPECT_FALSE(s->isVisible());
  const CelebrationField f = window->celebration().field();
  std::array<Celebration::Point, ShapeCount> next{};
  for (int i = 0; i < ShapeCount; ++i) next[size_t(i)] = window->celebration().next(i);
  clock.advance(80);
  for (int i = 0; i < ShapeCount; ++i) {
    edu::ImageControl *s = window->imgShape[size_t(i)];
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(window->celebration().shown(i).x, next[size_t(i)].x);
    EXPECT_NEAR(s->designGeometry().left(), next[size_t(i)].x / 15.0, 0.01);
    EXPECT_NEAR(s->designGeometry().top(), next[size_t(i)].y / 15.0, 0.01);
  }

  // Through the falling ticks every shape stays between the sides and restarts below the title.
  for (int t = 2; t < 100; ++t) {
    clock.advance(80);
    for (int i = 0; i < ShapeCount; ++i) {
      const auto p = window->celebration().next(i);
      EXPECT_TRUE((p.x >= ShapeMargin && p.x <= f.maxX) || p.y == f.restartY) << t << " " << i;
    }
    if (t == 50) {
      // The screen in the middle of the rain: shapes where they were placed, no card anywhere.
      const QImage shot = edu::test::Shoot(window.get(), "pairs_celebration");
      for (int i = 0; i < ShapeCount; ++i) {
        edu::ImageControl *s = window->imgShape[size_t(i)];
        EXPECT_LT(s->geometry().right(), window->picCtrl().geometry().left()) << i;   // never under the bar
        const QImage face = s->picture();
        const QPoint mid(face.width() / 2, face.height() / 2 + 2);
        if (!shot.rect().contains(s->geometry().topLeft() + mid)) continue;   // fallen below the window
        bool hidden = false;   // the shapes made later stand in front
        for (int j = i + 1; j < ShapeCount; ++j)
          hidden = hidden || window->imgShape[size_t(j)]->geometry().contains(s->geometry().topLeft() + mid);
        if (hidden) continue;
        EXPECT_TRUE(edu::test::ColourAt(shot, s->geometry().topLeft() + mid, face.pixelColor(mid), 12)) << i;
      }
      // Where card 0 stood, the background shows (no white card), unless a shape is there.
      const QRect card0 = window->picCard[0]->geometry();
      bool covered = false;
      for (auto *s : window->imgShape) covered = covered || s->geometry().intersects(card0);
      if (!covered) {
        EXPECT_TRUE(edu::test::NoColourIn(shot, card0.adjusted(4, 4, -4, -4), Qt::white));
      }
      EXPECT_TRUE(edu::test::ColourAt(shot, window->picCtrl().geometry().bottomLeft() + QPoint(4, -4), Qt::black));
    }
  }
  EXPECT_TRUE(window->timSys->Enabled());
  EXPECT_EQ(window->celebration().step(), 100);
  clock.advance(80);   // the 101st tick ends it: 24 blank cards, locked until a level button
  EXPECT_FALSE(window->timSys->Enabled());
  EXPECT_EQ(VisibleCards(), 24);
  for (int i = 0; i < CardCount; ++i) EXPECT_TRUE(Blank(i)) << i;
  for (auto *s : window->imgShape) EXPECT_FALSE(s->isVisible());
  Click(0);
  EXPECT_TRUE(Blank(0));
  clock.advance(1000);
  EXPECT_FALSE(window->timSys->Enabled());
}

TEST_F(PairsWindow, CtrlOnTheTitleCelebratesAndTheGameGoesOn) {
  Level(0);
  const int a = 0, b = Partner(0);
  Click(a);
  Click(b);
  ASSERT_EQ(window->game().pairsFound(), 1);
  // Other shift states do nothing.
  QTest::mousePress(window->imgtitle, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::mouseRelease(window->imgtitle, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::mouseClick(window->imgtitle, Qt::LeftButton);
  EXPECT_FALSE(window->timSys->Enabled());
  sounds.clear();
  QTest::mousePress(window->imgtitle, Qt::LeftButton, Qt::ControlModifier);
  QTest::mouseRelease(window->imgtitle, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(sounds.played, QStringList{"win2.wav"});
  EXPECT_TRUE(window->timSys->Enabled());
  clock.advance(80 * 30);
  // Again while it runs: the sound, and the rain starts again from the scatter.
  QTest::mousePress(window->imgtitle, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(window->celebration().step(), 0);
  clock.advance(80 * 101);
  EXPECT_FALSE(window->timSys->Enabled());
  // Every card shows again, the removed pair too, and the game goes on.
  EXPECT_EQ(VisibleCards(), 24);
  EXPECT_FALSE(window->game().locked());
  EXPECT_EQ(window->game().pairsFound(), 1);
  const int c = Stranger(0), d = Partner(c);
  Click(c);
  Click(d);
  EXPECT_EQ(window->game().pairsFound(), 2);
  // The removed pair picked again leaves again, without counting.
  Click(a);
  Click(b);
  EXPECT_EQ(window->game().pairsFound(), 2);
  EXPECT_FALSE(window->picCard[size_t(a)]->isVisible());
}

TEST_F(PairsWindow, ALevelButtonStopsTheCelebrationAndDeals) {
  QTest::mousePress(window->imgtitle, Qt::LeftButton, Qt::ControlModifier);
  clock.advance(80 * 20);
  ASSERT_TRUE(window->imgShape[0]->isVisible());
  Level(1);
  EXPECT_FALSE(window->timSys->Enabled());
  EXPECT_EQ(window->celebration().step(), 100);
  for (auto *s : window->imgShape) EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(VisibleCards(), 24);
  EXPECT_FALSE(window->game().locked());
  clock.advance(2000);
  for (auto *s : window->imgShape) EXPECT_FALSE(s->isVisible());
}

TEST_F(PairsWindow, TheShapesStayLeftOfTheBar) {
  // The two screens of the classroom and one wider than a 16-bit twip count.
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(12000, 1080)}) {
    window->resize(size);
    QApplication::processEvents();
    const int panelLeft = window->picCtrl().geometry().left();
    ASSERT_GT(panelLeft, size.width() / 2);
    QTest::mousePress(window->imgtitle, Qt::LeftButton, Qt::ControlModifier);
    int rightmost = 0, restarts = 0;
    int32_t widest = 0;
    for (int t = 0; t < 100; ++t) {
      std::array<int32_t, ShapeCount> ys{};
      for (int i = 0; i < ShapeCount; ++i) ys[size_t(i)] = window->celebration().next(i).y;
      clock.advance(80);
      for (int i = 0; i < ShapeCount; ++i) {
        edu::ImageControl *s = window->imgShape[size_t(i)];
        restarts += window->celebration().next(i).y < ys[size_t(i)];
        widest = std::max(widest, window->celebration().next(i).x);
        if (!s->isVisible()) continue;
        EXPECT_GE(s->geometry().left(), 0) << size.width() << " " << t << " " << i;
        EXPECT_LT(s->geometry().right(), panelLeft) << size.width() << " " << t << " " << i;
        rightmost = std::max(rightmost, s->geometry().right());
      }
    }
    EXPECT_GT(restarts, 0) << size.width();   // shapes that started again below the title too
    // The shapes use the width up to the panel, not a part of it.
    EXPECT_GT(rightmost, panelLeft - 3 * window->imgShape[0]->width()) << size.width();
    if (size.width() > 10000) {
      EXPECT_GT(window->celebration().field().maxX, 32767);
      EXPECT_GT(widest, 32767);
    }
    clock.advance(80 * 2);
    ASSERT_FALSE(window->timSys->Enabled());
  }
}

TEST_F(PairsWindow, ALevelButtonAfterACelebrationInTheFacesPauseLeavesTheCardsUp) {
  // The celebration starts while a deal shows its faces; a level button then stops it while
  // the shapes fall. The faces come back for the rest of the pause, and the deal ends on 24
  // cards face down, ready to play.
  bool upAfterPress = false, lockedAfterPress = false;
  later.At(1000, [&] { QTest::mousePress(window->imgtitle, Qt::LeftButton, Qt::ControlModifier); });
  later.At(1000 + 80 * 10, [&] {
    EXPECT_EQ(VisibleCards(), 0);
    EXPECT_TRUE(window->imgShape[0]->isVisible());
    Level(2);
  });
  later.At(1000 + 80 * 11, [&] {
    upAfterPress = VisibleCards() == 24;
    for (int i = 0; i < CardCount; ++i) upAfterPress = upAfterPress && !Blank(i);
    lockedAfterPress = window->game().locked();
  });
  const int64_t start = Now();
  Level(0);
  EXPECT_EQ(Now() - start, 4000);
  EXPECT_TRUE(upAfterPress);
  EXPECT_TRUE(lockedAfterPress);
  EXPECT_FALSE(window->timSys->Enabled());
  for (auto *s : window->imgShape) EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(VisibleCards(), 24);
  for (int i = 0; i < CardCount; ++i) EXPECT_TRUE(Blank(i)) << i;
  EXPECT_FALSE(window->game().locked());
  EXPECT_EQ(window->game().level(), 2);   // the press set the next deal's level
  // The board plays.
  const int a = 3, b = Partner(3);
  Click(a);
  Click(b);
  EXPECT_EQ(window->game().pairsFound(), 1);
  EXPECT_FALSE(window->picCard[size_t(a)]->isVisible());
}

TEST_F(PairsWindow, HelpAndTheTopTenTable) {
  QString title, source;
  answers.on<edu::HelpWindow>([&](edu::HelpWindow *help) {
    title = help->windowTitle();
    help->cmdOk->click();
  });
  QTest::mouseClick(window->imgCtrl().at(5), Qt::LeftButton);
  EXPECT_EQ(title, QStringLiteral("翻翻卡規則說明"));
  // The records button shows the table that this program never fills.
  QTest::mouseClick(window->imgCtrl().at(6), Qt::LeftButton);
  EXPECT_EQ(tables, 1);
  EXPECT_TRUE(edu::TopTenWindow::ScoreKey().isEmpty());
}
