#pragma once
// The options dialogs of the games, on one scaffold: a fixed dialog laid out in twips of its
// design at the scale of the shell's dialogs; when the game's dialog has them, a tab strip
// tbsOptions whose tabs 1..n select the pages picOptions(0..n-1) as OptionsPager pages them
// (Ctrl+Tab seen before the controls); an OK button; and its place centred on the game window
// when it loads. OK runs the game's handler (Ok), then unloads the dialog (so each showing
// starts again from the game's settings) or, for a dialog that keeps its choice, only hides it.
// The close box (and Esc) unloads it without running the handler.
//
//   class frmOptions : public edu::OptionsDialog {
//   public:
//     explicit frmOptions(QWidget *owner) : OptionsDialog(owner, {6144, 4920}) {
//       addTabStrip({120, 180, 5892, 4188}, {{"圖片設定"}, {"遊戲設定"}});
//       QWidget *looks = addPage({210, 720, 5595, 3450});
//       auto *b = new QToolButton(looks);
//       layout().place(b, {240, 720, 1530, 2010}, {"新細明體", 14});
//       addOk({2490, 4455, 1215, 375});
//       finishLoad();                                  // lays out, pages, centres
//       /* then the load handler: the controls from the game's settings */
//     }
//   protected:
//     bool Ok() override { /* store the choice */ edu::OptionsOk = true; return true; }
//   };
#include "platform/Layout.h"
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QPushButton;
class QTabBar;

namespace edu {

class OptionsPager;

class OptionsDialog : public QDialog {
  Q_OBJECT
public:
  // Fixed: a title bar with a close box; ButtonOnly: a title bar without one (its button
  // closes it).
  enum class Border { Fixed, ButtonOnly };
  // What OK does after the handler: unload the dialog, or hide it and keep it loaded.
  enum class AfterOk { Unload, Hide };
  struct Tab {
    QString caption;
    QString key;        // the tab's key (its data)
    QString toolTip;
  };

  // owner: the game window (the dialog belongs to it and is centred on it).
  OptionsDialog(QWidget *owner, QSizeF designTwips, const QString &caption = QStringLiteral("選項"),
                Border border = Border::Fixed);
  ~OptionsDialog() override;

  QTabBar *tbsOptions = nullptr;     // null when the dialog has no tabs
  QList<QWidget *> picOptions;       // the pages, in tab order
  QPushButton *cmdOK = nullptr;
  OptionsPager *pager() const { return pager_; }
  AfterOk afterOk() const { return afterOk_; }

  // OK as its button does it: the handler, then unload or hide; nothing when the handler
  // keeps the dialog open.
  void PressOk();

protected:
  // The layout of the dialog's own controls (the scaffold's are in it already).
  DesignLayout &layout() { return layout_; }
  void setAfterOk(AfterOk after) { afterOk_ = after; }
  // The tab strip at its place, its tabs above a framed body.
  QTabBar *addTabStrip(const QRectF &twips, const QList<Tab> &tabs);
  // A page at its place in the dialog; the first is enabled, later pages start disabled
  // (the layout puts them out of sight until their tab is chosen).
  QWidget *addPage(const QRectF &twips);
  QPushButton *addOk(const QRectF &twips, const QString &caption = QStringLiteral("確定"));
  // The end of the making: lays the dialog out, starts the paging and centres the dialog.
  void finishLoad();

  // The OK handler: stores the choice (and sets the flag the game reads); false keeps the
  // dialog open (a message was given).
  virtual bool Ok() = 0;

  void reject() override;
  void closeEvent(QCloseEvent *e) override;

private:
  void unload();
  QPointer<QWidget> owner_;
  DesignLayout layout_;
  AfterOk afterOk_ = AfterOk::Unload;
  QWidget *tabBody_ = nullptr;
  QRectF tabTwips_;
  OptionsPager *pager_ = nullptr;
};

// The one options dialog of a program, owned by its window (GameWindow::OptionsForm says how).
class OptionsSlot {
public:
  void setMaker(std::function<QDialog *()> make) { make_ = std::move(make); }
  // The loaded dialog, made when it is not loaded; null without a maker.
  QDialog *form();
  // Loads the dialog when needed and shows it modally; returns when it has closed, true when
  // it was closed by its OK.
  bool ShowModal();

private:
  std::function<QDialog *()> make_;
  QPointer<QDialog> form_;
};

} // namespace edu
