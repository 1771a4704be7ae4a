#pragma once
// frmOpen "開啟舊局": the list of boards, shared by the game and the designer.
#include "platform/Layout.h"
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace pegjump {

class frmOpen : public QDialog {
  Q_OBJECT
public:
  explicit frmOpen(QWidget *parent = nullptr);

  // Shows the lines with the first selected; the chosen line (0-based), or -1 when cancelled
  // (gbln選取放棄) or when there is no line.
  int Choose(const QStringList &lines);

  QListWidget *lst棋局 = nullptr;
  QPushButton *cmd確定 = nullptr;
  QPushButton *cmd取消 = nullptr;
  bool gbln選取放棄 = true;

private:
  edu::DesignLayout layout_;
};

} // namespace pegjump
