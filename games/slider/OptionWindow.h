#pragma once
// frmOption "選擇自訂遊戲": the list of custom levels; "確定" chooses the selected one
// (CustomIndex, 1-based) or none (0). Closing it by its close box leaves CustomIndex alone.
#include "games/slider/rules/Levels.h"
#include <QDialog>

class QListWidget;
class QPushButton;

namespace slider {

class OptionWindow : public QDialog {
  Q_OBJECT
public:
  OptionWindow(LevelData &level, QWidget *parent = nullptr);

  QListWidget *lstName = nullptr;
  QPushButton *cmdOk = nullptr;

  // Fills the list with the names of custom levels 1..CustomCount (the load handler).
  void fillList();

private:
  void onOk();
  LevelData &level_;
};

} // namespace slider
