/*
 * Lets the player choose the symbol set and the three counts, keeping them playable through the
 * ranges of the scroll bars. The chosen look limits the symbol count, and the symbol count limits
 * the answer count, each by lowering the next bar's maximum. The constructor loads the global
 * settings along that chain, and Ok writes them back.
 */
#include "games/codebreak/FrmOptions.h"
#include "games/codebreak/GameMain.h"
#include "games/codebreak/rules/CodeGame.h"
#include "resources/codebreak/CodeBreakPictures.h"
#include "shell/ctrl/eduCtrl.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace codebreak {

namespace {
const char *const LookCaptions[3] = {"顏色型", "數字型", "八卦型"};
const char *const FrameCaptions[3] = {"答案數量", "選項數量", "猜答限制"};
// Six cells in each of the window's eight lines stay within its 60 boxes.
constexpr int MaxAnswers = 6;
} // namespace

frmOptions::frmOptions(QWidget *owner) : OptionsDialog(owner, QSizeF(6144, 4920)) {
  using F = edu::DesignFont;
  addTabStrip({120, 180, 5892, 4188},
              {{QStringLiteral("圖片設定"), QStringLiteral("Setup1"), QStringLiteral("選擇樣式與亂數多寡")},
               {QStringLiteral("遊戲設定"), QStringLiteral("Setup2"), QString()}});

  // Page 0: the looks.
  QWidget *looks = addPage({210, 720, 5595, 3450});
  for (int i = 0; i < 3; ++i) {
    auto *b = new QToolButton(looks);
    b->setText(QString::fromUtf8(LookCaptions[i]));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout().place(b, {240 + i * 1845.0, 720, 1530, 2010}, F{QStringLiteral("新細明體"), 14});
    connect(b, &QToolButton::clicked, this, [this, i] { lookClicked(i); });
    Option1[i] = b;
  }

  // Page 1: the counts, out of sight until its tab is chosen.
  QWidget *counts = addPage({-20000, 600, 5595, 3450});
  const int frameTops[3] = {360, 1320, 2400};
  // In the order of FrameCaptions. The maxima of the first two bars are lowered further by
  // selCountChanged and lookClicked.
  const int mins[3] = {3, 4, 10}, maxs[3] = {MaxAnswers, 10, 99};
  std::array<QScrollBar *, 3> bars{};
  for (int i = 0; i < 3; ++i) {
    auto *f = new QGroupBox(QString::fromUtf8(FrameCaptions[i]), counts);
    layout().place(f, {240, double(frameTops[i]), 4812, 732});
    auto *bar = new QScrollBar(Qt::Horizontal, f);
    layout().place(bar, {960, 360, 3612, 252});
    bar->setRange(mins[i], maxs[i]);
    bar->setPageStep(1);
    auto *l = new QLabel(QString::number(mins[i]), f);
    layout().place(l, {240, 360, 372, 252});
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
  // The signal comes only with a change, so the first limit is set by hand: 4 symbols allow 4
  // answers at most.
  selCountChanged(hsbSelCount->value());

  addOk({2490, 4455, 1215, 375});
  finishLoad();

  // Load: the first icon of each set on its look button, the look of the settings, then the
  // three values in this order.
  const int iconPx = int(std::lround(layout().scale().px(720)));
  for (int i = 0; i < 3; ++i) {
    Option1[i]->setIcon(QIcon(QPixmap::fromImage(SymbolIcon(SymbolBase(i), QSize(iconPx, iconPx)))));
    Option1[i]->setIconSize(QSize(iconPx, iconPx));
  }
  Option1[std::clamp<int>(PicType, 0, 2)]->setChecked(true);
  // setChecked does not emit clicked, so the handler is called directly to set look_ and the
  // symbol maximum.
  lookClicked(std::clamp<int>(PicType, 0, 2));
  hsbMaxCanGuess->setValue(MaxCanGuess);
  // Must come before the answer count. With 8 symbols and 5 answers, the reverse order would cut
  // the 5 to 4, as the bar would still hold the limit of 4 symbols.
  hsbSelCount->setValue(SelCount);
  hsbAnsCount->setValue(AnsCount);
  lbls[2]->setText(QString::number(hsbMaxCanGuess->value()));
  lbls[1]->setText(QString::number(hsbSelCount->value()));
  lbls[0]->setText(QString::number(hsbAnsCount->value()));
}

// Going from 9 digits to the colours lowers the maximum to 7; the value follows, and its signal
// updates the answer limit in turn.
void frmOptions::lookClicked(int index) {
  look_ = index;
  hsbSelCount->setMaximum(SetSize(index));   // a value above it comes down to it
}

// Lowering the limit pulls a larger answer count down with it; raising it again does not bring the
// old count back.
void frmOptions::selCountChanged(int value) {
  hsbAnsCount->setMaximum(std::min(MaxAnswers, value));
}

// The globals are written here and nowhere else in the dialog, so leaving it another way keeps the
// old settings. ApplyOptions reads them for the new game.
bool frmOptions::Ok() {
  SelCount = int16_t(hsbSelCount->value());
  AnsCount = int16_t(hsbAnsCount->value());
  MaxCanGuess = int16_t(hsbMaxCanGuess->value());
  PicType = int16_t(look_);
  edu::OptionsOk = true;
  return true;
}

} // namespace codebreak
