#include "games/slider/OptionWindow.h"
#include "shell/ctrl/Forms.h"
#include <QListWidget>
#include <QPushButton>

namespace slider {

namespace {
constexpr double kWidth = 3720, kHeight = 4440;
}

OptionWindow::OptionWindow(LevelData &level, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      level_(level) {
  setWindowTitle(QStringLiteral("選擇自訂遊戲"));
  const edu::TwipsForm f(QSizeF(kWidth, kHeight));
  setFixedSize(f.clientSize());

  lstName = new QListWidget(this);
  lstName->setGeometry(f.rect(120, 120, kWidth - 240, 3540));
  lstName->setFont(f.font(QStringLiteral("新細明體"), 13.8));

  cmdOk = new QPushButton(QStringLiteral("確定"), this);
  cmdOk->setGeometry(f.rect((kWidth - 1275) / 2, 3780, 1275, 480));
  cmdOk->setFont(f.font(QStringLiteral("新細明體"), 12));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &OptionWindow::onOk);
  connect(lstName, &QListWidget::itemDoubleClicked, this, &OptionWindow::onOk);
  fillList();
}

void OptionWindow::fillList() {
  lstName->clear();
  for (int i = 1; i <= level_.CustomCount(); ++i) lstName->addItem(level_.CustomLevelName(i));
}

void OptionWindow::onOk() {
  const int row = lstName->currentItem() && lstName->currentItem()->isSelected() ? lstName->currentRow() : -1;
  level_.CustomIndex = static_cast<int16_t>(row + 1);
  accept();
}

} // namespace slider
