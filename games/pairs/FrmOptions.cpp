/*
 * Draws the three style samples with the game's own DrawFace and puts them on exclusive buttons
 * whose index is the Style value. The constructor builds the controls, finishes the base dialog's
 * loading and only then makes the icons, which need the buttons' sizes. OK passes the chosen index
 * to the owner's gStyle and redraws nothing.
 */
#include "games/pairs/FrmOptions.h"
#include "games/pairs/FrmMemory.h"
#include "platform/Surface.h"
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace pairs {

namespace {
constexpr double ClientWidth = 2526, ClientHeight = 3732;
constexpr double SampleWidth = 2295, SampleHeight = 855;
constexpr int SampleValues[3] = {1, 5, 12};
} // namespace

QImage StyleSample(int style, QSize size) {
  // At least one pixel each way, so QPainter has a valid image even for an empty size.
  QImage sample(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  sample.fill(QColor(0xE8, 0xFF, 0xFF));
  QPainter p(&sample);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Three cards of the game's proportions, as tall as the sample allows.
  const double h = size.height() * 0.9, w = h * 855.0 / 1155.0;
  // The space left is split into four equal gaps. For 145 by 49 pixels a card is 44.1 high and
  // about 32.6 wide, which leaves gaps of about 11.8.
  const double gap = (size.width() - 3 * w) / 4;
  for (int c = 0; c < 3; ++c) {
    // The surface is 57 by 77 design pixels, a real card's size, and the scale shrinks it to
    // height h. Font size and twips therefore stay those of the game.
    edu::Surface card(QSizeF(855 / 15.0, 1155 / 15.0), h / (1155 / 15.0));
    card.BackColor = Qt::white;
    card.SetFontName(QStringLiteral("Arial Black"));
    card.SetFontSize(24);
    card.setScaleTwips();
    DrawFace(card, style, SampleValues[c]);
    const QRectF at(gap + c * (w + gap), (size.height() - h) / 2, w, h);
    p.drawImage(at, card.image());
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawRect(at);
  }
  return sample;
}

frmOptions::frmOptions(frmMemory *owner)
    : OptionsDialog(owner, QSizeF(ClientWidth, ClientHeight), QStringLiteral("遊戲設定")), game_(owner) {
  setAfterOk(AfterOk::Hide);
  using F = edu::DesignFont;
  const F bold{QStringLiteral("細明體"), 18, true};
  FrmOpt = new QGroupBox(QStringLiteral("形式"), this);
  FrmOpt->setFlat(true);
  layout().place(FrmOpt, {60, 30, 2406, 3060}, bold);
  for (int i = 0; i < 3; ++i) {
    auto *b = new QToolButton(FrmOpt);
    b->setCheckable(true);
    // Exclusive among the buttons of the same parent, so all three must be children of FrmOpt.
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout().place(b, {55, 420 + i * 870.0, SampleWidth, SampleHeight});
    OptStyle[std::size_t(i)] = b;
  }
  // Button 0 matches NumberStyle, the window's starting style.
  OptStyle[0]->setChecked(true);
  addOk({663, 3180, 1200, 480});
  layout().setFont(cmdOK, bold);
  finishLoad();

  // The frame's caption above the samples, each sample drawn for its button's pixels.
  const edu::DesignScale &scale = layout().scale();
  FrmOpt->setStyleSheet(QStringLiteral("QGroupBox { background: #00ffff; border: none; }"
                                       "QGroupBox::title { subcontrol-origin: padding; left: %1px; top: %2px; }")
                            .arg(qRound(scale.px(60)))
                            .arg(qRound(scale.px(20))));
  for (int i = 0; i < 3; ++i) {
    QToolButton *b = OptStyle[std::size_t(i)];
    // Eight pixels less each way than the button, so its frame stays visible around the icon.
    const QSize sample = b->size() - QSize(8, 8);
    b->setIcon(QIcon(QPixmap::fromImage(StyleSample(i, sample))));
    b->setIconSize(sample);
  }
}

int frmOptions::selected() const {
  for (int i = 0; i < 3; ++i)
    if (OptStyle[std::size_t(i)]->isChecked()) return i;
  return 0;
}

bool frmOptions::Ok() {
  // Faces already up keep their look, so a pick may show digits on one card and a disc on the
  // other; the match depends on the values alone.
  game_->gStyle = int16_t(selected());
  return true;   // hidden, it keeps its choice for the next showing
}

} // namespace pairs
