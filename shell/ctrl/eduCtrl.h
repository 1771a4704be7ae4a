#pragma once
// eduCtrl: the control bar of the bar games. InitCtrl builds the panel's twelve buttons,
// CtrlClick dispatches a click, CtrlTip draws the caption of the button under the mouse with
// its Zhuyin reading in a strip under the buttons. Also the standard handlers every bar game's
// window carries, and the pieces the games with bars of their own share (switches, caption).
//
// A bar game's window, in short:
//   class frmMain : public QWidget, public edu::GameWindow { ... };
//   load:   picCtrl_ = new edu::PictureBox(this);  // black, placed in design pixels
//           imgCtrl_ = new edu::ImageArray(picCtrl_);
//           edu::InitCtrl(*this, 6);
//           edu::ConnectBarHandlers(*this, {.captions = true});
//           SetOptionsForm([this] { return new frmOptions(this); });   // an edu::OptionsDialog
//   unload: closeEvent calls edu::UnloadAllForms().
#include "shell/ctrl/GameWindow.h"
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace edu {

// ---- Bar state: one set per program.

// Button captions: entry i is string 901 + i after InitCtrl; 9 and 10 change with their
// switches; 12 and 13 hold the alternative captions 913 and 914.
extern std::array<QString, 14> CtrlCaption;
extern bool SoundOn;        // button 10 shows its sound-on face
extern bool MusicOn;        // button 9 shows its music-on face
extern bool OptionsOk;      // the options dialog was closed with OK (set by the dialog)
extern int16_t CurLevel;    // the level last started from a level button, 0 at start
extern int CtrlBottom;      // top of the caption strip, in panel pixels
int CtrlLastHover();        // the hover value CtrlTip drew last (button index + 1, 0 none)
void ResetCtrlState();      // the state at program start (tests)

// ---- The bar.

// Called once from the game window's load handler; rows is 4 (three columns) or 6 (two).
void InitCtrl(GameWindow &window, int rows);
// A click on button index that the game does not handle itself.
void CtrlClick(GameWindow &window, int index);
// hover: the button index + 1, or 0 for no button.
void CtrlTip(GameWindow &window, int hover);

// The standard handlers, connected to the window's bar. forwardClicks: the plain click
// forwarder (CtrlClick for every index); games with buttons of their own connect
// imgCtrl().clicked to their handler, which passes the rest to CtrlClick. captions: the
// mouse-move handler of the buttons (CtrlTip(index + 1)). clearOverPanel: the mouse-move
// handler of the panel (CtrlTip(0)).
struct BarHandlers {
  bool forwardClicks = true;
  bool captions = true;
  bool clearOverPanel = false;
};
void ConnectBarHandlers(GameWindow &window, BarHandlers handlers);

// The standard GameHelp body: the program folder's "help.htm", empty title.
void StandardGameHelp();

// The body of the main window's unload handler: unloads every other open window, shown or
// hidden, from the last made down to the first, and the music service.
void UnloadAllForms();

// Ends the program (the exit button, after its window has unloaded). Tests replace it.
void EndProgram();
// The exit button: unloads the window (its unload handler runs), then ends the program at once.
void UnloadAndEnd(QWidget *window);
void SetEndProgramHook(std::function<void()> hook);   // empty: end the program again

// The bar panels were laid out on a screen of 12 twips to a pixel (120 dpi): a panel measures
// in those pixels (PictureBox::setTwipsPerDesignPixel), and its buttons are placed in them.
constexpr double BarTwipsPerPixel = 12;

// The bar panel of a bar game's window, as the layout holds it: a black picture box that
// measures in the bar's pixels, and its button array with member 0.
struct BarPanel {
  PictureBox *panel = nullptr;
  ImageArray *buttons = nullptr;
};
BarPanel MakeBarPanel(QWidget *window);
// A bar game's main window as every one looks: borderless, with its caption, its ground filled
// with the game's colour (black unless it has one of its own).
void SetBarGameLook(QWidget &window, const QString &caption, const QColor &background = Qt::black);

// ---- Pieces shared with the bars of the slider and the jigsaw.

// The music switch: shows bitmap 113 / caption 913 when on, else 110 / 910, flips on and
// switches the background music (EduMusic::ChangeMode).
void FlipMusicSwitch(ImageArray &buttons, int index, QString &caption, bool &on);
// The sound switch: bitmap 114 / caption 914 when on, else 111 / 911; flips on and NoSound.
void FlipSoundSwitch(ImageArray &buttons, int index, QString &caption, bool &on);

// The hover caption of a bar: nothing when hover equals the last value drawn; else clear
// (the rectangle, or the whole panel with clearAll), and for hover > 0 print caption
// with its Zhuyin at the place, colour and size given; the last value becomes hover.
class HoverCaption {
public:
  struct Style {
    bool clearAll = false;  // clear the whole panel (Cls) instead of the rectangle
    QRectF clear;        // panel units
    QPointF at;          // where the caption starts
    QColor colour;
    double fontSize = 20;
  };
  // Returns true when something was drawn or cleared.
  bool show(PictureBox &panel, int hover, const QString &caption, const Style &style);
  int last() const { return last_; }
  void reset() { last_ = 0; }
  // The next show draws whatever hover it is given (the panel was laid out anew).
  void forget() { last_ = -1; }

private:
  int last_ = 0;
};

} // namespace edu
