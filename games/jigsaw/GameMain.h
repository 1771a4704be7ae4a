#pragma once
// The tile puzzle's start.
class QApplication;

namespace jigsaw {

// The Zhuyin tables, then the game window. Returns the program's exit code.
int Main(QApplication &app);

} // namespace jigsaw
