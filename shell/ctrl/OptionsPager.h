#pragma once
// The tab paging of the games' options dialogs: a tab strip tbsOptions whose tabs 1..n select
// the pages picOptions(0..n-1). Ctrl+Tab selects the next tab (after the last, the first),
// seen by the dialog before its controls; every change of tab places the selected page at
// Left 210 twips and enables it, and moves every other page out of sight (Left -20000 twips)
// and disables it. Only Left and Enabled change; nothing is placed before the first change.
#include "platform/Design.h"
#include <QList>
#include <QObject>
#include <QPointer>

class QTabBar;
class QWidget;

namespace edu {

class OptionsPager : public QObject {
  Q_OBJECT
public:
  // dialog: the options dialog (keys are watched while it is active); tabs: its tab strip;
  // pages: picOptions(0..n-1), children of the dialog. pixelsPerTwip maps the dialog's
  // twips to its pixels (1/15 at the design size; TwipsForm::scale() / 15 when scaled).
  OptionsPager(QWidget *dialog, QTabBar *tabs, QList<QWidget *> pages, double pixelsPerTwip = 1.0 / 15);
  // The same for a dialog laid out with a DesignScale (its offset is kept).
  OptionsPager(QWidget *dialog, QTabBar *tabs, QList<QWidget *> pages, const DesignScale &scale);

  int selectedTab() const;          // 1..n
  void selectTab(int tab);          // as a click on tab (also when it is already selected)
  // The key handler: Tab with exactly Ctrl selects the next tab; true when it took the key.
  bool keyDown(int key, Qt::KeyboardModifiers modifiers);

  static constexpr double PageLeft = 210;        // twips
  static constexpr double HiddenLeft = -20000;   // twips

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void place();
  QPointer<QWidget> dialog_;
  QPointer<QTabBar> tabs_;
  QList<QPointer<QWidget>> pages_;
  double pixelsPerTwip_ = 1.0 / 15;
  double originX_ = 0;
};

} // namespace edu
