// The control bar driven through a small game window built on the shell, as a player uses it.
#include "shell/ctrl/eduCtrl.h"
#include "platform/Controls.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include "resources/buttons/Buttons.h"
#include "shell/ctrl/Forms.h"
#include "shell/help/Help.h"
#include "shell/phone/Phone.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A game window on the shell: the bar panel stands right of a small board, and the window
// records what the bar asks of it.
class TestGame : public QWidget, public edu::GameWindow {
public:
  explicit TestGame(double panelWidth, double panelHeight = 470, double scale = 1.0, bool stretch = true) {
    const double boardWidth = 220;
    resize(int(std::lround((boardWidth + panelWidth) * scale)), int(std::lround(panelHeight * scale)));
    setStyleSheet(QStringLiteral("background: #C0C0C0;"));
    panel = new edu::PictureBox(this);
    panel->setDesignGeometry(QRectF(boardWidth, 0, panelWidth, panelHeight), scale);
    panel->BackColor = Qt::black;
    panel->Cls();
    buttons = new edu::ImageArray(panel);
    buttons->at(0)->setStretch(stretch);
  }
  void GameStart(int16_t level) override {
    starts.push_back(level);
    levelWhileStarting.push_back(edu::CurLevel);
  }
  void GameHelp() override {
    ++helps;
    if (help) help();
  }
  edu::PictureBox &picCtrl() override { return *panel; }
  edu::ImageArray &imgCtrl() override { return *buttons; }
  QDialog *OptionsForm() override { return options; }

  edu::PictureBox *panel = nullptr;
  edu::ImageArray *buttons = nullptr;
  QPointer<QDialog> options;
  std::function<void()> help;
  std::vector<int> starts, levelWhileStarting;
  int helps = 0, unloads = 0;

protected:
  // The game's unload handler: the standard one.
  void closeEvent(QCloseEvent *e) override {
    ++unloads;
    edu::UnloadAllForms();
    e->accept();
  }
};

// The image of the caption strip: the panel from CtrlBottom down.
QImage Strip(TestGame &g) {
  const double k = g.panel->deviceScale();
  const QImage &img = g.panel->image();
  const int top = int(std::lround(edu::CtrlBottom * k));
  return img.copy(0, top, img.width(), img.height() - top);
}
QImage AboveStrip(TestGame &g) {
  const double k = g.panel->deviceScale();
  return g.panel->image().copy(0, 0, g.panel->image().width(), int(std::lround(edu::CtrlBottom * k)));
}
// Pixels of the caption colour (red 255, green 128, blue 255), and the leftmost such column.
int CaptionPixels(const QImage &img, int *leftmost = nullptr) {
  int n = 0, left = img.width();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() > 200 && c.blue() > 200 && c.green() > 80 && c.green() < 180) {
        ++n;
        left = std::min(left, x);
      }
    }
  if (leftmost) *leftmost = left;
  return n;
}
bool AllBlack(const QImage &img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) != QColor(Qt::black)) return false;
  return true;
}

// The pointer as the window system moves it: events reach the widget under it, and a modal
// dialog blocks them as it blocks a player.
QPoint InWindow(QWidget *w, QPoint at) { return w->mapTo(w->window(), at); }
void MoveTo(QWidget *w, QPoint at) { QTest::mouseMove(w->window()->windowHandle(), InWindow(w, at)); }
void MoveTo(QWidget *w) { MoveTo(w, w->rect().center()); }
void ClickOn(QWidget *w, QPoint at) {
  QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, InWindow(w, at));
}
void ClickOn(QWidget *w) { ClickOn(w, w->rect().center()); }

