// The puzzle's saved games, designer, custom-level dialog, demonstration, printed solution and
// play log, driven through the game window's widgets.
#include "games/slider/DesignWindow.h"
#include "games/slider/EndWindow.h"
#include "games/slider/GameWindow.h"
#include "platform/GameTimer.h"
#include "platform/TestClock.h"
#include "games/slider/OptionWindow.h"
#include "games/slider/QuitWindow.h"
#include "games/slider/SolutionPrint.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DragDrop.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "platform/testing/GameWindowKit.h"
#include "platform/testing/TestSupport.h"
#include "shell/help/Help.h"
#include "shell/reg/Reg.h"
#include "shell/sound/BasSound.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace slider;

namespace {

class SliderTools : public edu::test::GameWindowTest<GameWindow> {
protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    edu::NoSound = true;
    // The win window runs out; any other dialog goes to the test's own handler, or is closed.
    answers.on<EndWindow>([](EndWindow *end) {
      for (int i = 0; end->isVisible() && i < 100; ++i) end->tick();
    });
    answers.on<QDialog>([this](QDialog *dialog) {
      ++dialogs;
      if (onDialog) onDialog(dialog);
      else dialog->reject();
    });
    GameFileDialog::SetHook([this](GameFileDialog::Mode mode, const QString &offered) {
      offers << offered;
      modes << mode;
      return fileAnswer;
    });
    folder = edu::test::NewTempFolder("tools");
    window = std::make_unique<GameWindow>();
    window->levelFile = folder + "/KPZ.INI";
    window->demoFile = edu::test::SuiteDir() + "/slider/answer1.demo";
    window->printFolder = folder + "/documents";
    window->printToPrinter = false;
    window->Load();
    QApplication::processEvents();
  }
  void TearDown() override {
    GameWindowTest::TearDown();
    GameFileDialog::SetHook(nullptr);
  }

  // Where a cell of the board is, in picMain's pixels.
  QRect CellRect(int c, int r, int w = 1, int h = 1) const {
    const double s = window->designScale().scale();
    auto at = [&](double twips) { return int(std::lround(twips / 15.0 * s)); };
    const int l = at(c * 900), t = at(r * 900);
    return QRect(l, t, at((c + w) * 900) - l, at((r + h) * 900) - t);
  }
  // A move by mouse: a press on the piece, a drop on empty cell k.
  void Move(QWidget *piece, int k) {
    QTest::mousePress(piece, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(edu::IsDragging());
    edu::DropAt(window->lblNULL[k], QPoint(3, 3));
  }
  // The three moves of the hardest level: soldiers 9 and 10 down, then Heng(0) down.
  void ThreeMoves() {
    Move(window->Bin[0], 0);
    Move(window->Bin[1], 1);
    Move(window->Heng[0], 0);
    ASSERT_EQ(window->play.steps.StepCount(), 3);
  }
  void Click(int button) { QTest::mouseClick(window->imgCtrl[button], Qt::LeftButton); }

  // Design mode: drags a piece (on the window) so that its top-left corner lands at the point
  // given in twips of the window's layout, and lets it go.
  void DragTo(edu::ImageControl *piece, double leftTwips, double topTwips, bool release = true) {
    const QPoint grab(piece->width() / 2, piece->height() / 2);
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
      QMouseEvent e(type, QPointF(local), QPointF(piece->mapToGlobal(local)), button, buttons, Qt::NoModifier);
      QApplication::sendEvent(piece, &e);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    const QPoint corner = window->designScale().rect(leftTwips, topTwips, 0, 0).topLeft();
    const QPoint target = corner + grab;
    send(QEvent::MouseMove, target - piece->pos(), Qt::NoButton, Qt::LeftButton);
    if (release) send(QEvent::MouseButtonRelease, target - piece->pos(), Qt::LeftButton, Qt::NoButton);
  }
  int RedSquares() const {
    int red = 0;
    for (QFrame *s : window->shpDesign) red += s->styleSheet().contains("red");
    return red;
  }
  // The board as it is seen: the shown pieces' places and the empty cells.
  static std::string Seen(const Board &b) {
    std::string out;
    for (int p = 0; p < PieceCount; ++p)
      if (b.visible[p]) out += std::to_string(p) + "@" + std::to_string(b.pos[p].c) + "," + std::to_string(b.pos[p].r) + " ";
    for (const Cell &e : b.empty) out += "." + std::to_string(e.c) + "," + std::to_string(e.r) + " ";
    return out;
  }
  // Enters design mode with the designer's defaults.
  void EnterDefaultDesign() {
    onDialog = [](QDialog *d) {
      if (auto *design = qobject_cast<DesignWindow *>(d)) design->cmdOk->click();
      else d->reject();
    };
    Click(12);
    onDialog = nullptr;
  }

  // Places the pieces of the designer's defaults so that the design is complete.
  void PlaceDefaultDesign() {
    auto place = [&](int p, int c, int r) { DragTo(window->PieceControl(p), 444 + c * 900, 1512 + r * 900); };
    place(0, 1, 0);
    place(5, 1, 2);
    place(4, 3, 0);
    const int soldiers[10][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {3, 2}, {3, 3}, {1, 3}, {2, 3}, {0, 4}, {3, 4}};
    for (int i = 0; i < 10; ++i) place(9 + i, soldiers[i][0], soldiers[i][1]);
  }

  std::function<void(QDialog *)> onDialog;
  int dialogs = 0;
  QString fileAnswer;
  QStringList offers;
  QList<GameFileDialog::Mode> modes;
  QString folder;
  // Timers run on virtual time (play logs keep the day's date in their names).
  edu::TestClock clock{QDateTime::currentDateTime()};
};

// ---- Saved games

TEST_F(SliderTools, SavedGamesComeBackWithTheirHistory) {
  ThreeMoves();
  const std::string played = Seen(window->play.board);
  fileAnswer = folder + "/game.KPZ";
  Click(7);
  ASSERT_TRUE(QFile::exists(fileAnswer));
  EXPECT_EQ(edu::ReadTextLines(fileAnswer).mid(0, 7), (QStringList{" 9", " 1", " 10", " 1", " 5", " 1", "C"}));
  EXPECT_EQ(modes, (QList<GameFileDialog::Mode>{GameFileDialog::Mode::Save}));

  Click(2);   // a new game on the hardest level
  EXPECT_EQ(window->play.steps.StepCount(), 0);
  window->play.GameOn = false;
  Click(8);
  // The name chosen last is offered again, for loading too.
  EXPECT_EQ(offers, (QStringList{GameFileDialog::SavedGamesFolder(), fileAnswer}));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(window->play.GameOn);
  EXPECT_EQ(Seen(window->play.board), played);
  EXPECT_EQ(window->lblStep->text(), "3");
  EXPECT_EQ(window->Heng[0]->geometry(), CellRect(1, 3, 2, 1));
  EXPECT_TRUE(window->Bin[4]->isHidden());
  // Undo takes back the loaded moves.
  for (int i = 0; i < 3; ++i) Click(14);
  EXPECT_EQ(window->lblStep->text(), "0");
  EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 3));
  EXPECT_EQ(window->lblNULL[0]->geometry(), CellRect(1, 4));
}

