#include "shell/ctrl/OptionsDialog.h"
#include "shell/ctrl/Forms.h"
#include "shell/ctrl/OptionsPager.h"
#include "platform/Dialogs.h"
#include <QCloseEvent>
#include <QPushButton>
#include <QTabBar>

namespace edu {

namespace {
// A dialog that has unloaded itself is gone for its slot, even before it is deleted.
constexpr const char *Unloaded = "eduUnloaded";
const QString DialogFace = QStringLiteral("新細明體");
constexpr double DialogPoints = 12;

} // namespace

// The frame is given at the making: changed later, it would make the window anew.
OptionsDialog::OptionsDialog(QWidget *owner, QSizeF designTwips, const QString &caption, Border border)
    : QDialog(owner), owner_(owner), layout_(this, designTwips) {
  setWindowTitle(caption);
  layout_.setFixedScale(FormScale());
  layout_.setFont(this, {DialogFace, DialogPoints});
  // The title bar in the dialog's font, with a close box or without any; the design area under it.
  setFont(DesignScale(FormScale()).font(DialogFace, DialogPoints));
  SetFixedFrame(*this, border == Border::Fixed ? TitleBoxes::Close : TitleBoxes::None);
  layout_.setInset(FixedFrameMargins(*this));
}

OptionsDialog::~OptionsDialog() = default;

QTabBar *OptionsDialog::addTabStrip(const QRectF &twips, const QList<Tab> &tabs) {
  tabBody_ = new QWidget(this);
  tabBody_->setObjectName(QStringLiteral("tbsBody"));
  tabBody_->setStyleSheet(QStringLiteral("#tbsBody { border: 1px solid #808080; background: palette(window); }"));
  tbsOptions = new QTabBar(this);
  tbsOptions->setDrawBase(false);
  tbsOptions->setExpanding(false);
  tbsOptions->setFocusPolicy(Qt::NoFocus);
  for (int i = 0; i < tabs.size(); ++i) {
    tbsOptions->addTab(tabs[i].caption);
    if (!tabs[i].key.isEmpty()) tbsOptions->setTabData(i, tabs[i].key);
    if (!tabs[i].toolTip.isEmpty()) tbsOptions->setTabToolTip(i, tabs[i].toolTip);
  }
  tabTwips_ = twips;
  layout_.place(tabBody_, twips);
  layout_.setFont(tbsOptions, {DialogFace, DialogPoints});
  return tbsOptions;
}

QWidget *OptionsDialog::addPage(const QRectF &twips) {
  auto *page = new QWidget(this);
  page->setEnabled(picOptions.isEmpty());
  picOptions.append(page);
  layout_.place(page, twips);
  return page;
}

QPushButton *OptionsDialog::addOk(const QRectF &twips, const QString &caption) {
  cmdOK = new QPushButton(caption, this);
  layout_.place(cmdOK, twips);
  connect(cmdOK, &QPushButton::clicked, this, &OptionsDialog::PressOk);
  return cmdOK;
}

void OptionsDialog::finishLoad() {
  layout_.LayOut();
  if (tbsOptions) {
    // The tabs stand at the strip's corner, the framed body under them.
    const QRect strip = layout_.scale().rect(tabTwips_.left(), tabTwips_.top(), tabTwips_.width(), tabTwips_.height());
    tbsOptions->move(strip.topLeft());
    tbsOptions->adjustSize();
    const int tabBottom = tbsOptions->geometry().bottom() + 1;
    tabBody_->setGeometry(QRect(QPoint(strip.left(), tabBottom - 1), strip.bottomRight()));
    tbsOptions->raise();
    for (QWidget *page : picOptions) page->raise();
    pager_ = new OptionsPager(this, tbsOptions, picOptions, layout_.scale());
  }
  if (cmdOK) cmdOK->raise();
  CentreOn(this, owner_);
}

void OptionsDialog::PressOk() {
  if (!Ok()) return;
  accept();
  if (afterOk_ == AfterOk::Unload) unload();
}

void OptionsDialog::unload() {
  // Gone for its slot at once, deleted when the events it is in have run.
  if (property(Unloaded).toBool()) return;
  setProperty(Unloaded, true);
  deleteLater();
}

// Esc and the close box: the handler does not run, and the dialog unloads.
void OptionsDialog::reject() {
  QDialog::reject();
  unload();
}

void OptionsDialog::closeEvent(QCloseEvent *e) {
  QDialog::closeEvent(e);   // a dialog on view rejects
  if (e->isAccepted()) unload();   // the program's unloading of a hidden one too
}

QDialog *OptionsSlot::form() {
  if (form_ && form_->property(Unloaded).toBool()) form_ = nullptr;
  if (!form_ && make_) form_ = make_();
  return form_.data();
}

bool OptionsSlot::ShowModal() {
  QPointer<QDialog> dialog = form();
  if (!dialog) return false;
  // Told by the signal: a dialog that unloads itself may be gone when exec returns.
  bool accepted = false;
  const QMetaObject::Connection c = QObject::connect(dialog, &QDialog::accepted, [&accepted] { accepted = true; });
  dialog->exec();
  if (dialog) QObject::disconnect(c);
  return accepted;
}

} // namespace edu
