#pragma once
// frmShowMaze "顯示迷宮地圖": the whole maze as coloured squares (floor green, walls grey, the
// start light red, exits light blue, doors as discs and keys as crosses in their colours) with
// the player's cell blinking, and "反回遊戲" back to the game.
#include "games/labyrinth/rules/MazeGame.h"
#include <QColor>
#include <QDialog>
#include <QImage>
#include <array>

class QPushButton;

namespace edu { class GameTimer; class PictureBox; }

namespace labyrinth {

// The map's colours: by cell kind 0..3, and by door and key colour 0..3.
extern const std::array<QColor, 4> OverviewFill;
extern const std::array<QColor, 4> OverviewMark;
// The alternating colour of the player's cell, kept from one showing of the map to the next.
extern int Blink;

class frmShowMaze : public QDialog {
  Q_OBJECT
public:
  frmShowMaze(const MazeGame &game, QWidget *owner);

  // The grid lines, then every cell.
  void DrawGrid();
  void DrawMap();
  void blinkTick();

  edu::PictureBox *picMaze = nullptr;
  QPushButton *cmdGame = nullptr;
  edu::GameTimer *tmrSpirit = nullptr;

private:
  void DrawCell(int c, int r);
  const MazeGame &game_;
};

} // namespace labyrinth
