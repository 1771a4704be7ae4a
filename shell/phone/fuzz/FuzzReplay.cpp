// Runs the fuzz target without libFuzzer: over each file named on the command line (or each
// file of a folder named there), then over a fixed number of random changes of them, so the
// ordinary test run keeps the readers honest on bad input.
//
//   phone_fuzz_replay [--mutations N] FILE|FOLDER ...
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size);
void PhoneFuzzRemoveFolder();

namespace {

void Run(const QByteArray &bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

QByteArray Mutate(QByteArray b, std::mt19937 &rng) {
  const int edits = 1 + int(rng() % 8);
  for (int e = 0; e < edits; ++e) {
    const auto pos = b.isEmpty() ? 0 : qsizetype(rng() % uint32_t(b.size()));
    switch (rng() % 5) {
    case 0: if (!b.isEmpty()) b[pos] = char(rng()); break;                        // change a byte
    case 1: b.insert(pos, char(rng())); break;                                   // insert one
    case 2: if (!b.isEmpty()) b.remove(pos, 1 + qsizetype(rng() % 8)); break;     // drop a few
    case 3: b.insert(pos, QByteArray(",\r\n\xa4@", 5).mid(qsizetype(rng() % 5), 1)); break;
    default: b.append(b.mid(pos, 1 + qsizetype(rng() % 16))); break;              // repeat a run
    }
  }
  return b;
}

} // namespace

int main(int argc, char **argv) {
  int mutations = 0;
  std::vector<QByteArray> inputs;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--mutations") && i + 1 < argc) {
      mutations = std::atoi(argv[++i]);
      continue;
    }
    QStringList files;
    if (QFileInfo(a).isDir()) {
      for (const QString &n : QDir(a).entryList(QDir::Files, QDir::Name)) files << QDir(a).filePath(n);
    } else {
      files << a;
    }
    for (const QString &path : files) {
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "phone_fuzz_replay: cannot read %s\n", qPrintable(path));
        return 2;
      }
      inputs.push_back(f.readAll());
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: phone_fuzz_replay [--mutations N] FILE|FOLDER ...\n");
    return 2;
  }
  for (const QByteArray &b : inputs) Run(b);
  std::mt19937 rng(20260101);
  for (int m = 0; m < mutations; ++m) Run(Mutate(inputs[std::size_t(m) % inputs.size()], rng));
  PhoneFuzzRemoveFolder();
  std::printf("%zu inputs, %d changed copies: no fault\n", inputs.size(), mutations);
  return 0;
}
