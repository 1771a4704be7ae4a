#pragma once
// The suite's windows stay out of the desktop's task bar (where the window system lets a
// program ask for it: on X11 through the window manager's state hints).
class QWidget;

namespace edu {

// Asks that the window be left out of the task bar. Before the window is shown the wish is
// laid on the window, so the window manager sees it from the start; afterwards it is sent as
// a request. Does nothing where the window system has no such request (Wayland, offscreen).
// Such a window takes the focus back when a modal window of the program over it closes, as
// the window manager then gives it to no window.
void KeepOffTaskBar(QWidget &window);

// True when the window system reports the window as kept out of the task bar.
bool IsOffTaskBar(const QWidget &window);

} // namespace edu