TEST_F(SliderTools, ACancelledDialogNeitherWritesNorLoads) {
  ThreeMoves();
  fileAnswer.clear();
  Click(7);
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
  window->play.GameOn = false;
  const std::string before = Seen(window->play.board);
  Click(8);
  EXPECT_EQ(window->play.steps.StepCount(), 3);
  EXPECT_EQ(Seen(window->play.board), before);
  EXPECT_FALSE(window->play.GameOn);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(window->dlgFile.FileName, QString());
}

TEST_F(SliderTools, BadFilesGiveTheirMessagesAndLeaveTheGameAsItWas) {
  ThreeMoves();
  const std::string before = Seen(window->play.board);
  QByteArray tooLong;   // 32,768 moves: more than the history holds
  for (int i = 0; i < 16384; ++i) tooLong += " 9\r\n 1\r\n 9\r\n 0\r\n";
  const struct {
    QByteArray bytes;
    QString message;
  } cases[] = {
      {"", "讀檔錯誤"},                                                           // empty
      {" 9\r\n 1\r\n 10\r\n", "讀檔錯誤"},                                       // ends before "C"
      {" 14\r\n 1\r\nC\r\n 0, 1, 0\r\n 9, 2, 4\r\n", "讀檔錯誤"},                 // ends among the pieces
      {"C\r\n 0, 1, 0\r\nN\r\n 1, 4\r\n 2, 4\r\nSCORES\r\n", "錯誤的檔案格式"},   // no SCORE
      {"C\r\n 0, 1, 1\r\nN\r\n 0, 0\r\n 3, 0\r\nSCORE\r\n0\r\n 0\r\n 0\r\nx\r\n", "錯誤的檔案格式"},  // 18 free cells
      {tooLong + "C\r\n 0, 1, 0\r\nN\r\n 1, 4\r\n 2, 4\r\nSCORE\r\n0\r\n 0\r\n 0\r\nx\r\n", "錯誤的檔案格式"},
  };
  for (const auto &c : cases) {
    messages.clear();
    fileAnswer = folder + "/bad.KPZ";
    QFile f(fileAnswer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    Click(8);
    ASSERT_EQ(messages.size(), 1u) << c.bytes.left(40).toStdString();
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].title, "困龍關");
    // The game is exactly as it was: board, counter, history, score and name.
    EXPECT_EQ(Seen(window->play.board), before) << c.bytes.left(40).toStdString();
    EXPECT_EQ(window->lblStep->text(), "3");
    EXPECT_EQ(window->play.steps.StepCount(), 3);
    EXPECT_EQ(window->lblScore->text(), "0");
    EXPECT_EQ(window->play.level.PassName, "高級");
  }
  // A file that is not there.
  messages.clear();
  fileAnswer = folder + "/none.KPZ";
  Click(8);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "讀檔錯誤");
  // Undo takes back the player's three moves and nothing more; the counter never goes below 0.
  for (int i = 0; i < 5; ++i) Click(14);
  EXPECT_EQ(window->lblStep->text(), "0");
  EXPECT_EQ(window->Bin[0]->geometry(), CellRect(1, 3));
  EXPECT_EQ(window->Heng[0]->geometry(), CellRect(1, 2, 2, 1));
  EXPECT_EQ(window->lblNULL[0]->geometry(), CellRect(1, 4));
}

TEST_F(SliderTools, TheFirstDialogOpensInTheUsersOwnFolder) {
  // An installed suite's program folder cannot be written: the dialogs start in the user's
  // saved-games folder, which is made for them.
  const QString own = edu::UserDataFolder() + "/slider";
  QDir(own).removeRecursively();
  Move(window->Bin[0], 0);
  fileAnswer.clear();
  Click(7);
  ASSERT_EQ(offers, QStringList{own});
  EXPECT_TRUE(QFileInfo(own).isDir());
  EXPECT_TRUE(QFileInfo(own).isWritable());
  // The name typed there is saved there, and offered again to both dialogs.
  fileAnswer = own + "/mygame";
  Click(7);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(QFileInfo(own + "/mygame.KPZ").isFile());
  offers.clear();
  fileAnswer.clear();
  Click(8);
  EXPECT_EQ(offers, QStringList{own + "/mygame.KPZ"});
}

TEST_F(SliderTools, SavingOverAGameAsksFirst) {
  Move(window->Bin[0], 0);
  const QString path = folder + "/mygame.KPZ";
  fileAnswer = folder + "/mygame";   // typed without the suffix
  Click(7);
  ASSERT_TRUE(QFileInfo(path).isFile());
  EXPECT_TRUE(messages.empty());   // a new file: no question
  const QStringList oneMove = edu::ReadTextLines(path);
  ASSERT_EQ(oneMove.mid(0, 3), (QStringList{" 9", " 1", "C"}));
  Move(window->Bin[1], 1);

  // "No": the file stays as it was and the dialog comes back with the name chosen; a cancel
  // there writes nothing.
  for (const QString &typed : {folder + "/mygame", path, folder + "/MYGAME.kpz"}) {
    messages.clear();
    offers.clear();
    reply = edu::MsgResult::No;
    int shown = 0;
    GameFileDialog::SetHook([&](GameFileDialog::Mode, const QString &offered) {
      offers << offered;
      return ++shown == 1 ? typed : QString();
    });
    Click(7);
    ASSERT_EQ(messages.size(), 1u) << typed.toStdString();
    EXPECT_TRUE(messages[0].text.endsWith("已存在，是否取代?")) << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains("mygame", Qt::CaseInsensitive));
    EXPECT_EQ(messages[0].buttons, edu::MsgButtons::YesNo);
    EXPECT_EQ(messages[0].title, "困龍關");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(edu::ReadTextLines(path), oneMove);
  }
  EXPECT_EQ(QDir(folder).entryList(QStringList{"*.KPZ"}, QDir::Files), QStringList{"mygame.KPZ"});

  // "Yes": the whole file is replaced by the game now.
  messages.clear();
  reply = edu::MsgResult::Yes;
  GameFileDialog::SetHook([&](GameFileDialog::Mode, const QString &) { return folder + "/mygame"; });
  Click(7);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(edu::ReadTextLines(path).mid(0, 5), (QStringList{" 9", " 1", " 10", " 1", "C"}));
  EXPECT_EQ(window->dlgFile.FileName, path);
}

