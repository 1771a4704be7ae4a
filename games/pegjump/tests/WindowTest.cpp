// The peg game's and the designer's windows driven through their widgets: pegs dragged and
// dropped, the verdicts and their sounds, the board list, the level buttons, the designer's
// cells, saves, opening and its search, and screenshots of both windows.
#include "games/pegjump/FrmMain.h"
#include "games/pegjump/FrmOpen.h"
#include "games/pegjump/design/FrmDesign.h"
#include "games/pegjump/rules/Search.h"
#include "platform/Controls.h"
#include "platform/DragDrop.h"
#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/phone/Phone.h"
#include "shell/sound/EduMusic.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pegjump;

namespace {

// Drives the game's and the designer's windows with mouse presses, drops and button clicks, then
// checks the cells, labels, sounds, messages and the records on disk. Both fixtures open a window
// on a board file, the shipped one or one made by BoardFileOf, and set its path before Load reads
// it. Answers to a dialog are registered before the click that opens it, as the test goes on only
// when the dialog has closed. In the game tests a test clock decides when delayed sounds come,
// while the designer's search advances as events are processed.
QString ShippedBoards() { return edu::test::SuiteDir() + QStringLiteral("/pegjump/chess.DAT"); }

// Cells are numbered row * 7 + column, so 16, 17 and 18 lie side by side on row 2, and 10, 17 and
// 24 one below the other.
Cells WithPegs(std::initializer_list<int> pegs) {
  Cells cells = EmptyCross();
  for (int c : pegs) cells[size_t(c)] = 1;
  return cells;
}

// A board file of the given boards in a fresh folder.
QString BoardFileOf(const QString &name, const std::vector<Board> &boards) {
  const QString path = edu::test::NewTempFolder(name) + QStringLiteral("/chess.DAT");
  // A file left in the folder would keep its old records past the new ones. With no boards given,
  // nothing is written and the path names a file that doesn't exist.
  QFile::remove(path);
  const BoardFile file(path);
  // Record numbers start at 1, and n is the number of boards already written, so each write is one
  // past the count, the highest number BoardFile takes.
  for (size_t n = 0; n < boards.size(); ++n) EXPECT_EQ(file.write(int(n + 1), int(n), boards[n], {}), edu::RecordStatus::Ok);
  return path;
}

// Fixture for the game window. It opens the window on a chosen board file, plays through the cell
// images, and keeps the paths of programs the window wants started.
class PegWindow : public edu::test::GameWindowTest<frmMain> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    UseSuiteFolder("wave");
    UseSuiteFolder("midi");
    // Static, so the phone is loaded once for the whole test run and not for each test's fixture.
    static bool phoneLoaded = false;
    if (!phoneLoaded) edu::LoadPhone(QString());
    phoneLoaded = true;
  }
  // Returns what Load returned. After a failed load the window exists but isn't shown, so a test
  // must check the result before using its controls.
  bool Open(const QString &boards) {
    window = std::make_unique<frmMain>();
    window->setBoardPath(boards);
    // Stands in for starting a program: the path is noted and success reported, so no process
    // runs.
    window->setStarter([this](const QString &path) {
      started << path;
      return true;
    });
    // Loaded before it is shown, as the program does.
    const bool loaded = window->Load();
    if (loaded) {
      window->resize(1280, 800);
      window->show();
    }
    return loaded;
  }
  edu::ImageControl *Cell(int c) { return window->board.imgChess[size_t(c)]; }
  // A peg taken up with the mouse and dropped on a cell.
  void Drag(int from, int to) {
    QTest::mousePress(Cell(from), Qt::LeftButton, {}, QPoint(10, 10));
    // A press on a hole or on a peg without a jump starts no drag, and then there is nothing to
    // drop.
    if (edu::IsDragging()) edu::DropAt(Cell(to), QPoint(10, 10));
  }
  void PlayOut(const Moves &m) {
    for (int k = 0; k < m.count; ++k) {
      const int from = m.from[size_t(k)];
      // The landing cell mirrors the start across the jumped cell: from 16 over 17 it is 2 * 17 -
      // 16 = 18, from 24 over 17 it is 10.
      Drag(from, 2 * m.jumped[size_t(k)] - from);
    }
  }

  QStringList started;
  // The clock moves only when a test advances it, so waits take no real time and their last
  // millisecond can be checked.
  edu::TestClock clock{QDateTime::currentDateTime()};
};

