// The platform's own readers on damaged input: the settings store and the record files.
#include "platform/RecordFile.h"
#include "platform/Settings.h"
#include "platform/testing/Fuzz.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace edu;

namespace {

// Gives an empty array when the file cannot be opened, the same as for an empty file, so a caller
// cannot tell the two apart.
QByteArray FileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncating leaves no tail of a longer earlier input behind, and a short write counts as failure.
bool SetBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The lower bound on runs keeps a loop that stopped early from passing; both callers ask for 1000
// mutations.
void ExpectClean(const test::FuzzResult &r) {
  EXPECT_GT(r.runs, 900);
  EXPECT_TRUE(r.clean()) << r.failures.join('\n').toStdString();
}

} // namespace

// Each run puts damaged bytes in place of the store's file, then reads, saves and reads again. The
// callback returns an empty string for a pass and the reason for a failure.
TEST(FilesFuzz, SettingsStoreReadsWhatItCanAndAlwaysTakesANewValue) {
  test::ClearSettings();
  ASSERT_TRUE(SaveSettings("fuzz", "_Share", {{"Path", "/home/小明/_share"}, {"Name", "a=b;c[d]\\"}}));
  ASSERT_TRUE(SaveSettings("fuzz", "TopRec", {{"Name0", "小明"}, {"Score0", "5150"}}));
  const QString path = settingsFolder() + "/fuzz.ini";
  const QList<QByteArray> seeds = {FileBytes(path), "[Phone]\r\nPath=C:\\x\r\n"};
  test::FuzzOptions opt;
  opt.name = "settings";
  opt.mutations = 1000;   // every run replaces the file and syncs it
  opt.tokens = {"[", "]", "=", "\\", "\\x", ";", "#"};
  ExpectClean(test::Fuzz(seeds, [&](const QByteArray &input) -> QString {
    if (!SetBytes(path, input)) return QStringLiteral("the input could not be written");
    // A copy left by an earlier run would otherwise be compared with this run's input.
    QFile::remove(path + ".bad");
    // Read before the save, so that the later comparison shows whether saving lost a value that
    // could still be read.
    const QString kept = GetSetting("fuzz", "TopRec", "Name0", "def");
    if (!SaveSetting("fuzz", "Wave", "Path", "/new")) return QStringLiteral("a new value was refused");
    // Saved as Wave/Path and asked for as wave/path: names must match whatever their case.
    if (GetSetting("fuzz", "wave", "path") != "/new") return QStringLiteral("the new value does not read back");
    if (GetSetting("fuzz", "TopRec", "Name0", "def") != kept) return QStringLiteral("a readable value was lost");
    if (QFile::exists(path + ".bad") && FileBytes(path + ".bad") != input) return QStringLiteral("the damaged file was not kept as it was");
    return QString();
  }, opt));
}

TEST(FilesFuzz, RecordFileReadsAndWritesAnyFile) {
  const QString path = test::NewTempFolder("records") + "/chess.DAT";
  constexpr int L = 302;
  const RecordFile file(path, L);
  Record r(L);
  // Fills all 302 bytes with the different values -1, 0, 1 and so on, so bytes at a wrong offset
  // show up.
  for (int i = 0; i < L / 2; ++i) r.setInt16(2 * i, int16_t(i - 1));
  const QList<QByteArray> seeds = {r.bytes().repeated(3), r.bytes() + r.bytes().left(151), QByteArray(7 * L, '\xff')};
  test::FuzzOptions opt;
  opt.name = "records";
  opt.mutations = 1000;
  ExpectClean(test::Fuzz(seeds, [&](const QByteArray &input) -> QString {
    if (!SetBytes(path, input)) return QStringLiteral("the input could not be written");
    const qint64 n = file.count();
    const qint64 whole = input.size() / L, part = input.size() % L;
    // A partial last record is rounded, a half going to the even count: 453 bytes (one record and
    // 151) count as 2, and 755 bytes (two and 151) also as 2.
    if (n != whole + (2 * part > L || (2 * part == L && whole % 2 == 1))) return QStringLiteral("counted %1").arg(n);
    // Goes one past the count: that record must still read as Ok, with any leftover bytes followed
    // by zeros.
    for (qint64 k = 1; k <= n + 1; ++k) {
      RecordStatus status = RecordStatus::CannotRead;
      const QByteArray got = file.read(k, &status).bytes();
      QByteArray want = input.mid((k - 1) * L, L);
      want.append(QByteArray(L - want.size(), '\0'));
      if (status != RecordStatus::Ok || got != want) return QStringLiteral("record %1 read wrong").arg(k);
    }
    // A write changes its record only, lengthening the file with zeros where it must.
    const qint64 k = 1 + (input.size() % 5);
    // For 453 input bytes k is 4: the file grows with zeros to 1208 bytes and the record takes
    // bytes 906 to 1207.
    if (file.write(k, r) != RecordStatus::Ok) return QStringLiteral("record %1 not written").arg(k);
    QByteArray want = input;
    if (want.size() < k * L) want.append(QByteArray(k * L - want.size(), '\0'));
    want.replace((k - 1) * L, L, r.bytes());
    if (FileBytes(path) != want) return QStringLiteral("writing record %1 changed more than the record").arg(k);
    return QString();
  }, opt));
  // Hidden files are listed too, so a working file left behind by a write would be noticed.
  EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"chess.DAT"});
}

TEST(FilesFuzz, HelperDamagesEverySeedAndKeepsWhatFailed) {
  const QByteArray seed = "C\r\n 12, 3\r\nSCORE\r\n";
  const QList<QByteArray> damages = test::FixedDamages(seed);
  for (const QByteArray &d : {QByteArray(), QByteArray("C"), QByteArray("C\r\n 12, 3\r\nSCORE\r"), seed + seed,
                              QByteArray("C\r\n 99999999999999999999, 99999999999999999999\r\nSCORE\r\n"),
                              QByteArray("C\r\n")})
    EXPECT_TRUE(damages.contains(d)) << d.toStdString();

  // The inputs kept go below the build folder: here a folder of this test.
  const QByteArray build = qgetenv("EDU_BUILD_DIR");
  qputenv("EDU_BUILD_DIR", test::NewTempFolder("build").toLocal8Bit());
  test::FuzzOptions opt;
  opt.name = "helper";
  opt.mutations = 300;
  int seen = 0;
  // Fails on empty input only, which makes the first failure predictable.
  const test::FuzzResult r = test::Fuzz({seed}, [&](const QByteArray &input) {
    ++seen;
    return input.isEmpty() ? QStringLiteral("empty") : QString();
  }, opt);
  // Put back before the assertions, since a failing ASSERT leaves the test at once.
  qputenv("EDU_BUILD_DIR", build);
  EXPECT_EQ(r.runs, seen);
  // The seed itself, each fixed damage and the 300 mutations.
  EXPECT_EQ(r.runs, 1 + damages.size() + 300);
  ASSERT_FALSE(r.clean());
  // The path is what follows "kept in ", less the one character that closes the message.
  const QString kept = r.failures[0].section("kept in ", 1).chopped(1);
  EXPECT_TRUE(r.failures[0].startsWith("empty (damage 0 of seed 0, 0 bytes")) << r.failures[0].toStdString();
  EXPECT_TRUE(QFileInfo(kept).isFile()) << kept.toStdString();
  EXPECT_TRUE(kept.startsWith(test::TempRoot())) << kept.toStdString();
  EXPECT_EQ(QFileInfo(kept).size(), 0);
}