class Bar : public ::testing::Test {
protected:
  void SetUp() override {
    edu::test::ClearSettings();
    edu::ResetCtrlState();
    edu::NoSound = false;
    edu::SetButtonProgram(QStringLiteral("tankfire"));
    edu::SetEndProgramHook([this] {
      ++ends;
      unloadsAtEnd = game ? game->unloads : -1;
    });
  }
  void TearDown() override {
    edu::SetEndProgramHook({});
    edu::SetButtonProgram(QString());
    edu::NoSound = false;
    delete game;
    edu::UnloadMusic();
  }
  // A shown game window with its bar, connected as the game asks.
  TestGame &Make(double panelWidth, int rows, edu::BarHandlers handlers = {}, double panelHeight = 470,
                 double scale = 1.0) {
    game = new TestGame(panelWidth, panelHeight, scale);
    edu::InitCtrl(*game, rows);
    edu::ConnectBarHandlers(*game, handlers);
    game->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(game));
    return *game;
  }
  QWidget *Button(int i) { return game->buttons->at(i); }

  QPointer<TestGame> game;
  int ends = 0, unloadsAtEnd = -1;
};

// An options dialog with OK (sets OptionsOk, as the game's OK handler does) and cancel.
class Options : public QDialog {
public:
  Options() {
    ok = new QPushButton(QStringLiteral("確定"), this);
    ok->setGeometry(10, 10, 80, 30);
    connect(ok, &QPushButton::clicked, this, [this] {
      edu::OptionsOk = true;
      accept();
    });
    resize(200, 60);
  }
  QPushButton *ok;
};

} // namespace

// ---- Layout

TEST(BarGameWindow, TheLookAndTheBarPanelEveryBarGameMakes) {
  QWidget window;
  edu::SetBarGameLook(window, QStringLiteral("猜數字"));
  EXPECT_EQ(window.windowTitle(), "猜數字");
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_TRUE(window.autoFillBackground());
  const edu::BarPanel bar = edu::MakeBarPanel(&window);
  ASSERT_NE(bar.panel, nullptr);
  ASSERT_NE(bar.buttons, nullptr);
  EXPECT_EQ(bar.panel->parentWidget(), &window);
  EXPECT_EQ(bar.buttons->panel(), bar.panel);
  EXPECT_EQ(bar.buttons->count(), 1);
  EXPECT_EQ(bar.panel->BackColor, QColor(Qt::black));
  // The panel measures in bar pixels of 12 twips: 2172 twips are 181 of them.
  bar.panel->setDesignGeometry(QRectF(0, 0, 2172 / edu::BarTwipsPerPixel, 6804 / edu::BarTwipsPerPixel), 1.0);
  EXPECT_DOUBLE_EQ(bar.panel->ScaleWidth(), 181);
}

TEST_F(Bar, PanelWidthAndRowsGiveTheButtonsAndTheCaptionStrip) {
  const struct { double width; int rows; int side; int bottom; } cases[] = {
      {200, 4, 53, 262},   // 160 / 3 = 53.33
      {145, 6, 58, 418},   // 57.5: halves go to the even neighbour
      {143, 6, 56, 406},   // 56.5
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.width);
    TestGame g(c.width);
    edu::InitCtrl(g, c.rows);
    EXPECT_EQ(edu::CtrlBottom, c.bottom);
    ASSERT_EQ(g.buttons->count(), 12);
    for (int i = 0; i < 12; ++i) {
      const double left = (c.side + 10) * (i / c.rows) + 10, top = (c.side + 10) * (i % c.rows) + 10;
      EXPECT_EQ(g.buttons->at(i)->designGeometry(), QRectF(left, top, c.side, c.side)) << i;
      EXPECT_TRUE(g.buttons->at(i)->isVisibleTo(&g)) << i;
      EXPECT_EQ(g.buttons->buttonPicture(i), 101 + i) << i;
      EXPECT_FALSE(g.buttons->at(i)->picture().isNull()) << i;
    }
  }
  // A 200-pixel panel worked by hand: columns at 10, 73, 136, rows at 10 .. 199.
  TestGame g(200);
  edu::InitCtrl(g, 4);
  EXPECT_EQ(g.buttons->at(4)->designGeometry().left(), 73);
  EXPECT_EQ(g.buttons->at(11)->designGeometry().topLeft(), QPointF(136, 199));
}

