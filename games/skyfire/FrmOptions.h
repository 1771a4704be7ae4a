#pragma once
// frmoptions: the speed dialog, a frame "速度" with 慢, 普通 and 快 and the button "確定", and
// no close box. OK sets the bar's OptionsOk and hides the dialog, which stays loaded, so its
// choice holds for the rest of the run.
#include "shell/ctrl/OptionsDialog.h"
#include <array>

class QGroupBox;
class QRadioButton;

namespace skyfire {

class frmoptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  explicit frmoptions(QWidget *owner);

  // The planes step every SpeedFactor x 58 ms: 7 慢, 6 普通, 5 快, by the button selected.
  int SpeedFactor() const;

  QGroupBox *Frame1 = nullptr;                 // "速度"
  std::array<QRadioButton *, 3> OptSpeed{};    // "慢", "普通", "快"

protected:
  bool Ok() override;
};

} // namespace skyfire
