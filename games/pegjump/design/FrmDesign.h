#pragma once
// frmMain "跳 珠 戲 設 計": the board designer. A click on a hole puts a peg in or takes it
// out; the board is named and saved under a record number or as a new last record, boards
// are opened from the same list as the game's, and "電腦試玩" searches for a way down to one
// peg. The search runs in slices between the window's events, so the window stays
// responsive and "離開" ends the program at once; a solution found goes into the record with
// the next save.
#include "games/pegjump/BoardView.h"
#include "games/pegjump/rules/Search.h"
#include "platform/Layout.h"
#include <QTimer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pegjump {

constexpr double DesignerWidthTwips = 8928;
constexpr double DesignerHeightTwips = 7140;

class frmDesign : public QWidget {
  Q_OBJECT
public:
  explicit frmDesign(QWidget *parent = nullptr);
  ~frmDesign() override;

  // The load handler: the board count, the open button, an empty cross.
  void Load();

  void EmptyCross();
  void RestoreBoard();
  void DesignNew();       // 設計新局
  void SaveBoard();       // 儲存本局
  void SaveAsNew();       // 另存新局
  void OpenBoard();       // 開啟舊局
  void StartSearch();     // 電腦試玩
  void ShowHelp();        // 說明
  void Exit();            // 離開

  const Cells &cells() const { return cells_; }
  const Moves &moves() const { return moves_; }
  int BoardCount() const { return boardCount_; }
  // The highest record number a save takes: one past the count, within the file's limit.
  int HighestNumber() const;
  bool searching() const { return search_ != nullptr; }
  int64_t searchJumps() const { return search_ ? search_->jumps() : 0; }
  void setBoardPath(const QString &path) { boardPath_ = path; }
  // Jumps tried per slice of the search, between the window's events.
  void setSliceSteps(int64_t steps) { sliceSteps_ = steps; }

  QLabel *lblTitle = nullptr;
  QLabel *lblmsg = nullptr;
  QLabel *lblTotal = nullptr;
  QLineEdit *txtLevelName = nullptr;
  QLineEdit *txtGameLevel = nullptr;
  QPushButton *cmd開啟舊局 = nullptr;
  QPushButton *cmdDesign = nullptr;
  QPushButton *cmdSave = nullptr;
  QPushButton *cmd另存新局 = nullptr;
  QPushButton *CmdSearch = nullptr;
  QPushButton *cmdExit = nullptr;
  QPushButton *cmdHelp = nullptr;
  BoardView board;

protected:
  void resizeEvent(QResizeEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void cellClick(int c);
  void searchSlice();
  void endSearch();
  void setSearching(bool on);
  void writeRecord(int n);
  void showTotal();

  edu::DesignLayout layout_;
  Cells cells_ = pegjump::EmptyCross();
  Cells backup_ = pegjump::EmptyCross();
  Moves moves_;
  QString boardPath_;
  int boardCount_ = 0;
  bool openable_ = true;
  std::unique_ptr<Search> search_;
  QTimer slice_;
  int64_t sliceSteps_ = 20000;   // a few milliseconds
};

} // namespace pegjump
