#pragma once
// Starting another program of the suite.
#include <QString>

namespace edu {

// Starts a program file detached, asking for a maximised, focused window, without waiting.
// The path may be Windows-style and may name "X.EXE"; it is resolved with ProgramFile().
// Returns false (and starts nothing) when there is no such program or it cannot be started.
bool StartProgram(const QString &path);

} // namespace edu
