#pragma once
// The maze program's start.
class QApplication;

namespace labyrinth {

// Zhuyin tables, the game's top-ten table, then the game window. Returns the exit code.
int Main(QApplication &app);

} // namespace labyrinth
