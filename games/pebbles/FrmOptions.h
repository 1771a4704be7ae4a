#pragma once
// The rule dialog frmOptions "規    則": who wins with the last stone, how often a single stone
// may be taken, and how many piles. A window without title bar in a blue frame; only its
// button closes it, and it stays loaded, so its choices last for the whole run.
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pebbles {

class frmOptions : public QDialog {
  Q_OBJECT
public:
  explicit frmOptions(QWidget *parent = nullptr);

  // The choices.
  bool lastStoneWins() const;
  int limit() const;       // 0 "不限", 1..3
  int pileGroup() const;   // 0 one pile, 1 two, 2 three
  void selectPileGroup(int group);

  QLabel *lblTitle = nullptr;
  std::array<QGroupBox *, 3> Frames{};
  QRadioButton *OptWin = nullptr;
  QRadioButton *OptFail = nullptr;
  std::array<QRadioButton *, 4> OptLimit{};
  std::array<QRadioButton *, 3> OptGroup{};
  QPushButton *cmdOK = nullptr;

protected:
  void paintEvent(QPaintEvent *e) override;
  void reject() override {}   // Esc does not close it: only its button does
};

} // namespace pebbles