TEST_F(Bar, InitCtrlSetsTheSwitchesAndTheFourteenCaptions) {
  edu::SoundOn = edu::MusicOn = false;
  TestGame g(200);
  edu::InitCtrl(g, 4);
  EXPECT_TRUE(edu::SoundOn);
  EXPECT_TRUE(edu::MusicOn);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(edu::CtrlCaption[i], edu::ButtonCaption(901 + i)) << i;
  EXPECT_EQ(edu::CtrlCaption[9], "關音樂");
  EXPECT_EQ(edu::CtrlCaption[12], "開音樂");
  EXPECT_EQ(edu::MainForm(), &g);
}

TEST_F(Bar, OneScaleMapsTheBarOntoTheScreenAndUnstretchedButtonsKeepTheirSize) {
  TestGame big(200, 470, 2.0);
  edu::InitCtrl(big, 4);
  for (int i : {0, 5, 11}) {
    const QRectF d = big.buttons->at(i)->designGeometry();
    EXPECT_EQ(big.buttons->at(i)->geometry(), QRect(int(d.left() * 2), int(d.top() * 2), 106, 106)) << i;
    EXPECT_GE(big.buttons->at(i)->picture().width(), 106) << "a picture as fine as the screen";
  }
  // The memory pairs' buttons show the 80 x 80 pictures at their own size on the same pitch.
  TestGame pairs(145, 470, 1.0, false);
  edu::InitCtrl(pairs, 6);
  for (int i : {0, 6, 11})
    EXPECT_EQ(pairs.buttons->at(i)->designGeometry(),
              QRectF(68 * (i / 6) + 10, 68 * (i % 6) + 10, 80, 80)) << i;
}

// ---- Dispatch

TEST_F(Bar, LevelButtonsStartTheGameAndThenBecomeTheCurrentLevel) {
  TestGame &g = Make(200, 4);
  for (int i : {2, 0, 1}) ClickOn(Button(i));
  EXPECT_EQ(g.starts, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(g.levelWhileStarting, (std::vector<int>{0, 2, 0})) << "CurLevel changes when GameStart returns";
  EXPECT_EQ(edu::CurLevel, 1);
}

TEST_F(Bar, ButtonsWithoutABarMeaningAndIndicesOutOfRangeDoNothing) {
  TestGame &g = Make(200, 4);
  std::vector<int> seen;
  QObject::connect(g.buttons, &edu::ImageArray::clicked, [&](int i) { seen.push_back(i); });
  for (int i : {4, 7, 8}) ClickOn(Button(i));
  EXPECT_EQ(seen, (std::vector<int>{4, 7, 8})) << "each copy reports its own index";
  for (int i : {-1, 12, 13, 99}) edu::CtrlClick(g, i);
  EXPECT_TRUE(g.starts.empty());
  EXPECT_EQ(g.helps, 0);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(edu::MusicOn);
  EXPECT_TRUE(edu::SoundOn);
  EXPECT_EQ(edu::CtrlCaption[9], "關音樂");
}

TEST_F(Bar, OptionsCancelledDoNotRestartAndAcceptedRestartAtTheCurrentLevel) {
  TestGame &g = Make(200, 4);
  auto options = std::make_unique<Options>();
  g.options = options.get();

  // Closed without OK: OptionsOk was cleared before the dialog showed, nothing restarts.
  edu::OptionsOk = true;
  bool blocked = false;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), options.get());
    ClickOn(Button(1));   // the game window takes no clicks while the dialog is open
    blocked = g.starts.empty();
    options->reject();
  });
  ClickOn(Button(3));
  EXPECT_TRUE(blocked);
  EXPECT_FALSE(edu::OptionsOk);
  EXPECT_TRUE(g.starts.empty());

  // OK before any level button: level 0; after the advanced button: level 2 again.
  QTimer::singleShot(0, [&] { QTest::mouseClick(options->ok, Qt::LeftButton); });
  ClickOn(Button(3));
  EXPECT_EQ(g.starts, (std::vector<int>{0}));
  ClickOn(Button(2));
  QTimer::singleShot(0, [&] { QTest::mouseClick(options->ok, Qt::LeftButton); });
  ClickOn(Button(3));
  EXPECT_EQ(g.starts, (std::vector<int>{0, 2, 2}));

  // A game without an options dialog: nothing.
  g.options = nullptr;
  ClickOn(Button(3));
  EXPECT_EQ(g.starts.size(), 3u);
}

