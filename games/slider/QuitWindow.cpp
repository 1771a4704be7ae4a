#include "games/slider/QuitWindow.h"
#include "platform/Design.h"
#include "platform/Fonts.h"
#include "platform/GameTimer.h"
#include "platform/Surface.h"
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

namespace slider {

QuitWindow::QuitWindow(QWidget *owner, double scale)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  lblQuit = new QLabel(Caption(), this);
  lblQuit->setAlignment(Qt::AlignCenter);
  lblQuit->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(edu::RGBColor(0xFF00FF).name()));
  lblQuit->setCursor(Qt::PointingHandCursor);
  lblQuit->installEventFilter(this);

  Timer1 = new edu::GameTimer(500, false, this);
  connect(Timer1, &edu::GameTimer::Timer, this, &QuitWindow::blink);
  setScale(scale);
}

void QuitWindow::setScale(double scale) {
  const QSize size(int(std::lround(WidthTwips / edu::TwipsPerPixel * scale)),
                   int(std::lround(HeightTwips / edu::TwipsPerPixel * scale)));
  setFixedSize(size);
  lblQuit->setGeometry(rect());
  QFont f = edu::MakeFont(QStringLiteral("新細明體"), 19.8, true);
  f.setPixelSize(std::max(1, int(std::lround(19.8 * edu::TwipsPerPoint / edu::TwipsPerPixel * scale))));
  lblQuit->setFont(f);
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
    if (lblQuit->rect().contains(me->position().toPoint())) emit quitClicked();
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

} // namespace slider
