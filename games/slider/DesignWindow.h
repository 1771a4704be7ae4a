#pragma once
// frmDesign "出場人物設定": the designer's dialog. The tab "建立新局" chooses the pieces of a
// new level and its name; the tab "修改舊局" picks a custom level to rearrange. "確定" sets
// the design state (DesignMode 1, the pieces taking part) and closes; closing it otherwise
// leaves DesignMode at 0.
#include "games/slider/rules/DesignRules.h"
#include "games/slider/rules/Levels.h"
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace slider {

class DesignWindow : public QDialog {
  Q_OBJECT
public:
  DesignWindow(LevelData &level, DesignState &design, QWidget *parent = nullptr);

  QTabBar *tbsOptions = nullptr;
  std::array<QWidget *, 2> picSel{};
  std::array<QLabel *, 8> lblName{};
  std::array<QLabel *, 3> lblSpecial{};
  // optFormat1..optFormat4: "直式", "橫式", "不出場" (the fourth row has no "橫式": nullptr).
  std::array<std::array<QRadioButton *, 3>, 4> optFormat{};
  QLineEdit *txtName = nullptr;
  QListWidget *lstName = nullptr;
  QPushButton *cmdOk = nullptr;

  // The choice of each general's row.
  std::array<GeneralChoice, 4> generals() const;
  // Recounts the soldiers and shows the count; returns it.
  int Commonclick();

private:
  void tabClick();
  void onOk();
  LevelData &level_;
  DesignState &design_;
  int soldiers_ = 10;
};

} // namespace slider
