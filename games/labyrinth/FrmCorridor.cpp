#include "games/labyrinth/FrmCorridor.h"

#include "games/labyrinth/FrmOptions.h"
#include "games/labyrinth/FrmSelPass.h"
#include "games/labyrinth/FrmShowMaze.h"
#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "platform/SharedFolders.h"
#include "platform/Surface.h"
#include "resources/buttons/Buttons.h"
#include "resources/labyrinth/LabyrinthPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/phone/PrintPhone.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include "shell/topten/TopTen.h"
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace labyrinth {

namespace {

const QColor Ground(0, 64, 64);
const QColor LightRed(255, 0, 0);
const QColor LightBlue(0, 0, 255);
const QColor PlainWall(128, 128, 128);   // the walls' grey of the overview map

// Places in the layout, in twips.
constexpr double ViewLeft = 24, ViewTop = 24, ViewSide = 6135;
constexpr double SideLeft = 6300, SideWidth = 3288;   // the column right of the view
constexpr double KeysTop = 6300, KeyStep = 1500, IconSide = 480;
// The bar: three columns of buttons 65 pixels a side, and under them the strip where the
// caption of the button under the pointer is drawn with its reading, in the room left down
// to the window's bottom edge; centred under the title.
constexpr double BarWidth = 2820, BarTop = 2736, BarHeight = 4416;
constexpr double BarLeft = SideLeft + (SideWidth - BarWidth) / 2;

} // namespace

frmCorridor::frmCorridor(QWidget *parent, edu::Random *random)
    : QWidget(parent), random_(random ? random : &edu::ProgramRandom()), game_(*this, *random_) {
  edu::SetBarGameLook(*this, QStringLiteral("遊戲測試"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Ground);
  setPalette(pal);
  edu::SetButtonProgram(QStringLiteral("labyrinth"));
  createControls();
  resize(640, 480);
  layOutControls();
}

frmCorridor::~frmCorridor() = default;

void frmCorridor::createControls() {
  picMain = new edu::PictureBox(this);
  picMain->BackColor = Ground;
  picMain->setFocusPolicy(Qt::StrongFocus);

  lblTitle = new QLabel(QStringLiteral("迷宮遊戲"), this);
  lblTitle->setStyleSheet(edu::LabelStyle(QColor(255, 255, 0)));
  lblTitle->setAlignment(Qt::AlignCenter);

  imgScore = new edu::ImageControl(this);
  imgScore->setStretch(true);
  imgScore->setToolTip(QStringLiteral("分數"));
  lblScore = new QLabel(QStringLiteral("0"), this);
  imgPass = new edu::ImageControl(this);
  imgPass->setStretch(true);
  imgPass->setToolTip(QStringLiteral("關數"));
  connect(imgPass, &edu::ImageControl::dblClicked, this, [this](int) { PasswordBox(); });
  lblPass = new QLabel(QStringLiteral("1"), this);
  lblTime = new QLabel(QStringLiteral("0:0"), this);
  for (QLabel *l : {lblScore, lblPass, lblTime}) l->setStyleSheet(edu::LabelStyle(Qt::white));
  for (int c = 0; c < 4; ++c) {
    imgKey[size_t(c)] = new edu::ImageControl(this);
    imgKey[size_t(c)]->setStretch(true);
    lblPrompt[size_t(c)] = new QLabel(QStringLiteral("0"), this);
    lblPrompt[size_t(c)]->setStyleSheet(edu::LabelStyle(Qt::white));
  }

  timPreStart = new edu::GameTimer(110, false, this);
  connect(timPreStart, &edu::GameTimer::Timer, this, &frmCorridor::preStartTick);
  timSpirit = new edu::GameTimer(250, false, this);
  connect(timSpirit, &edu::GameTimer::Timer, this, &frmCorridor::clockTick);

  auto *keys = new edu::KeyPreview(this);
  keys->onKeyDown = [this](int &code, int) { keyDown(code); };

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;

  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));
  layout_.place(picMain, {ViewLeft, ViewTop, ViewSide, ViewSide});
  layout_.place(lblTitle, {SideLeft, 60, 3200, 720}, F{QStringLiteral("細明體"), 26, true});
  const F number{QStringLiteral("Arial"), 16, true};
  layout_.place(imgScore, {SideLeft, 900, IconSide, IconSide});
  layout_.place(lblScore, {SideLeft + 600, 900, 2500, IconSide}, number);
  layout_.place(imgPass, {SideLeft, 1500, IconSide, IconSide});
  layout_.place(lblPass, {SideLeft + 600, 1500, 2500, IconSide}, number);
  layout_.place(lblTime, {SideLeft + 600, 2100, 2500, IconSide}, number);
  layout_.place(picCtrl_, {BarLeft, BarTop, BarWidth, BarHeight});
  for (int c = 0; c < 4; ++c) {
    layout_.place(imgKey[size_t(c)], {ViewLeft + c * KeyStep, KeysTop, IconSide, IconSide});
    layout_.place(lblPrompt[size_t(c)], {ViewLeft + c * KeyStep + 560, KeysTop, 800, IconSide}, number);
  }
}

