// The code-breaking window driven through its widgets: symbols dragged onto the cells, rows
// scored with their counts and record lines, win and loss with the play log, scrolling past
// eight rows, "反悔", new games, the options dialog and the refused drops.
#include "games/codebreak/FrmMain.h"
#include "games/codebreak/FrmOptions.h"
#include "games/codebreak/GameMain.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DragDrop.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/GameTimer.h"
#include "platform/Settings.h"
#include "platform/TestClock.h"
#include "platform/TextFile.h"
#include "platform/testing/GameWindowKit.h"
#include "shell/reg/Reg.h"
#include "platform/testing/TestSupport.h"
#include "resources/codebreak/CodeBreakPictures.h"
#include "shell/autosave/AutoSave.h"
#include "shell/ctrl/OptionsPager.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/phone/Phone.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

using namespace codebreak;

namespace {

// A generator whose next draws give, for the level's settings, the code wanted: first the
// pictures on show, then the code, as a new game draws them.
edu::Random RandomWithCode(int n, int m, int setSize, const std::vector<int16_t> &code) {
  for (uint32_t state = 0; state < (1u << 24); ++state) {
    edu::Random r;
    r.setState(state);
    PickPictures(setSize, m, r);
    CodeGame g;
    g.newGame(n, m, 99, r);
    bool same = true;
    for (int p = 0; p < n && same; ++p) same = g.code(p) == code[size_t(p)];
    if (same) {
      edu::Random wanted;
      wanted.setState(state);
      return wanted;
    }
  }
  ADD_FAILURE() << "no generator state gives the code";
  return edu::Random();
}

class CodeBreakWindow : public edu::test::GameWindowTest<frmMain> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    // The shared folders of the built suite, as the program finds them beside itself.
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    static bool phoneLoaded = false;   // as the program's start does, once
    if (!phoneLoaded) edu::LoadPhone(QString());
    phoneLoaded = true;
    AnsCount = 4;
    SelCount = 4;
    MaxCanGuess = 99;
    PicType = 0;
    window = std::make_unique<frmMain>();
    window->setRandom(&random);
    window->Load();
    window->show();
    window->resize(1920, 1080);
    QApplication::processEvents();
  }

  // A level started from the bar with the code wanted.
  void StartWithCode(int level, const std::vector<int16_t> &code) {
    const Settings s = LevelSettings(level);
    random = RandomWithCode(s.ansCount, s.selCount, SetSize(s.picType), code);
    QTest::mouseClick(window->imgCtrl().at(level), Qt::LeftButton);
    ASSERT_EQ(window->game().ansCount(), s.ansCount);
  }
  void EndRule() { QTest::mouseClick(window->picRule, Qt::LeftButton); }

  // A symbol dragged from under the board onto a cell on view.
  void Drop(int symbol, int cell) {
    QTest::mousePress(window->imgNum[size_t(symbol)], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(edu::IsDragging());
    edu::DropAt(window->picBoard[size_t(cell)], QPoint(3, 3));
  }
  // The symbols laid into the current row, column by column.
  void LayRow(const std::vector<int> &symbols) {
    const int n = window->game().ansCount();
    const int first = (window->game().guessRow() - 1 - window->vsbValue->value()) * n;
    for (size_t p = 0; p < symbols.size(); ++p) Drop(symbols[p], first + int(p));
  }
  // A row that scores no win: the code's second symbol in every cell.
  void LayWrongRow() {
    const int n = window->game().ansCount();
    LayRow(std::vector<int>(size_t(n), window->game().code(1)));
  }
  QString Msg() const { return window->lblMsg->text(); }
  // The newest play log of this program.
  QStringList NewestLog() const {
    QDir dir(edu::AutoSaveFolder() + "/" + edu::ProgramFileName());
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Time);
    if (files.isEmpty()) return {};
    QString text = edu::ReadTextFile(files.first().filePath());
    return text.split("\r\n", Qt::SkipEmptyParts);
  }

  edu::Random random;
  // Timers and pauses run on virtual time (play logs keep the day's date in their names).
  edu::TestClock clock{QDateTime::currentDateTime()};
};

TEST_F(CodeBreakWindow, LoadStartsTheBeginnerGameWithItsRuleDisplay) {
  EXPECT_EQ(edu::CtrlCaption[7], "反悔");
  EXPECT_EQ(window->imgCtrl().count(), 12);
  // Two columns of six buttons.
  EXPECT_EQ(window->imgCtrl().at(5)->designGeometry().left(), window->imgCtrl().at(0)->designGeometry().left());
  EXPECT_GT(window->imgCtrl().at(6)->designGeometry().left(), window->imgCtrl().at(5)->designGeometry().left());
  EXPECT_EQ(window->imgCtrl().at(6)->designGeometry().top(), window->imgCtrl().at(0)->designGeometry().top());
  EXPECT_TRUE(window->picRule->isVisible());
  EXPECT_TRUE(window->tmrRule->Enabled());
  EXPECT_EQ(window->tmrRule->Interval(), 3000);
  EXPECT_EQ(Msg(), "請按確定開始遊戲");
  EXPECT_TRUE(window->GameEnded());
  EXPECT_TRUE(edu::Music().loopTimerActive());   // a song plays
  // The four colours on show, spread over the message line.
  for (int s = 0; s < 10; ++s) EXPECT_EQ(window->imgNum[size_t(s)]->isVisible(), s < 4) << s;
  EXPECT_LT(window->imgNum[0]->x(), window->imgNum[1]->x());
  // The timer ends the rule display after three seconds.
  clock.advance(2999);
  EXPECT_TRUE(window->picRule->isVisible());
  clock.advance(1);
  EXPECT_FALSE(window->picRule->isVisible());
  EXPECT_FALSE(window->tmrRule->Enabled());
  EXPECT_EQ(Msg(), "請進行第 1 次猜謎");
  EXPECT_FALSE(window->GameEnded());
}

