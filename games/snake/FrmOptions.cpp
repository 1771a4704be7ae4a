/*
 * Builds the speed dialog and reports its choice: the constructor places three radio buttons and
 * the OK button, and speed() turns the checked one into the index that frmMain uses for the move
 * interval.
 */
#include "games/snake/FrmOptions.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace snake {

frmOptions::frmOptions(QWidget *owner)
    : OptionsDialog(owner, QSizeF(3360, 2460), QStringLiteral("  "), Border::ButtonOnly) {
  setAfterOk(AfterOk::Hide);
  const edu::DesignFont font{QStringLiteral("新細明體"), 14.25, true};
  fraSpeed = new QGroupBox(QStringLiteral("速度"), this);
  layout().place(fraSpeed, {240, 120, 2880, 1380}, font);
  static const char16_t *const Captions[3] = {u"慢", u"普通", u"快"};
  for (int i = 0; i < 3; ++i) {
    // The shared parent fraSpeed makes Qt treat the three as one exclusive group.
    OptSpeed[size_t(i)] = new QRadioButton(QString::fromUtf16(Captions[i]), fraSpeed);
    layout().place(OptSpeed[size_t(i)], {240.0 + i * 900, 600, 900, 480}, font);
  }
  OptSpeed[0]->setChecked(true);
  cmdOk = addOk({1020, 1740, 1320, 492});
  layout().setFont(cmdOk, font);
  cmdOk->setDefault(true);
  finishLoad();
}

int frmOptions::speed() const {
  for (int i = 0; i < 3; ++i)
    if (OptSpeed[size_t(i)]->isChecked()) return i;
  // Reached only if no button is checked; it then counts as the fastest speed.
  return 2;
}

bool frmOptions::Ok() {
  edu::OptionsOk = true;
  return true;
}

} // namespace snake
