#include "shell/ctrl/OptionsPager.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QWidget>
#include <cmath>

namespace edu {

OptionsPager::OptionsPager(QWidget *dialog, QTabBar *tabs, QList<QWidget *> pages, const DesignScale &scale)
    : OptionsPager(dialog, tabs, pages, scale.scale() / TwipsPerPixel) {
  originX_ = scale.offset().x();
}

OptionsPager::OptionsPager(QWidget *dialog, QTabBar *tabs, QList<QWidget *> pages, double pixelsPerTwip)
    : QObject(dialog), dialog_(dialog), tabs_(tabs), pixelsPerTwip_(pixelsPerTwip) {
  for (QWidget *p : pages) pages_.append(p);
  if (tabs_) {
    connect(tabs_, &QTabBar::currentChanged, this, [this] { place(); });
    // A click on the tab already selected places the pages too (another tab: currentChanged).
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
      if (index >= 0 && index == tabs_->currentIndex()) place();
    });
  }
  // The dialog sees keys before its controls: every key event on its way to a widget of the
  // dialog passes here first.
  qApp->installEventFilter(this);
}

int OptionsPager::selectedTab() const { return tabs_ ? tabs_->currentIndex() + 1 : 0; }

void OptionsPager::selectTab(int tab) {
  if (!tabs_ || tab < 1 || tab > tabs_->count()) return;
  if (tabs_->currentIndex() == tab - 1) place();
  else tabs_->setCurrentIndex(tab - 1);   // currentChanged places the pages
}

bool OptionsPager::keyDown(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers m = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (key != Qt::Key_Tab || m != Qt::ControlModifier || !tabs_ || tabs_->count() == 0) return false;
  const int tab = selectedTab();
  selectTab(tab >= tabs_->count() ? 1 : tab + 1);
  return true;
}

void OptionsPager::place() {
  if (!tabs_) return;
  const int selected = tabs_->currentIndex();
  for (int i = 0; i < pages_.size(); ++i) {
    QWidget *page = pages_[i];
    if (!page) continue;
    const bool on = i == selected;
    const double left = originX_ + (on ? PageLeft : HiddenLeft) * pixelsPerTwip_;
    page->move(int(std::lround(left)), page->y());
    page->setEnabled(on);
  }
}

bool OptionsPager::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto *w = qobject_cast<QWidget *>(watched);
  if (!w || !dialog_ || w->window() != dialog_) return false;
  auto *key = static_cast<QKeyEvent *>(event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Claim Ctrl+Tab so that no shortcut or focus change takes it first.
    const Qt::KeyboardModifiers m = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key->key() == Qt::Key_Tab && m == Qt::ControlModifier) event->accept();
    return false;
  }
  return keyDown(key->key(), key->modifiers());
}

} // namespace edu
