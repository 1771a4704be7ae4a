#include "platform/TaskBar.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if defined(EDU_HAVE_XCB) && defined(QT_FEATURE_xcb) && QT_FEATURE_xcb == 1
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>
#define EDU_TASKBAR_X11 1
#endif

namespace edu {

#ifdef EDU_TASKBAR_X11
namespace {

xcb_connection_t *Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !qGuiApp) return nullptr;
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name) {
  xcb_intern_atom_reply_t *r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(r);
  return atom;
}

// The window's _NET_WM_STATE atoms.
std::vector<xcb_atom_t> States(xcb_connection_t *c, xcb_window_t id, xcb_atom_t state) {
  std::vector<xcb_atom_t> atoms;
  xcb_get_property_reply_t *r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
  if (r && r->type == XCB_ATOM_ATOM && r->format == 32) {
    const auto *a = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
    atoms.assign(a, a + xcb_get_property_value_length(r) / 4);
  }
  free(r);
  return atoms;
}

// A window out of the task bar is no window the window manager gives the focus back to when a
// window over it closes (openbox leaves the focus with none): when a modal window of the program
// closes and leaves no window active and no other modal window up, the window takes the focus
// back itself, so that its keys keep reaching it.
class FocusBack : public QObject {
public:
  static constexpr const char *Name = "edu_focus_back";
  explicit FocusBack(QWidget *window) : QObject(window), window_(window) {
    setObjectName(QLatin1String(Name));
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w == window_ || !w->isWindow() || !w->isModal()) return false;
    // Once the window system has told where the focus went.
    QTimer::singleShot(0, this, [this] {
      if (window_ && window_->isVisible() && !QApplication::activeModalWidget() && !QApplication::activeWindow())
        window_->activateWindow();
    });
    return false;
  }

private:
  QPointer<QWidget> window_;
};

} // namespace

void KeepOffTaskBar(QWidget &window) {
  xcb_connection_t *c = Connection();
  if (!c) return;
  if (!window.findChild<QObject *>(QLatin1String(FocusBack::Name), Qt::FindDirectChildrenOnly)) new FocusBack(&window);
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE"), skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // The window is mapped once its native window is shown (a widget counts as visible already
  // while its show event is delivered, before that).
  const QWindow *native = window.windowHandle();
  if (!native || !native->isVisible()) {
    // An unmapped window carries its wishes in the property; the toolkit adds its own states
    // (full screen and so on) to what it finds there when it maps the window.
    std::vector<xcb_atom_t> atoms = States(c, id, state);
    for (xcb_atom_t a : atoms)
      if (a == skip) return;
    atoms.push_back(skip);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()), atoms.data());
  } else {
    // A mapped window asks the window manager.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = id;
    e.type = state;
    e.data.data32[0] = 1;  // add
    e.data.data32[1] = skip;
    e.data.data32[3] = 1;  // from a normal program
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
  }
  xcb_flush(c);
}

bool IsOffTaskBar(const QWidget &window) {
  xcb_connection_t *c = Connection();
  if (!c || !window.internalWinId()) return false;
  const xcb_atom_t skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
  for (xcb_atom_t a : States(c, static_cast<xcb_window_t>(window.internalWinId()), Atom(c, "_NET_WM_STATE")))
    if (a == skip) return true;
  return false;
}

#else

void KeepOffTaskBar(QWidget &) {}
bool IsOffTaskBar(const QWidget &) { return false; }

#endif

} // namespace edu
