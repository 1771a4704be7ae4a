#pragma once
// frmEnd, the win window: the escaped dragon's picture with the blinking words "逃命成功".
// It closes itself after 59 ticks of 250 ms (14.75 s), or at once when the words are clicked.
#include <QDialog>
#include <QImage>

class QLabel;

namespace edu {
class GameTimer;
}

namespace slider {

class EndWindow : public QDialog {
  Q_OBJECT
public:
  // scale: real pixels per design pixel of the game window.
  explicit EndWindow(QWidget *parent, double scale);

  QLabel *lblExit = nullptr;
  edu::GameTimer *tmrAutoClose = nullptr;
  int countdown() const { return countdown_; }

  // One tick of tmrAutoClose.
  void tick();

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  void reject() override {}   // no Esc: the window closes by itself
  bool eventFilter(QObject *watched, QEvent *e) override;

private:
  void finish();
  int countdown_ = 60;
  QImage picture_;
};

} // namespace slider
