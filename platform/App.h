#pragma once
// Program start-up shared by every program of the suite.
#include <QString>

class QApplication;

namespace edu {

// Creates nothing; sets up an existing QApplication: application name (the program's title
// for message boxes), font substitutions, the random generator's fixed start state.
void InitProgram(QApplication &app, const QString &programName, const QString &title);

} // namespace edu