TEST_F(SliderTools, AGameSavedWithoutTheSuffixGetsIt) {
  Move(window->Bin[0], 0);
  fileAnswer = folder + "/game";
  Click(7);
  EXPECT_TRUE(QFileInfo(folder + "/game.KPZ").isFile());
  EXPECT_FALSE(QFileInfo::exists(folder + "/game"));
  EXPECT_EQ(window->dlgFile.FileName, folder + "/game.KPZ");
  // The open dialog's filter finds it.
  EXPECT_EQ(QDir(folder).entryList(QStringList{GameFileDialog::Filter()}, QDir::Files), QStringList{"game.KPZ"});
  // A name typed with the suffix, in either case, is kept.
  for (const QString &name : {QStringLiteral("two.KPZ"), QStringLiteral("three.kpz")}) {
    fileAnswer = folder + "/" + name;
    Click(7);
    EXPECT_TRUE(QFileInfo(folder + "/" + name).isFile()) << name.toStdString();
  }
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

TEST_F(SliderTools, LoadingUndoAndTheWordDoNothingInDesignMode) {
  // A saved game of another level.
  Click(0);
  Move(window->Bin[3], 0);
  const QString saved = folder + "/easy.KPZ";
  fileAnswer = saved;
  Click(7);
  ASSERT_TRUE(QFileInfo(saved).isFile());
  Click(2);
  ThreeMoves();
  const std::string game = Seen(window->play.board);
  int wins = 0;
  QObject::connect(window.get(), &GameWindow::gameWon, [&wins](int16_t) { ++wins; });

  EnterDefaultDesign();
  ASSERT_EQ(window->design.DesignMode, 1);
  DragTo(window->shuai, 444, 1512);
  const QRect placed = window->shuai->geometry();
  modes.clear();
  Click(8);   // 讀檔
  EXPECT_TRUE(modes.isEmpty());   // no file dialog
  Click(14);  // 反悔
  QTest::keyClicks(window.get(), "leapend");
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(window->play.TypedKeys.isEmpty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(window->play.level.PassName, "自訂1");
  EXPECT_EQ(window->shuai->geometry(), placed);
  EXPECT_EQ(RedSquares(), 4);
  EXPECT_EQ(window->play.steps.StepCount(), 3);
  EXPECT_EQ(Seen(window->play.board), game);

  // Back in play, the bar's buttons and the word act again.
  reply = edu::MsgResult::Yes;
  Click(11);
  ASSERT_EQ(window->design.DesignMode, 0);
  Move(window->Bin[0], 0);
  Click(14);
  EXPECT_EQ(window->lblStep->text(), "0");
  QTest::keyClicks(window.get(), "leapen");   // the word is typed into the game again
  EXPECT_EQ(window->play.TypedKeys.typed(), "leapen");
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(wins, 0);
}

// ---- The designer

TEST_F(SliderTools, TheDesignersDialog) {
  LevelData level;
  DesignState state;
  {
    DesignWindow dialog(level, state);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "出場人物設定");
    EXPECT_EQ(dialog.tbsOptions->currentIndex(), 0);
    EXPECT_EQ(dialog.lblSpecial[2]->text(), "小型-共10個");
    EXPECT_EQ(dialog.txtName->text(), "自訂1");
    EXPECT_EQ(dialog.optFormat[3][1], nullptr);   // "將丁" stands only upright
    // The fixed pieces' words in red beside their names.
    const QImage shot = edu::test::Shoot(&dialog, "slider_design_dialog");
    for (QLabel *special : dialog.lblSpecial)
      EXPECT_TRUE(edu::test::ColourIn(shot, edu::test::AreaIn(special, &dialog), Qt::red, 60));
    // Every general left out: 12 soldiers, which is refused.
    for (int g = 0; g < 3; ++g) dialog.optFormat[g][2]->click();
    dialog.optFormat[3][2]->click();
    EXPECT_EQ(dialog.lblSpecial[2]->text(), "小型-共12個");
    dialog.cmdOk->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "士兵不得少於4個或者大於10個");
    EXPECT_EQ(messages[0].title, "困龍關設計");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(state.DesignMode, 0);
    // Every general in: 4 soldiers.
    dialog.optFormat[0][0]->click();
    dialog.optFormat[1][1]->click();
    dialog.optFormat[2][0]->click();
    dialog.optFormat[3][0]->click();
    EXPECT_EQ(dialog.lblSpecial[2]->text(), "小型-共4個");
    // The edit tab without custom levels cannot be confirmed; back on the first it can.
    dialog.tbsOptions->setCurrentIndex(1);
    EXPECT_FALSE(dialog.cmdOk->isEnabled());
    EXPECT_TRUE(dialog.picSel[1]->isVisible());
    EXPECT_FALSE(dialog.picSel[0]->isVisible());
    dialog.tbsOptions->setCurrentIndex(0);
    EXPECT_TRUE(dialog.cmdOk->isEnabled());
    dialog.txtName->clear();
    for (QChar ch : QStringLiteral("a,b,龍虎豹獅")) {   // typed one character after another
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(dialog.txtName, &press);
    }
    EXPECT_EQ(dialog.txtName->text(), "ab龍虎豹");
    dialog.cmdOk->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state.DesignMode, 1);
    EXPECT_EQ(level.PassName, "ab龍虎豹");
    EXPECT_EQ(state.pieces.UsedJian, (std::array<bool, 4>{true, false, true, true}));
    EXPECT_EQ(state.pieces.UsedHeng, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(state.pieces.UsedBin, (std::array<bool, 10>{true, true, true, true}));
  }
  // The edit tab: nothing selected gives its message; a selected level is taken apart.
  level.CustomLevels = QStringList{"甲,0,1,0,1,0,0,4,3,0,5,1,2,9,0,2,10,0,3,11,1,3,12,0,4,13,2,3,14,3,2,15,3,3,16,3,4", "乙,0,1,0"};
  state = DesignState{};
  messages.clear();
  DesignWindow dialog(level, state);
  dialog.show();
  dialog.tbsOptions->setCurrentIndex(1);
  ASSERT_EQ(dialog.lstName->count(), 2);
  EXPECT_EQ(dialog.lstName->item(0)->text(), "甲");
  // The two names in the list.
  const QImage edit = edu::test::Shoot(&dialog, "slider_design_dialog_edit");
  const QRect names = edu::test::AreaIn(dialog.lstName, &dialog);
  EXPECT_GT(edu::test::CountPixels(edit, names, [](const QColor &c) { return c.value() < 90; }), 40);
  EXPECT_TRUE(dialog.cmdOk->isEnabled());
  dialog.cmdOk->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "必須要選擇一個舊的遊戲");
  EXPECT_TRUE(dialog.isVisible());
  dialog.lstName->setCurrentRow(0);
  dialog.cmdOk->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(state.DesignMode, 1);
  EXPECT_EQ(level.CustomIndex, 1);
  EXPECT_EQ(state.pieces.UsedJian, (std::array<bool, 4>{true, false, false, true}));
  EXPECT_EQ(state.pieces.UsedHeng, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(state.pieces.UsedBin, (std::array<bool, 10>{true, true, true, true, true, true, true, true, false, false}));
}

