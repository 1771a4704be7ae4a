#pragma once
// What a sound test reads back: a wave file's samples, and the output that SDL's disk driver
// wrote ($SDL_DISKAUDIOFILE), as 16-bit stereo frames.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace edu::test {

// Whether the tests run on the named SDL audio driver ("disk", "dummy", "none"...).
inline bool AudioDriverIs(const char *name) { return qgetenv("SDL_AUDIODRIVER") == name; }

// A mono 16-bit wave file's samples (the first channel of each frame).
inline std::vector<int> WaveSamples(const QString &path) {
  SDL_AudioSpec spec;
  Uint8 *buf = nullptr;
  Uint32 len = 0;
  std::vector<int> out;
  if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &buf, &len)) return out;
  const auto *s = reinterpret_cast<const int16_t *>(buf);
  for (Uint32 i = 0; i < len / 2; i += spec.channels) out.push_back(s[i]);
  SDL_FreeWAV(buf);
  return out;
}

// The captured output, 44,100 frames a second.
struct CapturedAudio {
  std::vector<int16_t> left, right;
  explicit CapturedAudio(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray raw = f.readAll();
    const auto *s = reinterpret_cast<const int16_t *>(raw.constData());
    for (qsizetype i = 0; i + 1 < raw.size() / 2; i += 2) {
      left.push_back(s[i]);
      right.push_back(s[i + 1]);
    }
  }
  long frames() const { return long(left.size()); }
  // The first frame at or after from whose level passes the threshold; -1 when none.
  long firstAbove(long from, int threshold) const {
    for (long i = std::max(0L, from); i < frames(); ++i)
      if (std::abs(left[size_t(i)]) > threshold || std::abs(right[size_t(i)]) > threshold) return i;
    return -1;
  }
  // The last frame before to whose level passes the threshold.
  long lastAbove(long from, long to, int threshold) const {
    long last = -1;
    for (long i = from; i < std::min(to, frames()); ++i)
      if (std::abs(left[size_t(i)]) > threshold || std::abs(right[size_t(i)]) > threshold) last = i;
    return last;
  }
  int peak(long from, long to) const {
    int p = 0;
    for (long i = std::max(0L, from); i < std::min(to, frames()); ++i)
      p = std::max({p, std::abs(int(left[size_t(i)])), std::abs(int(right[size_t(i)]))});
    return p;
  }
  // Whether the wave sounds alone from frame at on, both channels within the rounding of the
  // mixer's format conversion.
  bool holdsAt(long at, const std::vector<int> &wave) const {
    if (at < 0 || at + long(wave.size()) > frames()) return false;
    for (size_t i = 0; i < wave.size(); ++i) {
      const size_t k = size_t(at) + i;
      if (std::abs(left[k] - wave[i]) > 2 || std::abs(right[k] - wave[i]) > 2) return false;
    }
    return true;
  }
};

// Where the wave begins as the first sound at or after from; -1 when it does not.
inline long FindWave(const CapturedAudio &c, const std::vector<int> &wave, long from) {
  size_t lead = 0;
  while (lead < wave.size() && std::abs(wave[lead]) <= 4) ++lead;
  const long hit = c.firstAbove(from, 4);
  if (hit < 0 || lead == wave.size()) return -1;
  const long start = hit - long(lead);
  return c.holdsAt(start, wave) ? start : -1;
}

// Where the wave sounds alone anywhere in the output, the first such place; -1 if nowhere.
inline long FindAlone(const CapturedAudio &c, const std::vector<int> &wave) {
  for (long k = 0; k + long(wave.size()) <= c.frames(); ++k)
    if (c.holdsAt(k, wave)) return k;
  return -1;
}

}  // namespace edu::test