TEST_F(PegWindow, EveryShippedBoardIsPlayedDownToOnePegByDragAndDrop) {
  ASSERT_TRUE(Open(ShippedBoards()));
  EXPECT_EQ(window->BoardCount(), 8);
  EXPECT_EQ(window->imgCtrl().count(), 12);
  // Four buttons per column.
  EXPECT_EQ(window->imgCtrl().at(3)->designGeometry().left(), window->imgCtrl().at(0)->designGeometry().left());
  EXPECT_GT(window->imgCtrl().at(4)->designGeometry().left(), window->imgCtrl().at(3)->designGeometry().left());
  // Three columns fill the panel's width.
  EXPECT_GT(window->imgCtrl().at(0)->width() * 4, window->picCtrl().width());
  EXPECT_EQ(window->txtLevelName->text(), QStringLiteral("小十字"));
  EXPECT_EQ(window->lblmsg->text(), QStringLiteral("請移動棋子"));
  for (int n = 1; n <= 8; ++n) {
    // Registered anew for every board, with n captured by value. Row n - 1 of the list is record
    // n.
    answers.on<frmOpen>([n](frmOpen *d) {
      EXPECT_EQ(d->lst棋局->count(), 8);
      // The list opens on its first row even when another board was just played.
      EXPECT_EQ(d->lst棋局->currentRow(), 0);
      d->lst棋局->setCurrentRow(n - 1);
      d->cmd確定->click();
    });
    window->CtrlButtonClick(3);
    ASSERT_EQ(window->BoardNumber(), n);
    EXPECT_TRUE(edu::Music().loopTimerActive()) << n;
    // The search takes the cells the window holds, so a board loaded wrongly would not pass as the
    // one in the file.
    Search s(window->game().cells());
    ASSERT_EQ(s.finish(), SearchResult::Solved) << n;
    // Clears the sounds of earlier boards and of loading, so the counts below cover this board's
    // jumps alone.
    sounds.clear();
    PlayOut(s.solution());
    EXPECT_EQ(window->game().moves().count, s.solution().count) << n;
    EXPECT_EQ(PegCount(window->game().cells()), 1) << n;
    EXPECT_EQ(window->lblmsg->text(), QStringLiteral("您太厲害了")) << n;
    // The last jump stops the music's loop timer, which was running when the board was opened.
    EXPECT_FALSE(edu::Music().loopTimerActive()) << n;
    EXPECT_EQ(sounds.played.count(QStringLiteral("MoveTo.wav")), s.solution().count) << n;
    EXPECT_FALSE(sounds.played.contains(QStringLiteral("win2.wav")));
    // The winning sound comes 500 ms after the last jump: not at 499, but one millisecond later.
    clock.advance(499);
    EXPECT_FALSE(sounds.played.contains(QStringLiteral("win2.wav")));
    clock.advance(1);
    EXPECT_EQ(sounds.played.last(), QStringLiteral("win2.wav")) << n;
    // The sound's timer must switch itself off, or the sound would come again.
    EXPECT_FALSE(window->tmr音效->Enabled());
    // After the verdict every press beeps.
    const int beeps = window->beeps();
    for (int c = 0; c < CellCount; ++c)
      if (window->game().cells()[size_t(c)] == 1) QTest::mousePress(Cell(c), Qt::LeftButton);
    // One peg is left, so the loop presses once and exactly one beep is added.
    EXPECT_EQ(window->beeps(), beeps + 1);
    EXPECT_FALSE(edu::IsDragging());
  }
}

