// The options-dialog scaffold and the game window's ownership of its dialog, driven as a player
// uses them: the bar's options button, OK, the close box, Esc and Ctrl+Tab.
#include "shell/ctrl/OptionsDialog.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/testing/ModalAnswers.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/OptionsPager.h"
#include "shell/ctrl/eduCtrl.h"
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// A choice the game keeps between showings.
int Chosen = 0;

// An options dialog of two tabs: the choice on its first page, OK stores it.
class TwoPages : public edu::OptionsDialog {
public:
  TwoPages(QWidget *owner, AfterOk after, Border border = Border::Fixed)
      : OptionsDialog(owner, QSizeF(6144, 4920), QStringLiteral("選項"), border) {
    setAfterOk(after);
    addTabStrip({120, 180, 5892, 4188}, {{QStringLiteral("圖片設定"), QStringLiteral("Setup1"), QStringLiteral("選擇樣式")},
                                         {QStringLiteral("遊戲設定"), QString(), QString()}});
    addPage({210, 720, 5595, 3450});
    addPage({-20000, 600, 5595, 3450});
    addOk({2490, 4455, 1215, 375});
    finishLoad();
    choice = Chosen;   // the load handler: the controls from the game's settings
  }
  int choice = 0;
  int oks = 0;
  bool refuse = false;

protected:
  bool Ok() override {
    ++oks;
    if (refuse) return false;
    Chosen = choice;
    edu::OptionsOk = true;
    return true;
  }
};

// A bar game's window that owns an options dialog.
class Game : public QWidget, public edu::GameWindow {
public:
  explicit Game(TwoPages::AfterOk after) {
    resize(1000, 700);
    panel = new edu::PictureBox(this);
    buttons = new edu::ImageArray(panel);
    SetOptionsForm([this, after] {
      ++made;
      return new TwoPages(this, after);
    });
  }
  void GameStart(int16_t level) override { starts.push_back(level); }
  void GameHelp() override {}
  edu::PictureBox &picCtrl() override { return *panel; }
  edu::ImageArray &imgCtrl() override { return *buttons; }
  edu::PictureBox *panel;
  edu::ImageArray *buttons;
  int made = 0;
  std::vector<int> starts;

protected:
  void closeEvent(QCloseEvent *e) override {
    edu::UnloadAllForms();
    e->accept();
  }
};

void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class Options : public ::testing::Test {
protected:
  void SetUp() override {
    edu::ResetCtrlState();
    Chosen = 0;
  }
  edu::test::ModalAnswers answers;
};

} // namespace

