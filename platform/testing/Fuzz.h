#pragma once
// Damaged input for the file readers: each reader is run over its good files (the seeds) and
// over many damaged copies of them (cut short, emptied, bytes changed, huge numbers and
// lengths put in, pieces repeated or mixed with another seed, plain garbage), and must neither
// crash nor hang, and must give a clean result, which the caller's check judges.
//
// A failure names its input and keeps it in the build folder (fuzz-failures/) to be replayed.
// A crash or a hang (an input that takes longer than the time allowed) keeps the input there
// first, then ends the program.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <random>

namespace edu::test {

// Judges one run of the reader on an input: empty when the result is clean, else what is
// wrong with it.
using FuzzCheck = std::function<QString(const QByteArray &input)>;
// The same for readers that take a file: the input has been written to path.
using FuzzFileCheck = std::function<QString(const QString &path)>;

struct FuzzOptions {
  QString name = QStringLiteral("fuzz");  // names the kept inputs
  int mutations = 2000;                   // damaged copies beside the fixed damages
  uint32_t seed = 20260101;
  QList<QByteArray> tokens;               // pieces of the format worth putting in (markers, separators)
  qsizetype maxSize = 1 << 20;            // damaged copies are cut at this size
  int secondsPerInput = 30;               // longer on one input counts as a hang
};

struct FuzzResult {
  int runs = 0;
  QStringList failures;  // what was wrong, and where the input was kept
  bool clean() const { return failures.isEmpty(); }
};

// Runs the check on every seed, on fixed damages of each and on opt.mutations random ones.
FuzzResult Fuzz(const QList<QByteArray> &seeds, const FuzzCheck &check, const FuzzOptions &opt = {});
// The same with each input written to a file named fileName in a fresh folder.
FuzzResult FuzzFile(const QString &fileName, const QList<QByteArray> &seeds, const FuzzFileCheck &check,
                    const FuzzOptions &opt = {});

// The damaged copies themselves, for readers that need the inputs some other way.
QList<QByteArray> FixedDamages(const QByteArray &seed);
QByteArray Mutate(const QList<QByteArray> &seeds, std::mt19937 &rng, const FuzzOptions &opt);

// The bytes of the files named, and of every file in the folders named.
QList<QByteArray> ReadSeeds(const QStringList &filesOrFolders, QString *error = nullptr);

} // namespace edu::test