TEST_F(PegWindow, RefusedDropsRestoreThePegWithTheFailSound) {
  // Peg 19 can be taken up because it may jump down over 26 to 33; without that jump no drag would
  // start and no drop could be refused.
  const Cells start = WithPegs({19, 20, 26, 16, 17, 30});
  ASSERT_TRUE(Open(BoardFileOf("peg_refused", {Board{start, QStringLiteral("試")}})));
  // Row 2, column 5 dropped two cells on in cell order: the first cell of row 3.
  for (int target : {21, 19, 23}) {
    // The targets are the cell across the row's end, the peg's own cell and a plain hole out of
    // its reach.
    sounds.clear();
    QTest::mousePress(Cell(19), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(edu::IsDragging());
    edu::DropAt(Cell(target), QPoint(5, 5));
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("fail2.wav")}) << target;
    // The cells must be unchanged after every refusal, since the next target starts from the same
    // peg.
    EXPECT_EQ(window->game().cells(), start);
  }
  // A drop on the background only shows the peg again, without a sound.
  sounds.clear();
  QTest::mousePress(Cell(19), Qt::LeftButton);
  edu::DropAt(window.get(), At(window->lblTitle, QPoint(3, 3)));
  EXPECT_TRUE(sounds.played.isEmpty());
  // The picture must be back after the drop; a peg left without one would look like a hole though
  // the game still counts it.
  EXPECT_FALSE(Cell(19)->picture().isNull());
  // A hole, and a peg without a jump, beep.
  QTest::mousePress(Cell(33), Qt::LeftButton);
  QTest::mousePress(Cell(30), Qt::LeftButton);
  // The count also shows that none of the refused drops above beeped.
  EXPECT_EQ(window->beeps(), 2);
  // Two pegs left apart: "再試試看!" and silence.
  Drag(19, 33);
  // After this jump pegs 18, 20, 30 and 33 are left, none beside another, so no jump remains.
  Drag(16, 18);
  EXPECT_EQ(window->lblmsg->text(), QStringLiteral("再試試看!"));
}

TEST_F(PegWindow, TwoPegsApartTellTryAgainAndStaySilent) {
  ASSERT_TRUE(Open(BoardFileOf("peg_again", {Board{WithPegs({16, 17, 30}), {}}})));
  sounds.clear();
  Drag(16, 18);
  EXPECT_EQ(window->lblmsg->text(), QStringLiteral("再試試看!"));
  EXPECT_FALSE(edu::Music().loopTimerActive());
  // Well past the 500 ms after which a win would sound, so a sound that was merely late would be
  // caught.
  clock.advance(2000);
  EXPECT_EQ(sounds.played, QStringList{QStringLiteral("MoveTo.wav")});
}

TEST_F(PegWindow, CancelInTheListKeepsTheBoardMidGameAndLevelsAskForBoardsOneFourSix) {
  std::vector<Board> boards;
  // The first board keeps a peg on 25, so after 16 jumps to 18 that peg can still jump down to 32
  // and the game is in progress when the list opens.
  for (int n = 0; n < 3; ++n) boards.push_back(Board{WithPegs({16, 17, 25 + n}), QString::number(n + 1)});
  ASSERT_TRUE(Open(BoardFileOf("peg_levels", boards)));
  Drag(16, 18);
  const Cells mid = window->game().cells();
  answers.on<frmOpen>([](frmOpen *d) {
    EXPECT_EQ(d->lst棋局->item(2)->text(), QStringLiteral("3-3"));
    // The list and the buttons have different types, so each is cast to the common base to go
    // through one loop.
    for (QWidget *w : {static_cast<QWidget *>(d->lst棋局), static_cast<QWidget *>(d->cmd確定), static_cast<QWidget *>(d->cmd取消)})
      EXPECT_TRUE(d->rect().contains(w->geometry())) << w->metaObject()->className();
    EXPECT_LT(d->lst棋局->geometry().bottom(), d->cmd確定->geometry().top());
    d->cmd取消->click();
  });
  window->CtrlButtonClick(3);
  EXPECT_EQ(window->game().cells(), mid);
  // The moves must be kept along with the cells, or the record of the game would no longer match
  // the board.
  EXPECT_EQ(window->game().moves().count, 1);
  struct Case { int button, board; };
  // Button 0 comes last, so the window ends on a board that the file does hold.
  for (const Case c : {Case{1, 4}, Case{2, 6}, Case{0, 1}}) {
    QTest::mouseClick(window->imgCtrl().at(c.button), Qt::LeftButton);
    EXPECT_EQ(window->BoardNumber(), c.board);
  }
  // Records 4 and 6 are not in the file: an empty cross, every press beeping.
  window->GameStart(1);
  EXPECT_EQ(window->game().cells(), EmptyCross());
  EXPECT_TRUE(window->txtLevelName->text().isEmpty());
  // "反悔" and "重來" do nothing; the design button starts the designer beside the game.
  window->GameStart(0);
  Drag(16, 18);
  const Cells played = window->game().cells();
  window->CtrlButtonClick(7);
  window->CtrlButtonClick(8);
  EXPECT_EQ(window->game().cells(), played);
  QTest::mouseClick(window->imgCtrl().at(4), Qt::LeftButton);
  // Also shows that buttons 7 and 8 started no program.
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].endsWith(QStringLiteral("/Design.EXE"))) << started[0].toStdString();
  EXPECT_TRUE(window->isVisible());
}

