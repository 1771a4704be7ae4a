#include "games/jigsaw/FrmOptions.h"
#include "resources/jigsaw/JigsawPictures.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/OptionsPager.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace jigsaw {

bool OptionsAccepted = false;

namespace {
const char *const LookCaptions[3] = {"數字型", "顏色型", "圖案型"};
} // namespace

frmOptions::frmOptions(QWidget *parent, int16_t look, int16_t count) : QDialog(parent) {
  setWindowTitle(QStringLiteral("選項"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const edu::TwipsForm form(QSizeF(6144, 4920));
  setFixedSize(form.clientSize());
  setFont(form.font(QStringLiteral("新細明體"), 12));

  // The tab strip: its tab above a framed body; the page stands over the body.
  auto *body = new QWidget(this);
  body->setObjectName(QStringLiteral("tbsBody"));
  tbsOptions = new QTabBar(this);
  tbsOptions->setDrawBase(false);
  tbsOptions->setExpanding(false);
  tbsOptions->setFocusPolicy(Qt::NoFocus);
  tbsOptions->addTab(QStringLiteral("基本設定"));
  tbsOptions->setTabToolTip(0, QStringLiteral("選擇樣式與亂數多寡"));
  tbsOptions->setFont(form.font(QStringLiteral("新細明體"), 12));
  tbsOptions->move(form.rect(120, 180, 0, 0).topLeft());
  tbsOptions->adjustSize();
  const QRect bodyRect = form.rect(120, 180, 5892, 4188);
  body->setGeometry(QRect(QPoint(bodyRect.left(), tbsOptions->geometry().bottom()), bodyRect.bottomRight()));
  body->setStyleSheet(QStringLiteral("#tbsBody { border: 1px solid #808080; background: palette(window); }"));
  tbsOptions->raise();

  picOptions[0] = new QWidget(this);
  picOptions[0]->setGeometry(form.rect(210, 720, 5595, 3450));
  const int picturePx = form.px(1100);
  for (int i = 0; i < 3; ++i) {
    auto *b = new QToolButton(picOptions[0]);
    b->setText(QString::fromUtf8(LookCaptions[i]));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(form.rect(120 + i * 1800, 60, 1530, 2010));
    b->setFont(form.font(QStringLiteral("新細明體"), 14));
    b->setIcon(QIcon(QPixmap::fromImage(LookPicture(i, QSize(picturePx, picturePx)))));
    b->setIconSize(QSize(picturePx, picturePx));
    connect(b, &QToolButton::clicked, this, [this, i] { look_ = i; });
    Option1[size_t(i)] = b;
  }
  Frame1 = new QGroupBox(QStringLiteral("亂數多寡"), picOptions[0]);
  Frame1->setGeometry(form.rect(120, 2280, 5330, 960));
  for (int i = 0; i < 2; ++i) {
    auto *b = new QRadioButton(QString::number(4 + i), Frame1);
    b->setGeometry(form.rect(480 + i * 1800, 360, 1200, 420));
    b->setFont(form.font(QStringLiteral("新細明體"), 14));
    connect(b, &QRadioButton::clicked, this, [this, i] { count_ = 4 + i; });
    Option2[size_t(i)] = b;
  }

  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setGeometry(form.rect(2490, 4455, 1215, 375));
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    OptionsAccepted = true;
    accept();
  });

  // Load: the present settings are chosen.
  look_ = std::clamp<int>(look, 0, 2);
  count_ = std::clamp<int>(count, 4, 5);
  Option1[size_t(look_)]->setChecked(true);
  Option2[size_t(count_ - 4)]->setChecked(true);

  pager_ = new edu::OptionsPager(this, tbsOptions, {picOptions[0]}, form.scale() / edu::TwipsPerPixel);
  edu::CentreOn(this, nullptr);
}

} // namespace jigsaw
