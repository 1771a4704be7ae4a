// The tab paging of an options dialog, driven with real keys and clicks.
#include "shell/ctrl/OptionsPager.h"
#include "platform/Design.h"
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A dialog laid out at the design size (15 twips to a pixel): three tabs over three pages,
// the first page in view at 210 twips, the others out of sight at -20000 twips, each page at a
// top of its own, with controls that want keys of their own.
class ThreeTabs : public QDialog {
public:
  explicit ThreeTabs(double pixelsPerTwip = 1.0 / 15, QPointF origin = {}) {
    const auto px = [&](double twips) { return int(std::lround(twips * pixelsPerTwip)); };
    resize(px(6000) + int(origin.x()) * 2, px(4500) + int(origin.y()) * 2);
    tabs = new QTabBar(this);
    for (const char *t : {"圖片", "遊戲", "聲音"}) tabs->addTab(QString::fromUtf8(t));
    tabs->move(int(origin.x()) + px(120), int(origin.y()) + px(120));
    for (int i = 0; i < 3; ++i) {
      auto *page = new QWidget(this);
      page->setGeometry(int(origin.x()) + px(i == 0 ? 210 : -20000), int(origin.y()) + px(600 + 150 * i), px(5400), px(3000));
      page->setEnabled(i == 0);
      pages.push_back(page);
      QWidget *control = i == 1 ? static_cast<QWidget *>(new QPlainTextEdit(page)) : new QLineEdit(page);
      control->setGeometry(10, 10, 200, 40);
      controls.push_back(control);
    }
  }
  QTabBar *tabs;
  std::vector<QWidget *> pages, controls;
};

class Pager : public ::testing::Test {
protected:
  void Open(double pixelsPerTwip = 1.0 / 15) {
    dialog = std::make_unique<ThreeTabs>(pixelsPerTwip);
    pager = new edu::OptionsPager(dialog.get(), dialog->tabs, {dialog->pages.begin(), dialog->pages.end()}, pixelsPerTwip);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    dialog->controls[0]->setFocus();
    tops = {dialog->pages[0]->y(), dialog->pages[1]->y(), dialog->pages[2]->y()};
  }
  // The key as the player presses it, to whichever control has the focus.
  void Press(int key, Qt::KeyboardModifiers m) {
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get();
    QTest::keyClick(focus, Qt::Key(key), m);
  }
  // The page of the selected tab stands at 210 twips and is enabled; the others stand at
  // -20000 twips, disabled; every page keeps its top.
  void ExpectShown(int tab, double pixelsPerTwip = 1.0 / 15, double originX = 0) {
    EXPECT_EQ(pager->selectedTab(), tab);
    for (int i = 0; i < 3; ++i) {
      const bool on = i == tab - 1;
      EXPECT_EQ(dialog->pages[i]->x(), std::lround(originX + (on ? 210 : -20000) * pixelsPerTwip)) << "page " << i;
      EXPECT_EQ(dialog->pages[i]->y(), tops[i]) << "page " << i;
      EXPECT_EQ(dialog->pages[i]->isEnabled(), on) << "page " << i;
    }
  }
  std::unique_ptr<ThreeTabs> dialog;
  edu::OptionsPager *pager = nullptr;
  std::vector<int> tops;
};

} // namespace

TEST_F(Pager, NothingIsPlacedWhenTheDialogOpens) {
  Open();
  EXPECT_EQ(pager->selectedTab(), 1);
  EXPECT_EQ(dialog->pages[0]->x(), 14);
  EXPECT_EQ(dialog->pages[1]->x(), -1333);
  EXPECT_TRUE(dialog->pages[0]->isEnabled());
  EXPECT_FALSE(dialog->pages[2]->isEnabled());
}

TEST_F(Pager, CtrlTabSelectsTheNextTabAndWrapsFromTheLastToTheFirst) {
  Open();
  Press(Qt::Key_Tab, Qt::ControlModifier);
  ExpectShown(2);
  // The focus now rests in a text box that takes Tab itself: the dialog still sees it first.
  dialog->controls[1]->setFocus();
  Press(Qt::Key_Tab, Qt::ControlModifier);
  ExpectShown(3);
  EXPECT_EQ(static_cast<QPlainTextEdit *>(dialog->controls[1])->toPlainText(), "");
  Press(Qt::Key_Tab, Qt::ControlModifier);
  ExpectShown(1);
}

TEST_F(Pager, OtherKeysAndShiftCombinationsDoNothingHere) {
  Open();
  Press(Qt::Key_Tab, Qt::ControlModifier);
  Press(Qt::Key_Tab, Qt::ControlModifier);
  ExpectShown(3);
  const struct { int key; Qt::KeyboardModifiers m; } keys[] = {
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},   // Ctrl+Shift+Tab as it comes
      {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
      {Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier},
      {Qt::Key_Tab, Qt::NoModifier},
      {Qt::Key_A, Qt::ControlModifier},
      {Qt::Key_PageDown, Qt::ControlModifier},
  };
  for (const auto &k : keys) {
    dialog->controls[0]->setFocus();
    Press(k.key, k.m);
    EXPECT_EQ(pager->selectedTab(), 3) << k.key;
  }
  EXPECT_FALSE(pager->keyDown(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier));
  EXPECT_TRUE(pager->keyDown(Qt::Key_Tab, Qt::ControlModifier));
  ExpectShown(1);
}

TEST_F(Pager, AClickOnATabPlacesThePagesAsWell) {
  Open();
  QTest::mouseClick(dialog->tabs, Qt::LeftButton, {}, dialog->tabs->tabRect(2).center());
  ExpectShown(3);
  QTest::mouseClick(dialog->tabs, Qt::LeftButton, {}, dialog->tabs->tabRect(0).center());
  ExpectShown(1);
  pager->selectTab(1);   // the tab already selected: placed again
  ExpectShown(1);
  // A click on the tab already selected places the pages too.
  dialog->pages[0]->move(40, dialog->pages[0]->y());
  dialog->pages[0]->setEnabled(false);
  QTest::mouseClick(dialog->tabs, Qt::LeftButton, {}, dialog->tabs->tabRect(0).center());
  ExpectShown(1);
  pager->selectTab(0);   // no such tab
  pager->selectTab(4);
  ExpectShown(1);
}

TEST_F(Pager, KeysOfOtherWindowsAreNotTaken) {
  Open();
  QLineEdit other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  QTest::keyClick(&other, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pager->selectedTab(), 1);
}

TEST_F(Pager, AScaledDialogPlacesThePagesInItsOwnPixels) {
  // Laid out with a DesignScale: 6000 x 4500 twips shown in 800 x 700 pixels (scale 2, the
  // design area centred 50 pixels down).
  const edu::DesignScale scale(QSizeF(6000, 4500), QSize(800, 700));
  ASSERT_DOUBLE_EQ(scale.scale(), 2.0);
  dialog = std::make_unique<ThreeTabs>(2.0 / 15, scale.offset());
  pager = new edu::OptionsPager(dialog.get(), dialog->tabs, {dialog->pages.begin(), dialog->pages.end()}, scale);
  tops = {dialog->pages[0]->y(), dialog->pages[1]->y(), dialog->pages[2]->y()};
  pager->selectTab(2);
  ExpectShown(2, 2.0 / 15, scale.offset().x());
}
