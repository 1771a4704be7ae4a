#pragma once
// The options dialog "選項": the digit count of the questions in the frame "位數", on the
// shared options scaffold. OK writes the setting and sets the bar's OptionsOk; the close box
// changes nothing. The dialog unloads when it closes, so each showing starts from the setting.
#include "shell/ctrl/OptionsDialog.h"
#include <array>

class QGroupBox;
class QRadioButton;

namespace higherlower {

class frmOptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  explicit frmOptions(QWidget *owner);

  int ChosenDigits() const { return chosen_; }

  // The controls (tests drive them as a player would).
  QGroupBox *Frame1 = nullptr;                      // "位數"
  std::array<QRadioButton *, 3> Option1{};          // "一位數", "二位數", "三位數"

protected:
  bool Ok() override;

private:
  int chosen_ = 0;
};

} // namespace higherlower
