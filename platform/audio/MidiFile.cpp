/*
 * Turns the bytes of a Standard MIDI file into one time-ordered list of channel events stamped in
 * milliseconds. ParseMidi checks the header, then hands each track chunk to ReadTrack, which
 * appends events in ticks to a list shared by the tracks. Only after that list is sorted can ticks
 * become milliseconds, because a tempo change in one track governs the notes of the others. The
 * song is marked valid as the last step, so every early return yields an invalid one, perhaps with
 * some header fields filled in.
 */
#include "platform/audio/MidiFile.h"
#include <QFile>
#include <algorithm>
#include <map>

namespace edu {
namespace {

struct RawEvent {
  uint64_t tick;
  int order;              // file order, to keep equal times stable
  bool tempo;             // a Set Tempo meta event (value in tempoUs)
  uint32_t tempoUs;
  uint8_t status, data1, data2;
};

// A bounds-checked big-endian cursor over bytes it does not own. Reads past the end give 0 rather
// than fail, so callers ask has() first wherever a cut must be noticed.
class Reader {
public:
  Reader(const uint8_t *p, size_t n) : p_(p), n_(n) {}
  bool has(size_t k) const { return pos_ + k <= n_; }
  size_t pos() const { return pos_; }
  void skip(size_t k) { pos_ = std::min(n_, pos_ + k); }
  uint8_t u8() { return pos_ < n_ ? p_[pos_++] : 0; }
  uint8_t peek() const { return pos_ < n_ ? p_[pos_] : 0; }
  uint32_t be(int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | u8();
    return v;
  }
  // A variable-length quantity (at most four bytes); false when the data ends inside it.
  bool vlq(uint32_t &v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      if (!has(1)) return false;
      const uint8_t b = u8();
      // Seven bits a byte, high group first: 0x83 0x60 gives (3 << 7) | 0x60 = 480.
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return true;
  }

private:
  const uint8_t *p_;
  size_t n_;
  size_t pos_ = 0;
};

int DataBytes(uint8_t status) {
  switch (status & 0xF0) {
  case 0xC0: case 0xD0: return 1;
  default: return 2;
  }
}

// Reads one track chunk's events; returns the tick of its last event.
uint64_t ReadTrack(Reader r, std::vector<RawEvent> &out, int &order) {
  uint64_t tick = 0;
  uint8_t running = 0;
  while (r.has(1)) {
    uint32_t delta;
    if (!r.vlq(delta)) break;
    tick += delta;
    if (!r.has(1)) break;
    // Only peeked at: under running status this byte is already the first data byte and must stay
    // unread.
    uint8_t status = r.peek();
    if (status < 0x80) {
      if (!running) break;          // data byte with no running status: the track is broken
      status = running;
    } else {
      r.u8();
    }
    if (status == 0xFF) {
      const uint8_t type = r.u8();
      uint32_t len;
      if (!r.vlq(len) || !r.has(len)) break;
      if (type == 0x51 && len == 3) {
        const uint32_t us = r.be(3);
        // A tempo of zero is dropped, since it would stop the song's time from advancing.
        if (us > 0) out.push_back({tick, order++, true, us, 0, 0, 0});
      } else {
        r.skip(len);
      }
      // The tick already includes this event's delta, so silence before the end of the track
      // counts towards the song's length.
      if (type == 0x2F) return tick;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      uint32_t len;
      if (!r.vlq(len) || !r.has(len)) break;
      r.skip(len);
      running = 0;
      continue;
    }
    if (status >= 0xF0) break;        // system common/real-time bytes do not belong in a file
    running = status;
    const int n = DataBytes(status);
    if (!r.has(n)) break;
    const uint8_t d1 = r.u8() & 0x7F;
    const uint8_t d2 = n == 2 ? (r.u8() & 0x7F) : 0;
    out.push_back({tick, order++, false, 0, status, d1, d2});
  }
  return tick;
}

} // namespace

MidiSong ParseMidi(const QByteArray &data) {
  MidiSong song;
  const auto *p = reinterpret_cast<const uint8_t *>(data.constData());
  Reader r(p, size_t(data.size()));
  if (!r.has(14) || data.left(4) != "MThd") return song;
  r.skip(4);
  const uint32_t headerLen = r.be(4);
  if (headerLen < 6 || !r.has(headerLen)) return song;
  song.format = int(r.be(2));
  const int declaredTracks = int(r.be(2));
  song.division = int(r.be(2));
  r.skip(headerLen - 6);
  if (song.format > 2 || song.division == 0) return song;

  std::vector<RawEvent> raw;
  int order = 0;
  uint64_t lastTick = 0;
  int tracks = 0;
  while (r.has(8) && tracks < std::max(declaredTracks, 1) + 64) {
    const QByteArray id = data.mid(int(r.pos()), 4);
    r.skip(4);
    const uint32_t len = r.be(4);
    const size_t start = r.pos();
    const size_t avail = std::min<size_t>(len, size_t(data.size()) - start);
    if (id == "MTrk") {
      lastTick = std::max(lastTick, ReadTrack(Reader(p + start, avail), raw, order));
      ++tracks;
    }
    // Moves on by the chunk's stated size, wherever ReadTrack stopped in its own copy of the
    // reader, so a broken track does not disturb the next.
    r.skip(avail);
  }
  if (tracks == 0) return song;
  song.tracks = tracks;

  std::stable_sort(raw.begin(), raw.end(), [](const RawEvent &a, const RawEvent &b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });

  // Ticks to milliseconds: a running sum over the tempo changes.
  const bool smpte = (song.division & 0x8000) != 0;
  double msPerTick;
  if (smpte) {
    // The high byte is a negative frame rate in two's complement: 0xE728 gives 256 - 231 = 25
    // frames of 40 ticks, so 1 ms a tick.
    const int fps = 256 - ((song.division >> 8) & 0xFF);
    const int perFrame = song.division & 0xFF;
    msPerTick = (fps > 0 && perFrame > 0) ? 1000.0 / (fps * perFrame) : 0;
    if (msPerTick <= 0) return song;
  } else {
    msPerTick = 500.0 / song.division;   // 500000 us a quarter until the first tempo
  }
  double baseMs = 0;
  uint64_t baseTick = 0;
  // The subtraction is unsigned, so ticks must not precede baseTick; the sort ensures that.
  auto msAt = [&](uint64_t tick) { return baseMs + double(tick - baseTick) * msPerTick; };
  song.events.reserve(raw.size());
  for (const RawEvent &e : raw) {
    if (e.tempo) {
      if (!smpte) {
        // The time up to here is settled at the old tempo before the rate changes. With division
        // 480 and a change to 1000000 us at tick 960, baseMs becomes 1000 and tick 1920 falls at
        // 3000 ms.
        baseMs = msAt(e.tick);
        baseTick = e.tick;
        msPerTick = e.tempoUs / 1000.0 / song.division;
      }
      continue;
    }
    song.events.push_back({msAt(e.tick), e.status, e.data1, e.data2});
  }
  song.lengthMs = msAt(std::max(lastTick, raw.empty() ? 0 : raw.back().tick));
  song.valid = true;
  return song;
}

MidiSong ReadMidiFile(const QString &path) {
  if (path.isEmpty()) return {};
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  if (f.size() > 16 * 1024 * 1024) return {};   // no song is this large
  return ParseMidi(f.readAll());
}

} // namespace edu
