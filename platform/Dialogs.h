#pragma once
// Message box and input box of the old platform, with Chinese buttons.
#include <QFont>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace edu {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

// Shows a modal message box ("確定", "取消", "是", "否", "重試"); title empty: the program's
// title (the application name). Returns the button pressed (Cancel/No when closed otherwise).
// The text is broken into lines between its phrases (PhraseLines). Keys that reach the box
// too early do not answer it: a key already held down when it came up, and any key pressed
// within BoxKeyDelay seconds of its showing (on the program's clock), so that a child busy at
// the keyboard reads the message first; a click, or a key pressed later, answers it.
MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString(),
                 QWidget *parent = nullptr);

constexpr float BoxKeyDelay = 0.5f;

// The lines of a message box's text: its own line breaks, and further breaks only between
// phrases (after "，" "。" "、" "？" "！" "：" "；" and their ASCII forms, with the punctuation
// and closing quotes that follow them) so that no line is wider than maxWidth. A phrase wider
// than a line is cut into pieces of even length, so that no short tail ("行。") stands alone.
// width gives the drawn width of a piece of text.
QStringList PhraseLines(const QString &text, int maxWidth, const std::function<int(const QString &)> &width);

// Modal input box with a prompt, a title, a default text, OK ("確定") and Cancel ("取消").
// Cancel gives an empty text.
QString InputBox(const QString &prompt, const QString &title = QString(),
                 const QString &def = QString(), QWidget *parent = nullptr);

// The font of the message and input boxes, which young children read: the suite's Ming face at
// the size of a 12-point text of a game laid out for 640 x 480, scaled to the screen of parent
// (the main screen without one) as the games scale their own texts.
constexpr double BoxFontPoints = 12;
QFont BoxFont(const QWidget *parent = nullptr);

// The frame of a dialog with a fixed border: a title bar with the dialog's caption and only the
// boxes its design gives it (a close box, or none: never a minimise or maximise box), drawn by
// the program itself, since window managers add boxes of their own to a title bar they draw
// (openbox a minimise and a maximise box on every dialog). The window manager is asked for no
// decoration, and the dialog keeps its size. The frame takes FixedFrameMargins(dialog) of the
// dialog's area, where its contents must not go: a dialog with a layout keeps them out as its
// contents margins; one laid out by DesignLayout takes them as its inset. Set once, before the
// dialog is first shown; the caption follows the dialog's title. A drag on the title bar moves
// the dialog; the close box closes it as the window manager's would (closeEvent).
enum class TitleBoxes { None, Close };
void SetFixedFrame(QDialog &dialog, TitleBoxes boxes);
// For a dialog that placed its controls by hand at its fixed size: the frame goes around them
// (its controls move under the bar and inside the edge, and the dialog grows by the margins).
void FitUnderFixedFrame(QDialog &dialog);
QMargins FixedFrameMargins(const QWidget &dialog);     // zero without a frame
bool HasFixedFrame(const QWidget &dialog);
bool HasCloseBox(const QWidget &dialog);               // the frame's close box
QWidget *CloseBox(const QWidget &dialog);              // that box, null without one

// Tests replace the boxes: the hook sees every call and gives the answer.
using MsgBoxHook = std::function<MsgResult(const QString &text, MsgButtons, MsgIcon, const QString &title)>;
using InputBoxHook = std::function<QString(const QString &prompt, const QString &title, const QString &def)>;
void SetMsgBoxHook(MsgBoxHook hook);      // empty function: real boxes again
void SetInputBoxHook(InputBoxHook hook);

} // namespace edu
