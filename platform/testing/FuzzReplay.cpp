// Runs a libFuzzer target without libFuzzer, through the shared damaging of inputs: over each
// file named on the command line (or each file of a folder named there), their fixed damages
// and a number of random changes of them, so the ordinary test run keeps the target's readers
// honest on bad input. The target ends the program (a trap) on a result it finds wrong.
//
//   <target>_replay [--mutations N] FILE|FOLDER ...
#include "platform/testing/Fuzz.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  edu::test::FuzzOptions opt;
  opt.name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
  opt.mutations = 0;
  QStringList paths;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--mutations") && i + 1 < argc) opt.mutations = std::atoi(argv[++i]);
    else paths << a;
  }
  QString error;
  const QList<QByteArray> seeds = edu::test::ReadSeeds(paths, &error);
  if (seeds.isEmpty()) {
    std::fprintf(stderr, "%s\nusage: %s [--mutations N] FILE|FOLDER ...\n", qPrintable(error), argv[0]);
    return 2;
  }
  const edu::test::FuzzResult r = edu::test::Fuzz(seeds, [](const QByteArray &b) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.constData()), std::size_t(b.size()));
    return QString();
  }, opt);
  std::printf("%lld seeds, %d runs: no fault\n", static_cast<long long>(seeds.size()), r.runs);
  return 0;
}
