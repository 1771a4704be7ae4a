#pragma once
// The options dialog "選項": the look of the tiles (three picture buttons) and the number of
// edge values on the one page "基本設定". OK sets OptionsAccepted; the close box changes nothing.
#include <QDialog>
#include <array>
#include <cstdint>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;

namespace edu { class OptionsPager; }

namespace jigsaw {

// Set by the dialog when it is closed with OK.
extern bool OptionsAccepted;

class frmOptions : public QDialog {
  Q_OBJECT
public:
  // look, count: the present settings, chosen when the dialog opens.
  frmOptions(QWidget *parent, int16_t look, int16_t count);

  int chosenLook() const { return look_; }
  int chosenCount() const { return count_; }

  // The controls (tests drive them as a player would).
  QTabBar *tbsOptions = nullptr;                // "基本設定"
  std::array<QWidget *, 1> picOptions{};
  std::array<QToolButton *, 3> Option1{};       // "數字型", "顏色型", "圖案型"
  QGroupBox *Frame1 = nullptr;                  // "亂數多寡"
  std::array<QRadioButton *, 2> Option2{};      // "4", "5"
  QPushButton *cmdOK = nullptr;

private:
  int look_ = 0;
  int count_ = 4;
  edu::OptionsPager *pager_ = nullptr;
};

} // namespace jigsaw
