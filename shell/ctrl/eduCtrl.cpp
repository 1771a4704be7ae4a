/*
 * Lays out the twelve buttons of the control bar, acts on their clicks, draws the hover caption
 * and takes the program down. InitCtrl has to run before the rest: it sets the CtrlBottom and
 * captions that CtrlTip reads, and registers the main window that UnloadAllForms leaves out.
 * ConnectBarHandlers then routes clicks to CtrlClick and pointer moves to CtrlTip, which draws
 * through one shared HoverCaption. The bar's state is global, so two bars in one program would
 * overwrite each other's. The exit button goes through UnloadAndEnd, which unloads the window
 * before EndProgram.
 */
#include "shell/ctrl/eduCtrl.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "resources/buttons/Buttons.h"
#include "shell/ctrl/Forms.h"
#include "shell/help/Help.h"
#include "shell/phone/PrintPhone.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace edu {

std::array<QString, 14> CtrlCaption;
bool SoundOn = true;
bool MusicOn = true;
bool OptionsOk = false;
int16_t CurLevel = 0;
int CtrlBottom = 0;

namespace {
HoverCaption &Tip() {
  static HoverCaption tip;
  return tip;
}
std::function<void()> &EndHook() {
  static std::function<void()> hook;
  return hook;
}
// The caption colour of the bar's strip: red 255, green 128, blue 255.
const QColor kCaptionColour = RGBColor(0xFF80FF);
} // namespace

int CtrlLastHover() { return Tip().last(); }

// NoSound and the music mode are not part of this state; a caller that needs them reset does it
// separately.
void ResetCtrlState() {
  CtrlCaption = {};
  SoundOn = true;
  MusicOn = true;
  OptionsOk = false;
  CurLevel = 0;
  CtrlBottom = 0;
  Tip().reset();
}

BarPanel MakeBarPanel(QWidget *window) {
  BarPanel bar;
  bar.panel = new PictureBox(window);
  bar.panel->BackColor = Qt::black;
  bar.panel->setTwipsPerDesignPixel(BarTwipsPerPixel);
  bar.panel->setScalePixels();
  bar.panel->Cls();
  bar.buttons = new ImageArray(bar.panel);
  return bar;
}

void InitCtrl(GameWindow &window, int rows) {
  SoundOn = true;
  MusicOn = true;
  // Other row counts snap to a supported one: 3 becomes 4, 5 becomes 6.
  if (rows != 4 && rows != 6) rows = rows < 5 ? 4 : 6;
  PictureBox &panel = window.picCtrl();
  ImageArray &buttons = window.imgCtrl();
  panel.setScalePixels();
  SetMainForm(window.FormWidget());

  const double k = 12.0 / rows;
  // k columns have k + 1 gaps of 10. Width 200 with 4 rows gives (200 - 40) / 3 = 53.33, so 53;
  // width 145 with 6 rows gives 57.5, which CInt rounds to the even 58.
  const int16_t s = CInt((panel.ScaleWidth() - (k + 1) * 10) / k);
  ImageControl *first = buttons.at(0);
  if (first) first->setDesignGeometry(QRectF(first->designGeometry().topLeft(), QSizeF(s, s)), panel.deviceScale());
  // With s = 53 and 4 rows the strip starts at 63 * 4 + 10 = 262.
  CtrlBottom = (s + 10) * rows + 10;
  for (int i = 1; i <= 11; ++i) buttons.Load(i);
  for (int i = 0; i <= 11; ++i) {
    ImageControl *b = buttons.at(i);
    if (!b) continue;
    // The integer division fills each column downwards first: with 4 rows, button 5 stands in
    // column 1, row 1.
    const double left = (s + 10) * (i / rows) + 10, top = (s + 10) * (i % rows) + 10;
    b->setDesignGeometry(QRectF(left, top, s, s), panel.deviceScale());
    buttons.setButtonPicture(i, 101 + i);   // a picture shown at its own size keeps 80 x 80
    b->show();
  }
  for (int i = 0; i <= 13; ++i) CtrlCaption[size_t(i)] = ButtonCaption(901 + i);
}

// Picture and caption are chosen from the value of on before it flips, so they offer the opposite
// action.
void FlipMusicSwitch(ImageArray &buttons, int index, QString &caption, bool &on) {
  buttons.setButtonPicture(index, on ? 113 : 110);
  caption = ButtonCaption(on ? 913 : 910);
  on = !on;
  Music().ChangeMode();
}

// NoSound is toggled, not derived from on, so the two stay opposite only if they start that way.
void FlipSoundSwitch(ImageArray &buttons, int index, QString &caption, bool &on) {
  buttons.setButtonPicture(index, on ? 114 : 111);
  caption = ButtonCaption(on ? 914 : 911);
  on = !on;
  NoSound = !NoSound;
}

