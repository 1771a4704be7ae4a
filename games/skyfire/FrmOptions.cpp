/*
 * Builds the speed dialog and turns the selected radio button into the factor that frmPlane reads
 * at the start of each wave.
 */
#include "games/skyfire/FrmOptions.h"
#include "games/skyfire/rules/SkyGame.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace skyfire {

frmoptions::frmoptions(QWidget *owner)
    : OptionsDialog(owner, QSizeF(3360, 2640), QStringLiteral("  "), Border::ButtonOnly) {
  setAfterOk(AfterOk::Hide);
  Frame1 = new QGroupBox(QStringLiteral("速度"), this);
  layout().place(Frame1, {240, 120, 2880, 1620}, {QStringLiteral("新細明體"), 14, true});
  static const char16_t *const captions[3] = {u"慢", u"普通", u"快"};
  // The index is the speed number that SpeedFactorOf takes, so the order of the captions matters.
  // Qt makes radio buttons with the same parent, here Frame1, exclude each other.
  for (int i = 0; i < 3; ++i) {
    OptSpeed[size_t(i)] = new QRadioButton(QString::fromUtf16(captions[i]), Frame1);
    layout().place(OptSpeed[size_t(i)], {360, 360.0 + i * 420, 2160, 360}, {QStringLiteral("新細明體"), 14});
  }
  OptSpeed[0]->setChecked(true);
  addOk({1020, 1920, 1320, 420});
  finishLoad();
}

int frmoptions::SpeedFactor() const {
  for (int i = 0; i < 3; ++i)
    if (OptSpeed[size_t(i)]->isChecked()) return SkyGame::SpeedFactorOf(i);
  return SkyGame::SpeedFactorOf(0);
}

bool frmoptions::Ok() {
  edu::OptionsOk = true;
  return true;
}

} // namespace skyfire
