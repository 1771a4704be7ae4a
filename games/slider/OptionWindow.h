#pragma once
// frmOption "選擇自訂遊戲": the list of custom levels; "確定" chooses the selected one
// (CustomIndex, 1-based) or none (0). Closing it by its close box leaves CustomIndex alone.
// Each showing is a new dialog (the window's options slot makes it), so its list is filled anew.
#include "games/slider/rules/Levels.h"
#include "shell/ctrl/OptionsDialog.h"

class QListWidget;

namespace slider {

class OptionWindow : public edu::OptionsDialog {
  Q_OBJECT
public:
  OptionWindow(LevelData &level, QWidget *owner);

  QListWidget *lstName = nullptr;
  QPushButton *cmdOk = nullptr;   // the scaffold's cmdOK

  // Fills the list with the names of custom levels 1..CustomCount (the load handler).
  void fillList();

protected:
  bool Ok() override;

private:
  LevelData &level_;
};

} // namespace slider