TEST_F(PegWindow, NoBoardInTheFileEndsTheProgramWithItsMessage) {
  // Neither size holds a board: 151 bytes are half of a 302-byte record, and the half rounds down
  // to zero.
  for (qint64 bytes : {0, 151}) {
    const QString path = edu::test::NewTempFolder(QStringLiteral("peg_none")) + QStringLiteral("/chess.DAT");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, '\0'));
    // Closed here so that the bytes are on disk before the window reads the file.
    f.close();
    messages.clear();
    EXPECT_FALSE(Open(path)) << bytes;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("棋盤資料檔不存在!!!"));
    EXPECT_EQ(messages[0].title, QStringLiteral("檔案不完整"));
    EXPECT_EQ(messages[0].icon, edu::MsgIcon::Exclamation);
    // Destroyed before the next pass makes another window on a new file.
    window.reset();
  }
}

TEST_F(PegWindow, ScreenshotShowsPegsHolesAndTheMessage) {
  ASSERT_TRUE(Open(ShippedBoards()));
  window->resize(1920, 1080);
  // Lets the new size reach the controls, so the picture and the positions computed from them
  // agree.
  QCoreApplication::processEvents();
  const QImage shot = edu::test::Shoot(window.get(), "pegjump_game");
  auto at = [&](int c) { return At(Cell(c), QPoint(Cell(c)->width() / 2, Cell(c)->height() / 2)); };
  // Ranges and not exact colours, as the tested pixel belongs to a scaled picture.
  auto reddish = [](const QColor &c) { return c.red() > 150 && c.green() < 100 && c.blue() < 120; };
  auto darkBrown = [](const QColor &c) { return c.red() < 110 && c.red() > c.blue() && c.green() < 80; };
  EXPECT_TRUE(reddish(shot.pixelColor(at(17)))) << shot.pixelColor(at(17)).name().toStdString();   // a peg
  EXPECT_TRUE(darkBrown(shot.pixelColor(at(2)))) << shot.pixelColor(at(2)).name().toStdString();   // a hole
  const QPoint msg = At(window->lblmsg, QPoint(4, window->lblmsg->height() / 2));
  EXPECT_TRUE(edu::test::ColourAt(shot, msg, Qt::red));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->lblTitle, QPoint(4, 4)), Qt::blue));
  EXPECT_TRUE(edu::test::ColourAt(shot, At(window->txtLevelName, QPoint(4, window->txtLevelName->height() / 2)), Qt::yellow, 8));
  // Corner cells have an image control like the others, but it must not show.
  EXPECT_TRUE(Cell(0)->isHidden());
}

// Fixture for the designer's window, which it owns itself. Clicks go to the cell images, and saves
// are checked by reading the file again.
class DesignWindow : public edu::test::GameTest {
protected:
  void TearDown() override {
    // The window goes before the base class takes down what it may still use.
    window.reset();
    GameTest::TearDown();
  }
  void Open(const QString &boards) {
    path = boards;
    window = std::make_unique<frmDesign>();
    window->setBoardPath(boards);
    window->resize(1280, 800);
    window->show();
    // Loaded after it is shown, the other way round from the game window.
    window->Load();
  }
  void Click(std::initializer_list<int> cells) {
    for (int c : cells) QTest::mouseClick(window->board.imgChess[size_t(c)], Qt::LeftButton);
  }
  // The search runs in slices between events, so events are pumped until it ends. The limit turns
  // a search that never ends into a false result instead of a hang.
  bool RunSearch() {
    window->CmdSearch->click();
    for (int k = 0; k < 100000 && window->searching(); ++k) QCoreApplication::processEvents();
    return !window->searching();
  }
  // Reads the count from disk, which can be lower than the window's own count while new boards are
  // unsaved.
  int Records() const { return BoardFile(path).count(); }
  std::unique_ptr<frmDesign> window;
  QString path;
};

