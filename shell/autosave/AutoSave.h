#pragma once
// The play log (modAutoSave): one text file per finished game in AutoSave/<program>/MMDDhhmmss
// under AutoSaveFolder(), in CP950 with CR LF line ends: the day's questionnaire answers, the
// game's summary, its move list and the result code (1 the player succeeded, 2 failed).
#include "platform/Clock.h"
#include <QString>
#include <QStringList>
#include <cstdint>

class QListWidget;

namespace edu {

// What a play-log write did. A folder that cannot be made or a file that cannot be written is
// reported here, and the player is told once in the program's run; the game goes on.
struct PlayLogResult {
  bool ok = false;
  QString path;    // the file written (or that could not be written)
  QString error;   // empty when ok
};

// The running program's file name without extension (the program's log folder).
QString ProgramFileName();

// Line 1: the answers of today's player (PlayerAnswers: those confirmed in this run's
// questionnaire, else the stored ones), "-1,-1,-1,-1" when none were given.
QString PlayLogAnswersLine(const Clock &clock = ProgramClock());
// The last line: the result code in the print form of numbers (1 gives " 1").
QString PlayLogResultLine(int16_t result);

// Writes the play log: answers, text, every entry of list, result. A log written in the same
// second replaces the earlier one.
PlayLogResult SavePlayLog(const QString &text, const QStringList &list, int16_t result,
                          const Clock &clock = ProgramClock(), const QString &program = QString());
// Writes a play log of the given lines (a game's own variant) into AutoSave/<program> (both
// folders made when missing; program empty: ProgramFileName()), named by the clock's present
// moment (month, day, hour, minute, second, two digits each); a failure is told to the player
// once in the run.
PlayLogResult WritePlayLog(const QStringList &lines, const Clock &clock = ProgramClock(),
                           const QString &program = QString());
// The entries of a game window's (hidden) list box of moves, in list order, for SavePlayLog.
QStringList ListBoxItems(const QListWidget &list);

} // namespace edu
