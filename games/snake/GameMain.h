#pragma once
// The number snake's start (modSnake's Main).

class QApplication;

namespace snake {

// The random generator seeded from the clock, the Zhuyin tables, the top-ten table under the
// key "snake", then the game window. Returns the program's exit code.
int Main(QApplication &app);

} // namespace snake
