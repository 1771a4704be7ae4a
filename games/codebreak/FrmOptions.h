#pragma once
// The options dialog "選項": the look of the symbols on its first page, the answer count, the
// symbol count and the guess limit on its second. OK writes the game settings and sets the
// bar's OptionsOk; the close box changes nothing.
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabBar;
class QToolButton;
class QWidget;

namespace edu { class OptionsPager; }

namespace codebreak {

class frmOptions : public QDialog {
  Q_OBJECT
public:
  explicit frmOptions(QWidget *parent = nullptr);

  int chosenLook() const { return look_; }

  // The controls (tests drive them as a player would).
  QTabBar *tbsOptions = nullptr;                   // "圖片設定", "遊戲設定"
  std::array<QWidget *, 2> picOptions{};           // the two pages
  std::array<QToolButton *, 3> Option1{};          // "顏色型", "數字型", "八卦型"
  std::array<QGroupBox *, 3> Frames{};             // "答案數量", "選項數量", "猜答限制"
  std::array<QLabel *, 3> lbls{};                  // the scroll bars' values
  QScrollBar *hsbAnsCount = nullptr;
  QScrollBar *hsbSelCount = nullptr;
  QScrollBar *hsbMaxCanGuess = nullptr;
  QPushButton *cmdOK = nullptr;
  edu::OptionsPager *pager() const { return pager_; }

private:
  void lookClicked(int index);
  void okClicked();
  void selCountChanged(int value);

  int look_ = 0;
  edu::OptionsPager *pager_ = nullptr;
};

} // namespace codebreak
