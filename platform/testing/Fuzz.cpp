/*
 * Runs a caller's check over seed inputs, a fixed list of damaged copies of each, and random
 * changes of them, and collects what the check objects to. While the check runs, g_data and g_size
 * describe its input, so the signal handler and the watchdog thread can save it to g_keepPath
 * before the program ends. Fuzz prepares that path and the handlers before the first run and
 * restores the old handlers after the last. This state is global to the process, so two Fuzz calls
 * must not overlap. FuzzFile adds only the writing of each input to a file.
 */
#include "platform/testing/Fuzz.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace edu::test {

namespace {

// The input being run, for the crash handler and the watchdog.
std::atomic<const char *> g_data{nullptr};
std::atomic<qsizetype> g_size{0};
// Filled by Fuzz before the handlers are installed, because a signal handler must not allocate
// memory to build a path.
char g_keepPath[4096];

QString FailureFolder() {
  const QByteArray build = qgetenv("EDU_BUILD_DIR");
  return (build.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(build)) + QStringLiteral("/fuzz-failures");
}

// Keeps an input under the build folder; the path, or empty when it could not be written.
QString Keep(const QString &name, int run, const QByteArray &input) {
  QDir().mkpath(FailureFolder());
  const QString path = FailureFolder() + QStringLiteral("/%1-%2.bin").arg(name).arg(run);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(input) != input.size()) return QString();
  return path;
}

// Writes the running input to g_keepPath: only calls a signal handler may make.
void KeepRunningInput() {
  const char *data = g_data.load();
  if (!data) return;
  const int fd = ::open(g_keepPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  qsizetype left = g_size.load();
  // write may take fewer bytes than asked, so the loop goes on from where it stopped and gives up
  // on an error.
  while (left > 0) {
    const ssize_t n = ::write(fd, data, size_t(left));
    if (n <= 0) break;
    data += n;
    left -= n;
  }
  ::close(fd);
  static const char note[] = "fuzz: the input that ended the program is kept in ";
  [[maybe_unused]] ssize_t r = ::write(2, note, sizeof note - 1);
  r = ::write(2, g_keepPath, std::strlen(g_keepPath));
  r = ::write(2, "\n", 1);
}

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_old[std::size(kCrashSignals)];

// Saves the input, then puts the earlier handler back for this signal only.
void OnCrash(int sig) {
  KeepRunningInput();
  // The handler that was there before (the sanitizers' report, or the default) takes over: a
  // fault happens again on return, an abort is raised again.
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == sig) ::sigaction(sig, &g_old[i], nullptr);
  }
  // The signal is blocked while its own handler runs, so the raised abort stays pending and
  // reaches the restored handler on return.
  if (sig == SIGABRT) ::raise(sig);
}

// Watches the runs from another thread: a run longer than the time allowed keeps its input
// and ends the program, which would otherwise hang the test.
class Watchdog {
public:
  explicit Watchdog(int seconds) : limit_(seconds), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      // The lock is released before join, since watch needs the mutex to wake, see done_ and
      // finish.
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void started() {
    std::lock_guard<std::mutex> lock(mutex_);
    start_ = std::chrono::steady_clock::now();
    running_ = true;
  }
  void ended() {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
  }

private:
  // Looks four times a second, so a hang is noticed up to about 250 ms after the limit. Only the
  // time between started and ended counts.
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      wake_.wait_for(lock, std::chrono::milliseconds(250));
      if (running_ && std::chrono::steady_clock::now() - start_ > std::chrono::seconds(limit_)) {
        std::fprintf(stderr, "fuzz: one input ran longer than %d s\n", limit_);
        // The mutex is still held here, so the checking thread cannot get past ended() and release
        // the input while it is being written.
        KeepRunningInput();
        // Leaves without running destructors or exit handlers, as the other thread is still busy
        // inside the check.
        std::_Exit(3);
      }
    }
  }
  int limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::chrono::steady_clock::time_point start_;
  bool running_ = false, done_ = false;
  // Declared last so that it is built last: watch uses the mutex, the condition and the flags as
  // soon as the thread starts.
  std::thread thread_;
};

