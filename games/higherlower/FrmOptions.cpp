#include "games/higherlower/FrmOptions.h"
#include "games/higherlower/GameMain.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/OptionsPager.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>

namespace higherlower {

frmOptions::frmOptions(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("選項"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  const edu::TwipsForm form(QSizeF(4680, 3600));
  setFixedSize(form.clientSize());
  setFont(form.font(QStringLiteral("新細明體"), 12));

  // The tab strip: its tab above a framed body; the page stands over the body.
  auto *body = new QWidget(this);
  body->setObjectName(QStringLiteral("tbsBody"));
  tbsOptions = new QTabBar(this);
  tbsOptions->setDrawBase(false);
  tbsOptions->setExpanding(false);
  tbsOptions->setFocusPolicy(Qt::NoFocus);
  tbsOptions->addTab(QStringLiteral("遊戲設定"));
  tbsOptions->setFont(form.font(QStringLiteral("新細明體"), 12));
  tbsOptions->move(form.rect(120, 120, 0, 0).topLeft());
  tbsOptions->adjustSize();
  const QRect bodyRect = form.rect(120, 120, 4440, 2640);
  body->setGeometry(QRect(QPoint(bodyRect.left(), tbsOptions->geometry().bottom()), bodyRect.bottomRight()));
  body->setStyleSheet(QStringLiteral("#tbsBody { border: 1px solid #808080; background: palette(window); }"));
  tbsOptions->raise();

  picOptions[0] = new QWidget(this);
  picOptions[0]->setGeometry(form.rect(210, 600, 4260, 2040));
  Frame1 = new QGroupBox(QStringLiteral("位數"), picOptions[0]);
  Frame1->setGeometry(form.rect(240, 60, 3780, 1860));
  Frame1->setFont(form.font(QStringLiteral("新細明體"), 14));
  static const char16_t *const captions[3] = {u"一位數", u"二位數", u"三位數"};
  for (int i = 0; i < 3; ++i) {
    auto *b = new QRadioButton(QString::fromUtf16(captions[i]), Frame1);
    b->setGeometry(form.rect(480, 420 + i * 450, 2400, 420));
    b->setFont(form.font(QStringLiteral("新細明體"), 14));
    connect(b, &QRadioButton::clicked, this, [this, i] { chosen_ = i; });
    Option1[size_t(i)] = b;
  }

  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setGeometry(form.rect(1740, 2940, 1215, 420));
  connect(cmdOK, &QPushButton::clicked, this, &frmOptions::okClicked);

  // Load: the setting's button, which is the choice until another is clicked.
  chosen_ = std::clamp<int>(gDigits, 0, 2);
  Option1[size_t(chosen_)]->setChecked(true);

  // Ctrl+Tab and the tab strip page the dialog.
  pager_ = new edu::OptionsPager(this, tbsOptions, {picOptions[0]}, form.scale() / edu::TwipsPerPixel);

  edu::CentreOn(this, nullptr);
}

void frmOptions::okClicked() {
  gDigits = int16_t(chosen_);
  edu::OptionsOk = true;
  close();
}

} // namespace higherlower
