/*
 * Shows modal message and input boxes, or passes the call to an installed hook, which then gives
 * the answer. A message's text is split into phrases and packed into lines measured with the box's
 * own font, and an application-wide event filter holds back early keys while the box runs. Both
 * boxes get a title bar and edge made of child widgets, which an object owned by the dialog paints
 * and places through event filters. The order of setup matters: the font comes before the frame,
 * which is measured from it, and frame and icon come before the text, whose line width depends on
 * both.
 */
#include "platform/Dialogs.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Design.h"
#include "platform/GameTimer.h"
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace edu {

namespace {
// A local static is built on first use, so a hook can be stored at any point of the program's
// start. An empty function means that the real box is shown.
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

// Splits a line after its marks without losing a character, so the phrases joined again give the
// line. Blanks after a mark open the next phrase: "Hi, you. Go!" gives "Hi,", " you." and " Go!".
// A run of marks or a closing quote stays with the phrase it ends, as in "What?!".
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
  // Text after the last mark is a phrase too; an empty line gives no phrases.
  if (!phrase.isEmpty()) phrases << phrase;
  return phrases;
}

// A phrase too wide for a line, in the fewest pieces of even length that fit; a piece never
// starts with a mark that belongs to the one before.
QStringList CutPhrase(const QString &phrase, int maxWidth, const std::function<int(const QString &)> &width) {
  const qsizetype n = phrase.size();
  // Tries 2 pieces, then 3 and so on, and takes the first cut in which they fit; the caller has
  // already found the whole phrase too wide.
  for (qsizetype k = 2; k <= n; ++k) {
    QStringList pieces;
    qsizetype from = 0;
    bool fits = true;
    for (qsizetype p = 1; p <= k && from < n; ++p) {
      // The end of piece p is n * p / k rounded up: 10 characters in 3 pieces end at 4, 7 and 10,
      // so the lengths are 4, 3 and 3. The last piece takes whatever is left.
      qsizetype to = p == k ? n : (n * p + k - 1) / k;
      while (to < n && to > from && StaysWithMark(phrase[to])) ++to;
      // A cut here would split a surrogate pair, leaving two halves that are no characters.
      if (to < n && phrase[to].isLowSurrogate()) ++to;
      QString piece = phrase.mid(from, to - from);
      while (p > 1 && piece.startsWith(QLatin1Char(' '))) piece.remove(0, 1);
      // A single character cannot be cut further, so it counts as fitting even when it is wider
      // than the line.
      if (width(piece) > maxWidth && piece.size() > 1) fits = false;
      pieces << piece;
      from = to;
    }
    if (fits) return pieces;
  }
  // Reached when no cut fits, for example when a character and the mark kept with it are too wide
  // together, or when the phrase is a single character. Here marks are separated as well.
  QStringList single;
  for (QChar c : phrase) single << QString(c);
  return single;
}
} // namespace

// Fills lines greedily, phrase by phrase. With a width of one per character and maxWidth 10, "One,
// two, three." gives "One, two," (9) and "three.", since adding " three." would make 16.
QStringList PhraseLines(const QString &text, int maxWidth, const std::function<int(const QString &)> &width) {
  QStringList lines;
  for (const QString &own : text.split(QLatin1Char('\n'))) {
    QString line;
    for (QString phrase : Phrases(own)) {
      if (!line.isEmpty() && width(line + phrase) <= maxWidth) {
        line += phrase;
        continue;
      }
      // The phrase did not fit behind the open line, so that line is finished. Blanks are dropped
      // only in this case; those that begin a line of the given text stay as its indentation.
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
      // The last piece stays open so that the next phrase can still join it; the pieces before it
      // are finished lines.
      line = pieces.takeLast();
      lines << pieces;
    }
    // Added even when empty, so a blank line in the text stays a blank line in the box.
    lines << line;
  }
  return lines;
}

