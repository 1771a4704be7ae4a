/*
 * Paints the whole maze into one picture box, scaled so that a cell is one unit wide and high, and
 * keeps the player's cell flashing. The constructor sets up the box, the button and the timer,
 * then calls DrawMap once; after that each timer tick repaints just the player's cell over the
 * finished picture. The game is held by const reference, so it must outlive the dialog.
 */
#include "games/labyrinth/FrmShowMaze.h"
#include "platform/Dialogs.h"

#include "platform/Controls.h"
#include "platform/GameTimer.h"
#include "shell/ctrl/Forms.h"
#include <QPushButton>
#include <QRectF>

namespace labyrinth {

const std::array<QColor, 4> OverviewFill = {QColor(0, 192, 0), QColor(128, 128, 128), QColor(255, 0, 0),
                                            QColor(0, 0, 255)};
const std::array<QColor, 4> OverviewMark = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(255, 0, 0),
                                            QColor(0, 255, 255)};
int Blink = 0;

namespace {
constexpr double MapSide = 6015;   // twips
} // namespace

frmShowMaze::frmShowMaze(const MazeGame &game, QWidget *owner) : QDialog(owner), game_(game) {
  setWindowTitle(QStringLiteral("顯示迷宮地圖"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  setAutoFillBackground(true);
  const edu::TwipsForm form(QSizeF(MapSide + 240, MapSide + 900));
  picMaze = new edu::PictureBox(this);
  picMaze->setDesignGeometry(QRectF(form.rect(120, 120, MapSide, MapSide)), 1.0);
  picMaze->BackColor = QColor(192, 192, 192);
  cmdGame = new QPushButton(QStringLiteral("反回遊戲"), this);
  cmdGame->setGeometry(form.rect((MapSide + 240) / 2 - 700, MapSide + 240, 1400, 480));
  cmdGame->setFont(form.font(QStringLiteral("新細明體"), 12));
  connect(cmdGame, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(form.clientSize());
  // A fixed dialog border with its close box, without minimise and maximise boxes.
  setFont(form.font(QStringLiteral("新細明體"), 12));
  edu::SetFixedFrame(*this, edu::TitleBoxes::Close);
  edu::FitUnderFixedFrame(*this);
  tmrSpirit = new edu::GameTimer(250, true, this);
  connect(tmrSpirit, &edu::GameTimer::Timer, this, &frmShowMaze::blinkTick);
  edu::CentreOn(this, owner);
  DrawMap();
}

void frmShowMaze::DrawGrid() {
  const MazeGrid &g = game_.grid();
  // One unit per cell: a 20 x 15 maze gets x from 0 to 20 and y from 0 to 15, so cell (c, r) fills
  // c to c + 1 by r to r + 1.
  picMaze->setScale(0, 0, g.width, g.height);
  for (int x = 1; x < g.width; ++x) picMaze->Line(x, 0, x, g.height, picMaze->ForeColor);
  for (int y = 1; y < g.height; ++y) picMaze->Line(0, y, g.width, y, picMaze->ForeColor);
}

void frmShowMaze::DrawMap() {
  picMaze->Cls();
  const MazeGrid &g = game_.grid();
  if (g.width == 0 || g.height == 0) return;   // no stage loaded yet
  DrawGrid();
  for (int r = 0; r < g.height; ++r)
    for (int c = 0; c < g.width; ++c) DrawCell(c, r);
}

void frmShowMaze::DrawCell(int c, int r) {
  const uint8_t b = game_.grid().at(c, r);
  const int k = KindOf(b), i = HighOf(b);
  edu::PictureBox &box = *picMaze;
  // Kinds up to Exit index OverviewFill directly, so their numbering and the table's order must
  // agree.
  if (k <= Exit) {
    box.Line(c, r, c + 1, r + 1, OverviewFill[size_t(k)], edu::LineMode::FilledBox);
  } else if (k == Door && i < 4) {
    // The fill and pen settings belong to the box, not to one call, so each branch puts them back
    // before the outline and the next cell are drawn.
    box.FillSolid = true;
    box.FillColor = OverviewMark[size_t(i)];
    box.Circle(c + 0.5, r + 0.5, 0.4, box.ForeColor);
    box.FillSolid = false;
  } else if (k == Key && i < 4) {
    // The floor colour goes down first, as a filled box drawn later would cover the two diagonals
    // that form the key's cross.
    box.Line(c, r, c + 1, r + 1, OverviewFill[0], edu::LineMode::FilledBox);
    box.DrawWidth = 2;
    box.Line(c, r, c + 1, r + 1, OverviewMark[size_t(i)]);
    box.Line(c + 1, r, c, r + 1, OverviewMark[size_t(i)]);
    box.DrawWidth = 1;
  }
  box.Line(c, r, c + 1, r + 1, Qt::black, edu::LineMode::Box);
}

void frmShowMaze::blinkTick() {
  const MazeGrid &g = game_.grid();
  if (g.width == 0 || g.height == 0) return;
  const QPoint p = game_.player();
  // Blink 0 paints magenta and 1 yellow; the flip below readies the other colour for the next
  // tick. The fill covers the cell's edge, so the black outline is drawn again.
  const QColor colour = Blink == 0 ? QColor(255, 0, 255) : QColor(255, 255, 0);
  picMaze->Line(p.x(), p.y(), p.x() + 1, p.y() + 1, colour, edu::LineMode::FilledBox);
  Blink = 1 - Blink;
  picMaze->Line(p.x(), p.y(), p.x() + 1, p.y() + 1, Qt::black, edu::LineMode::Box);
}

} // namespace labyrinth
