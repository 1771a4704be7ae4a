/*
 * Starts another program as an independent process, with that program's own folder as working
 * directory and a copy of this process's environment plus one variable.
 */
#include "platform/Process.h"
#include "platform/Paths.h"
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace edu {

bool StartProgram(const QString &path) {
  const QString program = ProgramFile(path);
  if (program.isEmpty()) return false;
  QProcess p;
  p.setProgram(program);
  p.setArguments({});
  p.setWorkingDirectory(QFileInfo(program).absolutePath());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Asks the started program for a maximised window with the focus.
  env.insert(QStringLiteral("EDU_WINDOW_STATE"), QStringLiteral("maximized"));
  p.setProcessEnvironment(env);
  // The null device gives a program that reads standard input an immediate end of file.
  p.setStandardInputFile(QProcess::nullDevice());
  qint64 pid = 0;
  return p.startDetached(&pid) && pid > 0;
}

} // namespace edu
