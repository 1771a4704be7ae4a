#pragma once
// The options dialog "選項": the look of the tiles (three picture buttons) and the number of
// edge values on the one page "基本設定". OK stores both and sets OptionsAccepted; the close box
// changes nothing. Each showing starts from the present settings.
#include "shell/ctrl/OptionsDialog.h"
#include <array>
#include <cstdint>

class QGroupBox;
class QRadioButton;
class QToolButton;

namespace jigsaw {

// Set by the dialog when it is closed with OK.
extern bool OptionsAccepted;

class frmOptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  // look, count: the game's settings, chosen when the dialog loads and written by OK.
  frmOptions(QWidget *owner, int16_t &look, int16_t &count);

  int chosenLook() const { return look_; }
  int chosenCount() const { return count_; }

  // The controls (tests drive them as a player would); tbsOptions, picOptions and cmdOK are
  // the scaffold's.
  std::array<QToolButton *, 3> Option1{};       // "數字型", "顏色型", "圖案型"
  QGroupBox *Frame1 = nullptr;                  // "亂數多寡"
  std::array<QRadioButton *, 2> Option2{};      // "4", "5"

protected:
  bool Ok() override;

private:
  int16_t &puzzleType_;
  int16_t &edgeValueCount_;
  int look_ = 0;
  int count_ = 4;
};

} // namespace jigsaw
