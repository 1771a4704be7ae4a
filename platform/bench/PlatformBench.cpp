// The platform layer's hot paths: settings reads and writes, CP950 text, case-blind file
// look-up and directory look-up, the random generator.
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Settings go to a temporary folder while a benchmark runs, never to the user's own.
class TempSettings {
public:
  TempSettings() : saved_(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }
  ~TempSettings() {
    if (saved_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", saved_);
  }

private:
  QTemporaryDir dir_;
  QByteArray saved_;
};

// A top-ten table of every game: 12 sections of 20 keys.
void FillTopRec() {
  for (int g = 0; g < 12; ++g)
    for (int i = 0; i < 10; ++i) {
      edu::SaveSetting(QStringLiteral("TopRec"), QStringLiteral("game%1").arg(g), QStringLiteral("Name%1").arg(i), QStringLiteral("小朋友%1").arg(i));
      edu::SaveSetting(QStringLiteral("TopRec"), QStringLiteral("game%1").arg(g), QStringLiteral("Score%1").arg(i), QString::number(100 - i));
    }
}

void BM_SettingsRead(benchmark::State &state) {
  TempSettings temp;
  FillTopRec();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(edu::GetSetting(QStringLiteral("toprec"), QStringLiteral("GAME7"), QStringLiteral("score%1").arg(i++ % 10)));
  }
}
BENCHMARK(BM_SettingsRead);

// One write: lock, re-read and parse of the 240-key file, a new file synced and renamed.
void BM_SettingsWrite(benchmark::State &state) {
  TempSettings temp;
  FillTopRec();
  int i = 0;
  for (auto _ : state) {
    if (!edu::SaveSetting(QStringLiteral("TopRec"), QStringLiteral("game3"), QStringLiteral("Score%1").arg(i % 10), QString::number(i))) {
      state.SkipWithError("write failed");
      break;
    }
    ++i;
  }
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

// 64 KB of Chinese text with line ends, decoded and encoded.
QByteArray Big5Text() {
  QString text;
  const QString line = QStringLiteral("小朋友一起來玩數字遊戲，注音ㄅㄆㄇㄈ，ABC 123。");
  while (text.size() < 32768) text += line + QStringLiteral("\r\n");
  return edu::EncodeCp950(text);
}

void BM_DecodeCp950(benchmark::State &state) {
  const QByteArray bytes = Big5Text();
  for (auto _ : state) benchmark::DoNotOptimize(edu::DecodeCp950(bytes));
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_DecodeCp950)->Unit(benchmark::kMicrosecond);

void BM_EncodeCp950(benchmark::State &state) {
  const QString text = edu::DecodeCp950(Big5Text());
  for (auto _ : state) benchmark::DoNotOptimize(edu::EncodeCp950(text));
  state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_EncodeCp950)->Unit(benchmark::kMicrosecond);

// A sound file named in another letter case than on disk, in a folder of 200 files.
struct SoundFolder {
  QTemporaryDir dir;
  SoundFolder() {
    QDir().mkpath(dir.path() + QStringLiteral("/_share/wave"));
    for (int i = 0; i < 200; ++i) {
      QFile f(dir.path() + QStringLiteral("/_share/wave/sound%1.wav").arg(i));
      (void)f.open(QIODevice::WriteOnly);
    }
  }
};

void BM_ResolveCase(benchmark::State &state) {
  SoundFolder folder;
  const QString asked = folder.dir.path() + QStringLiteral("\\_SHARE\\Wave\\Sound150.WAV");
  for (auto _ : state) benchmark::DoNotOptimize(edu::ResolveCase(asked));
  if (!edu::FileExists(asked)) state.SkipWithError("not found");
}
BENCHMARK(BM_ResolveCase)->Unit(benchmark::kMicrosecond);

void BM_DirPattern(benchmark::State &state) {
  SoundFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(edu::Dir(folder.dir.path() + QStringLiteral("/_share/wave"), QStringLiteral("Sound1*.Wav")));
}
BENCHMARK(BM_DirPattern)->Unit(benchmark::kMicrosecond);

void BM_RandomNext(benchmark::State &state) {
  edu::Random r;
  for (auto _ : state) benchmark::DoNotOptimize(r.next());
}
BENCHMARK(BM_RandomNext);

} // namespace
