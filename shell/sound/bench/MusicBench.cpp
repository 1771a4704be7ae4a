// Background music: how soon a song is heard after PlayNewMusic, and what a playing song costs.
// The first two need a sound output; on a machine without one run them with
// SDL_AUDIODRIVER=dummy (SDL's silent driver keeps the real pace of a sound card).
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MidiSequencer.h"
#include "shell/sound/MusicService.h"
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// The suite's own songs, beside their generator in the source tree.
QStringList ShippedSongs() {
  const QDir dir(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                 QStringLiteral("/../../../tools/songs/midi"));
  QStringList songs;
  for (const QString &name : dir.entryList({QStringLiteral("*.Mid")}, QDir::Files, QDir::Name))
    songs << dir.absoluteFilePath(name);
  return songs;
}

int64_t NowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

bool NeedOutput(benchmark::State &state) {
  if (edu::audio::AudioOutput::instance().ready() && !edu::SoundfontPath().isEmpty()) return true;
  state.SkipWithError("no sound output or no soundfont (try SDL_AUDIODRIVER=dummy)");
  return false;
}

// From the call of PlayNewMusic to the first audible sample of the song at the output, each
// iteration a different song (the chosen-song mode, so no setting is read or written).
void BM_PlayNewMusicToFirstSound(benchmark::State &state) {
  if (!NeedOutput(state)) return;
  const QStringList songs = ShippedSongs();
  if (songs.isEmpty()) {
    state.SkipWithError("the songs are missing");
    return;
  }
  edu::MusicService music;
  auto *seq = dynamic_cast<edu::MidiSequencer *>(&music.device());
  music.setMusicMode(2);
  std::vector<double> ms;
  double callMs = 0;
  int i = 0;
  for (auto _ : state) {
    music.setMusicSong(songs[i++ % songs.size()]);
    const int64_t start = NowUs();
    music.PlayNewMusic();
    const int64_t returned = NowUs();
    while (seq->firstAudibleSteadyUs() < 0 && NowUs() - start < 2000000)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    const int64_t heard = seq->firstAudibleSteadyUs();
    if (heard < 0) {
      state.SkipWithError("the song was never heard");
      break;
    }
    const double latency = double(heard - start) / 1000.0;
    state.SetIterationTime(latency / 1000.0);
    ms.push_back(latency);
    callMs = std::max(callMs, double(returned - start) / 1000.0);
    music.StopMusic();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));   // the tail dies away
  }
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
  state.counters["max_call_ms"] = callMs;
}
BENCHMARK(BM_PlayNewMusicToFirstSound)->UseManualTime()->Iterations(24)->Unit(benchmark::kMillisecond);

// The processor time of the whole program while a song plays on with its loop timer: the
// share of one core (percent) over ten seconds of the busiest song.
void BM_SongPlayingCpu(benchmark::State &state) {
  if (!NeedOutput(state)) return;
  const QStringList songs = ShippedSongs();
  if (songs.isEmpty()) {
    state.SkipWithError("the songs are missing");
    return;
  }
  edu::MusicService music;
  music.setMusicMode(2);
  double worst = 0;
  QString worstSong;
  for (auto _ : state) {
    for (const QString &song : songs) {
      music.setMusicSong(song);
      music.PlayNewMusic();
      QEventLoop loop;
      QTimer::singleShot(300, &loop, &QEventLoop::quit);   // past the start of the song
      loop.exec();
      const double cpu0 = CpuSeconds();
      const int64_t wall0 = NowUs();
      QTimer::singleShot(state.range(0), &loop, &QEventLoop::quit);
      loop.exec();
      const double share = 100.0 * (CpuSeconds() - cpu0) / (double(NowUs() - wall0) / 1e6);
      if (share > worst) {
        worst = share;
        worstSong = QFileInfo(song).fileName();
      }
      music.StopMusic();
    }
  }
  state.counters["worst_cpu_percent"] = worst;
  state.SetLabel(worstSong.toStdString());
}
BENCHMARK(BM_SongPlayingCpu)->Arg(4000)->Iterations(1)->Unit(benchmark::kSecond);

// Rendering alone, without a device: seconds of song rendered per second of processor time.
void BM_RenderSongOffline(benchmark::State &state) {
  if (edu::SoundfontPath().isEmpty()) {
    state.SkipWithError("no soundfont");
    return;
  }
  const QStringList songs = ShippedSongs();
  if (songs.isEmpty()) {
    state.SkipWithError("the songs are missing");
    return;
  }
  int64_t now = 0;
  edu::MidiSequencer seq([&now] { return now; }, false);
  seq.setFileName(songs.first());
  seq.command(QStringLiteral("Open"));
  seq.command(QStringLiteral("Play"));
  std::vector<float> buf(2 * 1024);
  seq.renderOffline(buf.data(), 1024);        // loads the instruments
  int64_t frames = 0;
  for (auto _ : state) {
    seq.renderOffline(buf.data(), 1024);
    benchmark::DoNotOptimize(buf.data());
    frames += 1024;
    if (frames > 44100 * 40) {                // back to the start before the song ends
      seq.setFrom(0);
      seq.command(QStringLiteral("Play"));
      frames = 0;
    }
  }
  state.counters["audio_s_per_s"] =
      benchmark::Counter(double(state.iterations()) * 1024 / 44100, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderSongOffline)->MinTime(2.0);

} // namespace