// Pieces that Mutate inserts beside the caller's own tokens. Those holding a zero byte are given a
// length, as a plain literal would end at that byte. The list must not be empty, as Mutate divides
// by the total number of tokens.
const QList<QByteArray> &BuiltinTokens() {
  static const QList<QByteArray> tokens = {
      ",", "\r\n", "\n", "\r", " ", "\"", "-", "0", "\t", QByteArray(1, '\0'),
      "\xa4\x40",                       // 一: a whole CP950 character
      "\xa4",                           // a lead byte alone
      "\xef\xbb\xbf",                   // a UTF-8 byte-order mark
      "99999999999999999999", "2147483648", "-2147483649", "32768", "-32769", "65535", "1E+308", "&H7FFF",
      QByteArray("\xff\xff", 2), QByteArray("\xff\xff\xff\x7f", 4), QByteArray("\x00\x80", 2),
      QByteArray("\x00\x00\x00\x80", 4)};
  return tokens;
}

// Every run of digits replaced by text.
QByteArray ReplaceNumbers(const QByteArray &seed, const QByteArray &text) {
  // A run of digits becomes one copy of text and everything else stays, signs and points included:
  // "10,205" with "32768" gives "32768,32768", and "1.5" gives "32768.32768".
  QByteArray out;
  for (qsizetype i = 0; i < seed.size(); ++i) {
    if (seed[i] >= '0' && seed[i] <= '9') {
      out += text;
      while (i + 1 < seed.size() && seed[i + 1] >= '0' && seed[i + 1] <= '9') ++i;
    } else {
      out += seed[i];
    }
  }
  return out;
}

QByteArray Garbage(std::mt19937 &rng, qsizetype n) {
  QByteArray b(n, '\0');
  for (char &c : b) c = char(rng());
  return b;
}

} // namespace

// Depends on the seed alone, so the position of a copy in the list, which Fuzz reports as its
// damage number, identifies it from run to run. A new entry put in the middle shifts the numbers
// after it.
QList<QByteArray> FixedDamages(const QByteArray &seed) {
  // Seeded from the length, so the two garbage entries are the same each time; a braced list is
  // evaluated in order, which fixes the draws as well.
  std::mt19937 rng(uint32_t(seed.size()) * 2654435761u);
  QList<QByteArray> out = {
      QByteArray(), seed.left(1), seed.left(seed.size() / 2), seed.left(seed.size() - 1), seed + seed,
      seed.left(seed.size() / 2) + QByteArray(1, '\0') + seed.mid(seed.size() / 2),
      QByteArray(seed).replace("\r\n", "\n"), QByteArray(seed).replace("\r\n", "\r"),
      QByteArray(seed).replace(",", ""), QByteArray(seed).replace("\r\n", ","),
      ReplaceNumbers(seed, "99999999999999999999"), ReplaceNumbers(seed, "-32769"),
      ReplaceNumbers(seed, "32768"), ReplaceNumbers(seed, "1E+300"), ReplaceNumbers(seed, ""),
      seed + QByteArray(100000, 'x'), Garbage(rng, 64), Garbage(rng, 4096),
  };
  // Huge counts and lengths where a binary file keeps them: its first values at their largest.
  for (const QByteArray &head : {QByteArray("\xff\xff", 2), QByteArray("\xff\x7f", 2), QByteArray("\xff\xff\xff\x7f", 4)}) {
    QByteArray b = seed;
    // A seed shorter than the head is replaced whole: two bytes under the four-byte head become
    // those four bytes.
    b.replace(0, std::min(head.size(), b.size()), head);
    out << b;
  }
  // Without its last line end, and cut just after each of its first line ends.
  if (seed.endsWith("\r\n")) out << seed.left(seed.size() - 2);
  // At most eight cuts, each keeping its line end: "a\nb\nc" gives "a\n" and "a\nb\n".
  for (qsizetype at = seed.indexOf('\n'), k = 0; at >= 0 && k < 8; at = seed.indexOf('\n', at + 1), ++k)
    out << seed.left(at + 1);
  return out;
}

