#pragma once
// The speed dialog: a frame "速度" with "慢", "普通" and "快", and "確定", its only way out, on
// the shared options scaffold. It stays loaded between showings and keeps the choice; OK sets
// the bar's OptionsOk, and the bar then starts a new game at the speed chosen.
#include "shell/ctrl/OptionsDialog.h"
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace snake {

class frmOptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  explicit frmOptions(QWidget *owner);

  // The speed chosen: 0 "慢", 1 "普通", 2 "快".
  int speed() const;

  QGroupBox *fraSpeed = nullptr;
  std::array<QRadioButton *, 3> OptSpeed{};
  QPushButton *cmdOk = nullptr;   // the scaffold's OK button

protected:
  bool Ok() override;
  void reject() override {}   // no Esc and no close box: only "確定" closes it
};

} // namespace snake