TEST_F(SliderTools, ADesignIsPlacedStoredAndPlayed) {
  EnterDefaultDesign();
  ASSERT_EQ(window->design.DesignMode, 1);
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(window->imgCtrl[i]->isHidden()) << i;
  EXPECT_TRUE(window->picMain->isHidden());
  EXPECT_TRUE(window->lblDesign->isVisible());
  EXPECT_TRUE(window->Shape1->isVisible());
  EXPECT_EQ(RedSquares(), 0);
  for (QFrame *s : window->shpDesign) EXPECT_TRUE(s->isVisible());
  // The tray: the 2 x 2, Heng(0), Jian(3) and ten soldiers.
  for (int p = 0; p < PieceCount; ++p) {
    edu::ImageControl *piece = window->PieceControl(p);
    EXPECT_EQ(piece->parentWidget(), window.get());
    const bool used = p == 0 || p == 5 || p == 4 || p >= 9;
    EXPECT_EQ(piece->isVisible(), used) << p;
  }
  EXPECT_EQ(window->shuai->geometry().topLeft(), window->designScale().rect(444 + 3600, 150, 0, 0).topLeft());
  EXPECT_EQ(window->Bin[3]->geometry().topLeft(), window->designScale().rect(444 - 450 + 1350, 1512 + 4500, 0, 0).topLeft());
  // The tray's pieces are drawn over the window, and the words "設計模式" in red.
  const QImage tray = edu::test::Shoot(window.get(), "slider_design_tray");
  for (edu::ImageControl *piece : {static_cast<edu::ImageControl *>(window->shuai), window->Bin[9], window->Jian[3]}) {
    const QImage drawn = piece->grab().toImage();
    const QPoint c = drawn.rect().center();
    EXPECT_TRUE(edu::test::ColourAt(tray, At(piece, c), drawn.pixelColor(c)));
  }
  EXPECT_TRUE(edu::test::ColourIn(tray, Area(window->lblDesign), Qt::red, 60));

  // Each piece let go a little off its grid point snaps onto it.
  auto place = [&](int p, int c, int r) { DragTo(window->PieceControl(p), 444 + c * 900 + 40, 1512 + r * 900 - 30); };
  place(0, 1, 0);
  EXPECT_EQ(RedSquares(), 4);
  EXPECT_EQ(window->shuai->geometry().topLeft(), window->designScale().rect(444 + 900, 1512, 0, 0).topLeft());
  // A soldier dropped onto the 2 x 2 stays off the grid, where it was let go.
  DragTo(window->Bin[0], 444 + 900, 1512);
  EXPECT_EQ(RedSquares(), 4);
  EXPECT_EQ(window->play.level.PieceCell[9], 0);
  // Let go 0.15 cells away from a grid point it stays put too.
  DragTo(window->Bin[0], 444 + 135, 1512);
  EXPECT_EQ(window->play.level.PieceCell[9], 0);
  place(5, 1, 2);
  place(4, 3, 0);
  const int soldiers[10][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {3, 2}, {3, 3}, {1, 3}, {2, 3}, {0, 4}, {3, 4}};
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(window->IsDesignComplete());
    place(9 + i, soldiers[i][0], soldiers[i][1]);
  }
  EXPECT_EQ(RedSquares(), 18);
  EXPECT_TRUE(window->IsDesignComplete());
  // The taken squares are red, the two free ones are not.
  const QImage complete = edu::test::Shoot(window.get(), "slider_design_complete");
  for (QFrame *square : window->shpDesign) {
    const QPoint c = At(square, square->rect().center());
    EXPECT_EQ(edu::test::Near(complete.pixelColor(c), Qt::red, 60), square->styleSheet().contains("red"));
  }
  // Lifting a soldier frees its square; letting it go there again takes it back.
  DragTo(window->Bin[3], 444, 1512 + 3 * 900, false);
  EXPECT_FALSE(window->IsDesignComplete());
  EXPECT_EQ(RedSquares(), 17);
  DragTo(window->Bin[3], 444, 1512 + 3 * 900);
  EXPECT_TRUE(window->IsDesignComplete());

  // The save button stores the design in KPZ.INI.
  Click(7);
  EXPECT_EQ(edu::ReadTextLines(window->levelFile),
            (QStringList{"自訂1,0,1,0,4,3,0,5,1,2,9,0,0,10,0,1,11,0,2,12,0,3,13,3,2,14,3,3,15,1,3,16,2,3,17,0,4,18,3,4"}));
  EXPECT_EQ(window->play.level.CustomIndex, 1);
  Click(7);   // stored again in place
  EXPECT_EQ(window->play.level.CustomCount(), 1);

  // The exit button goes back to play on the stored level.
  Click(11);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(window->design.DesignMode, 0);
  EXPECT_TRUE(window->isVisible());
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(window->imgCtrl[i]->isVisible()) << i;
  EXPECT_TRUE(window->picMain->isVisible());
  EXPECT_FALSE(window->lblDesign->isVisible());
  EXPECT_FALSE(window->shpDesign[0]->isVisible());
  EXPECT_EQ(window->play.level.PassName, "自訂1");
  EXPECT_EQ(window->shuai->parentWidget(), window->picMain);
  EXPECT_EQ(window->shuai->geometry(), CellRect(1, 0, 2, 2));
  EXPECT_EQ(window->lblNULL[0]->geometry(), CellRect(1, 4));
  EXPECT_EQ(window->lblNULL[1]->geometry(), CellRect(2, 4));
  EXPECT_TRUE(window->play.GameOn);
  // A move on the designed level.
  Move(window->Bin[6], 0);
  EXPECT_EQ(window->play.StepsTaken, 1);

  // Entering design mode again starts from an empty grid with every chosen piece in the tray.
  EnterDefaultDesign();
  EXPECT_EQ(RedSquares(), 0);
  EXPECT_EQ(window->shuai->geometry().topLeft(), window->designScale().rect(444 + 3600, 150, 0, 0).topLeft());
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(window->Bin[i]->isVisible());
  // The designer's button does nothing more while the design is under way.
  const int shown = dialogs;
  Click(12);
  EXPECT_EQ(dialogs, shown);
}

