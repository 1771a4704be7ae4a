/*
 * One process-wide set of kinds, filled by TellOnce and emptied by ForgetNotices, decides whether
 * a box appears.
 */
#include "platform/Notices.h"
#include "platform/Dialogs.h"
#include <QSet>

namespace edu {

namespace {
QSet<QString> &Told() {
  static QSet<QString> told;
  return told;
}
} // namespace

bool TellOnce(const QString &kind, const QString &text, QWidget *parent) {
  if (Told().contains(kind)) return false;
  // Recorded before the box opens, so a repeat arriving meanwhile returns false.
  Told().insert(kind);
  MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, QString(), parent);
  return true;
}

void ForgetNotices() { Told().clear(); }

} // namespace edu
