#include "platform/Dialogs.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Design.h"
#include "platform/GameTimer.h"
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <algorithm>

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

// Marks that end a phrase, and what may follow such a mark on the same line.
bool EndsPhrase(QChar c) { return QStringView(u"，。、？！：；…,.?!:;").contains(c); }
bool StaysWithMark(QChar c) { return EndsPhrase(c) || QStringView(u"」』）〉》】”’)]\"'").contains(c); }

QStringList Phrases(const QString &line) {
  QStringList phrases;
  QString phrase;
  for (qsizetype i = 0; i < line.size(); ++i) {
    phrase += line[i];
    if (!EndsPhrase(line[i])) continue;
    // A full stop inside a number ("3.5") ends nothing.
    if (line[i] == QLatin1Char('.') && i + 1 < line.size() && line[i + 1].isDigit()) continue;
    while (i + 1 < line.size() && StaysWithMark(line[i + 1])) phrase += line[++i];
    phrases << phrase;
    phrase.clear();
  }
  if (!phrase.isEmpty()) phrases << phrase;
  return phrases;
}

// A phrase too wide for a line, in the fewest pieces of even length that fit; a piece never
// starts with a mark that belongs to the one before.
QStringList CutPhrase(const QString &phrase, int maxWidth, const std::function<int(const QString &)> &width) {
  const qsizetype n = phrase.size();
  for (qsizetype k = 2; k <= n; ++k) {
    QStringList pieces;
    qsizetype from = 0;
    bool fits = true;
    for (qsizetype p = 1; p <= k && from < n; ++p) {
      qsizetype to = p == k ? n : (n * p + k - 1) / k;
      while (to < n && to > from && StaysWithMark(phrase[to])) ++to;
      if (to < n && phrase[to].isLowSurrogate()) ++to;
      QString piece = phrase.mid(from, to - from);
      while (p > 1 && piece.startsWith(QLatin1Char(' '))) piece.remove(0, 1);
      if (width(piece) > maxWidth && piece.size() > 1) fits = false;
      pieces << piece;
      from = to;
    }
    if (fits) return pieces;
  }
  QStringList single;
  for (QChar c : phrase) single << QString(c);
  return single;
}
} // namespace

QStringList PhraseLines(const QString &text, int maxWidth, const std::function<int(const QString &)> &width) {
  QStringList lines;
  for (const QString &own : text.split(QLatin1Char('\n'))) {
    QString line;
    for (QString phrase : Phrases(own)) {
      if (!line.isEmpty() && width(line + phrase) <= maxWidth) {
        line += phrase;
        continue;
      }
      if (!line.isEmpty()) {
        lines << line;
        line.clear();
        // A phrase starting a line drops the blanks before it.
        while (phrase.startsWith(QLatin1Char(' '))) phrase.remove(0, 1);
      }
      if (width(phrase) <= maxWidth) {
        line = phrase;
        continue;
      }
      QStringList pieces = CutPhrase(phrase, maxWidth, width);
      line = pieces.takeLast();
      lines << pieces;
    }
    lines << line;
  }
  return lines;
}

namespace {
// While a message box is up: keys that reach it too early are kept from it (see MsgBox).
class FreshKeysOnly : public QObject {
public:
  explicit FreshKeysOnly(QWidget *box) : box_(box), shownAt_(ProgramClock().Timer()) {
    qApp->installEventFilter(this);
  }
  ~FreshKeysOnly() override { qApp->removeEventFilter(this); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    if (!box_ || !watched->isWidgetType()) return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w != box_ && !box_->isAncestorOf(w)) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int code = key->key();
    if (type == QEvent::KeyRelease) {
      if (!passed_.contains(code)) return true;   // held before, or pressed too early
      if (!key->isAutoRepeat()) passed_.remove(code);
      return false;
    }
    if (passed_.contains(code)) return false;
    // A key held since before the box came up repeats; a key pressed at once is not read yet.
    if (key->isAutoRepeat() || tooEarly()) {
      if (type == QEvent::ShortcutOverride) key->accept();   // no shortcut either
      return true;
    }
    if (type == QEvent::KeyPress) passed_.insert(code);
    return false;
  }

private:
  bool tooEarly() const {
    float since = ProgramClock().Timer() - shownAt_;
    if (since < 0) since += 86400.0f;   // over midnight
    return since < BoxKeyDelay;
  }
  QPointer<QWidget> box_;
  float shownAt_;
  QSet<int> passed_;
};

// The widest line a message box shows as given: the box wraps its text itself beyond half the
// screen's width (at most 500 pixels), less its margins and its icon.
int BoxLineWidth(const QMessageBox &box, const QWidget *parent) {
  const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 800;
  const int limit = std::min(screenWidth / 2, 500);
  const QStyle *style = box.style();
  const int margins = 2 * style->pixelMetric(QStyle::PM_LayoutLeftMargin) + 2 * style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
  const int icon = box.icon() == QMessageBox::NoIcon ? 0 : style->pixelMetric(QStyle::PM_MessageBoxIconSize) + 16;
  return std::max(100, limit - margins - icon - 16);
}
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
  switch (icon) {
  case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
  case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
  case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  const QFontMetrics metrics(box.font());
  box.setTextFormat(Qt::PlainText);
  box.setText(PhraseLines(text, BoxLineWidth(box, parent), [&metrics](const QString &piece) {
                return metrics.horizontalAdvance(piece);
              }).join(QLatin1Char('\n')));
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
  {
    const FreshKeysOnly keys(&box);
    box.exec();
  }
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
