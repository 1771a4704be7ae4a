#pragma once
// The help viewer eduHelp: one modal window that shows a local help page, HTML or plain
// text, in CP950 or UTF-8.
#include <QDialog>
#include <QString>
#include <QTextBrowser>

class QPushButton;

namespace edu {

// The page view: local pages only, read with the suite's own text decoding.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
public:
  explicit HelpBrowser(QWidget *parent = nullptr);
  // Shows a local file (true), or the empty page when it does not exist (false).
  bool showFile(const QString &path);
  void showEmptyPage();
  QString currentFile() const { return file_; }
  QVariant loadResource(int type, const QUrl &name) override;

private:
  void follow(const QUrl &link);
  QString file_;
};

// A help file's text: UTF-8 when it carries a byte-order mark or is valid UTF-8, else CP950.
QString DecodeHelpText(const QByteArray &bytes);
// The help file a caller names: a bare or relative name ("snake", "U58Tank", "sub\help.htm")
// is a file of the program's folder; a full path stands as given.
QString HelpFile(const QString &file, const QString &programFolder);

// Whether a help file's text is an HTML page (by its name or by its first tag).
bool IsHtmlHelp(const QString &path, const QString &text);

class HelpWindow : public QDialog {
  Q_OBJECT
public:
  explicit HelpWindow(QWidget *parent = nullptr);
  // Shows file (a bare or relative name in the program's folder, HelpFile; letter case
  // ignored; "\" or "/")
  // modally with the caption title, or "遊戲說明" when title is empty; a missing file shows an
  // empty page, without any message. Returns when the player has pressed "確定".
  void ShowHelp(const QString &file, const QString &title);

  HelpBrowser *brwHelp = nullptr;
  QPushButton *cmdOk = nullptr;

protected:
  void resizeEvent(QResizeEvent *e) override;
};

// The program's help window, made at first use.
HelpWindow &eduHelp();

} // namespace edu