TEST_F(DesignWindow, SearchVerdictsAndTheSolutionSaved) {
  Open(BoardFileOf("design_search", {}));
  EXPECT_EQ(window->lblTotal->text(), QStringLiteral("總局數：0"));
  EXPECT_FALSE(window->cmd開啟舊局->isEnabled());
  EXPECT_EQ(window->lblmsg->text(), QStringLiteral("可以開始了"));
  struct Case { std::initializer_list<int> pegs; const char *message; int moves; };
  // A lone peg counts as without solution, since a solution needs a jump, and an empty board gets
  // the same message. The move count stays 1 throughout because only the first search finds a
  // solution.
  for (const Case &c : {Case{{16, 17}, "本局有解", 1}, Case{{3, 4, 9}, "本局無解", 1}, Case{{24}, "本局無解", 1},
                        Case{{}, "本局無解", 1}}) {
    window->EmptyCross();
    Click(c.pegs);
    const Cells before = window->cells();
    ASSERT_TRUE(RunSearch());
    EXPECT_EQ(window->lblmsg->text(), QString::fromUtf8(c.message));
    // The search works on its own position, and the board on display must be the one the user laid
    // out.
    EXPECT_EQ(window->cells(), before);
    // The solution of the first search stays for the saves.
    EXPECT_EQ(window->moves().count, c.moves);
    EXPECT_EQ(window->moves().from[0], 16);
    EXPECT_EQ(window->moves().jumped[0], 17);
  }
  window->txtLevelName->setText(QStringLiteral("兩顆"));
  window->cmd另存新局->click();
  EXPECT_EQ(Records(), 1);
  EXPECT_EQ(BoardFile(path).load(1).name, QStringLiteral("兩顆"));
  // Corners take no click.
  EXPECT_TRUE(window->board.imgChess[0]->isHidden());
  // The help text beside the program, under its own title.
  answers.on<edu::HelpWindow>([](edu::HelpWindow *h) {
    EXPECT_EQ(h->windowTitle(), QStringLiteral("使用說明"));
    h->cmdOk->click();
  });
  window->cmdHelp->click();
  // Without this, a help window that never opened would pass, as the checks inside the answer
  // would not run.
  EXPECT_EQ(answers.answered(), 1);
}