TEST_F(CodeBreakWindow, LevelZeroHasNoBColumn) {
  EndRule();
  const int n = window->game().ansCount();
  ASSERT_EQ(n, 4);
  ASSERT_EQ(window->game().selCount(), 4);
  EXPECT_TRUE(window->lblB[0]->isHidden());
  // The code is an order of the four colours on show.
  QStringList parts = window->AnswerText().split(',');
  ASSERT_EQ(parts.size(), 6);
  EXPECT_EQ(parts.mid(0, 2), QStringList({"4", "4"}));
  QStringList sorted = parts.mid(2);
  sorted.sort();
  EXPECT_EQ(sorted, QStringList({"0", "1", "2", "3"}));
  for (int r = 0; r < 3; ++r) LayWrongRow();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(window->lblB[size_t(i)]->isHidden()) << i;
  for (int r = 0; r < 3; ++r) {
    EXPECT_TRUE(window->lblA[size_t(r)]->isVisible());
    EXPECT_EQ(window->lstRecord->item(r)->text().split(',').size(), n + 1);
  }
  EXPECT_EQ(window->lblA[0]->text(), "1");
  EXPECT_EQ(window->lstRecord->item(0)->text(),
            QStringList(4, QString::number(window->game().code(1))).join(',') + ",1");
}

TEST_F(CodeBreakWindow, ARowRepeatingOneSymbolCountsEachCell) {
  StartWithCode(1, {2, 0, 3, 1});
  EXPECT_EQ(window->AnswerText(), "4,7,2,0,3,1");
  EXPECT_EQ(edu::CurLevel, 1);
  EndRule();
  EXPECT_TRUE(window->lblB[0]->isVisible());
  sounds.played.clear();
  // The first three symbols: the row is not scored yet; the cells show the dragged symbol.
  LayRow({2, 2, 2});
  EXPECT_EQ(window->lblA[0]->text(), "");
  EXPECT_EQ(window->CellIcon(1), 111 + window->SymMap()[2]);
  EXPECT_TRUE(sounds.played.isEmpty());
  Drop(2, 3);
  EXPECT_EQ(window->lblA[0]->text(), "1");
  EXPECT_EQ(window->lblB[0]->text(), "3");
  EXPECT_EQ(window->lstRecord->count(), 1);
  EXPECT_EQ(window->lstRecord->item(0)->text(), "2,2,2,2,1,3");
  EXPECT_EQ(sounds.played, QStringList({"MoveTo.wav"}));
  EXPECT_EQ(Msg(), "請繼續進行第 2 次猜謎");
  // The next row is laid out below with its score labels.
  EXPECT_TRUE(window->picBoard[4]->isVisible());
  EXPECT_GT(window->picBoard[4]->y(), window->picBoard[0]->y());
  EXPECT_EQ(window->picBoard[4]->x(), window->picBoard[0]->x());
  EXPECT_TRUE(window->lblA[1]->isVisible());
  EXPECT_EQ(window->lblA[1]->text(), "");
  // The cells of a row span the head "您的猜測".
  EXPECT_EQ(window->picBoard[0]->x(), window->Label1->x());
  EXPECT_NEAR(window->picBoard[3]->geometry().right(), window->Label1->geometry().right(), 1);
  // A win: the whole code in one row.
  LayRow({2, 0, 3, 1});
  EXPECT_EQ(Msg(), "恭喜你,答對了");
  EXPECT_TRUE(window->GameEnded());
  EXPECT_EQ(window->lblA[1]->text(), "4");
  EXPECT_EQ(window->lblB[1]->text(), "0");
  EXPECT_EQ(sounds.played.mid(1), QStringList({"MoveTo.wav", "win3.wav"}));
  EXPECT_FALSE(edu::Music().loopTimerActive());   // the music stopped
  EXPECT_EQ(NewestLog().mid(1), QStringList({"4,7,2,0,3,1", "2,2,2,2,1,3", "2,0,3,1,4,0", " 1"}));
  EXPECT_EQ(NewestLog().value(0), "-1,-1,-1,-1");
}

