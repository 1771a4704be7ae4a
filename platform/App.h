#pragma once
// Program start-up shared by every program of the suite.
#include <QString>

class QApplication;
class QWidget;

namespace edu {

// Creates nothing; sets up an existing QApplication: application name (the program's title
// for message boxes), font substitutions, the toolkit's style (with large bold text drawn as
// bold as small bold text), the random generator's fixed start state.
void InitProgram(QApplication &app, const QString &programName, const QString &title);

// The program's title given to InitProgram (the application name when none was given).
QString ProgramTitle();

// Shows a program's main window as every program of the suite starts: maximised, raised,
// given the focus and kept out of the task bar.
void ShowProgramWindow(QWidget *window);

} // namespace edu
