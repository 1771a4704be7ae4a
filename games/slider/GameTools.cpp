// The game window's saved games, level designer, demonstration, printed solution and play
// log: the bar's buttons 3, 4, 7, 8, 11 and 14 (in design mode), 12 and 13, and design mode
// itself.
#include "games/slider/DesignWindow.h"
#include "games/slider/GameWindow.h"
#include "games/slider/OptionWindow.h"
#include "games/slider/QuitWindow.h"
#include "games/slider/SolutionPrint.h"
#include "games/slider/rules/Solution.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "shell/ctrl/Forms.h"
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>

namespace slider {

namespace {
constexpr double BoardLeft = 444, BoardTop = 1512;
const QString Title = QStringLiteral("困龍關");

void Tell(const QString &text, QWidget *parent, edu::MsgIcon icon = edu::MsgIcon::None) {
  edu::MsgBox(text, edu::MsgButtons::Ok, icon, Title, parent);
}

// The starting board of the hardest level, which the prepared solution solves.
std::optional<Board> HardestStart() {
  LevelData hardest;
  hardest.ParseBuiltinLevel(-3);
  return Board::FromLevel(hardest);
}

// The prepared solution, or nothing (with a message) when the file is missing, unreadable,
// holds no move or a move that cannot be made on the board.
std::optional<StepList> ReadDemoFile(const QString &path, const QString &what, QWidget *parent) {
  StepList list;
  const std::optional<Board> start = HardestStart();
  if (!list.LoadSteps(path) || list.StepCount() == 0 || !start || !IsPlayableFrom(*start, list)) {
    Tell(QStringLiteral("找不到示範檔 answer1.demo，或是檔案壞了，不能%1。\n%2").arg(what, QDir::toNativeSeparators(path)),
         parent, edu::MsgIcon::Exclamation);
    return std::nullopt;
  }
  return list;
}
} // namespace

void GameWindow::createToolControls() {
  demoFile = edu::JoinPath(edu::AppPath(), QStringLiteral("\\answer1.demo"));
  dlgFile.StartFolder = GameFileDialog::SavedGamesFolder();
  frmOption.setMaker([this] { return new OptionWindow(play.level, this); });
  frmQuit = new QuitWindow(this, 1.0);
  frmQuit->hide();
  connect(frmQuit, &QuitWindow::quitClicked, this, &GameWindow::DemoEnd);
  connect(tmrDemo, &edu::GameTimer::Timer, this, &GameWindow::DemoTick);
  for (int p = 0; p < PieceCount; ++p) {
    edu::ImageControl *piece = PieceControl(p);
    connect(piece, &edu::ImageControl::mouseMove, this,
            [this, piece](int, int button, int, double x, double y) { designPieceMove(piece, button, x, y); });
    connect(piece, &edu::ImageControl::mouseUp, this, [this, piece](int, int, int, double, double) { designPieceUp(piece); });
  }
}

bool GameWindow::toolClick(int i) {
  // A button that changes the game first ends the demonstration, so the player's game is
  // back before it acts.
  if (demoRunning() && i != 5 && i != 6 && i != 9 && i != 10 && i != 11) DemoEnd();
  switch (i) {
  case 3:
    // Closed by its close box, the dialog changes nothing: the game goes on.
    if (frmOption.ShowModal() && play.level.CustomIndex >= 1) StartLevel(play.level.CustomIndex);
    return true;
  case 4: StartDemo(); return true;
  case 7:
    if (design.DesignMode) {
      if (IsDesignComplete()) {
        play.level.StoreDesign();
        if (!play.level.WriteLevelFile(levelFile))
          Tell(QStringLiteral("設計無法存入 KPZ.INI。\n%1").arg(QDir::toNativeSeparators(levelFile)), this,
               edu::MsgIcon::Exclamation);
      }
    } else {
      SaveGame();
    }
    return true;
  case 8:
    // The design in the making is no game to load into.
    if (!design.DesignMode) OpenGame();
    return true;
  case 14: return design.DesignMode != 0;   // nothing to take back while designing
  case 11:
    if (!design.DesignMode) {
      if (demoRunning()) DemoEnd();
      edu::UnloadForm(frmQuit);
      return false;   // then the window unloads and the program ends
    }
    if (IsDesignComplete()) {
      LeaveDesignMode();
      StartLevel(play.level.CustomCount());
    } else if (edu::MsgBox(QStringLiteral("設計尚未完成,要回到遊戲模式嗎?"), edu::MsgButtons::YesNo, edu::MsgIcon::Critical,
                           Title, this) == edu::MsgResult::Yes) {
      LeaveDesignMode();
      StartLevel(-3);
    }
    return true;
  case 12: {
    if (design.DesignMode) return true;
    DesignWindow dialog(play.level, design, this);
    edu::CentreOn(&dialog, this);
    dialog.exec();
    if (design.DesignMode) EnterDesignMode();
    return true;
  }
  case 13: PrintSolution(); return true;
  default: return false;
  }
}

// ---- Saved games

void GameWindow::SaveGame() {
  const QString file = dlgFile.Show(GameFileDialog::Mode::Save, this);
  if (file.isEmpty()) return;   // cancelled: nothing written
  if (!SaveGameFile(file, play))
    Tell(QStringLiteral("存檔錯誤\n%1").arg(QDir::toNativeSeparators(file)), this, edu::MsgIcon::Exclamation);
}

void GameWindow::OpenGame() {
  const QString file = dlgFile.Show(GameFileDialog::Mode::Open, this);
  if (file.isEmpty()) return;   // cancelled: nothing loaded
  LoadGame(file);
  play.GameOn = true;
}

LoadOutcome GameWindow::LoadGame(const QString &path) {
  const LoadOutcome out = LoadGameFile(path, play);
  ShowBoard();
  DrawPassName();
  if (out.status != LoadStatus::Ok) Tell(LoadMessage(out.status), this);
  return out;
}

edu::PlayLogResult GameWindow::AutoSave(const QString &title, int16_t result) {
  // The log carries the board block of a saved game behind its result line, written whole.
  const edu::Clock &clock = edu::ProgramClock();
  return edu::WritePlayLog(PlayLogLines(play, edu::PlayLogAnswersLine(clock), title, result), clock,
                           QStringLiteral("slider"));
}

// ---- Design mode

void GameWindow::EnterDesignMode() {
  for (int i = 0; i <= 4; ++i) imgCtrl[i]->hide();
  picLevel->hide();
  lblScore->hide();
  lblStep->hide();
  picMain->hide();
  lblDesign->show();
  lblDesign->raise();
  Shape1->show();
  for (QFrame *square : shpDesign) square->show();

  // The tray beside the board; pieces of one kind overlap by half a piece.
  const double W = CellWidth, H = CellHeight;
  const double shuaiLeft = BoardLeft + 4 * W;
  designPos[0] = QPointF(shuaiLeft, 150);
  for (int i = 0; i < 4; ++i) designPos[5 + i] = QPointF(shuaiLeft, BoardTop + i * H / 2);
  for (int i = 0; i < 4; ++i) designPos[1 + i] = QPointF(shuaiLeft + i * W / 2, BoardTop + 3 * H);
  for (int i = 0; i < 10; ++i) designPos[9 + i] = QPointF(BoardLeft - W / 2 + i * W / 2, BoardTop + 5 * H);
  play.level.DesignGrid.fill(0);
  play.level.PieceCell.fill(0);
  play.ClearTargets();

  // The window holds the pieces now; each kind's later pieces lie on top.
  const int order[PieceCount] = {0, 5, 6, 7, 8, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  for (int p : order) {
    edu::ImageControl *piece = PieceControl(p);
    piece->setParent(this);
    piece->unsetCursor();
    piece->raise();
  }
  ShowDesignPieces();
  ShowDesignMap();
}

void GameWindow::LeaveDesignMode() {
  design.DesignMode = 0;
  for (QFrame *square : shpDesign) square->hide();
  for (int i = 0; i <= 4; ++i) imgCtrl[i]->show();
  picLevel->show();
  lblScore->show();
  lblStep->show();
  lblDesign->hide();
  Shape1->hide();
  for (int p = 0; p < PieceCount; ++p) PieceControl(p)->setParent(picMain);
  for (auto *cell : lblNULL) cell->raise();
  picMain->show();
  ShowBoard();
}

bool GameWindow::IsDesignComplete() const {
  int white = 0;
  for (int g = 0; g < CellCount; ++g) white += play.level.DesignGrid[g] == 0;
  return white == 2;
}

void GameWindow::ShowDesignPieces() {
  const double s = designScale().scale();
  for (int p = 0; p < PieceCount; ++p) {
    edu::ImageControl *piece = PieceControl(p);
    if (piece->parentWidget() != this) piece->setParent(this);
    const Kind k = KindOf(p);
    piece->setDesignGeometry(designRect(designPos[p].x(), designPos[p].y(), WidthOf(k) * CellWidth, HeightOf(k) * CellHeight), s);
    piece->setVisible(design.pieces.used(p));
  }
}

void GameWindow::ShowDesignMap() {
  for (int g = 0; g < CellCount; ++g) {
    const bool taken = play.level.DesignGrid[g] != 0;
    const QString style = QStringLiteral("QFrame { background: %1; border: 1px solid black; }").arg(taken ? "red" : "white");
    if (shpDesign[g]->styleSheet() != style) shpDesign[g]->setStyleSheet(style);
  }
}

bool GameWindow::toolPieceDown(edu::ImageControl *piece, double x, double y) {
  if (demoRunning()) return true;   // the pieces belong to the demonstration
  if (!design.DesignMode) return false;
  const int p = PieceOf(piece);
  if (p < 0) return true;
  LiftFromGrid(play.level, p);
  ShowDesignMap();
  design.GrabX = x * edu::TwipsPerPixel;
  design.GrabY = y * edu::TwipsPerPixel;
  piece->raise();
  return true;
}

void GameWindow::designPieceMove(edu::ImageControl *piece, int button, double x, double y) {
  if (design.DesignMode != 1 || !(button & 1)) return;
  const int p = PieceOf(piece);
  if (p < 0) return;
  const Kind k = KindOf(p);
  const double w = WidthOf(k) * CellWidth, h = HeightOf(k) * CellHeight;
  QPointF at = designPos[p] + QPointF(x * edu::TwipsPerPixel - design.GrabX, y * edu::TwipsPerPixel - design.GrabY);
  // The piece stays on the window, so it can always be picked up again.
  at.setX(std::clamp(at.x(), -CellWidth / 2, DesignWidthTwips - w + CellWidth / 2));
  at.setY(std::clamp(at.y(), -CellHeight / 2, DesignHeightTwips - h + CellHeight / 2));
  designPos[p] = at;
  piece->setDesignGeometry(designRect(at.x(), at.y(), w, h), designScale().scale());
}

void GameWindow::designPieceUp(edu::ImageControl *piece) {
  if (design.DesignMode != 1) return;
  const int p = PieceOf(piece);
  if (p < 0 || play.level.PieceCell[p] > 0) return;
  const Kind k = KindOf(p);
  const std::optional<Cell> cell =
      SnapCell(k, designPos[p].x(), designPos[p].y(), BoardLeft, BoardTop, CellWidth, CellHeight, play.level.DesignGrid);
  if (!cell) return;   // left where it was let go, off the grid
  designPos[p] = QPointF(BoardLeft + cell->c * CellWidth, BoardTop + cell->r * CellHeight);
  PlaceOnGrid(play.level, p, *cell);
  piece->setDesignGeometry(designRect(designPos[p].x(), designPos[p].y(), WidthOf(k) * CellWidth, HeightOf(k) * CellHeight),
                           designScale().scale());
  ShowDesignMap();
}

// ---- The demonstration

void GameWindow::StartDemo() {
  if (demoRunning()) DemoEnd();
  std::optional<StepList> list = ReadDemoFile(demoFile, QStringLiteral("示範"), this);
  if (!list) return;
  DemoStep = 0;
  setCursor(Qt::WaitCursor);
  demoSaved_ = play;   // the board, the level name and the history come back at the end
  for (auto *cell : lblNULL) cell->hide();
  play.ClearTargets();
  play.LayOutLevel(-3);
  play.steps = std::move(*list);
  ShowBoard();
  DrawPassName();
  DemoStep = 1;
  tmrDemo->setEnabled(true);
  // The stop window: its bottom level with the bar panel's, its right edge at the middle.
  frmQuit->setScale(designScale().scale());
  const QRect panel = picCtrl->geometry();
  frmQuit->move(mapToGlobal(QPoint(width() / 2 - frmQuit->width(), panel.top() + panel.height() - frmQuit->height())));
  frmQuit->show();
  frmQuit->raise();
}

void GameWindow::DemoTick() {
  if (!demoRunning()) {
    tmrDemo->setEnabled(false);
    return;
  }
  if (play.steps.StepCount() < DemoStep) {
    DemoEnd();
    return;
  }
  DemoMove(play.board, play.steps.GetStep(DemoStep));
  ShowBoard();
  ++DemoStep;
}

void GameWindow::DemoEnd() {
  frmQuit->hide();
  tmrDemo->setEnabled(false);
  if (demoSaved_) {
    play = std::move(*demoSaved_);
    demoSaved_.reset();
  }
  ShowBoard();
  DrawPassName();
  for (auto *cell : lblNULL) cell->show();
  unsetCursor();
}

// ---- The printed solution

void GameWindow::PrintSolution() {
  std::optional<StepList> list = ReadDemoFile(demoFile, QStringLiteral("列印"), this);
  if (!list) return;
  const std::optional<Board> start = HardestStart();
  if (!start) return;
  const std::vector<Thumb> thumbs = SolutionThumbs(*start, *list);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QPrinterInfo printerInfo = printToPrinter ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
  if (!printerInfo.isNull()) {
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(Title);
    PagedDeviceSink sink(printer);
    const bool ok = sink.ok() && PrintSolutionPages(thumbs, sink);
    QApplication::restoreOverrideCursor();
    if (!ok) Tell(QStringLiteral("印表機「%1」不能列印。").arg(printerInfo.printerName()), this, edu::MsgIcon::Exclamation);
    return;
  }
  // No printer: a PDF file in the documents folder.
  QString folder = printFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : printFolder;
  if (folder.isEmpty()) folder = QDir::homePath();
  const QString path = QDir(folder).filePath(QStringLiteral("困龍關解答.pdf"));
  bool ok = edu::FolderExists(folder) || edu::MakeFolder(folder);
  if (ok) {
    QPdfWriter pdf(path);
    pdf.setTitle(QStringLiteral("困龍關解答"));
    pdf.setCreator(Title);
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    PagedDeviceSink sink(pdf);
    ok = sink.ok() && PrintSolutionPages(thumbs, sink);
  }
  QApplication::restoreOverrideCursor();
  if (ok)
    Tell(QStringLiteral("沒有找到印表機，解答已存成 PDF 檔：\n%1").arg(QDir::toNativeSeparators(path)), this, edu::MsgIcon::Information);
  else
    Tell(QStringLiteral("沒有找到印表機，解答也不能存成 PDF 檔：\n%1").arg(QDir::toNativeSeparators(path)), this, edu::MsgIcon::Exclamation);
}

} // namespace slider
