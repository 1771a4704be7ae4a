#pragma once
// frmQuit: the small black window with the blinking words "結束示範" that stops the
// demonstration. It stands over the game window, without a task-bar entry of its own.
#include <QWidget>

class QLabel;

namespace edu {
class GameTimer;
}

namespace slider {

class QuitWindow : public QWidget {
  Q_OBJECT
public:
  // scale: real pixels per design pixel of the game window.
  QuitWindow(QWidget *owner, double scale);

  static constexpr double WidthTwips = 1680;
  static constexpr double HeightTwips = 372;
  static QString Caption() { return QStringLiteral("結束示範"); }

  QLabel *lblQuit = nullptr;
  edu::GameTimer *Timer1 = nullptr;

  // Sizes the window and its words for the game window's scale.
  void setScale(double scale);
  // One tick of Timer1: an empty caption becomes "結束示範", any other becomes empty.
  void blink();

signals:
  // The words were clicked.
  void quitClicked();

protected:
  void showEvent(QShowEvent *) override;
  void hideEvent(QHideEvent *) override;
  bool eventFilter(QObject *watched, QEvent *e) override;
};

} // namespace slider
