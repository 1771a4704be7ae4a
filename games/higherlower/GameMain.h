#pragma once
// The number-guessing program's start and its one setting, the digit count of the questions,
// written only by the options dialog.
#include <cstdint>

class QApplication;

namespace higherlower {

extern int16_t gDigits;   // 0 one digit, 1 two digits, 2 three digits

// The start of the program: Zhuyin tables, the top-ten table, then the game window. Returns
// the program's exit code.
int Main(QApplication &app);

} // namespace higherlower