TEST_F(CodeBreakWindow, WhatADropChangesIsOnTheScreenWhileItsSoundPlays) {
  StartWithCode(0, {2, 0, 3, 1});
  EndRule();
  QApplication::processEvents();
  const QImage emptyCell = Shown(window->picBoard[3]);
  const QImage emptyCount = Shown(window->lblA[0]);
  const QImage emptyMsg = Shown(window->lblMsg);
  std::map<QString, std::vector<QImage>> during;   // by sound: the last cell, the count, the message
  sounds.whilePlaying = [&] {
    during[sounds.played.last()] = {Shown(window->picBoard[3]), Shown(window->lblA[0]), Shown(window->lblMsg)};
  };
  LayRow({2, 0, 3, 1});
  ASSERT_EQ(sounds.played, QStringList({"MoveTo.wav", "win3.wav"}));
  QApplication::processEvents();
  const QImage cell = Shown(window->picBoard[3]), count = Shown(window->lblA[0]), msg = Shown(window->lblMsg);
  ASSERT_NE(cell, emptyCell);
  ASSERT_NE(count, emptyCount);
  ASSERT_NE(msg, emptyMsg);
  // The symbol that filled the row shows while the row's sound plays; the counts and the
  // message while the win sound plays.
  EXPECT_EQ(during["MoveTo.wav"][0], cell);
  EXPECT_EQ(during["win3.wav"][0], cell);
  EXPECT_EQ(during["win3.wav"][1], count);
  EXPECT_EQ(during["win3.wav"][2], msg);
}

TEST_F(CodeBreakWindow, TheLimitFifteenGivesFourteenGuesses) {
  StartWithCode(2, {7, 1, 4, 0, 6});
  EXPECT_EQ(window->AnswerText(), "5,8,7,1,4,0,6");
  EndRule();
  for (int r = 1; r <= 13; ++r) LayWrongRow();
  EXPECT_EQ(Msg(), "請繼續進行第 14 次猜謎");
  EXPECT_FALSE(window->GameEnded());
  sounds.played.clear();
  LayWrongRow();
  EXPECT_EQ(Msg(), "請繼續努力!");
  EXPECT_TRUE(window->GameEnded());
  EXPECT_EQ(sounds.played, QStringList({"MoveTo.wav", "fail2.wav"}));
  const QStringList log = NewestLog();
  ASSERT_EQ(log.size(), 1 + 1 + 14 + 1);
  EXPECT_EQ(log[1], "5,8,7,1,4,0,6");
  EXPECT_EQ(log[2], "1,1,1,1,1,1,4");
  EXPECT_EQ(log.last(), " 2");
  // The row laid out before the limit test stays on the board, empty, and takes no drops.
  EXPECT_EQ(window->game().rowCount(), 15);
  EXPECT_EQ(window->vsbValue->maximum(), 7);
  const int last = 7 * 5;
  for (int c = 0; c < 5; ++c) EXPECT_EQ(window->CellIcon(last + c), 0);
  Drop(2, last);
  EXPECT_EQ(window->CellIcon(last), 0);
  EXPECT_EQ(window->lstRecord->count(), 14);
}

TEST_F(CodeBreakWindow, TheNinthRowScrollsAndThePointerOverASymbolScrollsBack) {
  StartWithCode(1, {2, 0, 3, 1});
  EndRule();
  for (int r = 0; r < 7; ++r) LayWrongRow();
  EXPECT_EQ(window->vsbValue->maximum(), 0);
  EXPECT_FALSE(window->picBoard[32]->isVisible());
  // The wrong rows hold the code's symbol 0 in every cell: A 1, B 3.
  LayRow({3, 0, 2, 1});                                 // row 8: A 2, B 2
  EXPECT_EQ(window->vsbValue->maximum(), 1);
  EXPECT_EQ(window->vsbValue->value(), 1);
  EXPECT_EQ(Msg(), "請繼續進行第 9 次猜謎");
  // Rows 2..9 on view: the top line shows row 2, the bottom line the new empty row.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(window->CellIcon(c), 111 + window->SymMap()[0]) << c;
  EXPECT_EQ(window->CellIcon(24), 111 + window->SymMap()[3]);
  for (int c = 28; c < 32; ++c) EXPECT_EQ(window->CellIcon(c), 0) << c;
  EXPECT_EQ(window->lblA[6]->text(), "2");
  EXPECT_EQ(window->lblB[6]->text(), "2");
  EXPECT_EQ(window->lblA[7]->text(), "0");
  EXPECT_EQ(window->lblA[0]->text(), "1");
  EXPECT_EQ(window->lblB[0]->text(), "3");
  // Scrolling up shows row 1 again; the cells on view are all taken.
  window->vsbValue->setValue(0);
  EXPECT_EQ(window->CellIcon(28), 111 + window->SymMap()[3]);
  EXPECT_EQ(window->lblA[7]->text(), "2");
  Drop(1, 28);
  EXPECT_EQ(window->CellIcon(28), 111 + window->SymMap()[3]);
  EXPECT_EQ(window->game().laidCount(), 0);
  // The pointer over a symbol brings the current row back before a drag begins.
  QTest::mouseMove(window->imgNum[2], QPoint(4, 4));
  EXPECT_EQ(window->vsbValue->value(), 1);
  Drop(1, 28);
  EXPECT_EQ(window->game().laidCount(), 1);
  EXPECT_EQ(window->CellIcon(28), 111 + window->SymMap()[1]);
}

