#pragma once
// The code-breaking program's start and its game settings, read by the window and written by
// the level buttons and the options dialog. They live as long as the program.
#include <cstdint>

class QApplication;

namespace codebreak {

extern int16_t AnsCount;     // N, the hidden symbols (cells per row), 3..6
extern int16_t SelCount;     // M, the symbols on show, 4..the size of the set
extern int16_t MaxCanGuess;  // the guess limit, 10..99 (one guess fewer can be made)
extern int16_t PicType;      // the symbol set: 0 colours, 1 digits, 2 trigrams

// The start of the program: Zhuyin tables, settings, the day's questionnaire, then the game
// window. Returns the program's exit code.
int Main(QApplication &app);

} // namespace codebreak
