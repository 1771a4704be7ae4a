#pragma once
// Saved games (*.KPZ) and the puzzle's play log. A saved game is the move history in the
// step-list form followed by the board block: "C", one line per piece on the board (the
// 2 x 2 first), "N", the two empty cells, "SCORE", the score label, the move counter, the
// undo penalty and the level name. The play log carries the same block behind its result.
#include "games/slider/rules/Play.h"
#include <QString>
#include <QStringList>

namespace slider {

// The board block, from the "C" line to the level name.
QStringList BoardBlockLines(const Play &play);
// A whole saved game: the history, then the board block.
QStringList SavedGameLines(const Play &play);

// Creates or replaces the file with the saved game. False when it cannot be written (an
// existing file is then left as it was).
bool SaveGameFile(const QString &path, const Play &play);

enum class LoadStatus {
  Ok,
  ReadError,     // "讀檔錯誤": the file cannot be read, or its data end before a marker
  FormatError,   // "錯誤的檔案格式": no "SCORE" marker, a history longer than the list holds,
                 // or pieces that leave no playable board
};
// The message shown for a status (empty for Ok).
QString LoadMessage(LoadStatus status);

struct LoadOutcome {
  LoadStatus status = LoadStatus::Ok;
  // The board read did not leave exactly two free cells with every piece inside the box and
  // apart.
  bool boardRefused = false;
};

// Reads a saved game's text into the game, item by item: the history, the pieces, the empty
// cells, the score label, the move counter, the undo penalty and the level name. The game
// takes them only when the whole file was read and its board can be played; any other outcome
// leaves the game exactly as it was.
LoadOutcome LoadGameText(const QString &text, Play &play);
// The same from a file; a file that cannot be read leaves the game untouched (ReadError).
LoadOutcome LoadGameFile(const QString &path, Play &play);

// The play log of a won game: the day's questionnaire answers, the title, the moves and the
// result line (PlayLogHead), then the board block (PlayLogLines).
QStringList PlayLogHead(const Play &play, const QString &answersLine, const QString &title, int16_t result);
QStringList PlayLogLines(const Play &play, const QString &answersLine, const QString &title,
                         int16_t result);

} // namespace slider