namespace {
// While a message box is up: keys that reach it too early are kept from it (see MsgBox).
class FreshKeysOnly : public QObject {
public:
  // The delay counts from here, so the object has to be made right before the box is shown. As a
  // filter on the application it sees key events before the box's buttons do.
  explicit FreshKeysOnly(QWidget *box) : box_(box), shownAt_(ProgramClock().Timer()) {
    qApp->installEventFilter(this);
  }
  ~FreshKeysOnly() override { qApp->removeEventFilter(this); }

protected:
  // passed_ holds the keys whose press was let through. Their repeats and their release go on to
  // the box, while a release without such a press is swallowed. Returning true drops the event.
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    // Key events also pass through window objects that are not widgets, and through widgets
    // outside the box; both are left alone.
    if (!box_ || !watched->isWidgetType()) return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w != box_ && !box_->isAncestorOf(w)) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int code = key->key();
    if (type == QEvent::KeyRelease) {
      if (!passed_.contains(code)) return true;   // held before, or pressed too early
      // Some systems send a release with each automatic repeat, so only the real release ends the
      // key's entry.
      if (!key->isAutoRepeat()) passed_.remove(code);
      return false;
    }
    // A press that a button ignores goes on to its parent and comes through this filter again, and
    // must pass the second time too.
    if (passed_.contains(code)) return false;
    // A key held since before the box came up repeats; a key pressed at once is not read yet.
    if (key->isAutoRepeat() || tooEarly()) {
      // Qt asks with ShortcutOverride before it sends the key press. Accepting it keeps the key
      // from triggering a shortcut, and the press that follows is then judged here as well.
      if (type == QEvent::ShortcutOverride) key->accept();   // no shortcut either
      return true;
    }
    if (type == QEvent::KeyPress) passed_.insert(code);
    return false;
  }

private:
  bool tooEarly() const {
    float since = ProgramClock().Timer() - shownAt_;
    // The clock restarts at midnight: a box shown at 86399.8 and a key at 0.1 give -86399.7, which
    // becomes 0.3 seconds and is still too early.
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
  const QMargins frame = FixedFrameMargins(box);
  return std::max(100, limit - margins - icon - frame.left() - frame.right() - 16);
}
} // namespace

QFont BoxFont(const QWidget *parent) {
  // 9600 x 7200 twips are 640 x 480 pixels. An available area of 1920 x 1080 gives scale 2.25 and
  // turns the 12 points into 36 pixels; a smaller screen keeps scale 1 and 16 pixels.
  const double scale = ScreenScale(QSizeF(9600, 7200), parent);
  return DesignScale(scale).font(QStringLiteral("新細明體"), BoxFontPoints);
}

namespace {
// The frame's colours: the title bar of the old desktop's dialogs, and its raised grey edge.
const QColor TitleFrom(0, 0, 128), TitleTo(16, 132, 208), Face(192, 192, 192);
constexpr const char *FrameName = "eduFixedFrame";

// The close box: a raised grey square with a cross.
class CloseBoxButton : public QWidget {
public:
  explicit CloseBoxButton(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("eduCloseBox"));
    setCursor(Qt::ArrowCursor);
    setToolTip(QStringLiteral("關閉"));
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Face);
    // While pressed, the light and dark edges change places and the cross moves by one pixel,
    // which makes the square look sunken.
    p.setPen(down_ ? QColor(64, 64, 64) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down_ ? Qt::white : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const int m = std::max(3, r.width() / 4), d = down_ ? 1 : 0;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, std::max(1.5, r.width() / 8.0)));
    p.drawLine(QPointF(r.left() + m + d, r.top() + m + d), QPointF(r.right() - m + d, r.bottom() - m + d));
    p.drawLine(QPointF(r.right() - m + d, r.top() + m + d), QPointF(r.left() + m + d, r.bottom() - m + d));
  }
  // Not calling ignore() keeps the press, with any button, from going on to the title bar behind,
  // where it could start a drag.
  void mousePressEvent(QMouseEvent *e) override {
    if (e->button() != Qt::LeftButton) return;
    down_ = true;
    update();
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (e->button() != Qt::LeftButton || !down_) return;
    down_ = false;
    update();
    // Letting go outside the square cancels the click. close() goes through the dialog's
    // closeEvent, so the dialog can still refuse.
    if (rect().contains(e->position().toPoint())) window()->close();
  }

private:
  bool down_ = false;
};

