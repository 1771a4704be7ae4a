#include "games/snake/FrmOptions.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace snake {

frmOptions::frmOptions(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("  "));
  // A fixed border with a title and no buttons of its own.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const edu::TwipsForm form(QSizeF(3360, 2460));
  setFixedSize(form.clientSize());
  setFont(form.font(QStringLiteral("新細明體"), 12));

  fraSpeed = new QGroupBox(QStringLiteral("速度"), this);
  fraSpeed->setGeometry(form.rect(240, 120, 2880, 1380));
  fraSpeed->setFont(form.font(QStringLiteral("新細明體"), 14.25, true));
  static const char *const Captions[3] = {"慢", "普通", "快"};
  for (int i = 0; i < 3; ++i) {
    auto *b = new QRadioButton(QString::fromUtf8(Captions[i]), fraSpeed);
    b->setGeometry(form.rect(240 + i * 900, 600, 900, 480));
    b->setFont(form.font(QStringLiteral("新細明體"), 14.25, true));
    OptSpeed[size_t(i)] = b;
  }
  OptSpeed[0]->setChecked(true);

  cmdOk = new QPushButton(QStringLiteral("確定"), this);
  cmdOk->setGeometry(form.rect(1020, 1740, 1320, 492));
  cmdOk->setFont(form.font(QStringLiteral("新細明體"), 14.25, true));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &frmOptions::okClicked);
  edu::CentreOn(this, parent);
}

int frmOptions::speed() const {
  for (int i = 0; i < 3; ++i)
    if (OptSpeed[size_t(i)]->isChecked()) return i;
  return 2;
}

void frmOptions::okClicked() {
  edu::OptionsOk = true;
  accept();   // hidden, kept with its choice
}

} // namespace snake
