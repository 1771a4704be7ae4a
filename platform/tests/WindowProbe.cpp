// A program of the suite in miniature, for the test of program start on a real desktop: shows
// its window as every program does, then writes to the file named by EDU_PROBE_OUT whether the
// window came up maximised, active and out of the task bar, and its window id; it ends when
// the file named there with ".done" added appears (or after ten seconds).
#include "platform/App.h"
#include "platform/TaskBar.h"
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("probe"), QStringLiteral("probe"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("probe"));
  edu::ShowProgramWindow(&window);
  const QString outName = QString::fromLocal8Bit(qgetenv("EDU_PROBE_OUT"));
  int checks = 0;
  bool reported = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    ++checks;
    if (reported) {
      if (QFile::exists(outName + QStringLiteral(".done")) || checks > 300) app.quit();
      return;
    }
    // Up to five seconds for the window manager to place it and hand it the focus.
    const bool offTaskBar = edu::IsOffTaskBar(window);
    const bool done = window.isMaximized() && window.isActiveWindow() && offTaskBar;
    if (!done && checks < 100) return;
    QFile out(outName);
    if (out.open(QIODevice::WriteOnly))
      out.write(QStringLiteral("maximized=%1 active=%2 size=%3x%4 offtaskbar=%5 window=%6\n")
                    .arg(int(window.isMaximized())).arg(int(window.isActiveWindow()))
                    .arg(window.width()).arg(window.height()).arg(int(offTaskBar))
                    .arg(quint64(window.winId())).toUtf8());
    reported = true;
  });
  poll.start(50);
  return app.exec();
}