TEST_F(Bar, TwoMusicClicksRestoreTheOnFaceAndSwitchTheMusicTwice) {
  Make(200, 4);
  ASSERT_EQ(edu::Music().MusicMode(), 1);
  ClickOn(Button(9));
  EXPECT_EQ(game->buttons->buttonPicture(9), 113);
  EXPECT_EQ(edu::CtrlCaption[9], "開音樂");
  EXPECT_FALSE(edu::MusicOn);
  EXPECT_EQ(edu::Music().MusicMode(), 0) << "ChangeMode switched the music off";
  ClickOn(Button(9));
  EXPECT_EQ(game->buttons->buttonPicture(9), 110);
  EXPECT_EQ(edu::CtrlCaption[9], "關音樂");
  EXPECT_TRUE(edu::MusicOn);
  EXPECT_EQ(edu::Music().MusicMode(), 1) << "and on again";
  EXPECT_TRUE(edu::SoundOn) << "the sound switch is not touched";
}

TEST_F(Bar, TheSoundButtonMutesTheEffectsAndShowsItsOtherFace) {
  Make(200, 4);
  ClickOn(Button(10));
  EXPECT_EQ(game->buttons->buttonPicture(10), 114);
  EXPECT_EQ(edu::CtrlCaption[10], "開音效");
  EXPECT_FALSE(edu::SoundOn);
  EXPECT_TRUE(edu::NoSound);
  ClickOn(Button(10));
  EXPECT_EQ(game->buttons->buttonPicture(10), 111);
  EXPECT_EQ(edu::CtrlCaption[10], "關音效");
  EXPECT_TRUE(edu::SoundOn);
  EXPECT_FALSE(edu::NoSound);
  EXPECT_TRUE(edu::MusicOn);
}

TEST_F(Bar, HelpShowsTheProgramsHelpPageAndRecordsShowTheTableLocked) {
  TestGame &g = Make(200, 4);
  // The standard GameHelp body: help.htm of the program's folder, no title.
  const QString page = edu::AppPath() + "/help.htm";
  const bool made = !QFile::exists(page);
  if (made) {
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><p>rules</p></body></html>");
  }
  g.help = [] { edu::StandardGameHelp(); };
  QString title, file;
  QTimer::singleShot(0, [&] {
    title = edu::eduHelp().windowTitle();
    file = edu::eduHelp().brwHelp->currentFile();
    edu::eduHelp().cmdOk->click();
  });
  ClickOn(Button(5));
  EXPECT_EQ(QFileInfo(file).canonicalFilePath(), QFileInfo(page).canonicalFilePath());
  if (made) QFile::remove(page);
  EXPECT_EQ(g.helps, 1);
  EXPECT_EQ(title, "遊戲說明");

  edu::SaveSetting("TopRec", "bar", "Name0", "小明");
  edu::SaveSetting("TopRec", "bar", "Score0", "40");
  edu::TopTen().LoadScore("bar");
  int locked = 0;
  QTimer::singleShot(0, [&] {
    for (QLineEdit *t : edu::TopTen().txtName) locked += t->isReadOnly() ? 1 : 0;
    QTest::mouseClick(edu::TopTen().imgOk, Qt::LeftButton);
  });
  ClickOn(Button(6));
  EXPECT_EQ(locked, 10);
  EXPECT_FALSE(edu::TopTen().isVisible());
  EXPECT_EQ(edu::GetSetting("TopRec", "bar", "Name0"), "小明");
}

