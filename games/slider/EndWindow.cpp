/*
 * Shows the win picture under a blinking label and closes itself. The timer drives tick, which
 * counts down and blinks; the end of the count and a click on the label both go through finish,
 * which stops the timer and accepts.
 */
#include "games/slider/EndWindow.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "platform/Layout.h"
#include "resources/slider/SliderPictures.h"
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace slider {

EndWindow::EndWindow(QWidget *parent, double scale) : QDialog(parent) {
  setWindowTitle(QStringLiteral("困龍關"));
  setModal(true);

  lblExit = new QLabel(QStringLiteral("逃命成功"), this);
  lblExit->setAlignment(Qt::AlignCenter);
  lblExit->setAttribute(Qt::WA_TranslucentBackground);
  QPalette pal = lblExit->palette();
  pal.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
  lblExit->setPalette(pal);
  edu::DesignLayout layout(this, QSizeF(3828, 2868));
  layout.setFixedScale(scale);
  layout.place(lblExit, {564, 2436, 1068, 252}, {QStringLiteral("標楷體"), 12, true});
  layout.LayOut();
  // A fixed border without any box: it closes by itself or by a click on its label.
  setFont(layout.scale().font(QStringLiteral("標楷體"), 12, true));
  edu::SetFixedFrame(*this, edu::TitleBoxes::None);
  edu::FitUnderFixedFrame(*this);
  // QLabel has no click signal, so the window watches the label's mouse events itself.
  lblExit->installEventFilter(this);

  tmrAutoClose = new edu::GameTimer(250, false, this);
  connect(tmrAutoClose, &edu::GameTimer::Timer, this, &EndWindow::tick);
  countdown_ = 60;
  tmrAutoClose->setEnabled(true);
}

void EndWindow::tick() {
  // A tick after the count has run out must not accept a second time.
  if (countdown_ <= 1) return;
  --countdown_;
  // Hidden for one tick in five, at 55, 50 and so on down to 5.
  lblExit->setVisible(countdown_ % 5 != 0);
  if (countdown_ <= 1) finish();
}

void EndWindow::finish() {
  tmrAutoClose->setEnabled(false);
  accept();
}

bool EndWindow::eventFilter(QObject *watched, QEvent *e) {
  if (watched == lblExit && e->type() == QEvent::MouseButtonRelease) {
    finish();
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

void EndWindow::resizeEvent(QResizeEvent *) {
  // Rendered in device pixels for the area inside the frame; the ratio set next makes it draw at
  // its logical size.
  picture_ = RenderPicture(Picture::WinWindow, size().shrunkBy(edu::FixedFrameMargins(*this)) * devicePixelRatioF());
  picture_.setDevicePixelRatio(devicePixelRatioF());
}

void EndWindow::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QMargins frame = edu::FixedFrameMargins(*this);
  p.drawImage(QPointF(frame.left(), frame.top()), picture_);
}

} // namespace slider
