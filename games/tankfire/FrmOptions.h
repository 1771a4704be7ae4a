#pragma once
// frmOptions "選項": how many digits the tank numbers have. One tab "基本設定" with the frame
// "幾位數" and the buttons "1", "2", "3"; OK stores the choice in NumberDigits, sets the bar's
// OptionsOk and unloads the dialog, so each showing starts again from NumberDigits; the close
// box changes nothing.
#include "shell/ctrl/OptionsDialog.h"
#include <array>

class QGroupBox;
class QRadioButton;
class QScrollBar;

namespace tankfire {

class frmOptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  explicit frmOptions(QWidget *owner);

  int PickedDigits() const { return picked_; }

  QGroupBox *Frame1 = nullptr;                 // "幾位數"
  std::array<QRadioButton *, 3> Option2{};     // "1", "2", "3"
  QGroupBox *Frame2 = nullptr;                 // "回合數", hidden
  QScrollBar *hsbTotalPass = nullptr;

protected:
  bool Ok() override;

private:
  int picked_ = 0;
};

} // namespace tankfire
