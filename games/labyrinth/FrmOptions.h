#pragma once
// frmOptions "選項": the stage time limit, 150 to 450 seconds, on the page "基本設定". OK stores
// it and sets OptionsOk (the bar then starts the game anew); closing it otherwise keeps the old.
#include "shell/ctrl/OptionsDialog.h"

class QGroupBox;
class QLabel;
class QScrollBar;

namespace labyrinth {

class MazeGame;

class frmOptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  frmOptions(QWidget *owner, MazeGame &game);

  QGroupBox *fraTime = nullptr;     // "時間限制"
  QScrollBar *hsbTimeLimit = nullptr;
  QLabel *lblTime = nullptr;
  int ChosenLimit = 300;

protected:
  bool Ok() override;

private:
  MazeGame &game_;
};

} // namespace labyrinth
