/*
 * Puts one clickable label over a small black tool window and blinks it. Showing the window
 * restores the caption and starts the timer, and hiding it stops the timer, so ticks arrive only
 * between the two. Mouse releases reach the window through an event filter on the label and leave
 * it as quitClicked.
 */
#include "games/slider/QuitWindow.h"
#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "platform/Layout.h"
#include "platform/Surface.h"
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

namespace slider {

QuitWindow::QuitWindow(QWidget *owner, double scale)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  // Together with WindowDoesNotAcceptFocus this keeps keyboard focus where it was when the window
  // appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  lblQuit = new QLabel(Caption(), this);
  lblQuit->setAlignment(Qt::AlignCenter);
  lblQuit->setStyleSheet(edu::LabelStyle(edu::RGBColor(0xFF00FF)));
  lblQuit->setCursor(Qt::PointingHandCursor);
  lblQuit->installEventFilter(this);

  Timer1 = new edu::GameTimer(500, false, this);
  connect(Timer1, &edu::GameTimer::Timer, this, &QuitWindow::blink);
  setScale(scale);
}

void QuitWindow::setScale(double scale) {
  edu::DesignLayout layout(this, QSizeF(WidthTwips, HeightTwips));
  layout.setFixedScale(scale);
  layout.place(lblQuit, {0, 0, WidthTwips, HeightTwips}, {QStringLiteral("新細明體"), 19.8, true});
  layout.LayOut();
}

void QuitWindow::blink() { lblQuit->setText(lblQuit->text().isEmpty() ? Caption() : QString()); }

void QuitWindow::showEvent(QShowEvent *) {
  lblQuit->setText(Caption());
  Timer1->setEnabled(true);
}

void QuitWindow::hideEvent(QHideEvent *) { Timer1->setEnabled(false); }

bool QuitWindow::eventFilter(QObject *watched, QEvent *e) {
  if (watched == lblQuit && e->type() == QEvent::MouseButtonRelease) {
    auto *me = static_cast<QMouseEvent *>(e);
    // The label also gets the release when the pointer was dragged off it, so only a release
    // inside counts.
    if (lblQuit->rect().contains(me->position().toPoint())) emit quitClicked();
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

} // namespace slider
