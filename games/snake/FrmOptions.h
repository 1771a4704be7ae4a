#pragma once
// The speed dialog: a frame "速度" with "慢", "普通" and "快", and "確定", its only way out.
// It stays loaded between showings and keeps the choice; OK sets the bar's OptionsOk, and the
// bar then starts a new game at the speed chosen.
#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace snake {

class frmOptions : public QDialog {
  Q_OBJECT
public:
  explicit frmOptions(QWidget *parent = nullptr);

  // The speed chosen: 0 "慢", 1 "普通", 2 "快".
  int speed() const;

  QGroupBox *fraSpeed = nullptr;
  std::array<QRadioButton *, 3> OptSpeed{};
  QPushButton *cmdOk = nullptr;

protected:
  void reject() override {}   // no Esc and no close box: only "確定" closes it

private:
  void okClicked();
};

} // namespace snake