void frmCorridor::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  layOutControls();
}

void frmCorridor::layOutControls() {
  layout_.LayOut();
  // The view: 11 cells of whole pixels and a pixel of frame each way.
  const QRect r = picMain->geometry();
  cell_ = std::max(8, (std::min(r.width(), r.height()) - 2) / ViewCells);
  const double k = picMain->deviceScale();
  const double side = (ViewCells * cell_ + 2) / k;
  picMain->setDesignGeometry(QRectF(r.x() / k, r.y() / k, side, side), k);
  makePictures();
  DrawView();
}

void frmCorridor::makePictures() {
  const QSize cell(cell_, cell_);
  floor_ = FloorPicture(cell);
  exit_ = ExitPicture(cell);
  // Every wall shape has a picture: a shape whose file is missing or damaged shows the lone
  // stone, and without that a plain wall, never the floor.
  QImage stone = LoneStonePicture(cell);
  if (stone.isNull()) {
    stone = QImage(cell, QImage::Format_ARGB32_Premultiplied);
    stone.fill(PlainWall);
  }
  walls_ = edu::PictureSet();
  for (int m = 0; m < 16; ++m)
    walls_.set(m, m > 0 && stoneFiles_.contains(m)
                      ? stoneFiles_.at(m).scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      : stone);
  doors_ = DoorPictures(cell);
  keys_ = KeyPictures(cell);
  figure_ = FigurePictures(cell);
  const QSize icon = imgScore->size().expandedTo(QSize(1, 1));
  const edu::PictureSet keyIcons = KeyPictures(icon);
  for (int c = 0; c < 4; ++c) imgKey[size_t(c)]->setPicture(keyIcons.at(c));
  imgScore->setPicture(ScorePicture(icon));
  imgPass->setPicture(FigurePictures(icon).at(2));
  title_ = TitlePicture(QSize(ViewCells * cell_, ViewCells * cell_));
}

void frmCorridor::Load() {
  game_.setTimeLimit(MazeGame::DefaultTimeLimit);
  edu::InitCtrl(*this, 4);
  SetOptionsForm([this] { return new frmOptions(this, game_); });
  edu::BarHandlers handlers;
  handlers.forwardClicks = false;
  handlers.captions = true;
  handlers.clearOverPanel = true;
  edu::ConnectBarHandlers(*this, handlers);
  connect(imgCtrl_, &edu::ImageArray::clicked, this, &frmCorridor::CtrlButtonClick);
  // The wall pictures 1..15, read once.
  const QString folder = pictureFolder_.isEmpty() ? edu::DocFolder() : pictureFolder_;
  stoneFiles_ = edu::PictureSet::FromFiles(folder + QStringLiteral("/Stone"), 1, 15, QStringLiteral(".jpg"), 2,
                                           QSize(), this);
  edu::SwitchInputMethodOff(this);
  layOutControls();
}

void frmCorridor::GameStart(int16_t level) {
  game_.gameStart(std::clamp<int>(level, 0, 2));
  showLabels();
  DrawView();
}

void frmCorridor::GameHelp() { edu::StandardGameHelp(); }

void frmCorridor::CtrlButtonClick(int index) {
  switch (index) {
  case 4:
    break;
  case 7: {
    frmShowMaze map(game_, this);
    map.exec();
    break;
  }
  case 8: {
    frmSelPass choice(game_.grid(), this);   // clears OptionsOk as it loads
    choice.exec();
    if (edu::OptionsOk) {
      game_.startChosenStage();
      showLabels();
      DrawView();
    }
    break;
  }
  case 9:
    edu::Music().selectMusic();
    break;
  default:
    // Also 3, the time-limit dialog: an accepted one restarts the game, recording an interrupted one.
    edu::CtrlClick(*this, index);
    break;
  }
}

void frmCorridor::PasswordBox() {
  const QString text = edu::InputBox(QStringLiteral("請輸入特殊密碼"), QStringLiteral("Arvel老師設計"), QString(), this);
  const QStringList boxes = game_.password(text);
  showLabels();
  DrawView();
  if (text == QLatin1String("LEAPEND")) picMain->setFocus();
  for (const QString &b : boxes) edu::MsgBox(b, edu::MsgButtons::Ok, edu::MsgIcon::None, edu::ProgramTitle(), this);
}

void frmCorridor::showLabels() {
  // The stage number changes only as a stage loads (stageChanged): after the last exit it
  // still shows the stage just won.
  lblScore->setText(QString::number(game_.score()));
  lblTime->setText(game_.clockText());
  for (int c = 0; c < 4; ++c) lblPrompt[size_t(c)]->setText(QString::number(game_.keysHeld(c)));
}