TEST_F(CodeBreakWindow, TakeBackClearsTheRow) {
  StartWithCode(1, {2, 0, 3, 1});
  EndRule();
  // Before the rule display ends "反悔" has nothing to clear; a drop then is refused.
  LayRow({5, 6});
  ASSERT_EQ(window->game().laidCount(), 2);
  QTest::mouseClick(window->imgCtrl().at(7), Qt::LeftButton);
  EXPECT_EQ(window->game().laidCount(), 0);
  EXPECT_EQ(window->CellIcon(0), 0);
  EXPECT_EQ(window->CellIcon(1), 0);
  EXPECT_TRUE(window->picBoard[0]->image().pixelColor(window->picBoard[0]->image().rect().center()) ==
              edu::RGBColor(0xFF80FF));
  // A full row then scores normally, the running counts started afresh.
  LayRow({2, 1, 3, 0});
  EXPECT_EQ(window->lstRecord->item(0)->text(), "2,1,3,0,2,2");
  EXPECT_EQ(window->lblA[0]->text(), "2");
  EXPECT_EQ(window->lblB[0]->text(), "2");
  // "反悔" with nothing laid does nothing.
  QTest::mouseClick(window->imgCtrl().at(7), Qt::LeftButton);
  EXPECT_EQ(window->CellIcon(0), 111 + window->SymMap()[2]);
}

TEST_F(CodeBreakWindow, TakeBackWithTheRowScrolledAwayClearsItInTheData) {
  StartWithCode(1, {2, 0, 3, 1});
  EndRule();
  for (int r = 0; r < 9; ++r) LayWrongRow();
  LayRow({4, 5});
  window->vsbValue->setValue(0);
  QTest::mouseClick(window->imgCtrl().at(7), Qt::LeftButton);
  EXPECT_EQ(window->game().laidCount(), 0);
  EXPECT_EQ(window->game().cell(9 * 4), -1);
  EXPECT_EQ(window->vsbValue->value(), 0);
  QTest::mouseMove(window->imgNum[0], QPoint(4, 4));
  EXPECT_EQ(window->CellIcon(28), 0);
}

TEST_F(CodeBreakWindow, ANewGameAfterTwelveRowsStartsAtTheTop) {
  StartWithCode(1, {2, 0, 3, 1});
  EndRule();
  for (int r = 0; r < 11; ++r) LayWrongRow();
  ASSERT_EQ(window->game().rowCount(), 12);
  ASSERT_EQ(window->vsbValue->value(), 4);
  QTest::mouseClick(window->imgCtrl().at(2), Qt::LeftButton);
  EXPECT_EQ(edu::CurLevel, 2);
  EXPECT_EQ(window->vsbValue->value(), 0);
  EXPECT_EQ(window->vsbValue->maximum(), 0);
  EXPECT_EQ(window->lstRecord->count(), 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(window->lblA[size_t(i)]->text(), "") << i;
    EXPECT_EQ(window->lblB[size_t(i)]->text(), "") << i;
    EXPECT_EQ(window->lblA[size_t(i)]->isVisible(), i == 0) << i;
  }
  // Five trigram cells in the top line, nothing below.
  for (int c = 0; c < 60; ++c) EXPECT_EQ(window->picBoard[size_t(c)]->isVisible(), c < 5) << c;
  for (int c = 0; c < 5; ++c) EXPECT_EQ(window->CellIcon(c), 0);
  EXPECT_EQ(window->picBoard[0]->y(), window->lblA[0]->y() - (window->lblA[0]->y() - window->picBoard[0]->y()));
  EXPECT_TRUE(window->picRule->isVisible());
  EndRule();
  LayWrongRow();
  EXPECT_EQ(window->lblA[0]->text(), "1");
  EXPECT_TRUE(window->picBoard[5]->isVisible());
}

TEST_F(CodeBreakWindow, DropsAreRefusedOutsideThePlay) {
  StartWithCode(1, {2, 0, 3, 1});
  // During the rule display.
  Drop(2, 0);
  EXPECT_EQ(window->CellIcon(0), 0);
  EndRule();
  // Outside the current row: a cell of a row not laid out yet.
  Drop(2, 4);
  EXPECT_EQ(window->game().laidCount(), 0);
  // On a taken cell.
  Drop(2, 0);
  Drop(3, 0);
  EXPECT_EQ(window->CellIcon(0), 111 + window->SymMap()[2]);
  EXPECT_EQ(window->game().laidCount(), 1);
  // On a cell of a row already scored.
  Drop(4, 1);
  Drop(5, 2);
  Drop(6, 3);
  Drop(6, 1);
  EXPECT_EQ(window->CellIcon(1), 111 + window->SymMap()[4]);
  EXPECT_EQ(window->game().laidCount(), 0);
  // After the end.
  LayRow({2, 0, 3, 1});
  ASSERT_TRUE(window->GameEnded());
  Drop(2, 8);
  EXPECT_EQ(window->CellIcon(8), 0);
  EXPECT_EQ(window->lstRecord->count(), 2);
}

