// Renders a MIDI song to a 16-bit stereo wave file with the suite's sequencer and soundfont, to
// check a song's length and level by ear or with sox: render_song <song.Mid> <out.wav>
#include "platform/audio/MidiSequencer.h"
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

void PutLe(QByteArray &b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: render_song <song.Mid> <out.wav>\n");
    return 2;
  }
  int64_t now = 0;
  edu::MidiSequencer seq([&now] { return now; }, false);   // rendered here, not on a device
  seq.setFileName(QString::fromLocal8Bit(argv[1]));
  if (!seq.command("Open") || !seq.command("Play")) {
    std::fprintf(stderr, "not a song: %s\n", argv[1]);
    return 1;
  }
  const int rate = 44100;
  const int64_t total = int64_t(rate) * (seq.length() + 1500) / 1000;   // with the reverb's tail
  std::vector<float> buf(2 * 1024);
  QByteArray pcm;
  float peak = 0;
  for (int64_t done = 0; done < total; done += 1024) {
    const int n = int(std::min<int64_t>(1024, total - done));
    seq.renderOffline(buf.data(), n);
    for (int i = 0; i < 2 * n; ++i) {
      peak = std::max(peak, std::fabs(buf[size_t(i)]));
      const float v = std::clamp(buf[size_t(i)], -1.0f, 1.0f);
      PutLe(pcm, uint32_t(uint16_t(int16_t(std::lrint(v * 32767)))), 2);
    }
  }
  QByteArray wav("RIFF");
  PutLe(wav, uint32_t(36 + pcm.size()), 4);
  wav += "WAVEfmt ";
  PutLe(wav, 16, 4); PutLe(wav, 1, 2); PutLe(wav, 2, 2); PutLe(wav, rate, 4);
  PutLe(wav, rate * 4, 4); PutLe(wav, 4, 2); PutLe(wav, 16, 2);
  wav += "data";
  PutLe(wav, uint32_t(pcm.size()), 4);
  wav += pcm;
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size()) return 1;
  std::printf("%s: length %lld ms, peak %.2f\n", argv[1], static_cast<long long>(seq.length()), peak);
  return 0;
}