// A dialog centred on the window must not turn the window's controls into windows of their
// own: a piece moved onto the window for design mode would then be a see-through window of
// its own that the desktop does not draw (the tray looked empty).
TEST_F(SliderTools, ThePiecesStayPartOfTheWindowAroundTheDialogs) {
  auto nativeControls = [&] {
    std::string native;
    for (QWidget *w : window->findChildren<QWidget *>())
      if (!w->isWindow() && w->testAttribute(Qt::WA_NativeWindow)) native += std::string(w->metaObject()->className()) + " ";
    return native;
  };
  Click(3);   // the custom-level dialog, closed at once
  EXPECT_EQ(nativeControls(), "");
  EnterDefaultDesign();
  ASSERT_EQ(window->design.DesignMode, 1);
  EXPECT_EQ(nativeControls(), "");
  EXPECT_EQ(window->shuai->parentWidget(), window.get());
  reply = edu::MsgResult::Yes;
  Click(11);
  ASSERT_EQ(window->design.DesignMode, 0);
  EXPECT_EQ(nativeControls(), "");
}

TEST_F(SliderTools, LeavingAnIncompleteDesignAsksFirst) {
  EnterDefaultDesign();
  DragTo(window->shuai, 444, 1512);
  reply = edu::MsgResult::No;
  Click(11);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "設計尚未完成,要回到遊戲模式嗎?");
  EXPECT_EQ(messages[0].title, "困龍關");
  EXPECT_EQ(window->design.DesignMode, 1);
  EXPECT_TRUE(window->picMain->isHidden());
  reply = edu::MsgResult::Yes;
  Click(11);
  EXPECT_EQ(window->design.DesignMode, 0);
  EXPECT_EQ(window->play.level.PassName, "高級");
  EXPECT_EQ(window->shuai->geometry(), CellRect(1, 0, 2, 2));
  EXPECT_TRUE(window->Jian[2]->isVisible());
  EXPECT_TRUE(QFileInfo(window->levelFile).size() <= 0);   // nothing stored
}

// The custom levels of an installed tree that cannot be written: the program reads and writes
// the user's own copy, which starts from the installed file; a file saved in UTF-8 is read and
// kept in UTF-8.
TEST_F(SliderTools, CustomLevelsOfAReadOnlyInstallLiveInTheUsersCopy) {
  const QString installed = edu::test::NewTempFolder("installed");
  const QByteArray utf8Line = ("龍門," + BuiltinLevelLine(-1).section(',', 1)).toUtf8();
  const QByteArray cp950Line = edu::EncodeCp950("虎穴," + BuiltinLevelLine(-2).section(',', 1));
  for (const QByteArray &line : {utf8Line, cp950Line}) {
    SCOPED_TRACE(line == utf8Line ? "UTF-8" : "CP950");
    QFile f(installed + "/KPZ.INI");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(line + "\r\n");
    f.close();
    QDir(edu::UserDataFolder() + "/slider").removeRecursively();
    edu::SetFolderWritableCheck([&](const QString &f) { return QDir::cleanPath(f) != QDir::cleanPath(installed); });

    // The program starts on the user's copy of the installed levels.
    window = std::make_unique<GameWindow>();
    window->levelFile = edu::ProgramDataFile("slider", "KPZ.INI", installed);
    const QString own = edu::UserDataFolder() + "/slider/KPZ.INI";
    EXPECT_EQ(window->levelFile, own);
    window->Load();
    QString listed;
    onDialog = [&](QDialog *d) {
      if (auto *option = qobject_cast<OptionWindow *>(d)) listed = option->lstName->item(0)->text();
      d->reject();
    };
    Click(3);
    EXPECT_EQ(listed, line == utf8Line ? "龍門" : "虎穴");

    // A design is stored there; the installed file stays as it was.
    EnterDefaultDesign();
    PlaceDefaultDesign();
    ASSERT_TRUE(window->IsDesignComplete());
    messages.clear();
    Click(7);
    EXPECT_TRUE(messages.empty());
    QFile mine(own);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = mine.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], line + "\r");   // the installed level, its name unchanged
    // The new design in the file's own code.
    EXPECT_TRUE(lines[1].startsWith(line == utf8Line ? QByteArray("自訂1,") : edu::EncodeCp950("自訂1,")));
    EXPECT_EQ(edu::ReadTextLinesUtf8OrCp950(own).value(1).section(',', 0, 0), "自訂1");
    QFile orig(installed + "/KPZ.INI");
    ASSERT_TRUE(orig.open(QIODevice::ReadOnly));
    EXPECT_EQ(orig.readAll(), line + "\r\n");
    reply = edu::MsgResult::Yes;
    Click(11);
  }
  edu::SetFolderWritableCheck(nullptr);
}