// Applies one to eight random edits in turn to a random seed, each working on what the last one
// left. All choices come from rng, so the same generator state, seeds and options give the same
// bytes. Without seeds it starts from nothing and grows by insertions.
QByteArray Mutate(const QList<QByteArray> &seeds, std::mt19937 &rng, const FuzzOptions &opt) {
  QByteArray b = seeds.isEmpty() ? QByteArray() : seeds[qsizetype(rng() % uint32_t(seeds.size()))];
  const QList<QByteArray> &builtin = BuiltinTokens();
  const int edits = 1 + int(rng() % 8);
  for (int e = 0; e < edits; ++e) {
    // Stays 0 for an empty array, because the remainder by a size of zero is undefined; the edits
    // that change or remove a byte check for emptiness themselves.
    const qsizetype pos = b.isEmpty() ? 0 : qsizetype(rng() % uint32_t(b.size()));
    switch (rng() % 11) {
    case 0: if (!b.isEmpty()) b[pos] = char(rng()); break;                           // change a byte
    case 1: if (!b.isEmpty()) b[pos] = char(b[pos] ^ (1 << (rng() % 8))); break;      // flip a bit
    case 2: b.insert(pos, char(rng())); break;                                       // put one in
    case 3: if (!b.isEmpty()) b.remove(pos, 1 + qsizetype(rng() % 16)); break;        // drop a few
    case 4: {                                                                         // a token
      const qsizetype n = builtin.size() + opt.tokens.size();
      const qsizetype t = qsizetype(rng() % uint32_t(n));
      b.insert(pos, t < builtin.size() ? builtin[t] : opt.tokens[t - builtin.size()]);
      break;
    }
    // The run goes in before itself: "abcd" at 1 with length 2 becomes "abcbcd".
    case 5: b.insert(pos, b.mid(pos, 1 + qsizetype(rng() % 64))); break;              // repeat a run
    case 6: b.truncate(pos); break;                                                   // cut short
    case 7: {                                                                         // a 16/32-bit value
      static const uint32_t values[] = {0, 1, 0xFFFFFFFF, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 302, 101};
      const uint32_t v = values[rng() % std::size(values)];
      const int width = rng() % 2 ? 2 : 4;
      // Overwrites in place, low byte first, and stops at the end of the array, so the length
      // never changes: 302 in two bytes is 2E 01.
      for (int k = 0; k < width && pos + k < b.size(); ++k) b[pos + k] = char((v >> (8 * k)) & 0xFF);
      break;
    }
    case 8: {                                                                         // mixed with a seed
      if (seeds.isEmpty()) break;
      const QByteArray &other = seeds[qsizetype(rng() % uint32_t(seeds.size()))];
      const qsizetype from = other.isEmpty() ? 0 : qsizetype(rng() % uint32_t(other.size()));
      // The start of this input joined to the tail of a seed: "abcdef" cut at 2 and "12345" from 3
      // give "ab45".
      b = b.left(pos) + other.mid(from);
      break;
    }
    case 9: b.insert(pos, Garbage(rng, 1 + qsizetype(rng() % 32))); break;            // garbage
    default: {                                                                        // a line again
      // With no line end before pos, lastIndexOf gives -1 and the line starts at 0. In "aa\nbb\n"
      // at 3 the line is "bb\n", and 1 to 50 more copies go in ahead of it. Text without a line
      // end from pos on is left alone.
      const qsizetype start = b.lastIndexOf('\n', pos) + 1, end = b.indexOf('\n', pos);
      if (end >= 0) b.insert(start, b.mid(start, end - start + 1).repeated(1 + qsizetype(rng() % 50)));
      break;
    }
    }
  }
  if (b.size() > opt.maxSize) b.truncate(opt.maxSize);
  return b;
}

