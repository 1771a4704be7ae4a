/*
 * Builds the designer's dialog and turns its choices into the design state that the game window
 * reads after the dialog closes. Both tab pages lie on the same spot, and tabClick shows one and
 * disables the other. On the first page each radio click recounts the soldiers from the generals'
 * choices; on the second the custom levels are listed afresh whenever the tab is selected. onOk
 * takes the path of the current tab, and only when its checks pass does it set DesignMode and the
 * pieces and accept.
 */
#include "games/slider/DesignWindow.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Layout.h"
#include "platform/Surface.h"
#include "shell/ctrl/Forms.h"
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>

namespace slider {

namespace {
// Sizes are in twips. The pages end at 540 + 4140 = 4680; the button starts 180 below, at 4860,
// and ends at 5340, which leaves 180 under it.
constexpr double kWidth = 6480, kHeight = 5520;
constexpr double kPageTop = 540, kPageHeight = 4140;
// Eight rows must fit in a page: the last starts at 120 + 7 * 500 = 3620 and ends at 4020, within
// the 4140.
constexpr double kRowHeight = 500;
const QString kFont = QStringLiteral("新細明體");
constexpr double kPoints = 12;
} // namespace

// The level data and design state are kept by reference and written by onOk, so both must outlive
// the dialog.
DesignWindow::DesignWindow(LevelData &level, DesignState &design, QWidget *parent)
    : QDialog(parent),
      level_(level), design_(design) {
  setWindowTitle(QStringLiteral("出場人物設定"));
  // Laid out in twips at the scale of the shell's dialogs, every control in the one face.
  edu::DesignLayout layout(this, QSizeF(kWidth, kHeight));
  layout.setFixedScale(edu::FormScale());
  const edu::DesignFont font{kFont, kPoints};
  layout.setFont(this, font);

  tbsOptions = new QTabBar(this);
  tbsOptions->addTab(QStringLiteral("建立新局"));
  tbsOptions->addTab(QStringLiteral("修改舊局"));
  layout.place(tbsOptions, {120, 120, kWidth - 240, kPageTop - 120}, font);
  tbsOptions->setExpanding(false);

  for (int i = 0; i < 2; ++i) {
    auto *page = new QWidget(this);
    layout.place(page, {120, kPageTop, kWidth - 240, kPageHeight});
    page->setAutoFillBackground(true);
    page->setObjectName(QStringLiteral("picSel%1").arg(i));
    // The selector names the page itself; a bare border rule would pass to the labels and buttons
    // inside it as well.
    page->setStyleSheet(QStringLiteral("QWidget#picSel%1 { border: 1px solid #808080; }").arg(i));
    picSel[i] = page;
  }

  // Page "建立新局": one row per piece.
  static const char *const names[8] = {"主帥", "橫將", "將甲", "將乙", "將丙", "將丁", "士兵", "局名"};
  QWidget *page = picSel[0];
  for (int row = 0; row < 8; ++row) {
    const double top = 120 + row * kRowHeight;
    auto *name = new QLabel(QString::fromUtf8(names[row]), page);
    name->setFrameShape(QFrame::Box);
    name->setAlignment(Qt::AlignCenter);
    layout.place(name, {120, top, 1080, 400}, font);
    lblName[row] = name;
  }
  const QColor red = edu::RGBColor(0xFF);
  // The index of the text and its row differ: text 2, the soldier count, stands in row 6.
  auto special = [&](int i, const QString &text, int row) {
    auto *label = new QLabel(text, page);
    label->setStyleSheet(edu::LabelStyle(red));
    layout.place(label, {1440, 120 + row * kRowHeight, 4200, 400}, font);
    lblSpecial[i] = label;
  };
  special(0, QStringLiteral("大型-一定要出場"), 0);
  special(1, QStringLiteral("橫式-一定要出場"), 1);
  special(2, QStringLiteral("小型-共10個"), 6);

  static const char *const formats[3] = {"直式", "橫式", "不出場"};
  for (int g = 0; g < 4; ++g) {
    // All radio buttons share the page as parent, so without a group for each row a choice in one
    // row would clear the others.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    const double top = 120 + (g + 2) * kRowHeight;
    for (int o = 0; o < 3; ++o) {
      if (g == 3 && o == 1) continue;   // the fourth general stands only upright
      // The fourth general's "不出場" moves up into the empty middle column, at 1440 + 1440 = 2880,
      // but keeps index 2 in optFormat.
      const int slot = (g == 3 && o == 2) ? 1 : o;
      auto *opt = new QRadioButton(QString::fromUtf8(formats[o]), page);
      layout.place(opt, {1440 + slot * 1440.0, top, 1380, 400}, font);
      group->addButton(opt);
      connect(opt, &QRadioButton::clicked, this, [this] { Commonclick(); });
      optFormat[g][o] = opt;
    }
    // The first three generals start out of play and the fourth upright. setChecked does not emit
    // clicked, so this causes no recount.
    optFormat[g][g == 3 ? 0 : 2]->setChecked(true);
  }

  txtName = new QLineEdit(QStringLiteral("自訂1"), page);
  txtName->setMaxLength(5);
  // The level line has no escape for a comma.
  txtName->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), txtName));
  layout.place(txtName, {1440, 120 + 7 * kRowHeight, 2160, 400}, font);

  // Page "修改舊局": the custom levels.
  lstName = new QListWidget(picSel[1]);
  layout.place(lstName, {120, 120, kWidth - 480, kPageHeight - 240}, {QStringLiteral("新細明體"), 12});

  cmdOk = new QPushButton(QStringLiteral("確定"), this);
  layout.place(cmdOk, {(kWidth - 1275) / 2, kPageTop + kPageHeight + 180, 1275, 480}, font);
  layout.LayOut();
  // A fixed tool window with its close box, without minimise and maximise boxes.
  edu::SetFixedFrame(*this, edu::TitleBoxes::Close);
  edu::FitUnderFixedFrame(*this);
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &DesignWindow::onOk);
  // Connected only now because QTabBar reports a change when its first tab is added, at which time
  // the pages and the list did not exist yet.
  connect(tbsOptions, &QTabBar::currentChanged, this, [this](int) { tabClick(); });

  // The first tab is selected when the dialog opens.
  picSel[1]->hide();
  picSel[1]->setEnabled(false);
  // Brings the soldier label and soldiers_ in line with the buttons checked above.
  Commonclick();
}

