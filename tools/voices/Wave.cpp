/*
 * Parses and builds RIFF waves in memory and edits their samples in place. ReadWave walks the
 * chunks until it meets the sample data, and WaveBytes writes the plain 44-byte header that
 * ReadWave accepts. TrimSilence and Normalise work on the decoded samples; both leave a wave of
 * pure silence as it is.
 */
#include "tools/voices/Wave.h"
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace voices {

namespace {

uint32_t U32(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<uint32_t>(reinterpret_cast<const uchar *>(b.constData() + at));
}
uint16_t U16(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<uint16_t>(reinterpret_cast<const uchar *>(b.constData() + at));
}
void Put32(QByteArray &b, uint32_t v) {
  uchar x[4];
  qToLittleEndian(v, x);
  b.append(reinterpret_cast<const char *>(x), 4);
}
void Put16(QByteArray &b, uint16_t v) {
  uchar x[2];
  qToLittleEndian(v, x);
  b.append(reinterpret_cast<const char *>(x), 2);
}

} // namespace

Wave ReadWave(const QByteArray &b) {
  Wave w;
  if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return w;
  qsizetype at = 12;
  int rate = 0;
  bool pcm16mono = false;
  while (at + 8 <= b.size()) {
    const QByteArray id = b.mid(at, 4);
    const uint32_t size = U32(b, at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt " && body + 16 <= b.size()) {
      pcm16mono = U16(b, body) == 1 && U16(b, body + 2) == 1 && U16(b, body + 14) == 16;
      rate = int(U32(b, body + 4));
    } else if (id == "data") {
      // The format chunk has to come before the data, otherwise the wave is returned with rate 0,
      // as on every other failing path.
      if (!pcm16mono || rate <= 0) return w;
      qsizetype end = size == 0 || size == 0xFFFFFFFFu ? b.size() : body + qsizetype(size);
      end = std::min(end, b.size());
      // Stopping at i + 1 < end drops an odd last byte instead of reading past the data.
      for (qsizetype i = body; i + 1 < end; i += 2) w.samples.push_back(int16_t(U16(b, i)));
      w.rate = rate;
      return w;
    }
    // A chunk of unknown length cannot be skipped, so the search ends here.
    if (size == 0xFFFFFFFFu) return w;
    // Chunks start on even offsets: a body of 5 bytes is followed by one padding byte.
    at = body + qsizetype(size) + (size & 1);
  }
  return w;
}

QByteArray WaveBytes(const Wave &w) {
  QByteArray b;
  const uint32_t data = uint32_t(w.samples.size() * 2);
  b.append("RIFF");
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
  Put32(b, 36 + data);
  b.append("WAVEfmt ");
  Put32(b, 16);
  Put16(b, 1);                          // PCM
  Put16(b, 1);                          // mono
  Put32(b, uint32_t(w.rate));
  Put32(b, uint32_t(w.rate) * 2);       // bytes a second
  Put16(b, 2);                          // bytes a frame
  Put16(b, 16);
  b.append("data");
  Put32(b, data);
  for (int16_t s : w.samples) Put16(b, uint16_t(s));
  return b;
}

void TrimSilence(Wave &w) {
  constexpr int threshold = 32768 / 50;
  auto loud = [](int16_t s) { return std::abs(int(s)) > threshold; };
  const auto first = std::find_if(w.samples.begin(), w.samples.end(), loud);
  if (first == w.samples.end()) return;
  // base() of the reverse iterator points one past the last loud sample, so it serves directly as
  // an exclusive end.
  const auto last = std::find_if(w.samples.rbegin(), w.samples.rend(), loud).base();
  // At rate 1000 the margin is 40 samples: loud samples 1000 to 1499 keep the range 960 up to
  // 1540, 580 in all.
  const long margin = w.rate / 25;
  const long from = std::max(0L, long(first - w.samples.begin()) - margin);
  const long to = std::min(long(w.samples.size()), long(last - w.samples.begin()) + margin);
  w.samples = std::vector<int16_t>(w.samples.begin() + from, w.samples.begin() + to);
}

void Normalise(Wave &w) {
  int peak = 0;
  for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
  // Silence has no peak to divide by.
  if (peak == 0) return;
  const double gain = 0.9 * 32767.0 / peak;
  for (int16_t &s : w.samples)
    s = int16_t(std::clamp(std::lround(s * gain), -32767L, 32767L));
}

} // namespace voices
