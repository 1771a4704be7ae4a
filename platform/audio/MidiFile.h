#pragma once
// Standard MIDI files (format 0 and 1): the reader keeps every channel event with its time in
// milliseconds, taken from the song's own tempo map (Set Tempo meta events; 120 beats a minute
// until the first one) or from its SMPTE division.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace edu {

struct MidiEvent {
  double ms = 0;          // time from the song's start
  uint8_t status = 0;     // 0x80..0xEF (channel messages only)
  uint8_t data1 = 0;
  uint8_t data2 = 0;
};

struct MidiSong {
  bool valid = false;
  int format = 0;
  int tracks = 0;
  int division = 0;                 // ticks per quarter note (or the raw SMPTE word)
  double lengthMs = 0;              // time of the last event of any track (end-of-track included)
  std::vector<MidiEvent> events;    // sorted by time; at equal times in file order
};

// Reads a song from bytes; valid is false when the data is not a MIDI song. A truncated last
// track keeps the events read before the break.
MidiSong ParseMidi(const QByteArray &data);
// Reads a song file; valid is false when it is missing or not a MIDI song.
MidiSong ReadMidiFile(const QString &path);

} // namespace edu
