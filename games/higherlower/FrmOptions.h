#pragma once
// The options dialog "選項": the digit count of the questions in the frame "位數". OK writes
// the setting and sets the bar's OptionsOk; the close box changes nothing. The dialog unloads
// when it closes, so each showing starts from the setting.
#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace edu { class OptionsPager; }

namespace higherlower {

class frmOptions : public QDialog {
  Q_OBJECT
public:
  explicit frmOptions(QWidget *parent = nullptr);

  int ChosenDigits() const { return chosen_; }

  // The controls (tests drive them as a player would).
  QTabBar *tbsOptions = nullptr;
  std::array<QWidget *, 1> picOptions{};
  QGroupBox *Frame1 = nullptr;                      // "位數"
  std::array<QRadioButton *, 3> Option1{};          // "一位數", "二位數", "三位數"
  QPushButton *cmdOK = nullptr;
  edu::OptionsPager *pager() const { return pager_; }

private:
  void okClicked();

  int chosen_ = 0;
  edu::OptionsPager *pager_ = nullptr;
};

} // namespace higherlower
