// A program of the suite in miniature, for the test of program start on a real desktop: shows
// its window as every program does, then writes to the file named by EDU_PROBE_OUT whether the
// window came up maximised and active, and ends.
#include "platform/App.h"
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
  int checks = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Up to five seconds for the window manager to place it and hand it the focus.
    const bool done = window.isMaximized() && window.isActiveWindow();
    if (!done && ++checks < 100) return;
    QFile out(QString::fromLocal8Bit(qgetenv("EDU_PROBE_OUT")));
    if (out.open(QIODevice::WriteOnly))
      out.write(QStringLiteral("maximized=%1 active=%2 size=%3x%4\n")
                    .arg(int(window.isMaximized())).arg(int(window.isActiveWindow()))
                    .arg(window.width()).arg(window.height()).toUtf8());
    app.quit();
  });
  poll.start(50);
  return app.exec();
}
