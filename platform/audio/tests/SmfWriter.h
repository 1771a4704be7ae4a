/*
 * Chained SmfTrack calls append timed events to a byte buffer, and Smf wraps those buffers in a
 * header and length-prefixed chunks. Nothing adds the end-of-track event by itself, so end() comes
 * last on each track.
 */
#pragma once
// Builds small standard MIDI files in memory for the tests.
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace edu::test {

class SmfTrack {
public:
  SmfTrack &delta(uint32_t ticks) { vlq(ticks); return *this; }
  SmfTrack &bytes(std::initializer_list<int> b) { for (int v : b) data.append(char(v)); return *this; }
  SmfTrack &tempo(uint32_t ticks, uint32_t usPerQuarter) {
    return delta(ticks).bytes({0xFF, 0x51, 0x03, int(usPerQuarter >> 16) & 0xFF,
                               int(usPerQuarter >> 8) & 0xFF, int(usPerQuarter) & 0xFF});
  }
  // The next event's delta counts from this note's release, so successive calls play in sequence,
  // not as chords.
  SmfTrack &note(uint32_t ticksBefore, int pitch, uint32_t length, int channel = 0) {
    delta(ticksBefore).bytes({0x90 | channel, pitch, 100});
    return delta(length).bytes({0x80 | channel, pitch, 0});
  }
  SmfTrack &end(uint32_t ticks = 0) { return delta(ticks).bytes({0xFF, 0x2F, 0x00}); }
  QByteArray data;

private:
  // Seven bits a byte, lowest group stored first and appended in reverse; the high bit says more
  // bytes follow. 480 becomes 0x83 0x60.
  void vlq(uint32_t v) {
    char buf[5];
    int n = 0;
    buf[n++] = char(v & 0x7F);
    while (v >>= 7) buf[n++] = char(0x80 | (v & 0x7F));
    while (n) data.append(buf[--n]);
  }
};

inline QByteArray Smf(int format, int division, const std::vector<SmfTrack> &tracks) {
  QByteArray out("MThd");
  auto be = [&out](uint32_t v, int n) { for (int i = n - 1; i >= 0; --i) out.append(char((v >> (8 * i)) & 0xFF)); };
  be(6, 4); be(uint32_t(format), 2); be(uint32_t(tracks.size()), 2); be(uint32_t(division), 2);
  for (const SmfTrack &t : tracks) {
    out += "MTrk";
    be(uint32_t(t.data.size()), 4);
    out += t.data;
  }
  return out;
}

// A song of one note held for ms milliseconds at 120 beats a minute (480 ticks a quarter).
inline QByteArray OneNoteSong(int ms, int pitch = 60) {
  SmfTrack t;
  t.bytes({0x00, 0xC0, 0x00});                         // piano
  // No tempo event is written, so the format's default of 500 ms a quarter applies: 2000 ms gives
  // 1920 ticks.
  t.note(0, pitch, uint32_t(ms * 480 / 500)).end();
  return Smf(0, 480, {t});
}

} // namespace edu::test
