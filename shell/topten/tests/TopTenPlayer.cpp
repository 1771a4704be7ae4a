// Helper program of the top-ten tests: a second copy of a game handing a score to its table.
//   TopTenPlayer <key> <score> <name> <go-file> <name-file>
// Loads the table of key, waits for go-file (when not "-"), hands in the score and, once the
// table shows, waits for name-file (when not "-"), types the name and clicks the OK picture.
// Prints the row the score took (-1: none) and exits with 0.
#include "platform/Controls.h"
#include "shell/topten/TopTen.h"
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

void WaitFor(const QString &file) {
  if (file == QLatin1String("-")) return;
  while (!QFileInfo::exists(file)) {
    QCoreApplication::processEvents();
    QThread::msleep(2);
  }
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 6) {
    std::fprintf(stderr, "usage: TopTenPlayer key score name go-file name-file\n");
    return 1;
  }
  const QString key = a[1], name = a[3], goFile = a[4], nameFile = a[5];
  edu::TopTen().LoadScore(key);
  WaitFor(goFile);
  QTimer::singleShot(0, [&] {
    edu::TopTenWindow &w = edu::TopTen();
    if (!w.isVisible()) return;
    WaitFor(nameFile);
    for (QLineEdit *box : w.txtName)
      if (!box->isReadOnly()) box->setText(name);
    QTest::mouseClick(w.imgOk, Qt::LeftButton);
  });
  const int row = edu::TopTen().ModifyScore(a[2].toInt());
  std::printf("%d\n", row);
  return 0;
}