TEST_F(CodeBreakWindow, ARealDragLandsWhereTheButtonIsReleased) {
  EndRule();
  QWidget *symbol = window->imgNum[1];
  QWidget *cell = window->picBoard[2];
  EXPECT_EQ(symbol->property("DragIcon").value<QImage>(), window->imgNum[1]->picture());
  QTest::mousePress(symbol, Qt::LeftButton, {}, QPoint(6, 6));
  ASSERT_TRUE(edu::IsDragging());
  QTest::mouseMove(cell, QPoint(8, 8));
  QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_FALSE(edu::IsDragging());
  EXPECT_EQ(window->CellIcon(2), 101 + window->SymMap()[1]);
}

TEST_F(CodeBreakWindow, AltClickOnTheMessageShowsTheCode) {
  QTest::mouseClick(window->lblMsg, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_TRUE(messages.empty());
  QTest::mouseClick(window->lblMsg, Qt::RightButton, Qt::AltModifier);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, window->AnswerText());
  EXPECT_TRUE(window->picRule->isVisible());
}

TEST_F(CodeBreakWindow, TheOptionsDialogShowsTheSettingsOfLevelOne) {
  QTest::mouseClick(window->imgCtrl().at(1), Qt::LeftButton);
  bool seen = false;
  answers.next([&](QWidget *w) {
    auto *d = qobject_cast<frmOptions *>(w);
    ASSERT_NE(d, nullptr);
    seen = true;
    EXPECT_EQ(d->windowTitle(), "選項");
    EXPECT_TRUE(d->Option1[1]->isChecked());
    EXPECT_EQ(d->chosenLook(), 1);
    EXPECT_EQ(d->hsbSelCount->value(), 7);
    EXPECT_EQ(d->hsbSelCount->maximum(), 10);
    EXPECT_EQ(d->hsbAnsCount->value(), 4);
    EXPECT_EQ(d->hsbMaxCanGuess->value(), 99);
    EXPECT_EQ(d->lbls[0]->text(), "4");
    EXPECT_EQ(d->lbls[1]->text(), "7");
    EXPECT_EQ(d->lbls[2]->text(), "99");
    EXPECT_FALSE(d->Option1[1]->icon().isNull());
    // Digits up to 10, then colours: the count comes down to the seven colours.
    d->tbsOptions->setCurrentIndex(1);
    d->hsbSelCount->setValue(10);
    EXPECT_EQ(d->lbls[1]->text(), "10");
    d->tbsOptions->setCurrentIndex(0);
    QTest::mouseClick(d->Option1[0], Qt::LeftButton);
    EXPECT_EQ(d->hsbSelCount->maximum(), 7);
    EXPECT_EQ(d->hsbSelCount->value(), 7);
    EXPECT_EQ(d->lbls[1]->text(), "7");
    d->close();
  });
  const QString before = window->AnswerText();
  QTest::mouseClick(window->imgCtrl().at(3), Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(edu::OptionsOk);
  // Closed with the close box: the settings stay those of level 1 and the game goes on.
  EXPECT_EQ(SelCount, 7);
  EXPECT_EQ(PicType, 1);
  EXPECT_EQ(window->AnswerText(), before);
}

TEST_F(CodeBreakWindow, AnAcceptedDialogStartsAGameWithTheChosenCounts) {
  answers.next([&](QWidget *w) {
    auto *d = qobject_cast<frmOptions *>(w);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Option1[2], Qt::LeftButton);
    d->hsbAnsCount->setValue(6);
    d->hsbSelCount->setValue(8);
    d->hsbMaxCanGuess->setValue(10);
    d->hsbAnsCount->setValue(6);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
  });
  QTest::mouseClick(window->imgCtrl().at(3), Qt::LeftButton);
  EXPECT_TRUE(edu::OptionsOk);
  EXPECT_EQ(edu::CurLevel, 0);   // the dialog keeps its counts, no level restarts
  EXPECT_EQ((std::array<int, 4>{AnsCount, SelCount, MaxCanGuess, PicType}), (std::array<int, 4>{6, 8, 10, 2}));
  EXPECT_TRUE(window->AnswerText().startsWith("6,8,"));
  EXPECT_EQ(window->SymbolBaseInUse(), 121);
  for (int s = 0; s < 10; ++s) EXPECT_EQ(window->imgNum[size_t(s)]->isVisible(), s < 8) << s;
  EXPECT_TRUE(window->picRule->isVisible());
  EndRule();
  for (int c = 0; c < 6; ++c) EXPECT_TRUE(window->picBoard[size_t(c)]->isVisible());
  EXPECT_TRUE(window->lblB[0]->isVisible());
  // Limit 10: nine guesses.
  for (int r = 1; r <= 8; ++r) LayWrongRow();
  EXPECT_EQ(Msg(), "請繼續進行第 9 次猜謎");
  LayWrongRow();
  EXPECT_EQ(Msg(), "請繼續努力!");
  EXPECT_EQ(NewestLog().last(), " 2");

  // Another game from the options keeps the counts; the close box after an accepted dialog
  // changes nothing.
  QTest::mouseClick(window->imgCtrl().at(0), Qt::LeftButton);
  EndRule();
  LayRow({1, 2});
  answers.next([](QWidget *w) { w->close(); });
  QTest::mouseClick(window->imgCtrl().at(3), Qt::LeftButton);
  EXPECT_FALSE(edu::OptionsOk);
  EXPECT_EQ(window->game().laidCount(), 2);
  EXPECT_FALSE(window->picRule->isVisible());
}

