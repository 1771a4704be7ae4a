#pragma once
// The options dialog "選項": the question set (three picture buttons "中文字", "注音符號",
// "英文字母"), the speed (scroll bar 1..50, "快" to "慢") and the number of questions (5..20,
// "少" to "多") on the one page "遊戲設定". OK stores all three and sets OptionsOk, so the bar
// starts the game again at the current level; the close box changes nothing. Each showing
// starts from the present settings.
#include "shell/ctrl/OptionsDialog.h"
#include <array>
#include <cstdint>

class QGroupBox;
class QScrollBar;
class QToolButton;

namespace phonics {

class frmOptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  explicit frmOptions(QWidget *owner);

  int ChosenKind() const { return chosenKind_; }

  // The controls (tests drive them as a player would); tbsOptions, picOptions and cmdOK are
  // the scaffold's.
  std::array<QToolButton *, 3> Option1{};
  QGroupBox *fraSpeed = nullptr;       // "速度快慢"
  QScrollBar *hsbSpeed = nullptr;
  QGroupBox *fraTotalPass = nullptr;   // "出題數"
  QScrollBar *hsbTotalPass = nullptr;

protected:
  bool Ok() override;

private:
  int chosenKind_ = 0;
};

} // namespace phonics
