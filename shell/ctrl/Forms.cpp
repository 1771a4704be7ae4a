#include "shell/ctrl/Forms.h"
#include "platform/TaskBar.h"
#include "platform/Design.h"
#include "platform/Fonts.h"
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>

namespace edu {

namespace {
QPointer<QWidget> &MainFormPtr() {
  static QPointer<QWidget> w;
  return w;
}

// The order in which the program's windows were made. A window is noted at the first event
// of its making that it takes: one of its first children is added, its title set, its polish
// request delivered... These come while it is being made or right after, so the notes follow
// the order of making. Events of a window being destroyed never note it.
class FormOrder : public QObject {
public:
  bool eventFilter(QObject *watched, QEvent *event) override {
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::PolishRequest:
    case QEvent::Polish:
    case QEvent::WindowTitleChange:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
      break;
    default:
      return false;
    }
    if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() && !made_.contains(watched)) {
      made_.insert(watched, next_++);
      connect(watched, &QObject::destroyed, this, [this](QObject *gone) { made_.remove(gone); });
    }
    return false;
  }
  qint64 madeAt(QObject *w) const { return made_.value(w, std::numeric_limits<qint64>::max()); }

private:
  QHash<QObject *, qint64> made_;
  qint64 next_ = 0;
};

FormOrder *&Order() {
  static FormOrder *order = nullptr;
  return order;
}

void WatchForms() {
  if (Order() || !QCoreApplication::instance()) return;
  Order() = new FormOrder;
  Order()->moveToThread(QCoreApplication::instance()->thread());
  QCoreApplication::instance()->installEventFilter(Order());
  qAddPostRoutine([] {
    delete Order();
    Order() = nullptr;
  });
}
} // namespace

// Windows are noted from the start of the program.
Q_COREAPP_STARTUP_FUNCTION(WatchForms)

QList<QWidget *> LoadedForms() {
  QList<QWidget *> forms;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen) continue;
    forms.append(w);
  }
  if (FormOrder *order = Order())
    std::stable_sort(forms.begin(), forms.end(),
                     [order](QWidget *a, QWidget *b) { return order->madeAt(a) < order->madeAt(b); });
  return forms;
}

bool UnloadForm(QWidget *window) {
  if (!window) return true;
  QPointer<QWidget> guard(window);
  QCloseEvent e;
  QCoreApplication::sendEvent(window, &e);
  if (!guard) return true;
  if (!e.isAccepted()) return false;
  window->hide();
  if (window->testAttribute(Qt::WA_DeleteOnClose)) window->deleteLater();
  return true;
}

void SetMainForm(QWidget *window) { MainFormPtr() = window; }
QWidget *MainForm() { return MainFormPtr().data(); }

double FormScale() { return ScreenScale(QSizeF(800 * TwipsPerPixel, 600 * TwipsPerPixel)); }

TwipsForm::TwipsForm(QSizeF clientTwips, double scale) : client_(clientTwips), scale_(scale) {}

QSize TwipsForm::clientSize() const {
  return QSize(px(client_.width()), px(client_.height()));
}

QRect TwipsForm::rect(double left, double top, double width, double height) const {
  const auto at = [this](double twips) { return int(std::lround(twips / TwipsPerPixel * scale_)); };
  const int l = at(left), t = at(top);
  return QRect(l, t, std::max(0, at(left + width) - l), std::max(0, at(top + height) - t));
}

int TwipsForm::px(double twips) const { return int(std::lround(twips / TwipsPerPixel * scale_)); }

QFont TwipsForm::font(const QString &family, double points, bool bold) const {
  QFont f = MakeFont(family, points, bold);
  f.setPixelSize(std::max(1, int(std::lround(points * TwipsPerPoint / TwipsPerPixel * scale_))));
  return f;
}

void CentreOn(QWidget *window, QWidget *owner) {
  if (!window) return;
  // Dialogs shown before any game window (or without one) stay out of the task bar as well.
  KeepOffTaskBar(*window);
  QRect area;
  if (owner && owner->isVisible()) {
    area = owner->window()->frameGeometry();
    window->winId();
    if (QWindow *w = window->windowHandle(); w && owner->window()->windowHandle())
      w->setTransientParent(owner->window()->windowHandle());
  } else if (const QScreen *s = QGuiApplication::primaryScreen()) {
    area = s->availableGeometry();
  }
  if (area.isEmpty()) return;
  const QSize size = window->frameGeometry().size().expandedTo(window->size());
  window->move(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
}

QWidget *DialogOwner() {
  if (QWidget *w = QApplication::activeWindow()) return w;
  return MainForm();
}

} // namespace edu
