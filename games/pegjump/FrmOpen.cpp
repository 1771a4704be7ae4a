/*
 * Lets the user pick one line from a list in a modal dialog and returns its index. The buttons and
 * the double click only set gbln選取放棄 and close the dialog; Choose reads the flag after exec
 * returns.
 */
#include "games/pegjump/FrmOpen.h"
#include "platform/Dialogs.h"
#include "platform/Layout.h"
#include "shell/ctrl/Forms.h"
#include <QListWidget>
#include <QPushButton>

namespace pegjump {

frmOpen::frmOpen(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("開啟舊局"));
  lst棋局 = new QListWidget(this);
  cmd確定 = new QPushButton(QStringLiteral("確定"), this);
  cmd取消 = new QPushButton(QStringLiteral("取消"), this);
  cmd確定->setDefault(true);
  const auto choose = [this] {
    gbln選取放棄 = false;
    accept();
  };
  connect(cmd確定, &QPushButton::clicked, this, choose);
  connect(lst棋局, &QListWidget::itemDoubleClicked, this, choose);
  connect(cmd取消, &QPushButton::clicked, this, [this] {
    gbln選取放棄 = true;
    reject();
  });
  layout_ = edu::DesignLayout(this, QSizeF(2700, 4200));
  layout_.setFixedScale(edu::FormScale());
  const edu::DesignFont font{QStringLiteral("新細明體"), 12};
  layout_.place(lst棋局, {0, 0, 2700, 3648}, font);
  layout_.place(cmd確定, {120, 3700, 1150, 420}, font);
  layout_.place(cmd取消, {1400, 3700, 1150, 420}, font);
  layout_.LayOut();
  // Taken after LayOut, so the size that is fixed is the scaled one.
  setFixedSize(size());
  // A fixed single border without any box: only its buttons close it.
  setFont(layout_.scale().font(font.family, font.points));
  edu::SetFixedFrame(*this, edu::TitleBoxes::None);
  edu::FitUnderFixedFrame(*this);
}

int frmOpen::Choose(const QStringList &lines) {
  lst棋局->clear();
  lst棋局->addItems(lines);
  if (!lines.isEmpty()) lst棋局->setCurrentRow(0);
  // Cancelled is the starting assumption and only the choose handler clears it, so a close by any
  // other way returns -1, even with a row selected.
  gbln選取放棄 = true;
  exec();
  // Esc closes the dialog as "取消" does.
  if (gbln選取放棄 || lst棋局->currentRow() < 0) return -1;
  return lst棋局->currentRow();
}

} // namespace pegjump
