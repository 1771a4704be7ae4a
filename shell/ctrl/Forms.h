#pragma once
// Dialog windows of the shell laid out in twips for their design size and shown at one
// uniform scale, so that a dialog keeps its proportions to the maximised game window.
#include <QFont>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace edu {

// Real pixels per design pixel for the shell's dialogs: the factor that maps the old
// 800 x 600 desktop onto the screen (never below 1), as the music dialog does.
double FormScale();

// A form laid out in twips: maps layout rectangles and font sizes with one scale.
class TwipsForm {
public:
  explicit TwipsForm(QSizeF clientTwips, double scale = FormScale());
  double scale() const { return scale_; }
  QSize clientSize() const;                                           // the client area in pixels
  QRect rect(double left, double top, double width, double height) const;  // twips -> pixels
  int px(double twips) const;                                         // a length in pixels
  QFont font(const QString &family, double points, bool bold = false) const;

private:
  QSizeF client_;
  double scale_;
};

// Centres a top-level window on another window (or on the screen when owner is null), and
// lets it stand in front of the owner without a task-bar entry of its own.
void CentreOn(QWidget *window, QWidget *owner);

// Unloads a window now: its unload handler (closeEvent, not spontaneous) runs at once, and
// unless it refuses, the window is hidden (and deleted later when it deletes on close).
// Returns false when the handler refused.
bool UnloadForm(QWidget *window);

// The program's loaded windows (shown or hidden; no pop-up menus or tips) in the order they
// were made, the first made first.
QList<QWidget *> LoadedForms();

// The program's one window of a kind: made at first use (then `load` runs on it, once it is the
// program's window, so that events let run while loading find it) and deleted when the program
// ends.
template <class Form, class Load>
Form &ProgramForm(Load load) {
  static QPointer<Form> form;   // one per kind of window, whatever the load step
  static bool routine = false;
  if (!form) {
    form = new Form();
    load(*form);
    if (!routine) {
      routine = true;
      qAddPostRoutine([] { delete form.data(); });
    }
  }
  return *form;
}

// The program's main window (InitCtrl records the game window; other programs may set theirs).
void SetMainForm(QWidget *window);
QWidget *MainForm();

// The window a modal dialog of the shell belongs to: the active window, else the main window,
// else none.
QWidget *DialogOwner();

} // namespace edu
