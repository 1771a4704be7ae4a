/*
 * Builds the options page and carries the settings both ways: the constructor fills the controls
 * from gSettings, and Ok writes them back. The chosen set is kept in chosenKind_, which the button
 * clicks update, while the two scroll bars are read only when Ok runs.
 */
#include "games/phonics/FrmOptions.h"
#include "games/phonics/GameMain.h"
#include "games/phonics/Pieces.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace phonics {

namespace {
// The position is the value stored in questionKind, so this order must match Option1 and the
// sample characters in the constructor.
const char *const KindCaptions[3] = {"中文字", "注音符號", "英文字母"};

// A scroll bar in its frame with its two end words.
QScrollBar *AddRange(edu::DesignLayout &layout, QGroupBox *frame, int low, int high, const char *left,
                     const char *right) {
  using F = edu::DesignFont;
  const F words{QStringLiteral("新細明體"), 14};
  auto *l = new QLabel(QString::fromUtf8(left), frame);
  auto *r = new QLabel(QString::fromUtf8(right), frame);
  auto *bar = new QScrollBar(Qt::Horizontal, frame);
  // The scroll bar holds its value within this range, so a setting of 60 on a bar of 1 to 50 would
  // show as 50.
  bar->setRange(low, high);
  bar->setPageStep(5);
  layout.place(l, {120, 420, 420, 360}, words);
  layout.place(bar, {600, 450, 4200, 300});
  layout.place(r, {4920, 420, 420, 360}, words);
  return bar;
}
} // namespace

frmOptions::frmOptions(QWidget *owner) : OptionsDialog(owner, QSizeF(6144, 5520)) {
  using F = edu::DesignFont;
  const F captions{QStringLiteral("新細明體"), 14};
  addTabStrip({120, 180, 5892, 4788}, {{QStringLiteral("遊戲設定"), QString(), QStringLiteral("出題方式、速度與題數")}});
  QWidget *page = addPage({210, 720, 5595, 4050});
  for (int i = 0; i < 3; ++i) {
    auto *b = new QToolButton(page);
    b->setText(QString::fromUtf8(KindCaptions[i]));
    b->setCheckable(true);
    // Buttons under the same parent release one another, so one set at a time is checked.
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The left edges fall at 120, 1920 and 3720 twips, with 270 between buttons.
    layout().place(b, {120 + i * 1800.0, 60, 1530, 1710}, captions);
    connect(b, &QToolButton::clicked, this, [this, i] { chosenKind_ = i; });
    Option1[size_t(i)] = b;
  }
  fraSpeed = new QGroupBox(QStringLiteral("速度快慢"), page);
  layout().place(fraSpeed, {120, 1860, 5330, 960}, captions);
  hsbSpeed = AddRange(layout(), fraSpeed, 1, 50, "快", "慢");
  fraTotalPass = new QGroupBox(QStringLiteral("出題數"), page);
  layout().place(fraTotalPass, {120, 2940, 5330, 960}, captions);
  hsbTotalPass = AddRange(layout(), fraTotalPass, 5, 20, "少", "多");
  addOk({2490, 5055, 1215, 375});
  finishLoad();

  // Load: each set's first question as its button's picture; the present settings chosen.
  const int picturePx = int(std::lround(layout().scale().px(1100)));
  const QString firsts[3] = {QStringLiteral("字"), QStringLiteral("ㄅ"), QStringLiteral("Ａ")};
  for (int i = 0; i < 3; ++i) {
    // The scale is chosen so that the picture comes out about picturePx wide. At scale 1, 1100
    // twips give 73 pixels; the smooth scaling afterwards only settles the final fit.
    const QImage pic = QuestionPicture(firsts[i][0], double(picturePx) / (PicTextWidth / 15.0));
    Option1[size_t(i)]->setIcon(QIcon(QPixmap::fromImage(pic.scaled(picturePx, picturePx, Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation))));
    Option1[size_t(i)]->setIconSize(QSize(picturePx, picturePx));
  }
  // setChecked does not emit clicked, so chosenKind_ is set directly. The clamp keeps the index
  // inside Option1: a stored 5 selects button 2.
  chosenKind_ = std::clamp<int>(gSettings.questionKind, 0, 2);
  Option1[size_t(chosenKind_)]->setChecked(true);
  hsbSpeed->setValue(gSettings.speed);
  hsbTotalPass->setValue(gSettings.totalPass);
}

// The narrowing casts lose nothing, as the values stay within 0 to 2, 1 to 50 and 5 to 20.
bool frmOptions::Ok() {
  gSettings.questionKind = int16_t(chosenKind_);
  gSettings.speed = int16_t(hsbSpeed->value());
  gSettings.totalPass = int16_t(hsbTotalPass->value());
  edu::OptionsOk = true;
  return true;
}

} // namespace phonics
