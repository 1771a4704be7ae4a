/*
 * Runs a game of pegs by turning mouse drags into moves of game_ and showing the result. Load must
 * follow construction: it finds the board file, counts its boards and starts the first. A press on
 * a cell goes to takeUp, which begins the drag; the drag ends in dropOn over a cell or in
 * dropOnBackground elsewhere. game_ holds the true position, and the pictures are put right from
 * its cells after a drop. Every change of board goes through StartBoard, which also clears what
 * the last game left pending.
 */
#include "games/pegjump/FrmMain.h"
#include "games/pegjump/FrmOpen.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DragDrop.h"
#include "platform/GameTimer.h"
#include "platform/Paths.h"
#include "platform/App.h"
#include "platform/Process.h"
#include "resources/buttons/Buttons.h"
#include "resources/pegjump/PegPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace pegjump {

frmMain::frmMain(QWidget *parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("跳  珠  戲"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  edu::SetButtonProgram(QStringLiteral("pegjump"));

  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignWidthTwips, DesignHeightTwips));
  lblTitle = new QLabel(QStringLiteral("跳  珠  戲"), this);
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setStyleSheet(edu::LabelStyle(Qt::white, Qt::blue, LabelBorder()));
  layout_.place(lblTitle, {1020, 240, 4455, 615}, F{QStringLiteral("標楷體"), 27.6});

  board.create(this, layout_, {780, 1110}, {1200, 1464});
  for (edu::ImageControl *img : board.imgChess) {
    connect(img, &edu::ImageControl::mouseDown, this,
            [this](int index, int, int, double x, double y) { takeUp(index, x, y); });
    connect(img, &edu::ImageControl::dragDrop, this,
            [this, img](QWidget *source, double, double) { dropOn(board.cellOf(img), source); });
  }
  connect(this, &frmMain::dragDrop, this, [this](QWidget *source, double, double) { dropOnBackground(source); });

  lblmsg = new QLabel(QStringLiteral("請移動棋子"), this);
  lblmsg->setAlignment(Qt::AlignCenter);
  lblmsg->setStyleSheet(edu::LabelStyle(Qt::yellow, Qt::red, LabelBorder()));
  layout_.place(lblmsg, {1020, 6480, 4584, 552}, F{QStringLiteral("新細明體"), 24});

  lbls = new QLabel(QStringLiteral("局名"), this);
  lbls->setStyleSheet(edu::LabelStyle(Qt::black, Qt::yellow));
  layout_.place(lbls, {6168, 420, 852, 432}, F{QStringLiteral("新細明體"), 20.4, true});

  txtLevelName = new QLineEdit(this);
  txtLevelName->setReadOnly(true);
  txtLevelName->setMaxLength(NameLength);
  txtLevelName->setStyleSheet(QStringLiteral("QLineEdit { background: yellow; color: black; }"));
  layout_.place(txtLevelName, {7176, 360, 1695, 540}, F{QStringLiteral("標楷體"), 18, true});

  const edu::BarPanel bar = edu::MakeBarPanel(this);
  picCtrl_ = bar.panel;
  imgCtrl_ = bar.buttons;
  layout_.place(picCtrl_, {5832, 1008, 3576, 6000});
  connect(picCtrl_, &edu::PictureBox::dragDrop, this, [this](QWidget *source, double, double) { dropOnBackground(source); });

  tmr音效 = new edu::GameTimer(500, false, this);
  connect(tmr音效, &edu::GameTimer::Timer, this, [this] {
    // Switched off first, so the timer fires once for each win: the sound comes half a second
    // after the winning jump.
    tmr音效->setEnabled(false);
    edu::PlayWin(2);
  });

  start_ = [](const QString &path) { return edu::StartProgram(path); };
  // Qt holds back the resize event of a window that is not shown yet, so the layout is run by hand
  // below.
  resize(640, 480);
  layout_.LayOut();   // the bar's buttons are sized from the panel's place
}

// The drag's source is a child of this window and is destroyed after this body, so a drag still
// under way must end here.
frmMain::~frmMain() { edu::CancelDrag(); }

void frmMain::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  layout_.LayOut();
  // Must follow LayOut: the pictures and the drag icons are both made at the cells' new pixel
  // size.
  board.refresh();
  for (edu::ImageControl *img : board.imgChess)
    img->setProperty("DragIcon", DragPegPicture(img->size().expandedTo(QSize(1, 1))));
}

bool frmMain::Load() {
  edu::InitCtrl(*this, 4);
  edu::BarHandlers handlers;
  handlers.forwardClicks = false;
  edu::ConnectBarHandlers(*this, handlers);
  connect(imgCtrl_, &edu::ImageArray::clicked, this, &frmMain::CtrlButtonClick);

  // A path given through setBoardPath before Load is kept.
  if (boardPath_.isEmpty()) boardPath_ = BoardFile::DefaultPath();
  boardCount_ = BoardFile(boardPath_).count();
  if (boardCount_ == 0) {
    edu::MsgBox(QStringLiteral("棋盤資料檔不存在!!!"), edu::MsgButtons::Ok, edu::MsgIcon::Exclamation,
                QStringLiteral("檔案不完整"), this);
    edu::UnloadAndEnd(this);
    return false;
  }
  boardNumber_ = 1;
  StartBoard();
  return true;
}

