/*
 * Builds the tab page and keeps the choice as a button index in picked_, which a click updates and
 * OK copies to NumberDigits. The constructor clicks the button for the current setting last, so
 * picked_ and the marked button agree from the start.
 */
#include "games/tankfire/FrmOptions.h"
#include "games/tankfire/GameMain.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

namespace tankfire {

frmOptions::frmOptions(QWidget *owner) : OptionsDialog(owner, QSizeF(6144, 4920)) {
  const edu::DesignFont font{QStringLiteral("新細明體"), 12};
  addTabStrip({135, 180, 5895, 4185}, {{QStringLiteral("基本設定"), QString(), QString()}});
  QWidget *page = addPage({270, 795, 5595, 3450});

  Frame1 = new QGroupBox(QStringLiteral("幾位數"), page);
  layout().place(Frame1, {72, 84, 5100, 756}, font);
  const double left[3] = {345, 1728, 3228}, top[3] = {315, 300, 324};
  for (int i = 0; i < 3; ++i) {
    auto *b = new QRadioButton(QString::number(i + 1), Frame1);
    layout().place(b, {left[i], top[i], 1170, 270}, font);
    // The clicked signal comes from a user's click or from click(), not from setChecked, so
    // marking a button with setChecked would leave picked_ at its old value.
    connect(b, &QRadioButton::clicked, this, [this, i] { picked_ = i; });
    Option2[size_t(i)] = b;
  }

  // The number of rounds, never shown and never read.
  Frame2 = new QGroupBox(QStringLiteral("回合數"), page);
  layout().place(Frame2, {96, 1128, 5148, 864}, font);
  hsbTotalPass = new QScrollBar(Qt::Horizontal, Frame2);
  layout().place(hsbTotalPass, {240, 360, 4668, 252});
  hsbTotalPass->setRange(5, 20);
  hsbTotalPass->setValue(5);
  Frame2->hide();

  addOk({2490, 4455, 1095, 375});
  finishLoad();

  // Load: the button of the digit count in use, as its click would choose it.
  Option2[size_t(std::clamp<int>(NumberDigits, 0, 2))]->click();
}

bool frmOptions::Ok() {
  // The index is stored, counted from zero: button "3" gives 2.
  NumberDigits = int16_t(picked_);
  edu::OptionsOk = true;
  return true;
}

} // namespace tankfire