void CtrlClick(GameWindow &window, int index) {
  switch (index) {
  case 0:
  case 1:
  case 2:
    window.GameStart(int16_t(index));
    // Set after GameStart returns, so during the call CurLevel still holds the previous level.
    CurLevel = int16_t(index);
    break;
  case 3:
    if (window.ShowOptions()) window.GameStart(CurLevel);
    break;
  case 5:
    window.GameHelp();
    break;
  case 6:
    TopTen().ShowOnly();
    break;
  case 9:
    FlipMusicSwitch(window.imgCtrl(), 9, CtrlCaption[9], MusicOn);
    break;
  case 10:
    FlipSoundSwitch(window.imgCtrl(), 10, CtrlCaption[10], SoundOn);
    break;
  case 11:
    UnloadAndEnd(window.FormWidget());
    break;
  default:
    break;   // 4, 7, 8 and anything else: the game's own, or nothing
  }
}

bool HoverCaption::show(PictureBox &panel, int hover, const QString &caption, const Style &style) {
  if (hover == last_) return false;
  if (style.clearAll) {
    panel.Cls();
  } else if (style.clear.width() > 0 && style.clear.height() > 0) {
    panel.Line(style.clear.left(), style.clear.top(), style.clear.right(), style.clear.bottom(),
               panel.BackColor, LineMode::FilledBox);
  }
  if (hover != 0 && !caption.isEmpty()) {
    panel.ForeColor = style.colour;
    panel.SetFontSize(style.fontSize);
    PrintPhone(panel, caption, style.at.x(), style.at.y());
  }
  // Recorded even when no caption was printed, so a repeated hover does not clear again.
  last_ = hover;
  return true;
}

void CtrlTip(GameWindow &window, int hover) {
  if (hover == Tip().last()) return;
  PictureBox &panel = window.picCtrl();
  // A hover outside 1 to 14 gives an empty caption, which clears the strip and prints nothing.
  const QString caption = hover >= 1 && hover <= 14 ? CtrlCaption[size_t(hover - 1)] : QString();
  HoverCaption::Style style;
  style.clear = QRectF(QPointF(0, CtrlBottom), QPointF(panel.ScaleWidth(), panel.ScaleHeight()));
  // Centred; a caption wider than the panel starts at its left edge instead of before it.
  style.at = QPointF(std::max(0, int(CInt((panel.ScaleWidth() - 64.0 * caption.length()) / 2))), CtrlBottom);
  style.colour = kCaptionColour;
  style.fontSize = 20;
  Tip().show(panel, hover, caption, style);
}

// Call it once per bar: a second call would dispatch each click twice, and a switch would flip
// straight back. The lambdas keep a bare pointer, so the window must outlive these connections.
void ConnectBarHandlers(GameWindow &window, BarHandlers handlers) {
  GameWindow *w = &window;
  ImageArray &buttons = window.imgCtrl();
  if (handlers.forwardClicks)
    QObject::connect(&buttons, &ImageArray::clicked, &buttons, [w](int index) { CtrlClick(*w, index); });
  if (handlers.captions)
    QObject::connect(&buttons, &ImageArray::mouseMove, &buttons,
                     [w](int index, int, int, double, double) { CtrlTip(*w, index + 1); });
  if (handlers.clearOverPanel)
    QObject::connect(&window.picCtrl(), &PictureBox::mouseMove, &buttons,
                     [w](int, int, double, double) { CtrlTip(*w, 0); });
}

void SetBarGameLook(QWidget &window, const QString &caption, const QColor &background) {
  window.setWindowTitle(caption);
  // Qt hides a visible window when its flags change, so call this before showing it.
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, background);
  window.setPalette(pal);
  window.setAutoFillBackground(true);
}

void StandardGameHelp() {
  eduHelp().ShowHelp(JoinPath(AppPath(), QStringLiteral("\\help.htm")), QString());
}

void UnloadAllForms() {
  static bool busy = false;
  if (busy) return;
  busy = true;
  // The main window is the one unloading; the others are its dialogs and services, unloaded
  // from the last made down to the first.
  QWidget *main = MainForm();
  // Unloading one form may delete another; its QPointer then turns null and the loop skips it.
  QList<QPointer<QWidget>> forms;
  for (QWidget *w : LoadedForms())
    if (w != main) forms.append(w);
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if (*it) UnloadForm(*it);
  UnloadMusic();
  busy = false;
}

void EndProgram() {
  // A hook that is set replaces the exit altogether.
  if (EndHook()) {
    EndHook()();
    return;
  }
  QCoreApplication::exit(0);
}

void SetEndProgramHook(std::function<void()> hook) { EndHook() = std::move(hook); }

void UnloadAndEnd(QWidget *window) {
  UnloadForm(window);
  EndProgram();
}

} // namespace edu