TEST_F(Options, TheUsualDialogIsMadeForEachShowingAndUnloadsItself) {
  Game game(TwoPages::AfterOk::Unload);
  game.show();
  edu::SetMainForm(&game);
  // OK: the choice is stored, the bar restarts the game, the dialog is gone.
  QPointer<TwoPages> first;
  answers.on<TwoPages>([&](TwoPages *d) {
    first = d;
    d->choice = 2;
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  edu::CtrlClick(game, 3);
  EXPECT_EQ(Chosen, 2);
  EXPECT_EQ(game.starts, std::vector<int>{0});
  Settle();
  EXPECT_FALSE(first) << "unloaded by OK";

  // The close box: nothing stored, no restart; the next showing starts from the settings.
  QPointer<TwoPages> second;
  answers.on<TwoPages>([&](TwoPages *d) {
    second = d;
    EXPECT_EQ(d->choice, 2);
    d->choice = 1;
    // The dialog's one title-bar box, in its title bar above the design area.
    QWidget *box = edu::CloseBox(*d);
    ASSERT_NE(box, nullptr);
    EXPECT_LT(box->mapTo(d, box->rect().bottomLeft()).y(), edu::FixedFrameMargins(*d).top());
    QTest::mouseClick(box, Qt::LeftButton);
  });
  edu::CtrlClick(game, 3);
  EXPECT_EQ(game.made, 2);
  EXPECT_EQ(Chosen, 2);
  EXPECT_EQ(game.starts.size(), 1u);
  Settle();
  EXPECT_FALSE(second) << "unloaded by its close box";

  // Esc is the close box.
  answers.on<TwoPages>([&](TwoPages *d) {
    d->choice = 1;
    QTest::keyClick(d, Qt::Key_Escape);
  });
  EXPECT_FALSE(game.ShowOptions());
  EXPECT_EQ(Chosen, 2);
  EXPECT_EQ(game.made, 3);

  // A handler that refuses keeps the dialog up.
  answers.on<TwoPages>([&](TwoPages *d) {
    d->refuse = true;
    d->PressOk();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->oks, 1);
    d->refuse = false;
    d->PressOk();
  });
  EXPECT_TRUE(game.ShowOptions());
  EXPECT_EQ(game.made, 4);
}

TEST_F(Options, ADialogThatHidesOnOkIsKeptUntilTheProgramUnloads) {
  auto *game = new Game(TwoPages::AfterOk::Hide);
  game->show();
  edu::SetMainForm(game);
  answers.on<TwoPages>([](TwoPages *d) {
    d->choice = 3;
    d->PressOk();
  });
  EXPECT_TRUE(game->ShowOptions());
  QPointer<QDialog> kept = game->OptionsForm();
  Settle();
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->isVisible());
  answers.on<TwoPages>([](TwoPages *d) {
    EXPECT_EQ(d->choice, 3) << "the choice stays with the loaded dialog";
    d->PressOk();
  });
  EXPECT_TRUE(game->ShowOptions());
  EXPECT_EQ(game->made, 1);
  EXPECT_EQ(game->OptionsForm(), kept.data());
  // The program's unloading takes it along, hidden as it is.
  edu::UnloadForm(game);
  Settle();
  EXPECT_FALSE(kept);
  delete game;
}

TEST_F(Options, TheScaffoldLaysOutPagesAndCentresOnTheGameWindow) {
  QWidget owner;
  owner.setGeometry(100, 80, 1200, 800);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  auto *d = new TwoPages(&owner, TwoPages::AfterOk::Unload, TwoPages::Border::ButtonOnly);
  const double s = edu::FormScale();
  const auto px = [&](double twips) { return int(std::lround(twips / 15 * s)); };
  // The design area under the dialog's own title bar, inside its edge.
  ASSERT_TRUE(edu::HasFixedFrame(*d));
  const QMargins frame = edu::FixedFrameMargins(*d);
  EXPECT_GT(frame.top(), frame.left() + 10) << "room for the title bar";
  EXPECT_GT(frame.left(), 0);
  const QPoint in(frame.left(), frame.top());
  const auto at = [&](double left, double top) { return in + QPoint(px(left), px(top)); };
  EXPECT_EQ(d->size(), QSize(px(6144), px(4920)).grownBy(frame));
  EXPECT_EQ(d->cmdOK->text(), "確定");
  EXPECT_EQ(d->cmdOK->geometry().topLeft(), at(2490, 4455));
  EXPECT_EQ(d->tbsOptions->count(), 2);
  EXPECT_EQ(d->tbsOptions->tabData(0).toString(), "Setup1");
  EXPECT_EQ(d->tbsOptions->tabToolTip(0), "選擇樣式");
  ASSERT_EQ(d->picOptions.size(), 2);
  EXPECT_EQ(d->picOptions[0]->pos(), at(210, 720));
  EXPECT_TRUE(d->picOptions[0]->isEnabled());
  EXPECT_EQ(d->picOptions[1]->pos(), at(-20000, 600));
  EXPECT_FALSE(d->picOptions[1]->isEnabled());
  EXPECT_NEAR(d->frameGeometry().center().x(), owner.frameGeometry().center().x(), 1);

  d->show();
  d->activateWindow();
  QTest::keyClick(d->cmdOK, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(d->pager()->selectedTab(), 2);
  EXPECT_EQ(d->picOptions[1]->pos(), at(210, 600));
  // Without a close box: only its button, or the program's unloading, closes it.
  EXPECT_FALSE(edu::HasCloseBox(*d));
  EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint) << "no box of the window manager's either";
  QPointer<TwoPages> alive(d);
  edu::UnloadForm(d);
  Settle();
  EXPECT_FALSE(alive);
}