TEST_F(SliderTools, AnOldLevelIsRearrangedAndStoredInItsPlace) {
  const QString first = "甲," + BuiltinLevelLine(-1).section(',', 1);
  const QString second = "乙," + BuiltinLevelLine(-3).section(',', 1);
  window->play.level.CustomLevels = QStringList{first, second};
  onDialog = [](QDialog *d) {
    auto *design = qobject_cast<DesignWindow *>(d);
    design->tbsOptions->setCurrentIndex(1);
    design->lstName->setCurrentRow(1);
    design->cmdOk->click();
  };
  Click(12);
  ASSERT_EQ(window->design.DesignMode, 1);
  EXPECT_EQ(window->play.level.CustomIndex, 2);
  // The pieces of level "乙" (those of level -3) wait in the tray, off the grid.
  for (int p = 0; p < PieceCount; ++p) EXPECT_EQ(window->PieceControl(p)->isVisible(), p <= 5 || (p >= 9 && p <= 12)) << p;
  EXPECT_EQ(RedSquares(), 0);
  // Laid out as level -3, mirrored left to right.
  const int places[][3] = {{0, 1, 0}, {1, 3, 2}, {2, 0, 2}, {3, 3, 0}, {4, 0, 0}, {5, 1, 2},
                           {9, 2, 3}, {10, 1, 3}, {11, 3, 4}, {12, 0, 4}};
  for (const auto &pl : places) DragTo(window->PieceControl(pl[0]), 444 + pl[1] * 900, 1512 + pl[2] * 900);
  ASSERT_TRUE(window->IsDesignComplete());
  Click(7);
  EXPECT_EQ(edu::ReadTextLines(window->levelFile),
            (QStringList{first, "乙,0,1,0,1,3,2,2,0,2,3,3,0,4,0,0,5,1,2,9,2,3,10,1,3,11,3,4,12,0,4"}));
  // Back in play on the last custom level, the one just stored.
  Click(11);
  EXPECT_EQ(window->play.level.PassName, "乙");
  EXPECT_EQ(window->Jian[0]->geometry(), CellRect(3, 2, 1, 2));
}

TEST_F(SliderTools, TheTimerPlaysTheWholeDemonstration) {
  Move(window->Bin[0], 0);
  const std::string player = Seen(window->play.board);
  Click(4);
  StepList all;
  ASSERT_TRUE(all.LoadSteps(window->demoFile));
  // One move every 750 ms, and one tick more that ends it.
  const int length = (all.StepCount() + 1) * 750;
  const int64_t start = clock.elapsedMs();
  EXPECT_TRUE(clock.advanceUntil([&] { return !window->demoRunning(); }, length + 750));
  EXPECT_EQ(clock.elapsedMs() - start, length);
  std::printf("the demonstration: %d moves in %lld ms of game time\n", int(all.StepCount()),
              static_cast<long long>(clock.elapsedMs() - start));
  EXPECT_EQ(Seen(window->play.board), player);
  EXPECT_EQ(window->play.steps.StepCount(), 1);
}

TEST_F(SliderTools, TheCustomLevelDialog) {
  window->play.level.CustomLevels = QStringList{"甲," + BuiltinLevelLine(-1).section(',', 1), "乙," + BuiltinLevelLine(-2).section(',', 1)};
  int listed = -1;
  onDialog = [&](QDialog *d) {
    auto *option = qobject_cast<OptionWindow *>(d);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->windowTitle(), "選擇自訂遊戲");
    listed = option->lstName->count();
    const QImage shot = edu::test::Shoot(option, "slider_option_dialog");
    const QRect names = edu::test::AreaIn(option->lstName, option);
    EXPECT_GT(edu::test::CountPixels(shot, names, [](const QColor &c) { return c.value() < 90; }), 40);
    option->lstName->setCurrentRow(1);
    option->cmdOk->click();
  };
  Click(3);
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(window->play.level.CustomIndex, 2);
  EXPECT_EQ(window->play.level.PassName, "乙");
  EXPECT_EQ(window->Jian[0]->geometry(), CellRect(0, 0, 1, 2));
  // Closed by its close box or by Esc: nothing changes, the game goes on.
  Move(window->Bin[0], 0);
  const std::string game = Seen(window->play.board);
  int shown = 0;
  for (int how = 0; how < 2; ++how) {
    onDialog = [&](QDialog *d) {
      ++shown;
      if (how == 0) d->close();
      else QTest::keyClick(d, Qt::Key_Escape);
    };
    Click(3);
    EXPECT_EQ(window->play.StepsTaken, 1) << how;
    EXPECT_EQ(window->lblStep->text(), "1") << how;
    EXPECT_EQ(Seen(window->play.board), game) << how;
    EXPECT_EQ(window->play.level.PassName, "乙") << how;
  }
  EXPECT_EQ(shown, 2);
  // 確定 with nothing selected: no level starts.
  onDialog = [](QDialog *d) { qobject_cast<OptionWindow *>(d)->cmdOk->click(); };
  Click(3);
  EXPECT_EQ(window->play.level.CustomIndex, 0);
  EXPECT_EQ(window->play.StepsTaken, 1);
}

// ---- The demonstration

