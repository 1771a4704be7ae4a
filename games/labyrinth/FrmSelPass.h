#pragma once
// frmSelPass "選關": the stage files of the maze folder ("Game*.Maz"); "確定" reads the chosen
// one into the grid and shapes its walls, and tells the game by OptionsOk that a stage is
// ready; without a choice, or with "取消", nothing changes.
#include "games/labyrinth/rules/MazeFile.h"
#include <QDialog>

class QListWidget;
class QPushButton;

namespace labyrinth {

class frmSelPass : public QDialog {
  Q_OBJECT
public:
  frmSelPass(MazeGrid &grid, QWidget *owner);

  QString MazeFolder;
  QListWidget *filGame = nullptr;
  QPushButton *cmdOK = nullptr;
  QPushButton *cmdCancel = nullptr;

private:
  void ok();
  MazeGrid &grid_;
};

} // namespace labyrinth