std::array<GeneralChoice, 4> DesignWindow::generals() const {
  std::array<GeneralChoice, 4> g{};
  for (int i = 0; i < 4; ++i) {
    // A row with neither of the first two buttons checked counts as out. The middle button is
    // tested for null first because the fourth row has none.
    if (optFormat[i][0]->isChecked()) g[i] = GeneralChoice::Vertical;
    else if (optFormat[i][1] && optFormat[i][1]->isChecked()) g[i] = GeneralChoice::Horizontal;
    else g[i] = GeneralChoice::Out;
  }
  return g;
}

int DesignWindow::Commonclick() {
  soldiers_ = SoldierCount(generals());
  lblSpecial[2]->setText(QStringLiteral("小型-共%1個").arg(soldiers_));
  return soldiers_;
}

void DesignWindow::tabClick() {
  const int selected = tbsOptions->currentIndex();
  for (int i = 0; i < 2; ++i) {
    picSel[i]->setVisible(i == selected);
    picSel[i]->setEnabled(i == selected);
  }
  // Switched on again first, since an earlier visit to the second tab without custom levels may
  // have switched it off.
  cmdOk->setEnabled(true);
  if (selected == 1) {
    if (level_.CustomCount() == 0) {
      cmdOk->setEnabled(false);
      return;
    }
    // The list is filled on each visit to the tab, so without clearing it the names would appear
    // twice.
    lstName->clear();
    for (int i = 1; i <= level_.CustomCount(); ++i) lstName->addItem(level_.CustomLevelName(i));
  }
}

void DesignWindow::onOk() {
  if (tbsOptions->currentIndex() == 1) {
    QListWidgetItem *item = lstName->currentItem();
    // A list can have a current item that is not selected, so both are asked for.
    if (!item || !item->isSelected()) {
      edu::MsgBox(QStringLiteral("必須要選擇一個舊的遊戲"), edu::MsgButtons::Ok, edu::MsgIcon::None, QString(), this);
      return;
    }
    // Custom levels are numbered from 1 and list rows from 0: the first row is level 1.
    const int index = lstName->row(item) + 1;
    // A level that cannot be parsed leaves the dialog open and the design state as it was. The
    // parse has to come before PiecesOfLevel, which reads the pieces from level_.
    if (!level_.ParseCustomLevel(index)) return;
    design_.DesignMode = 1;
    level_.CustomIndex = static_cast<int16_t>(index);
    design_.pieces = PiecesOfLevel(level_);
    accept();
    return;
  }
  // 0 stands for a new level, as custom levels start at 1.
  level_.CustomIndex = 0;
  const int n = Commonclick();
  // A refused count returns before DesignMode is set, so the player can change the generals and
  // try again.
  if (!SoldierCountAccepted(n)) {
    edu::MsgBox(QStringLiteral("士兵不得少於4個或者大於10個"), edu::MsgButtons::Ok, edu::MsgIcon::None,
                QStringLiteral("困龍關設計"), this);
    return;
  }
  design_.DesignMode = 1;
  level_.PassName = DesignName(txtName->text());
  design_.pieces = NewDesignPieces(generals(), n);
  accept();
}

} // namespace slider
