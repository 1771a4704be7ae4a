#include "platform/audio/MidiFile.h"
#include "platform/audio/tests/SmfWriter.h"
#include <gtest/gtest.h>

namespace edu {
namespace {

using test::Smf;
using test::SmfTrack;

TEST(MidiFile, LengthFollowsTheTempoMap) {
  // A conductor track: 120 bpm for two quarters, then 60 bpm; a note track of four quarters.
  SmfTrack conductor;
  conductor.tempo(0, 500000).tempo(960, 1000000).end();
  SmfTrack notes;
  notes.bytes({0x00, 0xC0, 0x05}).note(0, 60, 960).note(0, 62, 960).end();
  const MidiSong song = ParseMidi(Smf(1, 480, {conductor, notes}));
  ASSERT_TRUE(song.valid);
  EXPECT_EQ(song.tracks, 2);
  // two quarters at 500 ms, two at 1000 ms
  EXPECT_DOUBLE_EQ(song.lengthMs, 3000.0);
  ASSERT_EQ(song.events.size(), 5u);
  EXPECT_EQ(song.events[0].status, 0xC0);
  EXPECT_DOUBLE_EQ(song.events[2].ms, 1000.0);   // second note-on after the tempo change
  EXPECT_DOUBLE_EQ(song.events[4].ms, 3000.0);
}

TEST(MidiFile, DefaultTempoRunningStatusAndEndOfTrack) {
  SmfTrack t;
  // note on with running status for the second note, note-off as velocity 0
  t.bytes({0x00, 0x90, 60, 90}).bytes({0x00, 64, 90}).bytes({0x83, 0x60, 60, 0}).bytes({0x00, 64, 0});
  t.end(480);   // the track ends a quarter after the last note
  const MidiSong song = ParseMidi(Smf(0, 480, {t}));
  ASSERT_TRUE(song.valid);
  ASSERT_EQ(song.events.size(), 4u);
  EXPECT_EQ(song.events[1].status, 0x90);
  EXPECT_EQ(song.events[1].data1, 64);
  EXPECT_DOUBLE_EQ(song.events[2].ms, 500.0);
  EXPECT_DOUBLE_EQ(song.lengthMs, 1000.0);       // end-of-track counts
}

TEST(MidiFile, SmpteDivision) {
  SmfTrack t;
  t.note(0, 60, 250).end();                       // 25 frames x 40 ticks = 1000 ticks a second
  const MidiSong song = ParseMidi(Smf(0, (0xE7 << 8) | 40, {t}));
  ASSERT_TRUE(song.valid);
  EXPECT_DOUBLE_EQ(song.lengthMs, 250.0);
}

TEST(MidiFile, BadDataIsNotASong) {
  SmfTrack t;
  t.note(0, 60, 480).end();
  const QByteArray good = Smf(0, 480, {t});
  struct Case { const char *what; QByteArray data; bool valid; };
  const Case cases[] = {
      {"empty", QByteArray(), false},
      {"wave file", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), false},
      {"text", QByteArray("hello, this is no song at all"), false},
      {"header only", good.left(14), false},
      {"zero division", Smf(0, 0, {t}), false},
      {"truncated track keeps what was read", good.left(good.size() - 5), true},
  };
  for (const Case &c : cases) {
    const MidiSong song = ParseMidi(c.data);
    EXPECT_EQ(song.valid, c.valid) << c.what;
  }
  // random bytes after a valid header never crash
  QByteArray junk = good.left(22);
  for (int i = 0; i < 4000; ++i) junk.append(char((i * 7919 + 13) & 0xFF));
  (void)ParseMidi(junk);
}

TEST(MidiFile, ShippedSongsLastThirtyToNinetySeconds) {
  const QString dir = QString::fromLocal8Bit(qgetenv("EDU_SOURCE_DIR")) + "/tools/songs/midi";
  int count = 0;
  // The lengths the song writer works out from its arrangement, the last two bars slowing
  // down; a reader that ignored the tempo map would be about a second short.
  struct Song { const char *name; double seconds; };
  const Song songs[] = {{"小星星.Mid", 61.071},        {"兩隻老虎.Mid", 52.279},
                        {"倫敦鐵橋垮下來.Mid", 54.528}, {"王老先生有塊地.Mid", 60.812},
                        {"瑪莉有隻小綿羊.Mid", 50.893}, {"歡樂頌.Mid", 71.671},
                        {"生日快樂.Mid", 47.712},      {"小蜜蜂.Mid", 66.893}};
  for (const auto &[name, seconds] : songs) {
    const MidiSong song = ReadMidiFile(dir + "/" + QString::fromUtf8(name));
    ASSERT_TRUE(song.valid) << name;
    EXPECT_NEAR(song.lengthMs, seconds * 1000, 2) << name;
    EXPECT_GE(song.lengthMs, 30000) << name;
    EXPECT_LE(song.lengthMs, 90000) << name;
    // melody, second melody, bass and accompaniment channels all play notes
    bool channels[16] = {};
    for (const MidiEvent &e : song.events)
      if ((e.status & 0xF0) == 0x90 && e.data2 > 0) channels[e.status & 0x0F] = true;
    EXPECT_TRUE(channels[0] && channels[1] && channels[2] && channels[3]) << name;
    ++count;
  }
  EXPECT_EQ(count, 8);
  EXPECT_FALSE(ReadMidiFile(dir + "/no such song.Mid").valid);
}

} // namespace
} // namespace edu
