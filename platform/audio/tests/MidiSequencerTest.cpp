#include "platform/audio/MidiSequencer.h"
#include "platform/audio/tests/SmfWriter.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace edu {
namespace {

QString WriteFile(const QString &name, const QByteArray &data) {
  const QString path = test::NewTempFolder("seq") + "/" + name;
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
  return path;
}

class Sequencer : public ::testing::Test {
protected:
  int64_t now = 1000;
  MidiSequencer seq{[this] { return now; }, false};   // no device: the song runs on this clock
};

TEST_F(Sequencer, LengthAndPositionInMilliseconds) {
  seq.setFileName(WriteFile("a.Mid", test::OneNoteSong(2000)));
  EXPECT_EQ(seq.length(), 0);
  ASSERT_TRUE(seq.command("Open"));
  EXPECT_EQ(seq.length(), 2000);
  EXPECT_EQ(seq.position(), 0);
  ASSERT_TRUE(seq.command("Play"));
  now += 750;
  EXPECT_EQ(seq.position(), 750);
  ASSERT_TRUE(seq.command("Stop"));
  now += 5000;
  EXPECT_EQ(seq.position(), 750);          // stopped where it was
  ASSERT_TRUE(seq.command("play"));        // plays on from there
  now += 250;
  EXPECT_EQ(seq.position(), 1000);
  now += 60000;
  EXPECT_EQ(seq.position(), 2000);         // never beyond the end
  EXPECT_TRUE(seq.isPlaying());
}

// Where the song is rendered, its position is what has been rendered, whatever the clock says:
// a device that is slow or stalls holds the position back.
TEST(SequencerRendering, ThePositionIsWhatHasBeenRendered) {
  int64_t now = 0;
  MidiSequencer seq([&now] { return now; }, false);
  seq.setFileName(WriteFile("a.Mid", test::OneNoteSong(2000)));
  ASSERT_TRUE(seq.command("Open"));
  ASSERT_TRUE(seq.command("Play"));
  std::vector<float> buf(2 * 44100);
  seq.renderOffline(buf.data(), 22050);            // half a second rendered ...
  now += 60000;                                    // ... while a minute went by
  EXPECT_NEAR(double(seq.position()), 500, 2);
  seq.command("Stop");
  EXPECT_NEAR(double(seq.position()), 500, 2);     // stopped where it was heard to
  seq.command("Play");
  seq.renderOffline(buf.data(), 44100);
  EXPECT_NEAR(double(seq.position()), 1500, 2);
  EXPECT_LT(seq.position(), seq.length());
  seq.renderOffline(buf.data(), 44100);
  EXPECT_EQ(seq.position(), 2000);                 // at the end, never beyond it
}

TEST_F(Sequencer, FromRestartsAndIsUsedOnce) {
  seq.setFileName(WriteFile("a.Mid", test::OneNoteSong(1000)));
  ASSERT_TRUE(seq.command("Open"));
  ASSERT_TRUE(seq.command("Play"));
  now += 1200;
  ASSERT_EQ(seq.position(), 1000);
  seq.command("stop");
  seq.setFrom(0);
  seq.command("Play");
  EXPECT_EQ(seq.position(), 0);
  now += 100;
  EXPECT_EQ(seq.position(), 100);
  seq.command("Stop");
  seq.command("Play");                     // no From: plays on from 100
  EXPECT_EQ(seq.position(), 100);
  seq.setFrom(400);
  seq.command("Play");
  EXPECT_EQ(seq.position(), 400);
}

TEST_F(Sequencer, BadInputFailsQuietly) {
  const QString notSong = WriteFile("junk.Mid", QByteArray("this is not a song"));
  struct Case { const char *what; QString file; };
  const Case cases[] = {{"missing file", notSong + ".none"}, {"not a song", notSong},
                        {"a folder", test::NewTempFolder("folder")}, {"no name", QString()}};
  for (const Case &c : cases) {
    seq.setFileName(c.file);
    EXPECT_FALSE(seq.command("Open")) << c.what;
    EXPECT_FALSE(seq.isOpen()) << c.what;
    EXPECT_FALSE(seq.command("Play")) << c.what;
    EXPECT_EQ(seq.length(), 0) << c.what;
    EXPECT_EQ(seq.position(), 0) << c.what;
    EXPECT_FALSE(seq.command("Stop")) << c.what;
  }
  EXPECT_FALSE(seq.command("Close"));
  EXPECT_FALSE(seq.command("Eject"));
}

TEST_F(Sequencer, OpenReplacesTheSongAndCloseEndsIt) {
  seq.setFileName(WriteFile("a.Mid", test::OneNoteSong(1000)));
  ASSERT_TRUE(seq.command("Open"));
  seq.command("Play");
  now += 300;
  seq.setFileName(WriteFile("b.Mid", test::OneNoteSong(3000)));
  ASSERT_TRUE(seq.command("Open"));
  EXPECT_FALSE(seq.isPlaying());
  EXPECT_EQ(seq.length(), 3000);
  EXPECT_EQ(seq.position(), 0);
  EXPECT_TRUE(seq.command("Close"));
  EXPECT_FALSE(seq.isOpen());
  EXPECT_EQ(seq.length(), 0);
}

// Songs cut short or with bytes changed open as far as they read, play and loop without
// harm; the sequencer's numbers stay sane.
TEST(SequencerDamagedSongs, NeverCrashAndKeepSaneNumbers) {
  QFile f(QString::fromLocal8Bit(qgetenv("EDU_SOURCE_DIR")) + "/tools/songs/midi/小星星.Mid");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray good = f.readAll();
  int64_t now = 0;
  MidiSequencer seq([&now] { return now; }, false);
  const QString path = test::NewTempFolder("damaged") + "/song.Mid";
  std::vector<float> buf(2 * 2048);
  uint32_t r = 12345;
  auto next = [&r] { r = r * 1103515245u + 12345u; return (r >> 8) & 0xFFFFFF; };
  int opened = 0;
  for (int k = 0; k < 240; ++k) {
    QByteArray data = good;
    if (k % 3 == 0) data.truncate(int(next() % uint32_t(good.size())));
    const int flips = k % 3 == 0 ? 0 : 1 + int(next() % 24);
    for (int i = 0; i < flips; ++i) data[int(next() % uint32_t(data.size()))] = char(next() & 0xFF);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(data);
    out.close();
    seq.setFileName(path);
    if (!seq.command("Open")) {
      EXPECT_EQ(seq.length(), 0);
      continue;
    }
    ++opened;
    ASSERT_TRUE(seq.command("Play"));
    seq.renderOffline(buf.data(), 2048);
    for (float v : buf) ASSERT_TRUE(std::isfinite(v));
    now += 1000;
    EXPECT_GE(seq.position(), 0);
    EXPECT_LE(seq.position(), seq.length());
    seq.command("stop");
    seq.setFrom(0);
    seq.command("Play");
    EXPECT_EQ(seq.position(), 0);
  }
  EXPECT_GT(opened, 100);        // most damage leaves a song that still plays
  seq.command("Close");
}

float Peak(const std::vector<float> &buf, int fromFrame, int toFrame) {
  float p = 0;
  for (int i = 2 * fromFrame; i < 2 * toFrame; ++i) p = std::max(p, std::fabs(buf[size_t(i)]));
  return p;
}

TEST(SequencerSound, RendersTheSongWithTheSoundfont) {
  if (SoundfontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  int64_t now = 0;
  MidiSequencer seq([&now] { return now; }, false);
  seq.setFileName(WriteFile("a.Mid", test::OneNoteSong(500, 69)));
  ASSERT_TRUE(seq.command("Open"));
  ASSERT_TRUE(seq.command("Play"));
  std::vector<float> buf(2 * 88200);
  seq.renderOffline(buf.data(), 88200);
  const float note = Peak(buf, 0, 22050);
  EXPECT_GT(note, 0.01f);                      // the note sounds
  EXPECT_LT(note, 1.0f);                       // without clipping
  EXPECT_LT(Peak(buf, 66150, 88200), note / 10);   // and has died away a second after its end
  // the first sound comes at once
  int first = 0;
  while (first < 88200 && std::fabs(buf[size_t(2 * first)]) < 1e-4f) ++first;
  EXPECT_LT(first, 441);                       // within 10 ms

  // Stop silences at once: the notes fade out within a few milliseconds and only the room's
  // faint reverberation is left
  seq.setFrom(0);
  seq.command("Play");
  seq.renderOffline(buf.data(), 4410);
  const float playing = Peak(buf, 0, 4410);
  EXPECT_GT(playing, 0.01f);
  seq.command("Stop");
  seq.renderOffline(buf.data(), 44100);
  EXPECT_LT(Peak(buf, 1323, 44100), playing / 5);     // from 30 ms on
  EXPECT_LT(Peak(buf, 22050, 44100), 0.001f);         // silent after half a second
}

// The suite's songs on the soundfont: heard from their first beat, quieter than the effects
// (background music) and never clipping.
TEST(SequencerSound, ShippedSongsSoundAtABackgroundLevel) {
  if (SoundfontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const QDir dir(QString::fromLocal8Bit(qgetenv("EDU_SOURCE_DIR")) + "/tools/songs/midi");
  const QStringList songs = dir.entryList({"*.Mid"}, QDir::Files);
  ASSERT_GE(songs.size(), 8);
  int64_t now = 0;
  MidiSequencer seq([&now] { return now; }, false);
  const int frames = 44100 * 8;
  std::vector<float> buf(size_t(2 * frames));
  for (const QString &name : songs) {
    seq.setFileName(dir.filePath(name));
    ASSERT_TRUE(seq.command("Open")) << name.toStdString();
    ASSERT_TRUE(seq.command("Play"));
    seq.renderOffline(buf.data(), frames);
    double energy = 0;
    for (float v : buf) energy += double(v) * v;
    const double rmsDb = 10 * std::log10(energy / double(buf.size()));
    const float peak = Peak(buf, 0, frames);
    EXPECT_GT(Peak(buf, 0, 4410), 0.01f) << name.toStdString();    // within 100 ms
    EXPECT_LT(peak, 0.7f) << name.toStdString();
    EXPECT_GT(peak, 0.1f) << name.toStdString();
    EXPECT_GT(rmsDb, -32.0) << name.toStdString();
    EXPECT_LT(rmsDb, -16.0) << name.toStdString();
    seq.command("Stop");
  }
}

TEST(SequencerSound, SoundfontIsTheGeneralMidiOneFromTheSystem) {
  const QString sf = SoundfontPath();
  if (sf.isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  EXPECT_TRUE(sf.endsWith(".sf2"));
  if (QFile::exists("/usr/share/sounds/sf2/FluidR3_GM.sf2")) {
    EXPECT_TRUE(sf.contains("FluidR3_GM"));
  }
}

} // namespace
} // namespace edu
