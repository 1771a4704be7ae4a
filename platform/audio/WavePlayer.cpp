#include "platform/audio/WavePlayer.h"
#include "platform/audio/AudioOutput.h"
#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <thread>

namespace edu {
namespace {

using audio::AudioOutput;

// A wave file's samples in the output's format (16-bit stereo at its rate); null when the file
// cannot be read as a wave.
std::shared_ptr<const std::vector<int16_t>> LoadFrames(const QString &path) {
  Mix_Chunk *chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
  if (!chunk) return nullptr;
  const auto *s = reinterpret_cast<const int16_t *>(chunk->abuf);
  auto frames = std::make_shared<std::vector<int16_t>>(s, s + chunk->alen / sizeof(int16_t));
  Mix_FreeChunk(chunk);
  return frames;
}

void SleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class SdlWavePlayer : public WaveSink {
public:
  // The output is made first, so that it outlives this player at program end.
  SdlWavePlayer() { AudioOutput::instance(); }

  void playSync(const QString &path) override {
    const int lengthMs = WaveLengthMs(path);
    if (lengthMs < 0) return;                       // missing or not a wave: nothing
    AudioOutput &out = AudioOutput::instance();
    if (!out.ready()) {                             // no device: the sound takes its time
      SleepMs(lengthMs);
      return;
    }
    auto frames = LoadFrames(path);
    if (!frames) return;
    const auto start = std::chrono::steady_clock::now();
    out.play(AudioOutput::EffectChannel, std::move(frames));
    // Wait for the sound's length and for the channel to finish (the output hands the last
    // samples to the device a buffer ahead); a device that stalls cannot hold the game longer
    // than the sound's own length and a little more.
    const auto end = start + std::chrono::milliseconds(lengthMs);
    const auto limit = end + std::chrono::milliseconds(250);
    for (auto now = start; now < limit; now = std::chrono::steady_clock::now()) {
      if (now >= end && !out.playing(AudioOutput::EffectChannel)) break;
      SleepMs(2);
    }
    out.halt(AudioOutput::EffectChannel);
  }

  void playAsync(const QString &path) override {
    AudioOutput &out = AudioOutput::instance();
    if (!out.ready()) return;
    out.halt(AudioOutput::VoiceChannel);            // a new voice replaces the old one
    if (WaveLengthMs(path) < 0) return;
    if (auto frames = LoadFrames(path)) out.play(AudioOutput::VoiceChannel, std::move(frames));
  }

  void stopAsync() override {
    if (AudioOutput::instance().ready()) AudioOutput::instance().halt(AudioOutput::VoiceChannel);
  }
};

SdlWavePlayer &SdlPlayer() {
  static SdlWavePlayer player;
  return player;
}

WaveSink *g_sink = nullptr;

} // namespace

WaveSink &WaveOutput() { return g_sink ? *g_sink : SdlPlayer(); }
void SetWaveSink(WaveSink *sink) { g_sink = sink; }

int WaveLengthMs(const QString &path) {
  if (path.isEmpty()) return -1;
  const QByteArray name = QFile::encodeName(path);
  SDL_AudioSpec spec;
  Uint8 *buf = nullptr;
  Uint32 len = 0;
  // SDL reads the header and data of every wave format it knows without needing a device.
  if (!SDL_LoadWAV(name.constData(), &spec, &buf, &len)) return -1;
  SDL_FreeWAV(buf);
  const int frameBytes = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  // No sound is recorded at fewer than a thousand samples a second: such a rate is a damaged
  // header, and playing it would hold the game for minutes or hours (and the mixer would blow
  // its few samples up to gigabytes at the device's rate).
  if (frameBytes <= 0 || spec.freq < MinWaveRate) return -1;
  return int(std::min<int64_t>((int64_t(len) / frameBytes) * 1000 / spec.freq, std::numeric_limits<int>::max()));
}

} // namespace edu
