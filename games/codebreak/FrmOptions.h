#pragma once
// The options dialog "選項": the look of the symbols on its first page, the answer count, the
// symbol count and the guess limit on its second. OK writes the game settings and sets the
// bar's OptionsOk, and unloads the dialog; the close box changes nothing.
#include "shell/ctrl/OptionsDialog.h"
#include <array>

class QGroupBox;
class QLabel;
class QScrollBar;
class QToolButton;

namespace codebreak {

class frmOptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  // Made by the game window when it is shown (the window's options slot).
  explicit frmOptions(QWidget *owner);

  int chosenLook() const { return look_; }

  // The controls (tests drive them as a player would); tbsOptions has the tabs "圖片設定" and
  // "遊戲設定" over the pages picOptions(0) and (1), cmdOK is "確定".
  std::array<QToolButton *, 3> Option1{};          // "顏色型", "數字型", "八卦型"
  std::array<QGroupBox *, 3> Frames{};             // "答案數量", "選項數量", "猜答限制"
  std::array<QLabel *, 3> lbls{};                  // the scroll bars' values
  QScrollBar *hsbAnsCount = nullptr;
  QScrollBar *hsbSelCount = nullptr;
  QScrollBar *hsbMaxCanGuess = nullptr;

protected:
  bool Ok() override;

private:
  void lookClicked(int index);
  void selCountChanged(int value);

  int look_ = 0;
};

} // namespace codebreak
