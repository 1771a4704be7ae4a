#include "games/codebreak/FrmOptions.h"
#include "games/codebreak/GameMain.h"
#include "games/codebreak/rules/CodeGame.h"
#include "resources/codebreak/CodeBreakPictures.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/OptionsPager.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace codebreak {

namespace {
const char *const LookCaptions[3] = {"顏色型", "數字型", "八卦型"};
const char *const FrameCaptions[3] = {"答案數量", "選項數量", "猜答限制"};
constexpr int MaxAnswers = 6;
} // namespace

frmOptions::frmOptions(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("選項"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose, false);
  const edu::TwipsForm form(QSizeF(6144, 4920));
  setFixedSize(form.clientSize());
  setFont(form.font(QStringLiteral("新細明體"), 12));

  // The tab strip: its tabs above a framed body; the pages stand over the body.
  auto *body = new QWidget(this);
  body->setObjectName(QStringLiteral("tbsBody"));
  body->setGeometry(form.rect(120, 180, 5892, 4188));
  tbsOptions = new QTabBar(this);
  tbsOptions->setDrawBase(false);
  tbsOptions->setExpanding(false);
  tbsOptions->setFocusPolicy(Qt::NoFocus);
  tbsOptions->addTab(QStringLiteral("圖片設定"));
  tbsOptions->addTab(QStringLiteral("遊戲設定"));
  tbsOptions->setTabData(0, QStringLiteral("Setup1"));
  tbsOptions->setTabData(1, QStringLiteral("Setup2"));
  tbsOptions->setTabToolTip(0, QStringLiteral("選擇樣式與亂數多寡"));
  tbsOptions->setFont(form.font(QStringLiteral("新細明體"), 12));
  tbsOptions->move(form.rect(120, 180, 0, 0).topLeft());
  tbsOptions->adjustSize();
  const int tabBottom = tbsOptions->geometry().bottom() + 1;
  body->setGeometry(QRect(QPoint(body->x(), tabBottom - 1),
                          QPoint(body->geometry().right(), body->geometry().bottom())));
  body->setStyleSheet(QStringLiteral("#tbsBody { border: 1px solid #808080; background: palette(window); }"));
  tbsOptions->raise();

  // Page 0: the looks.
  picOptions[0] = new QWidget(this);
  picOptions[0]->setGeometry(form.rect(210, 720, 5595, 3450));
  const int iconPx = form.px(720);
  for (int i = 0; i < 3; ++i) {
    auto *b = new QToolButton(picOptions[0]);
    b->setText(QString::fromUtf8(LookCaptions[i]));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(form.rect(240 + i * 1845, 720, 1530, 2010));
    b->setFont(form.font(QStringLiteral("新細明體"), 14));
    const QImage icon = SymbolIcon(SymbolBase(i), QSize(iconPx, iconPx));
    b->setIcon(QIcon(QPixmap::fromImage(icon)));
    b->setIconSize(QSize(iconPx, iconPx));
    connect(b, &QToolButton::clicked, this, [this, i] { lookClicked(i); });
    Option1[i] = b;
  }

  // Page 1: the counts, out of sight until its tab is chosen.
  picOptions[1] = new QWidget(this);
  picOptions[1]->setGeometry(form.rect(-20000, 600, 5595, 3450));
  picOptions[1]->setEnabled(false);
  const int frameTops[3] = {360, 1320, 2400};
  const int mins[3] = {3, 4, 10}, maxs[3] = {MaxAnswers, 10, 99};
  std::array<QScrollBar *, 3> bars{};
  for (int i = 0; i < 3; ++i) {
    auto *f = new QGroupBox(QString::fromUtf8(FrameCaptions[i]), picOptions[1]);
    f->setGeometry(form.rect(240, frameTops[i], 4812, 732));
    auto *bar = new QScrollBar(Qt::Horizontal, f);
    bar->setGeometry(form.rect(960, 360, 3612, 252));
    bar->setRange(mins[i], maxs[i]);
    bar->setPageStep(1);
    auto *l = new QLabel(QString::number(mins[i]), f);
    l->setGeometry(form.rect(240, 360, 372, 252));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(bar, &QScrollBar::valueChanged, l, [l](int v) { l->setText(QString::number(v)); });
    Frames[i] = f;
    lbls[i] = l;
    bars[i] = bar;
  }
  hsbAnsCount = bars[0];
  hsbSelCount = bars[1];
  hsbMaxCanGuess = bars[2];
  // A code hides distinct symbols, so the answer count never exceeds the symbol count.
  connect(hsbSelCount, &QScrollBar::valueChanged, this, &frmOptions::selCountChanged);
  selCountChanged(hsbSelCount->value());

  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setGeometry(form.rect(2490, 4455, 1215, 375));
  connect(cmdOK, &QPushButton::clicked, this, &frmOptions::okClicked);

  // Load: the look of the settings, then the three values in this order.
  Option1[std::clamp<int>(PicType, 0, 2)]->setChecked(true);
  lookClicked(std::clamp<int>(PicType, 0, 2));
  hsbMaxCanGuess->setValue(MaxCanGuess);
  hsbSelCount->setValue(SelCount);
  hsbAnsCount->setValue(AnsCount);
  lbls[2]->setText(QString::number(hsbMaxCanGuess->value()));
  lbls[1]->setText(QString::number(hsbSelCount->value()));
  lbls[0]->setText(QString::number(hsbAnsCount->value()));

  // Ctrl+Tab and the tab strip page between the two pages.
  pager_ = new edu::OptionsPager(this, tbsOptions, {picOptions[0], picOptions[1]}, form.scale() / edu::TwipsPerPixel);

  edu::CentreOn(this, nullptr);
}

void frmOptions::lookClicked(int index) {
  look_ = index;
  hsbSelCount->setMaximum(SetSize(index));   // a value above it comes down to it
}

void frmOptions::selCountChanged(int value) {
  hsbAnsCount->setMaximum(std::min(MaxAnswers, value));
}

void frmOptions::okClicked() {
  SelCount = int16_t(hsbSelCount->value());
  AnsCount = int16_t(hsbAnsCount->value());
  MaxCanGuess = int16_t(hsbMaxCanGuess->value());
  PicType = int16_t(look_);
  edu::OptionsOk = true;
  accept();
}

} // namespace codebreak