TEST_F(DesignWindow, NewBoardsSavesAndRecordNumbers) {
  std::vector<Board> boards;
  for (int n = 0; n < 3; ++n) boards.push_back(Board{WithPegs({16 + n}), QStringLiteral("舊%1").arg(n + 1)});
  Open(BoardFileOf("design_numbers", boards));
  EXPECT_EQ(window->lblTotal->text(), QStringLiteral("總局數：3"));
  // Two new boards without saving: the list shows two numbers more than the file holds.
  window->cmdDesign->click();
  window->cmdDesign->click();
  EXPECT_EQ(window->txtGameLevel->text(), QStringLiteral("5"));
  answers.on<frmOpen>([](frmOpen *d) {
    // The list goes by the window's count of 5. The file ends at record 3, so number 5 shows
    // without a name.
    EXPECT_EQ(d->lst棋局->count(), 5);
    EXPECT_EQ(d->lst棋局->item(4)->text(), QStringLiteral("5-"));
    d->lst棋局->setCurrentRow(1);
    d->cmd確定->click();
  });
  window->cmd開啟舊局->click();
  EXPECT_EQ(window->txtLevelName->text(), QStringLiteral("舊2"));
  EXPECT_EQ(window->txtGameLevel->text(), QStringLiteral("2"));
  EXPECT_EQ(window->cells(), WithPegs({17}));
  // "另存新局" after them writes record 6; 4 and 5 are only covered by the growth.
  window->cmd另存新局->click();
  // The new number is the window's count plus one, 5 + 1 = 6, and the file grows over records 4
  // and 5 to reach it.
  EXPECT_EQ(Records(), 6);
  EXPECT_EQ(BoardFile(path).load(6).name, QStringLiteral("舊2"));
  // The number box rounds halves to even: 2.5 saves as 2, 3.5 as 4.
  Click({30});
  for (const auto &[text, record] : {std::pair{"2.5", 2}, std::pair{"3.5", 4}}) {
    window->txtGameLevel->setText(QString::fromUtf8(text));
    window->cmdSave->click();
    // The board holds 17 from the opened record and 30 from the click, so finding both shows which
    // record the rounded number chose.
    EXPECT_EQ(BoardFile(path).load(record).cells, WithPegs({17, 30})) << text;
  }
  EXPECT_EQ(window->lblTotal->text(), QStringLiteral("總局數：5"));   // "另存新局" leaves the label
  // Numbers outside 1..count + 1 are refused with a message and write nothing.
  for (const char *text : {"40000", "0", "", "-2", "abc", "8"}) {
    messages.clear();
    window->txtGameLevel->setText(QString::fromUtf8(text));
    window->cmdSave->click();
    EXPECT_EQ(messages.size(), 1u) << text;
    EXPECT_EQ(Records(), 6) << text;
  }
  // One past the count is taken and counted, so a new record does not cover it.
  window->txtGameLevel->setText(QStringLiteral("7"));
  window->cmdSave->click();
  EXPECT_EQ(window->lblTotal->text(), QStringLiteral("總局數：7"));
  window->txtLevelName->setText(QStringLiteral("新"));
  window->cmd另存新局->click();
  EXPECT_EQ(Records(), 8);
  // Record 7 must still have its own name: the count rose with that save, so the new board went to
  // 8.
  EXPECT_EQ(BoardFile(path).load(7).name, QStringLiteral("舊2"));
  EXPECT_EQ(BoardFile(path).load(8).name, QStringLiteral("新"));
}

TEST_F(DesignWindow, ExitDuringALongSearchEndsAtOnce) {
  Open(BoardFileOf("design_exit", {}));
  int ends = 0;
  // The hook notes the end of the program in place of ending it, so the test can go on and check
  // that it came once.
  edu::SetEndProgramHook([&] { ++ends; });
  // The full cross with cell 2 empty: a search of minutes, which fills its table.
  for (int c = 0; c < CellCount; ++c)
    if (!IsCorner(c) && c != 2) Click({c});
  window->CmdSearch->click();
  // The window's events go on between slices of the search.
  int slices = 0;
  // A zero timer fires from the event loop, so it can run only if the search hands control back
  // between slices.
  QTimer::singleShot(0, [&] { ++slices; });
  for (int k = 0; k < 60; ++k) QCoreApplication::processEvents();
  EXPECT_EQ(slices, 1);
  ASSERT_TRUE(window->searching());
  // Guards the speed as well: 60 rounds of events must be enough for over half a million jumps.
  EXPECT_GT(window->searchJumps(), 500000);
  EXPECT_EQ(window->lblmsg->text(), QStringLiteral("搜尋中,請稍後"));
  EXPECT_FALSE(window->CmdSearch->isEnabled());
  EXPECT_TRUE(window->cmdExit->isEnabled());
  QElapsedTimer leaving;
  leaving.start();
  QTest::mouseClick(window->cmdExit, Qt::LeftButton);
  // The click returns after the exit has been handled, so this time includes stopping the search.
  EXPECT_LT(leaving.elapsed(), 300);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(window->searching());
  EXPECT_FALSE(window->isVisible());
}

