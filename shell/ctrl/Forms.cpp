#include "shell/ctrl/Forms.h"
#include "platform/Design.h"
#include "platform/Fonts.h"
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace edu {

namespace {
QPointer<QWidget> &MainFormPtr() {
  static QPointer<QWidget> w;
  return w;
}
} // namespace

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

double FormScale() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return 1.0;
  const QRect r = screen->availableGeometry();
  return std::max(1.0, std::min(r.width() / 800.0, r.height() / 600.0));
}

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
