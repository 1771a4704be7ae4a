#include "games/pairs/FrmOptions.h"
#include "games/pairs/FrmMemory.h"
#include "platform/Surface.h"
#include "shell/ctrl/Forms.h"
#include <QCloseEvent>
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
  QImage sample(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  sample.fill(QColor(0xE8, 0xFF, 0xFF));
  QPainter p(&sample);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Three cards of the game's proportions, as tall as the sample allows.
  const double h = size.height() * 0.9, w = h * 855.0 / 1155.0;
  const double gap = (size.width() - 3 * w) / 4;
  for (int c = 0; c < 3; ++c) {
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

frmOptions::frmOptions(QWidget *owner) : QDialog(owner), owner_(owner) {
  setWindowTitle(QStringLiteral("遊戲設定"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const edu::TwipsForm form(QSizeF(ClientWidth, ClientHeight));
  setFixedSize(form.clientSize());

  FrmOpt = new QGroupBox(QStringLiteral("形式"), this);
  FrmOpt->setFlat(true);
  FrmOpt->setGeometry(form.rect(60, 30, 2406, 3060));
  FrmOpt->setFont(form.font(QStringLiteral("細明體"), 18, true));
  FrmOpt->setStyleSheet(QStringLiteral("QGroupBox { background: #00ffff; border: none; padding-top: %1px; }"
                                       "QGroupBox::title { subcontrol-origin: padding; left: %2px; top: %3px; }")
                            .arg(form.px(420))
                            .arg(form.px(60))
                            .arg(form.px(20)));
  const QSize sample(form.px(SampleWidth) - 8, form.px(SampleHeight) - 8);
  for (int i = 0; i < 3; ++i) {
    auto *b = new QToolButton(FrmOpt);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setGeometry(form.rect(55, 420 + i * 870, SampleWidth, SampleHeight));
    b->setIcon(QIcon(QPixmap::fromImage(StyleSample(i, sample))));
    b->setIconSize(sample);
    OptStyle[std::size_t(i)] = b;
  }
  OptStyle[0]->setChecked(true);

  CmdOk = new QPushButton(QStringLiteral("確定"), this);
  CmdOk->setGeometry(form.rect(663, 3180, 1200, 480));
  CmdOk->setFont(form.font(QStringLiteral("細明體"), 18, true));
  connect(CmdOk, &QPushButton::clicked, this, &frmOptions::okClicked);
}

int frmOptions::selected() const {
  for (int i = 0; i < 3; ++i)
    if (OptStyle[std::size_t(i)]->isChecked()) return i;
  return 0;
}

void frmOptions::showEvent(QShowEvent *e) {
  edu::CentreOn(this, owner_);
  QDialog::showEvent(e);
}

void frmOptions::okClicked() {
  if (auto *game = qobject_cast<frmMemory *>(owner_)) game->gStyle = int16_t(selected());
  hide();   // stays loaded: the next showing has the same choice
}

void frmOptions::closeEvent(QCloseEvent *e) {
  // The close box unloads the dialog; the next showing starts from the number style.
  QDialog::closeEvent(e);
  deleteLater();
}

} // namespace pairs