void frmCorridor::DrawView() {
  if (cell_ <= 0) return;
  if (game_.screen() != MazeGame::Screen::View) {
    showScreen();
    return;
  }
  // The cells are put together in one picture, which is then painted into the view at once.
  const int side = ViewCells * cell_;
  if (frame_.size() != QSize(side, side)) frame_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&frame_);
  const QPoint o = game_.viewOrigin();
  const MazeGrid &g = game_.grid();
  for (int r = 0; r < ViewCells; ++r)
    for (int c = 0; c < ViewCells; ++c) {
      const uint8_t b = g.at(o.x() + c, o.y() + r);
      QImage picture;
      switch (KindOf(b)) {
      case Wall: picture = walls_.at(HighOf(b)); break;
      case Exit: picture = exit_; break;
      case Door: picture = doors_.at(HighOf(b)); break;
      case Key: picture = keys_.at(HighOf(b)); break;
      default: picture = floor_; break;   // floor, start, hidden energy and unused kinds
      }
      if (picture.isNull()) picture = floor_;
      p.drawImage(QRect(c * cell_, r * cell_, cell_, cell_), picture);
    }
  // The figure over its cell; while the stage starts it grows from the cell's top-left corner.
  const QPoint at = (game_.player() - o) * cell_;
  if (game_.animating()) {
    const int grown = cell_ * game_.growStep() / MazeGame::GrowSteps;
    if (grown > 0) p.drawImage(QRect(at, QSize(grown, grown)), figure_.at(game_.facing()));
  } else {
    p.drawImage(QRect(at, QSize(cell_, cell_)), figure_.at(game_.spriteFrame() * 4 + game_.facing()));
  }
  p.end();
  setCellScale();
  picMain->PaintPicture(frame_, 0, 0, ViewCells, ViewCells);
}

void frmCorridor::setCellScale() {
  // One unit a cell of whole pixels, inside the pixel of frame around the cells.
  const double frame = cell_ > 0 ? 1.0 / cell_ : 0.0;
  picMain->setScale(-frame, -frame, ViewCells + 2 * frame, ViewCells + 2 * frame);
}

void frmCorridor::printScreen(const QStringList &lines, const QList<QPointF> &at, const QList<QColor> &colours,
                              const QList<double> &sizes) {
  edu::PictureBox &box = *picMain;
  box.setScaleTwips();
  box.Cls();
  box.SetFontBold(true);
  for (int i = 0; i < lines.size(); ++i) {
    box.ForeColor = colours[i];
    box.SetFontSize(sizes[i]);
    edu::PrintPhone(box, lines[i], at[i].x(), at[i].y());
  }
  setCellScale();
}

void frmCorridor::showScreen() {
  edu::PictureBox &box = *picMain;
  switch (game_.screen()) {
  case MazeGame::Screen::TimeUpScreen:
    printScreen({QStringLiteral("時間已經到了"), QStringLiteral("闖關失敗"), QStringLiteral("請重新開始")},
                {{120, 300}, {120, 800}, {120, 5000}}, {LightRed, LightRed, LightBlue}, {26, 26, 20});
    break;
  case MazeGame::Screen::SuccessScreen:
    printScreen({QStringLiteral("挑戰成功")}, {{120, 300}}, {LightBlue}, {26});
    break;
  default:
    setCellScale();
    box.Cls();
    // The title picture until the first game starts.
    if (game_.state() == MazeGame::Idle && !title_.isNull() && game_.grid().width == 0)
      box.PaintPicture(title_, 0, 0, ViewCells, ViewCells);
    break;
  }
}

void frmCorridor::keyDown(int &keyCode) {
  // Outside play the key goes on to the focused control.
  if (!game_.keyDown(keyCode)) return;
  keyCode = 0;
  showLabels();
  DrawView();
}

void frmCorridor::clockTick() {
  game_.clockTick();
  showLabels();
  DrawView();
}

void frmCorridor::preStartTick() {
  game_.preStartTick();
  DrawView();
}

QString frmCorridor::stageFolder() { return edu::ShareFolder(edu::ShareSection::Maze); }

void frmCorridor::stageLoadFailed(const QString &message) {
  showLabels();
  DrawView();
  edu::MsgBox(message, edu::MsgButtons::Ok, edu::MsgIcon::Exclamation, edu::ProgramTitle(), this);
}

void frmCorridor::playWin(int n) {
  showLabels();
  DrawView();
  edu::PlayWin(n);
}

void frmCorridor::playNewMusic() { edu::Music().PlayNewMusic(); }
void frmCorridor::stopMusic() { edu::Music().StopMusic(); }
void frmCorridor::modifyScore(int score) {
  // The table stands over the screen as the game has just drawn it ("挑戰成功", time-up).
  showLabels();
  DrawView();
  edu::TopTen().ModifyScore(score);
}

void frmCorridor::setPreStartTimer(bool on) {
  timPreStart->setEnabled(false);
  timPreStart->setEnabled(on);
  if (on) picMain->setFocus();
}

void frmCorridor::setClockTimer(bool on) {
  // Switched on, the 250 ms interval starts afresh.
  timSpirit->setEnabled(false);
  timSpirit->setEnabled(on);
}

void frmCorridor::stageChanged() { lblPass->setText(QString::number(game_.stageNo())); }

void frmCorridor::closeEvent(QCloseEvent *e) {
  game_.unload();
  edu::UnloadAllForms();
  e->accept();
}

} // namespace labyrinth