// The title bar and the edge around the dialog's area; children of the dialog that leave its
// contents alone: the bar across the top, four thin strips for the edge.
class FixedFrame : public QObject {
public:
  // Edge and bar are measured once from the dialog's font, so the font must be set before this
  // runs. A bold text height of 24 gives an edge of 3 and a bar of 24 + 2 * 4 = 32. The dialog
  // owns the frame and its widgets.
  FixedFrame(QDialog &dialog, TitleBoxes boxes) : QObject(&dialog), dialog_(&dialog), watched_(&dialog) {
    setObjectName(QLatin1String(FrameName));
    QFont font = dialog.font();
    font.setBold(true);
    const int text = QFontMetrics(font).height();
    edge_ = std::max(2, text / 8);
    title_ = text + 2 * std::max(2, text / 6);
    bar_ = new QWidget(&dialog);
    bar_->setObjectName(QStringLiteral("eduTitleBar"));
    bar_->installEventFilter(this);
    for (auto &strip : strips_) {
      strip = new QWidget(&dialog);
      strip->setAutoFillBackground(true);
      QPalette pal = strip->palette();
      pal.setColor(QPalette::Window, Face);
      strip->setPalette(pal);
    }
    if (boxes == TitleBoxes::Close) close_ = new CloseBoxButton(bar_);
    // Installed after the bar and strips exist: each new child sends the dialog a ChildAdded
    // event, and place() would then use strips that are still null.
    dialog.installEventFilter(this);
    place();
  }
  // With an edge of 3 and a bar of 32 these are 3, 35, 3 and 3: the top holds both the edge and
  // the bar.
  QMargins margins() const { return QMargins(edge_, edge_ + title_, edge_, edge_); }
  QWidget *closeBox() const { return close_; }
  bool owns(const QWidget *w) const {
    return w == bar_ || std::find(std::begin(strips_), std::end(strips_), w) != std::end(strips_);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Compared as objects: the dialog may be half destroyed when its last events come.
    if (watched == watched_) {
      switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Show:
      // A new child lies above its older siblings, so place() has to raise the frame over it
      // again.
      case QEvent::ChildAdded:
        place();
        break;
      case QEvent::WindowTitleChange:
        bar_->update();
        break;
      default:
        break;
      }
      return false;
    }
    if (watched != bar_) return false;
    switch (event->type()) {
    case QEvent::Paint:
      paintBar();
      return true;
    case QEvent::MouseButtonPress: {
      auto *m = static_cast<QMouseEvent *>(event);
      if (m->button() != Qt::LeftButton) return false;
      // The window manager moves it where it can; else it follows the pointer.
      QWindow *native = dialog_->windowHandle();
      // startSystemMove() returns false where the platform cannot move the window; only then do
      // the mouse moves below shift the dialog.
      dragging_ = !(native && native->startSystemMove());
      // The pointer's distance from the dialog's corner stays fixed during the drag: pressed at
      // (300, 210) with the dialog at (250, 200) it is (50, 10), so a pointer at (320, 240) puts
      // the dialog at (270, 230).
      grab_ = m->globalPosition().toPoint() - dialog_->pos();
      return true;
    }
    case QEvent::MouseMove:
      if (dragging_) dialog_->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - grab_);
      return dragging_;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      return false;
    default:
      return false;
    }
  }

private:
  void place() {
    if (!dialog_) return;
    const QRect r = dialog_->rect();
    strips_[0]->setGeometry(0, 0, r.width(), edge_);                                // top
    strips_[1]->setGeometry(0, r.height() - edge_, r.width(), edge_);               // bottom
    strips_[2]->setGeometry(0, 0, edge_, r.height());                               // left
    strips_[3]->setGeometry(r.width() - edge_, 0, edge_, r.height());               // right
    bar_->setGeometry(edge_, edge_, std::max(0, r.width() - 2 * edge_), title_);
    if (close_) {
      // Leaves the same gap above, below and to the right: a bar of 32 gives a side of 24 and gaps
      // of 4.
      const int side = title_ - 2 * std::max(2, title_ / 8);
      close_->setGeometry(bar_->width() - side - (title_ - side) / 2, (title_ - side) / 2, side, side);
    }
    for (QWidget *w : strips_) w->raise();
    bar_->raise();
  }
  void paintBar() {
    QPainter p(bar_);
    QLinearGradient ground(0, 0, bar_->width(), 0);
    ground.setColorAt(0, TitleFrom);
    ground.setColorAt(1, TitleTo);
    p.fillRect(bar_->rect(), ground);
    QFont font = dialog_->font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    const int pad = std::max(3, title_ / 4);
    // Keeps a pad at both ends and, with a close box, room for it and one more pad, so a long
    // caption is cut with an ellipsis before it reaches the box.
    const QRect text(pad, 0, bar_->width() - 2 * pad - (close_ ? close_->width() + pad : 0), title_);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(dialog_->windowTitle(), Qt::ElideRight, text.width()));
  }

  QWidget *dialog_;            // the parent: it outlives the frame
  const QObject *watched_;
  QWidget *bar_ = nullptr;
  QWidget *strips_[4] = {};
  CloseBoxButton *close_ = nullptr;
  int edge_ = 2, title_ = 20;
  bool dragging_ = false;
  QPoint grab_;
};