TEST_F(SliderTools, ADemonstrationOfTwentyMovesEndsOnTheTwentyFirstTick) {
  StepList all;
  ASSERT_TRUE(all.LoadSteps(window->demoFile));
  StepList twenty;
  for (int i = 1; i <= 20; ++i) twenty.PushStep(all.GetStep(i));
  window->demoFile = folder + "/answer1.demo";
  ASSERT_TRUE(twenty.SaveSteps(window->demoFile));

  Click(1);   // the player's own game: level -2, one move
  Move(window->Bin[0], 0);
  const std::string player = Seen(window->play.board);
  const QRect soldier = window->Bin[0]->geometry();

  Click(4);
  ASSERT_TRUE(window->demoRunning());
  EXPECT_TRUE(window->frmQuit->isVisible());
  EXPECT_EQ(window->frmQuit->lblQuit->text(), "結束示範");
  EXPECT_FALSE(window->lblNULL[0]->isVisible());
  EXPECT_EQ(window->play.level.PassName, "高級");
  EXPECT_EQ(window->tmrDemo->Interval(), 750);
  EXPECT_TRUE(window->tmrDemo->Enabled());
  EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
  // The stop window: its right edge at the middle of the game window, its bottom level with
  // the bar panel's.
  const QRect quit = window->frmQuit->geometry();
  const QPoint corner = window->mapToGlobal(QPoint(window->width() / 2, window->picCtrl->geometry().bottom() + 1));
  EXPECT_EQ(quit.right() + 1, corner.x());
  EXPECT_EQ(quit.bottom() + 1, corner.y());
  // The pieces belong to the demonstration: a press does nothing.
  QTest::mousePress(window->Bin[1], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(edu::IsDragging());

  Board expected = window->play.board;
  const int64_t start = clock.elapsedMs();
  for (int tick = 1; tick <= 20; ++tick) {
    clock.advance(750);
    ASSERT_TRUE(DemoMove(expected, twenty.GetStep(tick)));
    ASSERT_EQ(Seen(window->play.board), Seen(expected)) << tick;
    ASSERT_TRUE(window->demoRunning()) << tick;
    if (tick == 10) {
      QImage shot = window->grab().toImage();
      QPainter p(&shot);
      p.drawImage(window->mapFromGlobal(quit.topLeft()), window->frmQuit->grab().toImage());
      p.end();
      edu::test::SaveScreenshot(shot, "slider_demo");
      // The free cells' boxes are hidden during the demonstration: neither grey nor lit.
      for (const Cell &e : expected.empty) {
        const QRect cell = CellRect(e.c, e.r);
        const QColor seen = shot.pixelColor(window->picMain->mapTo(window.get(), cell.center()));
        EXPECT_FALSE(edu::test::Near(seen, QColor(128, 128, 128), 4) || edu::test::Near(seen, Qt::white, 4)) << seen.name().toStdString();
      }
    }
  }
  clock.advance(749);
  EXPECT_TRUE(window->demoRunning());
  clock.advance(1);   // tick 21: 15.75 s after the start
  EXPECT_EQ(clock.elapsedMs() - start, 15750);
  EXPECT_FALSE(window->demoRunning());
  EXPECT_FALSE(window->tmrDemo->Enabled());
  EXPECT_FALSE(window->frmQuit->isVisible());
  EXPECT_TRUE(window->lblNULL[0]->isVisible());
  EXPECT_EQ(Seen(window->play.board), player);
  EXPECT_EQ(window->Bin[0]->geometry(), soldier);
  EXPECT_EQ(window->play.level.PassName, "中級");
  EXPECT_EQ(window->play.steps.StepCount(), 1);
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  // Undo acts on the player's own move.
  Click(14);
  EXPECT_EQ(window->play.StepsTaken, 0);
  LevelData middle;
  middle.ParseBuiltinLevel(-2);
  EXPECT_EQ(Seen(window->play.board), Seen(Board::FromLevel(middle).value()));
}

TEST_F(SliderTools, TheStopWindowBlinksAndStopsTheDemonstration) {
  Move(window->Bin[0], 0);
  const std::string player = Seen(window->play.board);
  Click(4);
  for (int i = 0; i < 5; ++i) window->DemoTick();
  EXPECT_NE(Seen(window->play.board), player);
  QuitWindow *quit = window->frmQuit;
  EXPECT_EQ(quit->Timer1->Interval(), 500);
  EXPECT_TRUE(quit->Timer1->Enabled());
  clock.advance(500);
  EXPECT_EQ(quit->lblQuit->text(), "");
  clock.advance(500);
  EXPECT_EQ(quit->lblQuit->text(), "結束示範");
  QTest::mouseClick(quit->lblQuit, Qt::LeftButton);
  EXPECT_FALSE(window->demoRunning());
  EXPECT_FALSE(quit->isVisible());
  EXPECT_EQ(Seen(window->play.board), player);
  EXPECT_EQ(window->play.steps.StepCount(), 1);
  EXPECT_EQ(window->play.level.PassName, "高級");
  // A level button during a demonstration first gives the player's game back.
  Click(4);
  window->DemoTick();
  Click(2);
  EXPECT_FALSE(window->demoRunning());
  EXPECT_EQ(window->play.steps.StepCount(), 0);
}

TEST_F(SliderTools, AMissingOrBadDemonstrationFileIsToldAndChangesNothing) {
  Move(window->Bin[0], 0);
  const std::string player = Seen(window->play.board);
  // Missing, empty, and files whose moves cannot be made on the board: the 2 x 2 piece down
  // onto the soldiers below it, a piece the level does not have, a step out of the box, and a
  // good solution with one bad move at its end.
  StepList good;
  ASSERT_TRUE(good.LoadSteps(window->demoFile));
  const QStringList goodLines = good.StepLines();
  const struct {
    QString name;
    QStringList lines;
  } files[] = {
      {"none.demo", {}},
      {"empty.demo", {}},
      {"overlap.demo", {" 0", " 1"}},
      {"absent.demo", {" 13", " 1"}},
      {"outside.demo", {" 11", " 2"}},
      {"last.demo", goodLines + QStringList{" 0", " 1"}},
  };
  for (const auto &demo : files) {
    const QString file = folder + "/" + demo.name;
    window->demoFile = file;
    if (demo.name != "none.demo") {
      ASSERT_TRUE(edu::WriteTextLines(file, demo.lines));
    }
    for (int button : {4, 13}) {
      messages.clear();
      Click(button);
      ASSERT_EQ(messages.size(), 1u) << demo.name.toStdString() << " " << button;
      // The same words for every bad file as for a missing one.
      EXPECT_TRUE(messages[0].text.startsWith("找不到示範檔 answer1.demo，或是檔案壞了")) << messages[0].text.toStdString();
      EXPECT_EQ(messages[0].title, "困龍關");
      EXPECT_FALSE(window->demoRunning());
      EXPECT_FALSE(window->frmQuit->isVisible());
      EXPECT_EQ(Seen(window->play.board), player);
      EXPECT_EQ(window->play.steps.StepCount(), 1);
      EXPECT_TRUE(window->lblNULL[0]->isVisible());
    }
  }
  EXPECT_FALSE(QDir(window->printFolder).exists());
}

// ---- The printed solution

// Ink (a pixel that is not white) at a point given in page units.
bool InkAt(const QImage &page, double ux, double uy) {
  const double sx = page.width() / 21.0, sy = page.height() / 26.0;
  return page.pixelColor(int(ux * sx), int(uy * sy)) != QColor(Qt::white);
}
int InkIn(const QImage &page, QRectF units) {
  const double sx = page.width() / 21.0, sy = page.height() / 26.0;
  const QRect r(int(units.left() * sx), int(units.top() * sy), int(units.width() * sx), int(units.height() * sy));
  int ink = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ink += page.pixelColor(x, y) != QColor(Qt::white);
  return ink;
}

TEST_F(SliderTools, PrintedPagesHoldSixteenPicturesEach) {
  StepList all;
  ASSERT_TRUE(all.LoadSteps(window->demoFile));
  LevelData hardest;
  hardest.ParseBuiltinLevel(-3);
  const Board start = Board::FromLevel(hardest).value();
  for (int moves : {16, 17}) {
    StepList list;
    for (int i = 1; i <= moves; ++i) list.PushStep(all.GetStep(i));
    const std::vector<Thumb> thumbs = SolutionThumbs(start, list);
    ImagePages pages(QSize(840, 1040));   // 40 pixels to a unit
    ASSERT_TRUE(PrintSolutionPages(thumbs, pages));
    ASSERT_EQ(int(pages.pages.size()), moves == 16 ? 1 : 2);
    for (const Thumb &t : thumbs) {
      const QImage &page = pages.pages[t.page];
      // Every shown piece is painted over its cells; the two free cells stay white.
      for (int p = 0; p < PieceCount; ++p) {
        if (!t.board.visible[p]) continue;
        EXPECT_TRUE(InkAt(page, t.x + t.board.pos[p].c + 0.5, t.y + t.board.pos[p].r + 0.5)) << t.n << " piece " << p;
      }
      for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
          bool covered = false;
          for (int p = 0; p < PieceCount; ++p) {
            if (!t.board.visible[p]) continue;
            const Cell a = t.board.pos[p];
            const Kind k = KindOf(p);
            covered = covered || (c >= a.c && c < a.c + WidthOf(k) && r >= a.r && r < a.r + HeightOf(k));
          }
          if (!covered) {
            EXPECT_EQ(InkIn(page, QRectF(t.x + c + 0.1, t.y + r + 0.1, 0.8, 0.8)), 0) << t.n;
          }
        }
      // The step number under the picture, around its middle.
      EXPECT_GT(InkIn(page, QRectF(t.x + 1.4, t.y + 5.1, 1.2, 0.8)), 10) << t.n;
      EXPECT_EQ(InkIn(page, QRectF(t.x, t.y + 5.1, 1.2, 0.8)), 0) << t.n;
    }
    if (moves == 17) {
      // Picture 17 alone on the second page, at (1, 1).
      EXPECT_GT(InkIn(pages.pages[1], QRectF(1, 1, 4, 5)), 1000);
      EXPECT_EQ(InkIn(pages.pages[1], QRectF(5.5, 0, 15.5, 26)), 0);
      EXPECT_EQ(InkIn(pages.pages[1], QRectF(0, 6.5, 21, 19.5)), 0);
      // The first page is full: its first and its sixteenth picture are drawn.
      const QImage first = edu::test::Shoot(pages.pages[0], "slider_print_page1");
      EXPECT_GT(InkIn(first, QRectF(ThumbX(1), ThumbY(1), 4, 5)), 1000);
      EXPECT_GT(InkIn(first, QRectF(ThumbX(16), ThumbY(16), 4, 5)), 1000);
    }
  }
  // A horizontal piece at column 1, row 2 in picture 6 is painted at (7, 9), 2 x 1 units.
  Board lone = start;
  for (int p = 0; p < PieceCount; ++p) lone.visible[p] = p == 5;
  ImagePages one(QSize(840, 1040));
  PrintBoardThumb(one.painter(), one.pageRect(), lone, ThumbX(6), ThumbY(6), 6);
  one.finish();
  const QImage &page = one.pages[0];
  EXPECT_TRUE(InkAt(page, 7.5, 9.5));
  EXPECT_TRUE(InkAt(page, 8.5, 9.5));
  EXPECT_EQ(InkIn(page, QRectF(6, 7, 0.95, 5)), 0);
  EXPECT_EQ(InkIn(page, QRectF(9.05, 7, 0.95, 5)), 0);
  EXPECT_EQ(InkIn(page, QRectF(6, 8.05, 4, 0.9)), 0);
  EXPECT_EQ(InkIn(page, QRectF(6, 10.05, 4, 1.9)), 0);
}