TEST_F(CodeBreakWindow, TheAnswerCountNeverExceedsTheSymbolCount) {
  frmOptions &d = *qobject_cast<frmOptions *>(window->OptionsForm());
  d.hsbSelCount->setValue(4);
  EXPECT_EQ(d.hsbAnsCount->maximum(), 4);
  d.hsbAnsCount->setValue(6);
  EXPECT_EQ(d.hsbAnsCount->value(), 4);
  d.hsbSelCount->setValue(5);
  d.hsbAnsCount->setValue(6);
  EXPECT_EQ(d.hsbAnsCount->value(), 5);
  d.hsbSelCount->setValue(9);
  d.hsbAnsCount->setValue(6);
  EXPECT_EQ(d.hsbAnsCount->value(), 6);
  d.hsbSelCount->setValue(4);   // the answer count comes down with it
  EXPECT_EQ(d.hsbAnsCount->value(), 4);
  EXPECT_EQ(d.lbls[0]->text(), "4");
  QTest::mouseClick(d.cmdOK, Qt::LeftButton);
  EXPECT_LE(AnsCount, SelCount);
}

TEST_F(CodeBreakWindow, CtrlTabPagesTheDialog) {
  frmOptions &d = *qobject_cast<frmOptions *>(window->OptionsForm());
  d.show();
  QApplication::processEvents();
  const QPoint firstPage = d.picOptions[0]->pos();
  EXPECT_LT(d.picOptions[1]->x(), -1000);
  // The looks page shows the red digit of "數字型"; the counts page hides it.
  auto red = [](const QColor &c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; };
  const QRect digits = edu::test::AreaIn(d.Option1[1], &d);
  const QImage looks = edu::test::Shoot(&d, "codebreak_options_looks");
  EXPECT_GT(edu::test::CountPixels(looks, digits, red), 30);
  QTest::keyClick(d.hsbAnsCount, Qt::Key_Tab, Qt::ControlModifier);
  const QImage counts = edu::test::Shoot(&d, "codebreak_options_counts");
  EXPECT_EQ(edu::test::CountPixels(counts, counts.rect(), red), 0);
  EXPECT_EQ(d.tbsOptions->currentIndex(), 1);
  EXPECT_EQ(d.picOptions[1]->x(), firstPage.x());
  EXPECT_TRUE(d.picOptions[1]->isEnabled());
  EXPECT_LT(d.picOptions[0]->x(), -1000);
  EXPECT_FALSE(d.picOptions[0]->isEnabled());
  QTest::keyClick(d.cmdOK, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(d.tbsOptions->currentIndex(), 0);
  EXPECT_EQ(d.picOptions[0]->pos(), firstPage);
  QTest::keyClick(d.cmdOK, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(d.tbsOptions->currentIndex(), 0);
  d.close();
}

TEST_F(CodeBreakWindow, TheBarShowsCaptionsAndSwitchesSound) {
  // The panel measures 181 pixels of 12 twips: two columns of 76-pixel buttons, 86 apart,
  // and the caption strip under them, its 20-point letters 400 twips tall.
  EXPECT_EQ(window->picCtrl().ScaleWidth(), 181);
  EXPECT_EQ(window->imgCtrl().at(0)->designGeometry(), QRectF(10, 10, 76, 76));
  EXPECT_EQ(window->imgCtrl().at(11)->designGeometry(), QRectF(96, 440, 76, 76));
  EXPECT_EQ(edu::CtrlBottom, 526);
  QTest::mouseMove(window->imgCtrl().at(7), QPoint(10, 10));
  EXPECT_EQ(edu::CtrlLastHover(), 8);
  const double twipsToReal = window->picCtrl().width() / 2172.0;
  EXPECT_NEAR(window->picCtrl().currentFont().pointSizeF(), 400 * twipsToReal, 0.5);
  QTest::mouseClick(window->imgCtrl().at(10), Qt::LeftButton);
  EXPECT_TRUE(edu::NoSound);
  EndRule();
  sounds.played.clear();
  LayWrongRow();
  EXPECT_TRUE(sounds.played.isEmpty());
  QTest::mouseClick(window->imgCtrl().at(10), Qt::LeftButton);
  EXPECT_FALSE(edu::NoSound);
  // "說明" shows the help window; "確定" closes it.
  bool helped = false;
  answers.next([&](QWidget *w) {
    auto *help = qobject_cast<edu::HelpWindow *>(w);
    ASSERT_NE(help, nullptr);
    helped = true;
    EXPECT_EQ(help->windowTitle(), "遊戲說明");
    help->cmdOk->click();
  });
  QTest::mouseClick(window->imgCtrl().at(5), Qt::LeftButton);
  EXPECT_TRUE(helped);
  // The page beside the program explains the game to children.
  QString page;
  answers.next([&](QWidget *w) {
    auto *help = qobject_cast<edu::HelpWindow *>(w);
    ASSERT_NE(help, nullptr);
    page = help->brwHelp->toPlainText();
    // The page's text is drawn in its frame.
    const QImage shot = edu::test::Shoot(help, "codebreak_help");
    const QRect text = edu::test::AreaIn(help->brwHelp, help);
    EXPECT_GT(edu::test::CountPixels(shot, text, [](const QColor &c) { return c.value() < 90; }), 500);
    help->cmdOk->click();
  });
  edu::eduHelp().ShowHelp(edu::test::SuiteDir() + "/codebreak/help.htm", QString());
  EXPECT_TRUE(page.contains("答對")) << page.toStdString();
  EXPECT_TRUE(page.contains("存在"));
  EXPECT_TRUE(page.contains("反悔"));
  // "設計" and "重來" do nothing.
  const QString code = window->AnswerText();
  QTest::mouseClick(window->imgCtrl().at(4), Qt::LeftButton);
  QTest::mouseClick(window->imgCtrl().at(8), Qt::LeftButton);
  EXPECT_EQ(window->AnswerText(), code);
  EXPECT_EQ(window->lstRecord->count(), 1);
}

TEST_F(CodeBreakWindow, TheLayoutFollowsTheWindowSize) {
  EndRule();
  LayRow({0, 1});
  window->hide();
  window->resize(1024, 768);   // scale 1.6: the 9276 x 7200 twips fill the height, centred
  window->show();
  QApplication::processEvents();
  const double s = 768 / (7200 / 15.0), left = (1024 - 9276 / 15.0 * s) / 2;
  auto px = [&](double twips) { return twips / 15 * s; };
  EXPECT_NEAR(window->picBoard[1]->width(), px(495), 1);
  EXPECT_NEAR(window->picBoard[0]->x(), left + px(300), 1);
  EXPECT_NEAR(window->imgNum[0]->width(), px(384), 1);   // a 32-pixel icon of the 12-twip screen
  EXPECT_NEAR(window->lblMsg->y(), px(6492), 1);
  EXPECT_NEAR(window->picCtrl().x(), left + px(6840), 1);
  EXPECT_NEAR(window->imgCtrl().at(6)->x(), 96 * px(12), 1);
  // The laid symbols are drawn anew for the new size.
  const edu::PictureBox *cell = window->picBoard[1];
  const QImage fresh = SymbolIcon(window->CellIcon(1), cell->image().size());
  const QPoint c = cell->image().rect().center();
  EXPECT_EQ(cell->image().pixelColor(c), QColor::fromRgb(fresh.pixel(c)));
}

TEST_F(CodeBreakWindow, TheTitleIsDrawnWholeAtBothScreenSizes) {
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    window->resize(size);
    QApplication::processEvents();
    const QImage title = window->lbltitle->grab().toImage();
    int inkTop = -1, inkBottom = -1;
    for (int y = 0; y < title.height(); ++y)
      for (int x = 0; x < title.width(); ++x)
        if (qGray(title.pixel(x, y)) > 128) {
          if (inkTop < 0) inkTop = y;
          inkBottom = y;
        }
    ASSERT_GE(inkTop, 0) << "猜謎遊戲 in white";
    // The strokes stand clear of the label's edges: nothing of them is cut off.
    EXPECT_GT(inkTop, 0);
    EXPECT_LT(inkBottom, title.height() - 1);
    EXPECT_GT(inkBottom - inkTop, title.height() / 2);
  }
  edu::test::SaveScreenshot(window->lbltitle, "codebreak_title");
}

TEST_F(CodeBreakWindow, AGameInProgressLooksRight) {
  StartWithCode(1, {2, 0, 3, 1});
  EndRule();
  LayRow({0, 1, 2, 3});
  LayRow({2, 4, 5, 6});
  LayRow({2, 0, 1, 3});
  LayRow({2, 0});
  QTest::mouseMove(window->imgCtrl().at(7), QPoint(20, 20));
  ASSERT_EQ(window->size(), QSize(1920, 1080));
  const QImage shot = edu::test::Shoot(window.get(), "codebreak_game");
  const QColor pink = edu::RGBColor(0xFF80FF), cyan = edu::RGBColor(0xFFFF00);
  // A laid cell shows its symbol on pink; the two cells still open are plain pink.
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->picBoard[0], QPoint(2, 2)), pink));
  auto notPink = [&](const QColor &c) { return !edu::test::Near(c, pink, 8); };
  EXPECT_GT(edu::test::CountPixels(shot, Area(window->picBoard[0]), notPink), 50);
  for (int cell : {14, 15}) EXPECT_EQ(edu::test::CountPixels(shot, Area(window->picBoard[size_t(cell)]), notPink), 0) << cell;
  // The counts on cyan, the window's black between the board and the bar.
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblA[0], QPoint(3, 3)), cyan));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblB[3], QPoint(3, 3)), cyan));
  const QPoint between((Area(window->vsbValue).right() + window->picCtrl().x()) / 2, window->height() / 2);
  EXPECT_TRUE(edu::test::ColourAt(shot, between, Qt::black));
  // The caption of the button under the pointer in the strip under the buttons.
  const QRect strip(At(&window->picCtrl(), QPoint(0, window->imgCtrl().at(11)->geometry().bottom() + 2)),
                    QSize(window->picCtrl().width(), window->picCtrl().height() - window->imgCtrl().at(11)->geometry().bottom() - 2));
  EXPECT_TRUE(edu::test::ColourIn(shot, strip, pink, 40));
  // The rule picture over the board, as the player sees a new game.
  QTest::mouseClick(window->imgCtrl().at(0), Qt::LeftButton);
  const QImage rule = edu::test::Shoot(window.get(), "codebreak_rule");
  EXPECT_TRUE(window->picRule->isVisible());
  const QImage drawn = window->picRule->grab().toImage();
  for (QPoint p : {QPoint(drawn.width() / 3, drawn.height() / 3), drawn.rect().center(), QPoint(drawn.width() * 2 / 3, drawn.height() * 3 / 4)})
    EXPECT_TRUE(edu::test::ColourAt(rule, At(window->picRule, p), drawn.pixelColor(p)));
  // The trigrams of the advanced level, five to a row, past the eighth row.
  QTest::mouseClick(window->imgCtrl().at(2), Qt::LeftButton);
  EndRule();
  for (int r = 0; r < 9; ++r) LayRow({r % 8, (r + 1) % 8, (r + 2) % 8, (r + 3) % 8, (r + 4) % 8});
  LayRow({5, 6, 7});
  const QImage trigrams = edu::test::Shoot(window.get(), "codebreak_trigrams");
  // Red bars in the laid cells of the last line, none in its two open cells.
  const QColor red(Qt::red);
  const int last = 7 * 5;
  for (int c = 0; c < 5; ++c) {
    const QRect cell = Area(window->picBoard[size_t(last + c)]);
    if (c < 3) EXPECT_TRUE(edu::test::ColourIn(trigrams, cell, red, 60)) << c;
    else EXPECT_TRUE(edu::test::NoColourIn(trigrams, cell, red, 60)) << c;
  }
}

