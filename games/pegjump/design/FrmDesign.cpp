/*
 * Edits a board by clicks, loads and saves it in the board file, and searches it for a solution.
 * cells_ is the board being edited, and the board view is redrawn from it. The search runs in
 * slices on the window's own thread: StartSearch runs the first, slice_ brings on the next, and
 * endSearch reports the result. Meanwhile setSearching locks the controls that would change the
 * board, and afterwards backup_ is put back.
 */
#include "games/pegjump/design/FrmDesign.h"
#include "games/pegjump/FrmOpen.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "shell/ctrl/eduCtrl.h"
#include "shell/help/Help.h"
#include <QCloseEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pegjump {

frmDesign::frmDesign(QWidget *parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("跳 珠 戲 設 計"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAutoFillBackground(true);

  using F = edu::DesignFont;
  layout_ = edu::DesignLayout(this, QSizeF(DesignerWidthTwips, DesignerHeightTwips));
  lblTitle = new QLabel(QStringLiteral("跳 珠 戲 設 計"), this);
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setStyleSheet(edu::LabelStyle(Qt::white, Qt::blue, LabelBorder()));
  layout_.place(lblTitle, {960, 240, 4635, 615}, F{QStringLiteral("標楷體"), 27.6});

  board.create(this, layout_, {780, 1110}, {1176, 1500});
  for (edu::ImageControl *img : board.imgChess)
    connect(img, &edu::ImageControl::clicked, this, [this](int index) { cellClick(index); });

  lblmsg = new QLabel(QStringLiteral("可以開始了"), this);
  lblmsg->setAlignment(Qt::AlignCenter);
  lblmsg->setStyleSheet(edu::LabelStyle(Qt::yellow, Qt::red, LabelBorder()));
  layout_.place(lblmsg, {1020, 6480, 4815, 555}, F{QStringLiteral("新細明體"), 24});

  const QString yellow = edu::LabelStyle(Qt::black, Qt::yellow);
  auto *name = new QLabel(QStringLiteral("局名"), this);
  name->setStyleSheet(yellow);
  layout_.place(name, {6000, 300, 855, 435}, F{QStringLiteral("新細明體"), 20.4, true});
  txtLevelName = new QLineEdit(this);
  txtLevelName->setMaxLength(NameLength);
  txtLevelName->setStyleSheet(QStringLiteral("QLineEdit { background: yellow; color: black; }"));
  layout_.place(txtLevelName, {6960, 300, 1695, 480}, F{QStringLiteral("標楷體"), 18, true});
  auto *number = new QLabel(QStringLiteral("編號"), this);
  number->setStyleSheet(yellow);
  layout_.place(number, {6000, 900, 855, 435}, F{QStringLiteral("新細明體"), 20.4, true});
  txtGameLevel = new QLineEdit(this);
  layout_.place(txtGameLevel, {6960, 912, 975, 405}, F{QStringLiteral("新細明體"), 12});
  lblTotal = new QLabel(QStringLiteral("總局數："), this);
  lblTotal->setStyleSheet(yellow);
  // Wide enough for a five-digit count (the full file's 32767), up to the window's edge.
  layout_.place(lblTotal, {6000, 1500, 2880, 435}, F{QStringLiteral("新細明體"), 20.4, true});

  // One row for each button: the member that receives it, its caption, its place and the method it
  // calls. Left edge and width are the same for all, so they stand in the loop.
  struct Button { QPushButton **button; const char *text; double top, height; void (frmDesign::*slot)(); };
  const Button buttons[] = {
      {&cmd開啟舊局, "開啟舊局", 2340, 495, &frmDesign::OpenBoard}, {&cmdDesign, "設計新局", 2940, 465, &frmDesign::DesignNew},
      {&cmdSave, "儲存本局", 3540, 495, &frmDesign::SaveBoard},     {&cmd另存新局, "另存新局", 4140, 495, &frmDesign::SaveAsNew},
      {&CmdSearch, "電腦試玩", 4800, 495, &frmDesign::StartSearch}, {&cmdExit, "離開", 5460, 495, &frmDesign::Exit},
      {&cmdHelp, "說明", 6120, 435, &frmDesign::ShowHelp}};
  for (const Button &b : buttons) {
    *b.button = new QPushButton(QString::fromUtf8(b.text), this);
    connect(*b.button, &QPushButton::clicked, this, b.slot);
    layout_.place(*b.button, {6720, b.top, 1215, b.height}, F{QStringLiteral("新細明體"), 12});
  }

  // With an interval of 0 the timer fires as soon as the waiting events are handled, so the window
  // still answers between two slices.
  slice_.setInterval(0);
  connect(&slice_, &QTimer::timeout, this, &frmDesign::searchSlice);
  resize(640, 480);
}

frmDesign::~frmDesign() = default;

void frmDesign::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  // The layout comes first, because refresh makes the pictures at the cells' present size.
  layout_.LayOut();
  board.refresh();
}

void frmDesign::Load() {
  // Gives the cells their size before EmptyCross at the end draws pictures to fit them.
  layout_.LayOut();
  if (boardPath_.isEmpty()) boardPath_ = BoardFile::DefaultPath();
  boardCount_ = BoardFile(boardPath_).count();
  showTotal();
  openable_ = boardCount_ > 0;
  cmd開啟舊局->setEnabled(openable_);
  EmptyCross();
}

void frmDesign::showTotal() { lblTotal->setText(QStringLiteral("總局數：") + QString::number(boardCount_)); }

