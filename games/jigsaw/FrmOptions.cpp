/*
 * Lets the player pick the tile look and the number of edge values. Clicks change only the working
 * copies look_ and count_; Ok copies them through the references to the caller's settings and
 * raises OptionsAccepted, which the caller must clear before showing the dialog.
 */
#include "games/jigsaw/FrmOptions.h"
#include "resources/jigsaw/JigsawPictures.h"
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace jigsaw {

bool OptionsAccepted = false;

namespace {
const char *const LookCaptions[3] = {"數字型", "顏色型", "圖案型"};
} // namespace

frmOptions::frmOptions(QWidget *owner, int16_t &look, int16_t &count)
    : OptionsDialog(owner, QSizeF(6144, 4920)), puzzleType_(look), edgeValueCount_(count) {
  using F = edu::DesignFont;
  addTabStrip({120, 180, 5892, 4188}, {{QStringLiteral("基本設定"), QString(), QStringLiteral("選擇樣式與亂數多寡")}});
  QWidget *page = addPage({210, 720, 5595, 3450});
  for (int i = 0; i < 3; ++i) {
    auto *b = new QToolButton(page);
    b->setText(QString::fromUtf8(LookCaptions[i]));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout().place(b, {120 + i * 1800.0, 60, 1530, 2010}, F{QStringLiteral("新細明體"), 14});
    connect(b, &QToolButton::clicked, this, [this, i] { look_ = i; });
    Option1[size_t(i)] = b;
  }
  Frame1 = new QGroupBox(QStringLiteral("亂數多寡"), page);
  layout().place(Frame1, {120, 2280, 5330, 960});
  for (int i = 0; i < 2; ++i) {
    auto *b = new QRadioButton(QString::number(4 + i), Frame1);
    layout().place(b, {480 + i * 1800.0, 360, 1200, 420}, F{QStringLiteral("新細明體"), 14});
    // The two buttons stand for 4 and 5, so a button's index is the count minus 4.
    connect(b, &QRadioButton::clicked, this, [this, i] { count_ = 4 + i; });
    Option2[size_t(i)] = b;
  }
  addOk({2490, 4455, 1215, 375});
  finishLoad();

  // Load: each look's picture on its button; the present settings chosen.
  const int picturePx = int(std::lround(layout().scale().px(1100)));
  for (int i = 0; i < 3; ++i) {
    Option1[size_t(i)]->setIcon(QIcon(QPixmap::fromImage(LookPicture(i, QSize(picturePx, picturePx)))));
    Option1[size_t(i)]->setIconSize(QSize(picturePx, picturePx));
  }
  // Clamping keeps the subscripts below in range: a count of 7 becomes 5 and selects button 1. The
  // copies are set directly because setChecked does not emit clicked.
  look_ = std::clamp<int>(look, 0, 2);
  count_ = std::clamp<int>(count, 4, 5);
  Option1[size_t(look_)]->setChecked(true);
  Option2[size_t(count_ - 4)]->setChecked(true);
}

bool frmOptions::Ok() {
  puzzleType_ = int16_t(look_);
  edgeValueCount_ = int16_t(count_);
  OptionsAccepted = true;
  return true;
}

} // namespace jigsaw
