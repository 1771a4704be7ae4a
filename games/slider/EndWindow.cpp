#include "games/slider/EndWindow.h"
#include "platform/Design.h"
#include "platform/Fonts.h"
#include "platform/GameTimer.h"
#include "resources/slider/SliderPictures.h"
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace slider {

EndWindow::EndWindow(QWidget *parent, double twipsToPixels) : QDialog(parent) {
  setWindowTitle(QStringLiteral("困龍關"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  auto px = [&](double twips) { return int(std::lround(twips * twipsToPixels)); };
  setFixedSize(px(3828), px(2868));

  lblExit = new QLabel(QStringLiteral("逃命成功"), this);
  lblExit->setGeometry(px(564), px(2436), px(1068), px(252));
  lblExit->setAlignment(Qt::AlignCenter);
  lblExit->setAttribute(Qt::WA_TranslucentBackground);
  QFont f = edu::MakeFont(QStringLiteral("標楷體"), 12, true);
  f.setPixelSize(std::max(1, px(12 * edu::TwipsPerPoint)));
  lblExit->setFont(f);
  QPalette pal = lblExit->palette();
  pal.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
  lblExit->setPalette(pal);
  lblExit->installEventFilter(this);

  tmrAutoClose = new edu::GameTimer(250, false, this);
  connect(tmrAutoClose, &edu::GameTimer::Timer, this, &EndWindow::tick);
  countdown_ = 60;
  tmrAutoClose->setEnabled(true);
}

void EndWindow::tick() {
  if (countdown_ <= 1) return;
  --countdown_;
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
  picture_ = RenderPicture(Picture::WinWindow, size() * devicePixelRatioF());
  picture_.setDevicePixelRatio(devicePixelRatioF());
}

void EndWindow::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(QPointF(0, 0), picture_);
}

} // namespace slider
