#pragma once
// The character game's start and its settings, set at window load and by the options dialog.
#include "games/phonics/rules/PieceGame.h"

class QApplication;

namespace phonics {

// gQuestionKind, gSpeed, gTotalPass.
extern Settings gSettings;

// The start of the program: the game window. Returns the program's exit code.
int Main(QApplication &app);

} // namespace phonics