FuzzResult Fuzz(const QList<QByteArray> &seeds, const FuzzCheck &check, const FuzzOptions &opt) {
  FuzzResult result;
  std::snprintf(g_keepPath, sizeof g_keepPath, "%s",
                QFile::encodeName(FailureFolder() + QStringLiteral("/%1-crash.bin").arg(opt.name)).constData());
  // Made now, since KeepRunningInput only opens the file and cannot create its folder.
  QDir().mkpath(FailureFolder());
  struct sigaction sa = {};
  sa.sa_handler = OnCrash;
  sigemptyset(&sa.sa_mask);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) ::sigaction(kCrashSignals[i], &sa, &g_old[i]);

  Watchdog watchdog(opt.secondsPerInput);
  auto run = [&](const QByteArray &input, const QString &what) {
    // The size is stored before the pointer: a non-null pointer tells KeepRunningInput that an
    // input is running, and the size must already belong to it.
    g_size = input.size();
    g_data = input.constData();
    watchdog.started();
    const QString problem = check(input);
    watchdog.ended();
    g_data = nullptr;
    ++result.runs;
    // After 20 failures the runs go on and are counted, but no more inputs are kept. The run
    // number, counted from 1, goes into the kept file's name.
    if (!problem.isEmpty() && result.failures.size() < 20) {
      const QString kept = Keep(opt.name, result.runs, input);
      result.failures << QStringLiteral("%1 (%2, %3 bytes, kept in %4)").arg(problem, what).arg(input.size()).arg(kept);
    }
  };
  for (qsizetype s = 0; s < seeds.size(); ++s) {
    run(seeds[s], QStringLiteral("seed %1").arg(s));
    const QList<QByteArray> damaged = FixedDamages(seeds[s]);
    for (qsizetype d = 0; d < damaged.size(); ++d) run(damaged[d], QStringLiteral("damage %1 of seed %2").arg(d).arg(s));
  }
  // One generator serves all the changes, so "change 57" can be repeated only by making the 57
  // before it with the same seeds and options.
  std::mt19937 rng(opt.seed);
  for (int m = 0; m < opt.mutations; ++m) run(Mutate(seeds, rng, opt), QStringLiteral("change %1").arg(m));

  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) ::sigaction(kCrashSignals[i], &g_old[i], nullptr);
  return result;
}

FuzzResult FuzzFile(const QString &fileName, const QList<QByteArray> &seeds, const FuzzFileCheck &check,
                    const FuzzOptions &opt) {
  // One folder and one path serve all the inputs; each write truncates the one before, and the
  // folder is removed on return.
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
  const QString path = dir.path() + QLatin1Char('/') + fileName;
  return Fuzz(seeds, [&](const QByteArray &input) -> QString {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(input) != input.size())
      return QStringLiteral("the input could not be written to %1").arg(path);
    // Closed before the check, so that buffered bytes are in the file when the reader opens it.
    f.close();
    return check(path);
  }, opt);
}

// Reads all or nothing: the first file that cannot be opened drops the seeds read so far. Folders
// are not searched deeper, and error is left untouched on success.
QList<QByteArray> ReadSeeds(const QStringList &filesOrFolders, QString *error) {
  QList<QByteArray> seeds;
  for (const QString &a : filesOrFolders) {
    QStringList files;
    if (QFileInfo(a).isDir()) {
      // Sorted by name, so that seed numbers in failure messages stay the same while the files do.
      for (const QString &n : QDir(a).entryList(QDir::Files, QDir::Name)) files << QDir(a).filePath(n);
    } else {
      files << a;
    }
    for (const QString &path : files) {
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1").arg(path);
        return {};
      }
      seeds << f.readAll();
    }
  }
  return seeds;
}

} // namespace edu::test
