/*
 * Puts the shared state of a game back to a known start for each test, and measures the hover
 * caption of a game's button bar from the screen. SetUp installs hooks and modal answers that
 * count and record into the fixture, and TearDown takes the hooks away again. The caption check
 * resizes the window to two screen sizes and judges the pixels that HoverCaption finds at each.
 */
#include "platform/testing/GameWindowKit.h"
#include "platform/Notices.h"
#include "platform/Settings.h"
#include "platform/testing/TestSupport.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include "shell/reg/Reg.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include "platform/Runtime.h"
#include "shell/phone/Phone.h"
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <QPushButton>
#include <QTest>

namespace edu::test {

void GameTest::UseSuiteFolder(const QString &section) {
  SaveSetting(QStringLiteral("_share"), section, QStringLiteral("path"), SuiteDir() + "/_share/" + section);
}

void GameTest::SetUp() {
  // Comes before UseSuiteFolder, whose saved path has to survive the clearing.
  ClearSettings();
  ForgetNotices();
  ForgetPlayerAnswers();
  UseSuiteFolder(QStringLiteral("phone"));
  NoSound = false;
  ResetCtrlState();
  SetEndProgramHook([] {});
  // The hook holds this fixture, so TearDown must remove it before the fixture goes. It reads
  // reply at each box, so a test may change the answer between boxes.
  SetMsgBoxHook([this](const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) {
    messages.push_back({text, title, buttons, icon});
    return reply;
  });
  answers.on<RegForm>([this](RegForm *reg) {
    ++questionnaires;
    reg->cmdOK->click();
  });
  answers.on<TopTenWindow>([this](TopTenWindow *table) {
    ++tables;
    // Only a field open for typing takes the name; a table with none is just confirmed.
    for (QLineEdit *name : table->txtName)
      if (!name->isReadOnly()) name->setText(playerName);
    QTest::mouseClick(table->imgOk, Qt::LeftButton);
  });
  answers.on<HelpWindow>([this](HelpWindow *help) {
    ++helps;
    help->cmdOk->click();
  });
}

void GameTest::TearDown() {
  UnloadMusic();
  SetMsgBoxHook({});
  SetEndProgramHook({});
  NoSound = false;
}

namespace {
// Green between 81 and 179 keeps out both white and pure magenta, whose red and blue are high too.
bool IsCaptionPink(const QColor &c) {
  return c.red() > 200 && c.blue() > 200 && c.green() > 80 && c.green() < 180;
}
} // namespace

CaptionInk HoverCaption(GameWindow &window, int button) {
  if (PhoneCount() <= 0) LoadPhone(QString());
  QWidget *form = window.FormWidget();
  PictureBox &panel = window.picCtrl();
  QWidget *target = window.imgCtrl().at(button);
  CaptionInk ink;
  if (!form || !target) return ink;
  // Off the buttons first, so that the caption is drawn afresh for this layout.
  CtrlTip(window, 0);
  // Two moves, so that the one to the centre is a real change of place even if the pointer already
  // rested there.
  QTest::mouseMove(target, QPoint(2, 2));
  QTest::mouseMove(target, target->rect().center());
  QApplication::processEvents();
  const QImage shown = form->screen()->grabWindow(form->winId()).toImage().copy(AreaIn(&panel, form));
  const int top = int(std::lround(CtrlBottom * panel.deviceScale()));
  // A panel that ends above the strip gives a height of 0, and the scan below finds nothing.
  ink.strip = QRect(0, top, shown.width(), std::max(0, shown.height() - top));
  for (int y = ink.strip.top(); y <= ink.strip.bottom(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (IsCaptionPink(shown.pixelColor(x, y))) {
        ++ink.pixels;
        ink.bounds |= QRect(x, y, 1, 1);
      }
  if (ink.pixels == 0) return ink;
  // The reading stands in a column a third of the character's size right of the character.
  const double size = panel.FontSize();
  // Set only for measuring; the panel's own size is put back below.
  panel.SetFontSize(20);
  const double w = panel.TextWidth(QStringLiteral("說")) * panel.deviceScale();
  panel.SetFontSize(size);
  // With w at 30 pixels the column starts 32 right of the caption's left edge and is 7 wide, the
  // margins keeping the character's own pixels out.
  const QRect column(ink.bounds.left() + int(w) + 2, ink.strip.top(), std::max(1, int(w / 3) - 3), ink.strip.height());
  ink.zhuyin = CountPixels(shown, column, IsCaptionPink);
  return ink;
}

void ExpectCaptionsShownAtBothScreenSizes(GameWindow &window) {
  QWidget *form = window.FormWidget();
  ASSERT_NE(form, nullptr);
  const QSize before = form->size();
  for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    form->resize(screen);
    QApplication::processEvents();
    for (int button : {5, 10}) {   // 說明, and the three characters of the sound switch
      SCOPED_TRACE(button);
      const CaptionInk ink = HoverCaption(window, button);
      // The bar counts hovered buttons from 1, while button is an index from 0.
      EXPECT_EQ(CtrlLastHover(), button + 1);
      EXPECT_GT(ink.pixels, 150) << "the caption is seen in the strip under the buttons";
      EXPECT_GT(ink.zhuyin, 5) << "with the reading beside its first character";
      // Whole: no caption pixel touches the panel's bottom edge or its sides.
      EXPECT_LT(ink.bounds.bottom(), ink.strip.bottom() - 1) << "cut off at the panel's bottom edge";
      EXPECT_GT(ink.bounds.left(), 0);
      EXPECT_LT(ink.bounds.right(), ink.strip.right());
    }
  }
  form->resize(before);
  QApplication::processEvents();
}

} // namespace edu::test
