/*
 * Builds a one-page dialog of three radio buttons, whose positions 0 to 2 are the values of
 * gDigits. A click changes only chosen_; Ok() copies it to the setting, which the game window
 * reads at its next start or question.
 */
#include "games/higherlower/FrmOptions.h"
#include "games/higherlower/GameMain.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

namespace higherlower {

frmOptions::frmOptions(QWidget *owner) : OptionsDialog(owner, QSizeF(4680, 3600)) {
  using F = edu::DesignFont;
  addTabStrip({120, 120, 4440, 2640}, {{QStringLiteral("遊戲設定"), QStringLiteral("Setup1"), QString()}});
  QWidget *page = addPage({210, 600, 4260, 2040});
  Frame1 = new QGroupBox(QStringLiteral("位數"), page);
  layout().place(Frame1, {240, 60, 3780, 1860}, F{QStringLiteral("新細明體"), 14});
  static const char16_t *const captions[3] = {u"一位數", u"二位數", u"三位數"};
  for (int i = 0; i < 3; ++i) {
    auto *b = new QRadioButton(QString::fromUtf16(captions[i]), Frame1);
    layout().place(b, {480, 420 + i * 450.0, 2400, 420}, F{QStringLiteral("新細明體"), 14});
    connect(b, &QRadioButton::clicked, this, [this, i] { chosen_ = i; });
    Option1[size_t(i)] = b;
  }
  addOk({1740, 2940, 1215, 420});
  finishLoad();

  // Load: the setting's button, which is the choice until another is clicked.
  chosen_ = std::clamp<int>(gDigits, 0, 2);
  // setChecked() does not emit clicked, so chosen_ has to be set separately, just before.
  Option1[size_t(chosen_)]->setChecked(true);
}

bool frmOptions::Ok() {
  gDigits = int16_t(chosen_);
  edu::OptionsOk = true;
  return true;
}

} // namespace higherlower