TEST_F(DesignWindow, AFullBoardFileKeepsTheCountAndTellsTheNumbersTaken) {
  // 32,766 boards: one more fits.
  const QString boards = BoardFileOf("design_full", {});
  {
    QFile f(boards);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Resizing gives the file 32766 * 302 = 9,895,332 bytes at once, without writing the boards
    // one by one. The block closes it before the window opens it.
    ASSERT_TRUE(f.resize(qint64(BoardFile::MaxRecords - 1) * BoardRecord::Length));
  }
  Open(boards);
  EXPECT_EQ(window->lblTotal->text(), QStringLiteral("總局數：32766"));
  window->txtLevelName->setText(QStringLiteral("最後"));
  window->cmd另存新局->click();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Records(), BoardFile::MaxRecords);
  EXPECT_EQ(BoardFile(path).load(BoardFile::MaxRecords).name, QStringLiteral("最後"));
  // The window's count must follow the last board that fits, or the next number would be worked
  // out wrongly.
  EXPECT_EQ(window->BoardCount(), BoardFile::MaxRecords);
  // The file is full: new boards and saves past it are refused with the range that is taken.
  window->txtLevelName->setText(QStringLiteral("多"));
  for (QPushButton *save : {window->cmd另存新局, window->cmdSave}) {
    // The save button takes its number from the box, so a new board is begun first to put 32768
    // there; the other button works out its number itself.
    if (save == window->cmdSave) {
      window->cmdDesign->click();
      EXPECT_EQ(window->txtGameLevel->text(), QStringLiteral("32768"));
    }
    messages.clear();
    save->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("編號請填 1 到 32767"));
    EXPECT_EQ(window->BoardCount(), BoardFile::MaxRecords);
    EXPECT_EQ(Records(), BoardFile::MaxRecords);
    // A refused save must not fall back on the last record, which still has its earlier name.
    EXPECT_EQ(BoardFile(path).load(BoardFile::MaxRecords).name, QStringLiteral("最後"));
  }
  // The last number is still taken.
  messages.clear();
  window->txtGameLevel->setText(QStringLiteral("32767"));
  window->cmdSave->click();
  EXPECT_TRUE(messages.empty());
  // Saving to a number already in the file replaces that board, even when the file is full.
  EXPECT_EQ(BoardFile(path).load(BoardFile::MaxRecords).name, QStringLiteral("多"));
  // The count is shown whole, at both window sizes.
  EXPECT_EQ(window->lblTotal->text(), QStringLiteral("總局數：32767"));
  for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    window->resize(size);
    QCoreApplication::processEvents();
    // Measures the text against the inside of the label, since a label cuts off what doesn't fit
    // without changing its text.
    EXPECT_LE(window->lblTotal->fontMetrics().horizontalAdvance(window->lblTotal->text()), window->lblTotal->contentsRect().width());
  }
  EXPECT_LE(window->lblTotal->geometry().right(), window->width());
}

TEST_F(DesignWindow, ScreenshotShowsTheBoardAndTheButtons) {
  Open(ShippedBoards());
  answers.on<frmOpen>([](frmOpen *d) {
    // Row 7 is board 8, which has a peg on 10 and a hole in the middle, cell 24, so one picture
    // shows both.
    d->lst棋局->setCurrentRow(7);
    d->cmd確定->click();
  });
  window->cmd開啟舊局->click();
  window->resize(1920, 1080);
  QCoreApplication::processEvents();
  const QImage shot = edu::test::Shoot(window.get(), "pegjump_design");
  auto at = [&](int c) {
    auto *img = window->board.imgChess[size_t(c)];
    // Cell positions are relative to their parent, so the centre is mapped to the window, whose
    // coordinates the picture uses.
    return img->mapTo(window.get(), QPoint(img->width() / 2, img->height() / 2));
  };
  const QColor peg = shot.pixelColor(at(10)), hole = shot.pixelColor(at(24));
  EXPECT_TRUE(peg.red() > 150 && peg.green() < 100) << peg.name().toStdString();
  EXPECT_TRUE(hole.red() < 110 && hole.green() < 80) << hole.name().toStdString();
  EXPECT_TRUE(edu::test::ColourAt(shot, window->lblTitle->mapTo(window.get(), QPoint(4, 4)), Qt::blue));
  EXPECT_EQ(window->txtLevelName->text(), QStringLiteral("全盤"));
}

} // namespace

TEST_F(PegWindow, HoverCaptionsShowWholeInsideTheBarPanel) {
  ASSERT_TRUE(Open(ShippedBoards()));
  edu::test::ExpectCaptionsShownAtBothScreenSizes(*window);
}
