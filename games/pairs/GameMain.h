#pragma once
// The memory pairs program's start.
class QApplication;

namespace pairs {

// The game window on the shared bar; returns the program's exit code.
int Main(QApplication &app);

} // namespace pairs
