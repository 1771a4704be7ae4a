#include "shell/help/Help.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "shell/ctrl/Forms.h"
#include <QWindow>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>

namespace edu {

namespace {
// The client area of the window in twips, and the places in it.
constexpr double kWidth = 6540, kHeight = 5652;
constexpr double kBrowserLeft = 60, kBrowserTop = 120;
constexpr double kButtonLeft = 2892, kButtonTop = 5100, kButtonWidth = 1275, kButtonHeight = 564;

// The largest help page read: a page far larger is not a help page and shows as a missing one.
constexpr qint64 kHelpPageLimit = 1 << 20;

QString ReadFileText(const QString &path, bool *ok) {
  const QByteArray bytes = ReadFileBytes(path, ok, kHelpPageLimit);
  return *ok ? DecodeHelpText(bytes) : QString();
}
} // namespace

QString DecodeHelpText(const QByteArray &bytes) { return DecodeUtf8OrCp950(bytes); }

QString HelpFile(const QString &file, const QString &programFolder) {
  if (file.isEmpty()) return QString();
  return JoinPath(programFolder, file);
}

bool IsHtmlHelp(const QString &path, const QString &text) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("htm") || suffix == QLatin1String("html")) return true;
  if (suffix == QLatin1String("txt")) return false;
  static const QRegularExpression tag(QStringLiteral("^\\s*<(!doctype|html|head|body|meta|title|p|h[1-6]|font|center|table|div)\\b"),
                                      QRegularExpression::CaseInsensitiveOption);
  return tag.match(text).hasMatch();
}

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

bool HelpBrowser::showFile(const QString &path) {
  const QString resolved = ResolveCase(NativePath(path));
  if (path.isEmpty() || !QFileInfo(resolved).isFile()) {
    showEmptyPage();
    return false;
  }
  bool ok = false;
  const QString text = ReadFileText(resolved, &ok);
  if (!ok) {
    showEmptyPage();
    return false;
  }
  file_ = QFileInfo(resolved).absoluteFilePath();
  document()->setBaseUrl(QUrl::fromLocalFile(file_));
  setSearchPaths({QFileInfo(file_).absolutePath()});
  if (IsHtmlHelp(file_, text)) setHtml(text);
  else setPlainText(text);
  verticalScrollBar()->setValue(0);
  return true;
}

void HelpBrowser::showEmptyPage() {
  file_.clear();
  clear();
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name) {
  // Pictures and style sheets of a page: local files beside it, nothing from elsewhere.
  QUrl url = name;
  if (url.isRelative() && !file_.isEmpty()) url = QUrl::fromLocalFile(file_).resolved(name);
  if (!url.isLocalFile()) return QVariant();
  const QString path = ResolveCase(url.toLocalFile());
  bool ok = false;
  const QByteArray bytes = ReadFileBytes(path, &ok);
  if (!ok) return QVariant();
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
    return DecodeHelpText(bytes);
  return bytes;
}

void HelpBrowser::follow(const QUrl &link) {
  // Links within the page and to other local pages; other places are not opened.
  if (link.hasFragment() && (link.path().isEmpty() || QUrl::fromLocalFile(file_).resolved(link).toLocalFile() == file_)) {
    scrollToAnchor(link.fragment());
    return;
  }
  QUrl url = link;
  if (url.isRelative() && !file_.isEmpty()) url = QUrl::fromLocalFile(file_).resolved(link);
  if (!url.isLocalFile()) return;
  const QString path = ResolveCase(url.toLocalFile());
  if (!QFileInfo(path).isFile()) return;
  showFile(path);
  if (link.hasFragment()) scrollToAnchor(link.fragment());
}

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent) {
  const TwipsForm f(QSizeF(kWidth, kHeight));
  // A fixed border with its close box and no minimise or maximise box; the page and the
  // button inside the frame; its caption in the page's font.
  setFont(f.font(QStringLiteral("新細明體"), 12));
  SetFixedFrame(*this, TitleBoxes::Close);
  setFixedSize(f.clientSize().grownBy(FixedFrameMargins(*this)));
  brwHelp = new HelpBrowser(this);
  brwHelp->setFont(f.font(QStringLiteral("新細明體"), 12));
  cmdOk = new QPushButton(QStringLiteral("確定"), this);
  cmdOk->setFont(f.font(QStringLiteral("新細明體"), 18));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  setWindowTitle(QStringLiteral("遊戲說明"));
}

void HelpWindow::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  // The page takes the inner width less 100 twips and the inner height less the button's
  // height, 100 twips and its own top (so that it never runs under the button); the button
  // keeps its place in the layout, whole inside the window.
  const TwipsForm f(QSizeF(kWidth, kHeight));
  const QMargins frame = FixedFrameMargins(*this);
  const QPoint inside(frame.left(), frame.top());
  const QSize inner = size().shrunkBy(frame);
  const double w = inner.width() * 15.0 / f.scale(), h = inner.height() * 15.0 / f.scale();
  const double pageHeight = std::max(0.0, h - kButtonHeight - 100 - kBrowserTop);
  brwHelp->setGeometry(f.rect(kBrowserLeft, kBrowserTop, std::max(0.0, w - 100), pageHeight).translated(inside));
  cmdOk->setGeometry(
      f.rect(kButtonLeft, std::min(kButtonTop, h - kButtonHeight), kButtonWidth, kButtonHeight).translated(inside));
}

void HelpWindow::ShowHelp(const QString &file, const QString &title) {
  brwHelp->showFile(HelpFile(file, AppPath()));
  setWindowTitle(title.isEmpty() ? QStringLiteral("遊戲說明") : title);
  CentreOn(this, nullptr);
  if (QWidget *owner = DialogOwner(); owner && owner != this) {
    winId();
    if (windowHandle() && owner->window()->windowHandle())
      windowHandle()->setTransientParent(owner->window()->windowHandle());
  }
  exec();
}

HelpWindow &eduHelp() {
  return ProgramForm<HelpWindow>([](HelpWindow &) {});
}

} // namespace edu
