#include "platform/Dialogs.h"
#include "platform/App.h"
#include "platform/Design.h"
#include "platform/GameTimer.h"
#include <QApplication>
#include <algorithm>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace edu {

namespace {
MsgBoxHook &MsgHook() {
  static MsgBoxHook h;
  return h;
}
InputBoxHook &InHook() {
  static InputBoxHook h;
  return h;
}
QString TitleOr(const QString &title) { return title.isEmpty() ? ProgramTitle() : title; }
} // namespace

QFont BoxFont(const QWidget *parent) {
  const double scale = ScreenScale(QSizeF(9600, 7200), parent);
  return DesignScale(scale).font(QStringLiteral("新細明體"), BoxFontPoints);
}

void SetMsgBoxHook(MsgBoxHook hook) { MsgHook() = std::move(hook); }
void SetInputBoxHook(InputBoxHook hook) { InHook() = std::move(hook); }

MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title, QWidget *parent) {
  const QString t = TitleOr(title);
  if (MsgHook()) {
    const ModalPause modal;   // the box a test answers is modal as well
    return MsgHook()(text, buttons, icon, t);
  }
  if (!parent) parent = QApplication::activeWindow();
  QMessageBox box(parent);
  box.setFont(BoxFont(parent));
  box.setWindowTitle(t);
  box.setText(text);
  switch (icon) {
  case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
  case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
  case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  struct B {
    const char16_t *text;
    QMessageBox::ButtonRole role;
    MsgResult result;
  };
  static const B ok{u"確定", QMessageBox::AcceptRole, MsgResult::Ok};
  static const B cancel{u"取消", QMessageBox::RejectRole, MsgResult::Cancel};
  static const B yes{u"是", QMessageBox::YesRole, MsgResult::Yes};
  static const B no{u"否", QMessageBox::NoRole, MsgResult::No};
  static const B retry{u"重試", QMessageBox::AcceptRole, MsgResult::Retry};
  std::vector<B> list;
  MsgResult closed = MsgResult::Ok;
  switch (buttons) {
  case MsgButtons::Ok: list = {ok}; closed = MsgResult::Ok; break;
  case MsgButtons::OkCancel: list = {ok, cancel}; closed = MsgResult::Cancel; break;
  case MsgButtons::YesNo: list = {yes, no}; closed = MsgResult::No; break;
  case MsgButtons::YesNoCancel: list = {yes, no, cancel}; closed = MsgResult::Cancel; break;
  case MsgButtons::RetryCancel: list = {retry, cancel}; closed = MsgResult::Cancel; break;
  }
  std::vector<std::pair<QAbstractButton *, MsgResult>> made;
  for (const B &b : list) {
    QPushButton *pb = box.addButton(QString::fromUtf16(b.text), b.role);
    made.emplace_back(pb, b.result);
  }
  box.setDefaultButton(static_cast<QPushButton *>(made.front().first));
  for (const auto &m : made)
    if (m.second == closed && (closed == MsgResult::Cancel || closed == MsgResult::Ok)) box.setEscapeButton(m.first);
  box.exec();
  for (const auto &m : made)
    if (box.clickedButton() == m.first) return m.second;
  return closed;
}

QString InputBox(const QString &prompt, const QString &title, const QString &def, QWidget *parent) {
  const QString t = TitleOr(title);
  if (InHook()) {
    const ModalPause modal;
    return InHook()(prompt, t, def);
  }
  if (!parent) parent = QApplication::activeWindow();
  QInputDialog dlg(parent);
  dlg.setFont(BoxFont(parent));
  dlg.setWindowTitle(t);
  dlg.setLabelText(prompt);
  dlg.setTextValue(def);
  dlg.setOkButtonText(QStringLiteral("確定"));
  dlg.setCancelButtonText(QStringLiteral("取消"));
  dlg.setInputMode(QInputDialog::TextInput);
  if (dlg.exec() != QDialog::Accepted) return QString();
  return dlg.textValue();
}

} // namespace edu