void frmMain::GameStart(int16_t level) {
  // Any other level leaves the number alone, so the present board starts again.
  if (level == 0) boardNumber_ = 1;
  else if (level == 1) boardNumber_ = 4;
  else if (level == 2) boardNumber_ = 6;
  StartBoard();
}

void frmMain::GameHelp() { edu::StandardGameHelp(); }

void frmMain::StartBoard() {
  // A drag or a win sound left from the last game must not reach the new one, so both are stopped
  // before game_ changes.
  edu::CancelDrag();
  tmr音效->setEnabled(false);
  const Board b = BoardFile(boardPath_).load(boardNumber_);
  game_.start(b);
  txtLevelName->setText(b.name);
  board.DispBoard(game_.cells());
  lblmsg->setText(QStringLiteral("請移動棋子"));
  edu::Music().PlayNewMusic();
}

void frmMain::ChooseBoard() {
  frmOpen dialog(this);
  const int line = dialog.Choose(BoardFile(boardPath_).listLines(boardCount_));
  if (line < 0) return;
  boardNumber_ = line + 1;
  StartBoard();
}

void frmMain::StartDesigner() {
  if (!start_(edu::JoinPath(edu::AppPath(), QStringLiteral("Design.EXE"))))
    edu::MsgBox(QStringLiteral("無法啟動設計程式"), edu::MsgButtons::Ok, edu::MsgIcon::Exclamation,
                edu::ProgramTitle(), this);
}

void frmMain::CtrlButtonClick(int index) {
  switch (index) {
  case 3: ChooseBoard(); break;
  case 4: StartDesigner(); break;
  case 7:
  case 8: break;   // "反悔" and "重來" do nothing in this game
  default: edu::CtrlClick(*this, index); break;
  }
}

void frmMain::beep() {
  ++beeps_;
  QApplication::beep();
}

void frmMain::takeUp(int c, double x, double y) {
  if (!game_.takeUp(c)) {
    beep();
    return;
  }
  edu::ImageControl *img = board.imgChess[size_t(c)];
  // Only the picture becomes a hole; game_ still has the peg in this cell, which is how a failed
  // drop can bring it back.
  board.DrawPegCell(c, 0);
  // Paints at once, so that the hole is on the screen before the drag starts.
  img->repaint();
  // Turns the press point from design units into pixels for the drag's hot spot. A cell 384 units
  // wide shown at 48 pixels gives k = 0.125, so x = 192 becomes 24. A design width of 0 would
  // divide by zero, hence the 1.0.
  const double k = img->designGeometry().width() > 0 ? img->width() / img->designGeometry().width() : 1.0;
  edu::BeginDrag(img, QPoint(int(std::lround(x * k)), int(std::lround(y * k))));
}

void frmMain::dropOn(int t, QWidget *source) {
  const int s = board.cellOf(source);
  if (s < 0 || t < 0 || !game_.playing()) return;
  if (!game_.drop(s, t)) {
    // The refused move left a hole drawn at the source; drawing from the game's cells puts the peg
    // back.
    board.DispBoard(game_.cells());
    edu::PlayFail(2);
    return;
  }
  // The jumped cell lies midway between the two, along a row or a column: 22 to 24 jumps 23, and
  // 10 to 24 jumps 17. This holds only because drop has accepted the move.
  const int jumped = (s + t) / 2;
  for (int c : {s, jumped, t}) board.DrawPegCell(c, game_.cells()[size_t(c)]);
  edu::PlayMoveTo();
  switch (game_.verdict()) {
  case Verdict::Playing: break;
  case Verdict::Won:
    edu::Music().StopMusic();
    lblmsg->setText(QStringLiteral("您太厲害了"));
    // Starts the half-second wait for the win sound; StartBoard or closing the window within that
    // time cancels it.
    tmr音效->setEnabled(true);
    break;
  case Verdict::TryAgain:
    edu::Music().StopMusic();
    lblmsg->setText(QStringLiteral("再試試看!"));
    break;
  }
}

void frmMain::dropOnBackground(QWidget *source) {
  // Also a drop on the bar, the labels or the name box: the taken peg shows again.
  const int s = board.cellOf(source);
  if (s >= 0) board.DrawPegCell(s, game_.cells()[size_t(s)]);
}

void frmMain::closeEvent(QCloseEvent *e) {
  edu::CancelDrag();
  tmr音效->setEnabled(false);
  edu::UnloadAllForms();
  e->accept();
}

} // namespace pegjump