void frmDesign::EmptyCross() {
  cells_ = pegjump::EmptyCross();
  board.DispBoard(cells_);
}

void frmDesign::RestoreBoard() {
  cells_ = backup_;
  board.DispBoard(cells_);
}

void frmDesign::cellClick(int c) {
  // Clicks during a search are ignored, since RestoreBoard would undo them at its end.
  if (searching() || c < 0 || c >= CellCount || IsCorner(c)) return;
  // Swaps peg and hole: 1 - 1 = 0 and 1 - 0 = 1. A -1 would become 2, which has no picture, so
  // corners are turned away above.
  cells_[size_t(c)] = int16_t(1 - cells_[size_t(c)]);
  board.DrawPegCell(c, cells_[size_t(c)]);
}

void frmDesign::DesignNew() {
  // A full file counts no further; the number shown is then one that saving refuses.
  const int n = boardCount_ + 1;
  // The new board is counted at once, before it is saved: with 12 boards, the total and the number
  // box both show 13.
  boardCount_ = std::min(n, BoardFile::MaxRecords);
  EmptyCross();
  showTotal();
  txtGameLevel->setText(QString::number(n));
}

// The highest number the message in writeRecord offers: one past the count, so 13 with 12 boards,
// but no more than the file can hold.
int frmDesign::HighestNumber() const { return std::min(boardCount_ + 1, BoardFile::MaxRecords); }

void frmDesign::writeRecord(int n) {
  const edu::RecordStatus status =
      BoardFile(boardPath_).write(n, boardCount_, Board{cells_, txtLevelName->text()}, moves_);
  if (status == edu::RecordStatus::Ok) {
    // A board saved past the count is counted, so that a later new record does not cover it.
    if (n > boardCount_) {
      boardCount_ = n;
      showTotal();
    }
    return;
  }
  // A bad number gets the allowed range, which the user can act on; any other failure gets the
  // general message.
  const QString text = status == edu::RecordStatus::BadNumber
                           ? QStringLiteral("編號請填 1 到 %1").arg(HighestNumber())
                           : QStringLiteral("棋局無法儲存");
  edu::MsgBox(text, edu::MsgButtons::Ok, edu::MsgIcon::Exclamation, windowTitle(), this);
}

void frmDesign::SaveBoard() {
  const double n = edu::Val(txtGameLevel->text());
  // The limits keep huge input away from the conversion to a whole number. 250000, say, becomes 0,
  // which is below the lowest number the message allows.
  writeRecord(n > -100000 && n < 100000 ? edu::CLng(n) : 0);
}

void frmDesign::SaveAsNew() {
  const int n = boardCount_ + 1;
  boardCount_ = std::min(n, BoardFile::MaxRecords);
  writeRecord(n);
}

void frmDesign::OpenBoard() {
  if (!openable_) return;
  frmOpen dialog(this);
  const int line = dialog.Choose(BoardFile(boardPath_).listLines(boardCount_));
  if (line < 0) return;
  const Board b = BoardFile(boardPath_).load(line + 1);
  cells_ = b.cells;
  txtLevelName->setText(b.name);
  txtGameLevel->setText(QString::number(line + 1));
  board.DispBoard(cells_);
}

void frmDesign::setSearching(bool on) {
  for (QPushButton *b : {cmdDesign, cmdSave, cmd另存新局, CmdSearch}) b->setEnabled(!on);
  // openable_ is asked again here, so the end of a search does not enable the list when Load found
  // no boards.
  cmd開啟舊局->setEnabled(!on && openable_);
  txtLevelName->setReadOnly(on);
  txtGameLevel->setReadOnly(on);
}

void frmDesign::StartSearch() {
  if (searching()) return;
  lblmsg->setText(QStringLiteral("搜尋中,請稍後"));
  // The first slice runs inside this call, before control returns to the event loop, so the
  // message must be painted now.
  lblmsg->repaint();
  backup_ = cells_;
  search_ = std::make_unique<Search>(cells_);
  setSearching(true);
  // A search that finishes within its first slice ends here without the timer ever starting.
  searchSlice();
}

void frmDesign::searchSlice() {
  // A timeout that comes after the search is gone does nothing.
  if (!search_) return;
  if (search_->run(sliceSteps_) == SearchResult::Running) {
    slice_.start();
    return;
  }
  endSearch();
}

void frmDesign::endSearch() {
  slice_.stop();
  // Moving the search out empties search_ before the controls are freed, while its result and
  // solution stay readable until this method returns.
  const std::unique_ptr<Search> done = std::move(search_);
  setSearching(false);
  if (done->result() == SearchResult::Solved) {
    lblmsg->setText(QStringLiteral("本局有解"));
    moves_ = done->solution();
  } else {
    lblmsg->setText(QStringLiteral("本局無解"));
  }
  RestoreBoard();
}

void frmDesign::ShowHelp() {
  edu::eduHelp().ShowHelp(edu::JoinPath(edu::AppPath(), QStringLiteral("\\設計說明.TXT")), QStringLiteral("使用說明"));
}

void frmDesign::Exit() {
  // The unload handler stops a running search.
  edu::UnloadAndEnd(this);
}

void frmDesign::closeEvent(QCloseEvent *e) {
  // The timer stops before the search is freed, so no further slice is due. Closing gives no
  // verdict and does not restore the board, as endSearch would.
  slice_.stop();
  search_.reset();
  edu::UnloadAllForms();
  e->accept();
}

} // namespace pegjump
