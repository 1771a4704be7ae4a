/*
 * Shows the custom levels in a list and turns the selected row into CustomIndex when the dialog is
 * accepted.
 */
#include "games/slider/OptionWindow.h"
#include <QListWidget>
#include <QPushButton>

namespace slider {

namespace {
constexpr double kWidth = 3720, kHeight = 4440;
}

OptionWindow::OptionWindow(LevelData &level, QWidget *owner)
    : OptionsDialog(owner, QSizeF(kWidth, kHeight), QStringLiteral("選擇自訂遊戲")), level_(level) {
  lstName = new QListWidget(this);
  layout().place(lstName, {120, 120, kWidth - 240, 3540}, {QStringLiteral("新細明體"), 13.8});
  cmdOk = addOk({(kWidth - 1275) / 2, 3780, 1275, 480});
  cmdOk->setDefault(true);
  connect(lstName, &QListWidget::itemDoubleClicked, this, &OptionWindow::PressOk);
  finishLoad();
  fillList();
}

void OptionWindow::fillList() {
  lstName->clear();
  for (int i = 1; i <= level_.CustomCount(); ++i) lstName->addItem(level_.CustomLevelName(i));
}

bool OptionWindow::Ok() {
  // A current item may be unselected, so both are checked. Row 2 stores 3; no selection gives -1,
  // which stores 0.
  const int row = lstName->currentItem() && lstName->currentItem()->isSelected() ? lstName->currentRow() : -1;
  level_.CustomIndex = static_cast<int16_t>(row + 1);
  return true;
}

} // namespace slider
