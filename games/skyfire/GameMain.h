#pragma once
// The shooting program's start and its word list, read once and kept for the whole run.
#include "games/skyfire/rules/WordList.h"

class QApplication;
class QWidget;

namespace skyfire {

// The word list the waves draw their phrases from.
WordList &Words();

// Reads New300.txt from folder into Words(); when there is no list to play from, says why in a
// message box and gives false.
bool LoadWords(const QString &folder, QWidget *owner = nullptr);

// The start of the program: random generator, Zhuyin tables, top-ten table, word list, then
// the game window. Returns the program's exit code.
int Main(QApplication &app);

} // namespace skyfire