TEST_F(SliderTools, WithoutAPrinterTheSolutionBecomesAPdfFile) {
  Move(window->Bin[0], 0);
  const std::string player = Seen(window->play.board);
  QElapsedTimer clock;
  clock.start();
  Click(13);
  const qint64 ms = clock.elapsed();
  const QString pdf = window->printFolder + "/困龍關解答.pdf";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(pdf))) << messages[0].text.toStdString();
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  StepList all;
  ASSERT_TRUE(all.LoadSteps(window->demoFile));
  const qsizetype pages = QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]"));
  EXPECT_EQ(pages, SolutionPageCount(all.StepCount()));
  std::printf("printed %d moves on %d pages: %lld bytes in %lld ms\n", int(all.StepCount()), int(pages),
              static_cast<long long>(bytes.size()), static_cast<long long>(ms));
  // The game under way is left as it was.
  EXPECT_EQ(Seen(window->play.board), player);
  EXPECT_EQ(window->play.steps.StepCount(), 1);
  EXPECT_EQ(window->play.level.PassName, "高級");
}

// ---- The play log

TEST_F(SliderTools, AWinWritesThePlayLogWhoseTailIsASavedGame) {
  ThreeMoves();
  QTest::keyClicks(window.get(), "leapend");
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_FALSE(window->play.GameOn);
  const QString logs = edu::AutoSaveFolder() + "/slider";
  const QStringList files = QDir(logs).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(QRegularExpression("^\\d{10}$").match(files[0]).hasMatch()) << files[0].toStdString();
  const QStringList log = edu::ReadTextLines(logs + "/" + files[0]);
  EXPECT_EQ(log.mid(0, 10), (QStringList{"-1,-1,-1,-1", "困龍關", " 9", " 1", " 10", " 1", " 5", " 1", " 1", "C"}));
  // A game saved now has the same tail.
  fileAnswer = folder + "/won.KPZ";
  Click(7);
  const QStringList saved = edu::ReadTextLines(fileAnswer);
  EXPECT_EQ(log.mid(log.indexOf("C")), saved.mid(saved.indexOf("C")));
  EXPECT_EQ(log.value(log.indexOf("SCORE") + 1), QString::number(window->play.FinalScore));
}

TEST_F(SliderTools, APlayLogThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
  // A file stands where the program's log folder would be made.
  const QString logs = edu::AutoSaveFolder() + "/slider";
  QDir(logs).removeRecursively();
  ASSERT_TRUE(edu::MakeFolder(edu::AutoSaveFolder()));
  QFile blocker(logs);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  auto told = [&] {
    int n = 0;
    for (const edu::test::Message &m : messages) n += m.text == "這一局的紀錄無法儲存，遊戲照常進行。";
    return n;
  };
  for (int game = 0; game < 2; ++game) {
    Click(2);
    Move(window->Bin[0], 0);
    QTest::keyClicks(window.get(), "leapend");
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_FALSE(window->play.GameOn);
    EXPECT_EQ(told(), 1) << game;
    EXPECT_EQ(edu::GetSetting("TopRec", "W47", "Name0"), "小龍");   // the win went on to the table
  }
  Click(2);
  EXPECT_TRUE(window->play.GameOn);
  QFile::remove(logs);
}

} // namespace