FixedFrame *FrameOf(const QWidget &dialog) {
  // FixedFrame has no Q_OBJECT macro, so the search cannot tell it from other child objects by
  // type; the name alone identifies it and must not be given to another direct child.
  return dialog.findChild<FixedFrame *>(QLatin1String(FrameName), Qt::FindDirectChildrenOnly);
}
} // namespace

void SetFixedFrame(QDialog &dialog, TitleBoxes boxes) {
  // A second call changes nothing, even when it asks for other boxes.
  if (FrameOf(dialog)) return;
  // A dialog of the window system, without anything the window manager would draw or offer.
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  new FixedFrame(dialog, boxes);
  // A dialog without a layout at this point gets the frame but no margins; its contents have to be
  // moved by other means, such as FitUnderFixedFrame.
  if (QLayout *layout = dialog.layout()) {
    dialog.setContentsMargins(FixedFrameMargins(dialog));
    if (!dialog.inherits("QMessageBox")) layout->setSizeConstraint(QLayout::SetFixedSize);   // a message box sizes itself
  }
}

// Moves just the direct children, as deeper ones go along with their parents. With margins of 3,
// 35, 3 and 3 a 200 x 100 dialog becomes 206 x 138, and the resize lets the frame place itself
// anew. Every call shifts the controls again, so it belongs once after SetFixedFrame.
void FitUnderFixedFrame(QDialog &dialog) {
  const FixedFrame *frame = FrameOf(dialog);
  if (!frame) return;
  const QMargins m = frame->margins();
  for (QWidget *child : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (!frame->owns(child)) child->move(child->pos() + QPoint(m.left(), m.top()));
  dialog.setFixedSize(dialog.size().grownBy(m));
}

QMargins FixedFrameMargins(const QWidget &dialog) {
  const FixedFrame *frame = FrameOf(dialog);
  return frame ? frame->margins() : QMargins();
}

bool HasFixedFrame(const QWidget &dialog) { return FrameOf(dialog) != nullptr; }
bool HasCloseBox(const QWidget &dialog) { return CloseBox(dialog) != nullptr; }
QWidget *CloseBox(const QWidget &dialog) {
  const FixedFrame *frame = FrameOf(dialog);
  return frame ? frame->closeBox() : nullptr;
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
  // Set before the frame and the text, which are both measured with this font.
  box.setFont(BoxFont(parent));
  box.setWindowTitle(t);
  // The close box where the box can be closed otherwise than by its buttons: it then answers as
  // its OK or cancel button does (a yes-or-no question has none).
  SetFixedFrame(box, buttons == MsgButtons::YesNo ? TitleBoxes::None : TitleBoxes::Close);
  switch (icon) {
  case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
  case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
  case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  const QFontMetrics metrics(box.font());
  // Otherwise Qt may take text that looks like markup for rich text, where line breaks are not
  // kept.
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
  // The answer when no button was clicked: Cancel where there is one, No for a yes-or-no question,
  // and Ok for a lone OK button.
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
  // The first button in the list answers Enter: OK, Yes or Retry.
  box.setDefaultButton(static_cast<QPushButton *>(made.front().first));
  const bool closable = closed == MsgResult::Cancel || closed == MsgResult::Ok;
  for (const auto &m : made)
    if (m.second == closed && closable) box.setEscapeButton(m.first);
  {
    // The inner block ends the filter as soon as exec() returns, so keys outside the box's run are
    // not held back.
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
  // Comes after the font, which the frame is measured from, and after the texts, as SetFixedFrame
  // sets the margins only if the dialog has a layout by then.
  SetFixedFrame(dlg, TitleBoxes::Close);
  // Cancel and the close box give a null string; isEmpty() is also true for an empty text
  // confirmed with OK, so that test does not tell the two apart.
  if (dlg.exec() != QDialog::Accepted) return QString();
  return dlg.textValue();
}

} // namespace edu