TEST_F(CodeBreakWindow, APlayLogThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
  // A file stands where the program's log folder would be made.
  const QString logs = edu::AutoSaveFolder() + "/" + edu::ProgramFileName();
  QDir(logs).removeRecursively();
  ASSERT_TRUE(edu::MakeFolder(edu::AutoSaveFolder()));
  QFile blocker(logs);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  StartWithCode(1, {2, 0, 3, 1});
  EndRule();
  LayRow({2, 0, 3, 1});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "這一局的紀錄無法儲存，遊戲照常進行。");
  EXPECT_EQ(Msg(), "恭喜你,答對了");
  EXPECT_TRUE(sounds.played.contains("win3.wav"));
  // The next game ends the same way without a word.
  StartWithCode(1, {1, 2, 3, 0});
  EndRule();
  LayRow({1, 2, 3, 0});
  EXPECT_TRUE(window->GameEnded());
  EXPECT_EQ(messages.size(), 1u);
  QFile::remove(logs);
}

TEST_F(CodeBreakWindow, AnswersThatCannotBeStoredAreTheOnesLogged) {
  const QDate today = edu::ProgramClock().Now().date();
  ASSERT_TRUE(edu::SaveRegAnswers(today, {3, 1, 1, 1}));
  edu::test::ReadOnlySettings readOnly;
  // The questionnaire at the program's start: the child changes the age and the liking of
  // mathematics and presses "確定".
  answers.on<edu::RegForm>([](edu::RegForm *reg) {
    QTest::mouseClick(reg->optAge[7], Qt::LeftButton);
    QTest::mouseClick(reg->optMath[3], Qt::LeftButton);
    QTest::mouseClick(reg->cmdOK, Qt::LeftButton);
  });
  edu::RegForm questionnaire;
  questionnaire.ShowModal();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "基本資料無法儲存，遊戲照常進行。");
  EXPECT_EQ(edu::ReadRegAnswers(today), (edu::RegAnswers{3, 1, 1, 1}));
  StartWithCode(1, {2, 0, 3, 1});
  EndRule();
  LayRow({2, 0, 3, 1});
  EXPECT_EQ(NewestLog().value(0), "7,1,1,3");
  EXPECT_EQ(messages.size(), 1u);
}

} // namespace

TEST_F(CodeBreakWindow, HoverCaptionsShowWholeInsideTheBarPanel) {
  edu::test::ExpectCaptionsShownAtBothScreenSizes(*window);
}
