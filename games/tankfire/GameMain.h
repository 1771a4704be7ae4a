#pragma once
// The tank battle's start and the digit count of its tank numbers.
#include <cstdint>

class QApplication;

namespace tankfire {

// 0, 1 or 2: one-, two- or three-digit tank numbers; 0 at program start, set by the options'
// OK and read at each round start and each won round's score.
extern int16_t NumberDigits;

// The start of the program: the game window, which loads the Zhuyin and top-ten tables. The random
// generator is left unseeded, so every run deals the same sequence of rounds. Returns the
// program's exit code.
int Main(QApplication &app);

} // namespace tankfire
