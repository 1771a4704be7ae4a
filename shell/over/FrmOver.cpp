/*
 * Shows a banner whose label blinks on a timer, and holds the caller in a nested event loop until
 * the blinking stops. showAt sets the window's parent, flags and place, arms the countdown and
 * waits; blink takes one step per tick and switches the timer off at zero, which ends the wait.
 * The shared banner sits behind a pointer that clears itself when the window is deleted, so code
 * that runs after a wait tests it again.
 */
#include "shell/over/FrmOver.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/TaskBar.h"
#include "shell/ctrl/Forms.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

namespace edu {

namespace {

// The window and its place, in twips of the design.
constexpr double WidthTwips = 5952, HeightTwips = 1536;
constexpr double LeftTwips = 1596, TopTwips = 1476;
constexpr double MarginTwips = 60;
// The game-over banner's place on the screen, in design pixels.
constexpr int OverX = 160, OverY = 120;

QPointer<OverWindow> &Loaded() {
  static QPointer<OverWindow> window;
  return window;
}

} // namespace

OverWindow::OverWindow(QWidget *parent) : QWidget(parent) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 0, 255));
  setPalette(pal);
  setAutoFillBackground(true);
  // Its own colours, whatever the style sheet of the window it stands over.
  setObjectName(QStringLiteral("frmOver"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#frmOver { background: rgb(255, 0, 255); }"));

  const TwipsForm form(QSizeF(WidthTwips, HeightTwips));
  setFixedSize(form.clientSize());
  lblMSg = new QLabel(QStringLiteral("遊戲結束"), this);
  // The inset leaves a magenta edge of 60 twips on all four sides, 4 pixels at 15 twips to a
  // pixel.
  lblMSg->setGeometry(form.rect(MarginTwips, MarginTwips, WidthTwips - 2 * MarginTwips,
                                HeightTwips - 2 * MarginTwips));
  lblMSg->setAlignment(Qt::AlignCenter);
  lblMSg->setFont(form.font(QStringLiteral("新細明體"), 72));
  lblMSg->setStyleSheet(LabelStyle(Qt::black, QColor(128, 255, 255), QStringLiteral("border: 1px solid black;")));

  timSys = new GameTimer(500, false, this);
  connect(timSys, &GameTimer::Timer, this, &OverWindow::blink);
  KeepOffTaskBar(*this);
}

OverWindow::~OverWindow() = default;

// Even counts show the label and odd ones hide it: 6 shows, 5 hides, and so on to 1, which hides
// it and stops the timer. Six ticks of 500 ms make 3 seconds and leave the label hidden.
void OverWindow::blink() {
  lblMSg->setVisible(blink_ % 2 == 0);
  if (--blink_ <= 0) {
    blink_ = 0;
    timSys->setEnabled(false);
  }
}

void OverWindow::showAt(const QPoint &onScreen, bool topmost) {
  if (QWidget *owner = MainForm(); owner && owner != parentWidget() && !topmost)
    setParent(owner, windowFlags());   // a tool window of the game window stays above it
  // Changing the parent or the flags hides a window that is on view, so both come before show().
  setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  QPoint origin;
  if (const QScreen *screen = QGuiApplication::primaryScreen()) origin = screen->geometry().topLeft();
  move(origin + onScreen);
  show();
  raise();
  // The count and the timer are set before the wait, whose condition is already met while the
  // timer is off.
  blink_ = 6;
  timSys->setEnabled(true);
  const QPointer<OverWindow> self(this);
  RunEventsUntil([&] { return !self || !timSys->Enabled(); });
}

void OverWindow::ShowOver() {
  lblMSg->setText(QStringLiteral("遊戲結束"));
  lblMSg->show();   // a game-over banner always starts with its text on view
  const double s = FormScale();
  showAt(QPoint(int(OverX * s), int(OverY * s)), true);
}

// Leaves the label's visibility alone, so a second result starts hidden, as the last tick left it,
// and its text appears after 500 ms.
void OverWindow::ShowWin(const QString &text) {
  lblMSg->setText(text);
  const TwipsForm form(QSizeF(WidthTwips, HeightTwips));
  const QPointer<OverWindow> self(this);
  showAt(QPoint(form.px(LeftTwips), form.px(TopTwips)), false);
  if (self) hide();
}

OverWindow &frmOver() {
  QPointer<OverWindow> &window = Loaded();
  if (!window) {
    window = new OverWindow();
    // The banner can be deleted and made again, but the clean-up is registered once. It looks the
    // pointer up when it runs, and deleting null does nothing.
    static bool routine = false;
    if (!routine) {
      routine = true;
      qAddPostRoutine([] { delete Loaded().data(); });
    }
  }
  return *window;
}

bool OverLoaded() { return !Loaded().isNull(); }

void ShowOver() {
  OverWindow &banner = frmOver();
  const QPointer<OverWindow> self(&banner);
  banner.ShowOver();
  if (self) delete self.data();
}

} // namespace edu
