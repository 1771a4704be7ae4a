// The output's last stage: effects summed with the songs and brought into 16-bit range. An
// effect over a song must never clip, and sound that fits is passed unchanged.
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MidiSequencer.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QFile>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace edu {
namespace {

using audio::Limiter;

QString Source(const QString &rel) { return QString::fromLocal8Bit(qgetenv("EDU_SOURCE_DIR")) + "/" + rel; }

// A mono 16-bit wave at 44,100 Hz as interleaved stereo floats.
std::vector<float> WaveStereo(const QString &path) {
  SDL_AudioSpec spec;
  Uint8 *buf = nullptr;
  Uint32 len = 0;
  std::vector<float> out;
  if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &buf, &len)) return out;
  EXPECT_EQ(spec.freq, 44100);
  const auto *s = reinterpret_cast<const int16_t *>(buf);
  for (Uint32 i = 0; i < len / 2; i += spec.channels) out.insert(out.end(), 2, float(s[i]) / 32768.0f);
  SDL_FreeWAV(buf);
  return out;
}

// Runs the limiter over a whole signal in the device's buffers of 1,024 frames.
std::vector<int16_t> Limit(const std::vector<float> &in) {
  Limiter limiter(44100);
  std::vector<int16_t> out(in.size());
  const int frames = int(in.size() / 2);
  for (int at = 0; at < frames; at += 1024)
    limiter.process(in.data() + 2 * at, out.data() + 2 * at, std::min(1024, frames - at));
  return out;
}

// What the mixer did before: the song made 16-bit, then the effect added with saturation.
int16_t OldMix(float song, float effect) {
  const long m = std::clamp(std::lrint(song * 32767.0f), -32768L, 32767L);
  return int16_t(std::clamp(m + std::lrint(effect * 32768.0f), -32768L, 32767L));
}
bool FullScale(long v) { return v >= 32767 || v <= -32768; }

TEST(OutputMixing, SoundThatFitsPassesUnchangedAndPeaksStayUnderTheCeiling) {
  // Half a second at half scale, a quarter second at 1.6 times full scale, then half scale.
  std::vector<float> in;
  for (int i = 0; i < 44100; ++i) {
    const float level = i >= 22050 && i < 33075 ? 1.6f : 0.5f;
    const float v = level * float(std::sin(2 * M_PI * 440 * i / 44100.0));
    in.push_back(v);
    in.push_back(-v);
  }
  const std::vector<int16_t> out = Limit(in);
  long peak = 0, jump = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    peak = std::max(peak, std::labs(long(out[i])));
    if (i >= 2) jump = std::max(jump, std::labs(long(out[i]) - long(out[i - 2])));
  }
  EXPECT_LE(peak, long(Limiter::Ceiling * 32768) + 1);
  EXPECT_GT(peak, 31000);                       // held at the ceiling, not squashed
  EXPECT_LT(jump, 32768 / 4);                   // no step where the gain falls: it ramps
  // Before the loud part every sample is the input's own; 60 ms after it, again.
  for (size_t i = 0; i < 2 * 21000; ++i) ASSERT_EQ(out[i], std::lrint(in[i] * 32768.0f)) << i;
  for (size_t i = 2 * (33075 + 2700); i < out.size(); ++i) ASSERT_EQ(out[i], std::lrint(in[i] * 32768.0f)) << i;
}

// The loudest effect (win2.wav) over every shipped song, started every quarter second of the
// first twenty seconds: measured how often the old mixing clipped, and that nothing clips now.
TEST(OutputMixing, AnEffectOverASongNeverClips) {
  if (SoundfontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const std::vector<float> win2 = WaveStereo(Source("tools/sounds/wave/win2.wav"));
  ASSERT_FALSE(win2.empty());
  const int effectFrames = int(win2.size() / 2);
  const QStringList songs = QDir(Source("tools/songs/midi")).entryList({"*.Mid"}, QDir::Files);
  ASSERT_GE(songs.size(), 8);
  double worstBefore = 0, worstSong = 0;
  int placements = 0, clippedAfter = 0, clippedPlacements = 0;
  for (const QString &name : songs) {
    int songPlacements = 0, songClipped = 0;
    int64_t now = 0;
    MidiSequencer seq([&now] { return now; }, false);
    seq.setFileName(Source("tools/songs/midi/" + name));
    ASSERT_TRUE(seq.command("Open")) << name.toStdString();
    ASSERT_TRUE(seq.command("Play"));
    const int songFrames = 20 * 44100 + effectFrames;
    std::vector<float> song(size_t(2 * songFrames));
    for (int at = 0; at < songFrames; at += 1024) seq.renderOffline(song.data() + 2 * at, std::min(1024, songFrames - at));
    for (int start = 0; start + effectFrames <= songFrames; start += 44100 / 4) {
      std::vector<float> sum(win2.size());
      int before = 0;
      for (int i = 0; i < effectFrames; ++i) {
        bool clipped = false;
        for (int c = 0; c < 2; ++c) {
          const size_t k = size_t(2 * i + c);
          const float s = song[size_t(2 * start) + k];
          sum[k] = s + win2[k];
          clipped = clipped || FullScale(OldMix(s, win2[k]));
        }
        before += clipped;
      }
      const std::vector<int16_t> out = Limit(sum);
      for (int16_t v : out) clippedAfter += FullScale(v);
      worstBefore = std::max(worstBefore, double(before) / effectFrames);
      ++placements;
      ++songPlacements;
      songClipped += before > 0;
      if (before > 0 && qEnvironmentVariableIsSet("EDU_MIX_PLACES")) std::printf("%s %d\n", qPrintable(name), start / 441);
    }
    clippedPlacements += songClipped;
    worstSong = std::max(worstSong, double(songClipped) / songPlacements);
  }
  std::printf("win2 over %d songs at %d places: the old mixing clipped at %d places (%.1f %%; up to %.1f %% of one "
              "song's places, up to %.3f %% of the effect's frames); the limiter clipped %d samples\n",
              int(songs.size()), placements, clippedPlacements, 100.0 * clippedPlacements / placements, 100 * worstSong,
              100 * worstBefore, clippedAfter);
  RecordProperty("clipped_places_before_percent", QString::number(100.0 * clippedPlacements / placements, 'f', 1).toStdString());
  RecordProperty("clipped_places_before_worst_song_percent", QString::number(100 * worstSong, 'f', 1).toStdString());
  EXPECT_GT(clippedPlacements, 0);   // the measurement does reach the songs' loud places
  EXPECT_EQ(clippedAfter, 0);
}

} // namespace
} // namespace edu