TEST_F(Bar, ExitUnloadsTheWindowAndItsDialogsThenEndsTheProgram) {
  TestGame &g = Make(200, 4);
  auto *dialog = new QDialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<QDialog> alive(dialog);
  dialog->show();
  ClickOn(Button(11));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(unloadsAtEnd, 1) << "the window unloads before the program ends";
  EXPECT_FALSE(g.isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(alive) << "the dialog was unloaded with the window";
}

TEST_F(Bar, UnloadAllFormsUnloadsTheOtherWindowsFromTheLastMadeToTheFirst) {
  TestGame &g = Make(200, 4);
  std::vector<QString> order;
  class Recorder : public QDialog {
  public:
    Recorder(QString n, std::vector<QString> &o) : name(std::move(n)), order(o) { setWindowTitle(name); }
    QString name;
    std::vector<QString> &order;
  protected:
    void closeEvent(QCloseEvent *e) override {
      order.push_back(name);
      e->accept();
    }
  };
  std::vector<std::unique_ptr<Recorder>> forms;
  for (const char *n : {"first", "second", "third", "fourth"}) {
    forms.push_back(std::make_unique<Recorder>(n, order));
    if (forms.size() % 2) forms.back()->show();   // hidden windows are loaded windows too
  }
  edu::UnloadForm(&g);
  EXPECT_EQ(order, (std::vector<QString>{"fourth", "third", "second", "first"}));
  for (auto &f : forms) EXPECT_FALSE(f->isVisible());
}

// ---- Hover captions

TEST_F(Bar, TheCaptionOfTheButtonUnderThePointerIsDrawnOnceInTheStrip) {
  TestGame &g = Make(200, 4);
  const QImage above = AboveStrip(g);

  // Nothing was hovered yet: CtrlTip(0) draws nothing at all.
  g.panel->Line(0, edu::CtrlBottom, 199, 469, Qt::darkBlue, edu::LineMode::FilledBox);
  const QImage marked = Strip(g);
  edu::CtrlTip(g, 0);
  EXPECT_EQ(Strip(g), marked);
  EXPECT_EQ(edu::CtrlLastHover(), 0);

  MoveTo(Button(5));
  EXPECT_EQ(edu::CtrlLastHover(), 6);
  int left = 0;
  EXPECT_GT(CaptionPixels(Strip(g), &left), 20) << "說明 in pink";
  // Two characters of 64 pixels centred on the 200-pixel panel: from x = 36.
  EXPECT_GE(left, 36);
  EXPECT_LT(left, 36 + 16);
  EXPECT_EQ(AboveStrip(g), above) << "only the strip is drawn on";

  // Moving over the same button again draws nothing (a mark in the strip stays).
  g.panel->Line(0, edu::CtrlBottom, 5, edu::CtrlBottom + 5, Qt::darkBlue, edu::LineMode::FilledBox);
  const QImage kept = Strip(g);
  MoveTo(Button(5), QPoint(3, 3));
  edu::CtrlTip(g, 6);
  EXPECT_EQ(Strip(g), kept);

  // Another button: the strip is cleared and its caption drawn.
  MoveTo(Button(11));
  EXPECT_EQ(edu::CtrlLastHover(), 12);
  EXPECT_GT(CaptionPixels(Strip(g)), 20);
  EXPECT_EQ(g.panel->image().pixelColor(2, edu::CtrlBottom + 2), QColor(Qt::black));

  // No button: an empty strip.
  edu::CtrlTip(g, 0);
  EXPECT_TRUE(AllBlack(Strip(g)));
  EXPECT_EQ(edu::CtrlLastHover(), 0);
}

TEST_F(Bar, ThePanelBetweenButtonsClearsTheCaptionOnlyWhereTheGameAsksForIt) {
  {
    TestGame &g = Make(200, 4, {.captions = true, .clearOverPanel = true});   // labyrinth, phonics
    MoveTo(Button(0));
    EXPECT_GT(CaptionPixels(Strip(g)), 20);
    MoveTo(g.panel, QPoint(5, 5));
    EXPECT_EQ(edu::CtrlLastHover(), 0);
    EXPECT_TRUE(AllBlack(Strip(g)));
    delete game;
  }
  edu::ResetCtrlState();
  TestGame &g = Make(200, 4);   // the other games keep the caption there
  MoveTo(Button(0));
  MoveTo(g.panel, QPoint(5, 5));
  EXPECT_EQ(edu::CtrlLastHover(), 1);
  EXPECT_GT(CaptionPixels(Strip(g)), 20);
  delete game;

  // Games without captions (snake, pairs) draw none.
  edu::ResetCtrlState();
  TestGame &quiet = Make(145, 6, {.captions = false});
  MoveTo(Button(3));
  EXPECT_EQ(edu::CtrlLastHover(), 0);
  EXPECT_TRUE(AllBlack(Strip(quiet)));
}

TEST_F(Bar, AfterASoundClickTheStripKeepsTheOldCaptionUntilThePointerComesBack) {
  TestGame &g = Make(200, 4);
  MoveTo(Button(10));
  const QImage before = Strip(g);   // 關音效
  ClickOn(Button(10));
  EXPECT_EQ(edu::CtrlCaption[10], "開音效");
  MoveTo(Button(10), QPoint(4, 4));
  EXPECT_EQ(Strip(g), before);
  MoveTo(Button(9));
  EXPECT_NE(Strip(g), before);
  MoveTo(Button(10));
  const QImage after = Strip(g);   // 開音效
  EXPECT_NE(after, before);
  EXPECT_GT(CaptionPixels(after), 20);
}

TEST_F(Bar, ACaptionWiderThanThePanelStartsAtItsLeftEdge) {
  // 關音效 is 192 pixels wide; on a 181-pixel panel centring would start it at x = -6 and cut
  // off the left of its first character. It starts at 0 and shows that character whole, as on
  // a panel wide enough to centre it (there at x = 54).
  edu::LoadPhone(edu::test::SuiteDir() + "/_share/phone");
  auto firstCharacter = [this](double width, int rows, int left) {
    edu::ResetCtrlState();
    delete game;
    Make(width, rows, {}, 700);
    MoveTo(Button(10));
    EXPECT_EQ(edu::CtrlLastHover(), 11);
    return Strip(*game).copy(left, 0, 64, 160);
  };
  const QImage centred = firstCharacter(300, 4, 54);
  const QImage narrow = firstCharacter(181, 6, 0);
  EXPECT_GT(CaptionPixels(centred), 20);
  EXPECT_EQ(narrow, centred);
}

// ---- The bar as a player sees it

TEST_F(Bar, ScreenshotOfTheBarWithItsPicturesAndAHoverCaption) {
  edu::LoadPhone(edu::test::SuiteDir() + "/_share/phone");
  ASSERT_GT(edu::PhoneCount(), 0) << "the captions are drawn with their Zhuyin";
  for (const auto &[rows, width, name] : {std::tuple{4, 200.0, "ctrl_bar_three_columns"},
                                          std::tuple{6, 145.0, "ctrl_bar_two_columns"}}) {
    edu::ResetCtrlState();
    Make(width, rows, {}, 470, 1.5);
    MoveTo(Button(10));
    ASSERT_EQ(edu::CtrlLastHover(), 11);
    // The grey board, the buttons' pictures on the black panel, the caption in pink under them.
    const QImage shot = edu::test::Shoot(game, name);
    const QRect panel = edu::test::AreaIn(game->panel, game);
    const QRect first = edu::test::AreaIn(Button(0), game);
    EXPECT_TRUE(edu::test::ColourAt(shot, QPoint(5, 5), QColor(0xC0, 0xC0, 0xC0)));
    EXPECT_TRUE(edu::test::ColourAt(shot, QPoint(first.center().x(), first.bottom() + 4), Qt::black));
    EXPECT_FALSE(edu::test::Near(shot.pixelColor(first.center()), Qt::black, 40));
    const int stripTop = panel.top() + int(std::lround(edu::CtrlBottom * game->panel->deviceScale()));
    EXPECT_TRUE(edu::test::ColourIn(shot, QRect(panel.left(), stripTop, panel.width(), panel.bottom() - stripTop),
                                    QColor(255, 128, 255), 50));
    delete game;
  }
}
