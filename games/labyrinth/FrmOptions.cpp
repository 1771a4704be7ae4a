/*
 * Builds a one-page options dialog around a scroll bar and holds the picked seconds in ChosenLimit
 * until they are confirmed. Moving the bar changes only that field and the label; Ok copies the
 * field to the game and raises OptionsOk.
 */
#include "games/labyrinth/FrmOptions.h"

#include "games/labyrinth/rules/MazeGame.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace labyrinth {

frmOptions::frmOptions(QWidget *owner, MazeGame &game) : OptionsDialog(owner, QSizeF(5400, 3000)), game_(game) {
  addTabStrip({120, 120, 5160, 2160}, {{QStringLiteral("基本設定"), QString(), QString()}});
  QWidget *page = addPage({210, 600, 4980, 1560});
  fraTime = new QGroupBox(QStringLiteral("時間限制"), page);
  layout().place(fraTime, {120, 120, 4740, 1200}, {QStringLiteral("新細明體"), 12});
  hsbTimeLimit = new QScrollBar(Qt::Horizontal, fraTime);
  layout().place(hsbTimeLimit, {240, 540, 3240, 300});
  hsbTimeLimit->setRange(150, 450);
  hsbTimeLimit->setSingleStep(1);
  hsbTimeLimit->setPageStep(10);
  lblTime = new QLabel(fraTime);
  layout().place(lblTime, {3600, 480, 1000, 420}, {QStringLiteral("新細明體"), 12});
  connect(hsbTimeLimit, &QScrollBar::valueChanged, this, [this](int v) {
    ChosenLimit = v;
    lblTime->setText(QStringLiteral("%1秒").arg(v));
  });
  addOk({2100, 2400, 1215, 375});
  finishLoad();
  // Load: the limit in use.
  hsbTimeLimit->setValue(game_.timeLimit());
  // Set by hand as well, because the bar already stands at 150 after setRange: setValue(150) emits
  // no valueChanged, which would leave the label empty and ChosenLimit at 300.
  ChosenLimit = game_.timeLimit();
  lblTime->setText(QStringLiteral("%1秒").arg(game_.timeLimit()));
}

bool frmOptions::Ok() {
  game_.setTimeLimit(ChosenLimit);
  edu::OptionsOk = true;
  return true;
}

} // namespace labyrinth
