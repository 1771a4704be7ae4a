#pragma once
// Things that went wrong but let the game go on (a record that could not be written): the
// player is told in a message box the first time each kind comes up in the program's run, and
// not again, so a game that keeps failing the same way does not keep stopping the child.
#include <QString>

class QWidget;

namespace edu {

// Shows text (an exclamation box with the program's title) unless a notice of this kind was
// shown before in this run. Returns whether it was shown.
bool TellOnce(const QString &kind, const QString &text, QWidget *parent = nullptr);
// Forgets the notices shown, as at program start (tests).
void ForgetNotices();

} // namespace edu
