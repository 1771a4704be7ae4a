// What reaches the sound output, captured by SDL's disk driver (the ctest entry
// edu_sound_tests_captured runs these with SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE set), and
// what a program does on a machine without any sound device (edu_sound_tests_no_device).
// In the ordinary run both groups are skipped.
#include "platform/Settings.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/MidiSequencer.h"
#include "platform/audio/WavePlayer.h"
#include "platform/testing/CapturedAudio.h"
#include "platform/testing/TestSupport.h"
#include "shell/sound/BasSound.h"
#include "shell/sound/EduMusic.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <SDL.h>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace edu {
namespace {

QString ShippedWaves() { return test::SourceDir() + "/tools/sounds/wave"; }
QString ShippedSongs() { return test::SourceDir() + "/tools/songs/midi"; }

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(CapturedOutput, EffectsReachTheOutputSampleForSampleAndSongsSound) {
  if (!test::AudioDriverIs("disk")) GTEST_SKIP() << "runs with SDL's disk driver only";
  const QString file = QString::fromLocal8Bit(qgetenv("SDL_DISKAUDIOFILE"));
  ASSERT_FALSE(file.isEmpty());
  ASSERT_TRUE(audio::AudioOutput::instance().ready());
  test::ClearSettings();
  NoSound = false;
  SaveSetting("_Share", "Wave", "Path", ShippedWaves());

  QElapsedTimer t;
  t.start();
  PlayClick();
  const qint64 clickMs = t.elapsed();
  PlayWin(2);
  NoSound = true;                    // muted: nothing reaches the output
  PlayBomb();
  NoSound = false;
  Wait(100);

  // a song in the chosen-song mode, stopped after 600 ms
  auto music = std::make_unique<EduMusic>();
  music->service().setMusicMode(2);
  music->service().setMusicSong(ShippedSongs() + "/小星星.Mid");
  music->PlayNewMusic();
  Wait(600);
  music->StopMusic();
  Wait(400);                         // the output keeps writing silence, so the file is flushed

  const test::CapturedAudio c(file);
  const int rate = 44100;
  const std::vector<int> click = test::WaveSamples(ShippedWaves() + "/click.wav");
  const std::vector<int> win2 = test::WaveSamples(ShippedWaves() + "/win2.wav");
  ASSERT_FALSE(click.empty());
  ASSERT_FALSE(win2.empty());

  const long atClick = test::FindWave(c, click, 0);
  ASSERT_GE(atClick, 0) << "click.wav is not in the output";
  EXPECT_GE(clickMs, long(click.size()) * 1000 / rate - 5);   // the call waited for it
  const long atWin = test::FindWave(c, win2, atClick + long(click.size()));
  ASSERT_GE(atWin, 0) << "win2.wav is not in the output after click.wav";

  // then only the song: it sounds within a buffer or two of PlayNewMusic, is loud enough and
  // never clips, and stops with StopMusic (the reverberation dies away within half a second)
  const long afterWin = atWin + long(win2.size());
  const long song = c.firstAbove(afterWin, 30);
  ASSERT_GE(song, 0) << "the song is not in the output";
  const long songEnd = c.lastAbove(song, c.frames(), 30);
  const double heardMs = double(songEnd - song) * 1000 / rate;
  EXPECT_GE(heardMs, 550);
  EXPECT_LE(heardMs, 600 + 500);
  const int peak = c.peak(song, songEnd);
  EXPECT_GT(peak, 3000);
  EXPECT_LT(peak, 32000);
  RecordProperty("song_peak", peak);
  RecordProperty("song_heard_ms", int(heardMs));
}

// The loudest win sound over the start of 兩隻老虎, where the song is loud: the sum is held
// under full scale, so no sample of the output is clipped.
TEST(CapturedOutput, AnEffectOverASongIsNotClipped) {
  if (!test::AudioDriverIs("disk")) GTEST_SKIP() << "runs with SDL's disk driver only";
  const QString file = QString::fromLocal8Bit(qgetenv("SDL_DISKAUDIOFILE"));
  ASSERT_TRUE(audio::AudioOutput::instance().ready());
  if (SoundfontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  test::ClearSettings();
  NoSound = false;
  SaveSetting("_Share", "Wave", "Path", ShippedWaves());
  Wait(100);
  const long from = long(QFileInfo(file).size() / 4);   // what earlier tests wrote

  auto music = std::make_unique<EduMusic>();
  music->service().setMusicMode(2);
  music->service().setMusicSong(ShippedSongs() + "/兩隻老虎.Mid");
  music->PlayNewMusic();
  PlayWin(2);
  Wait(250);
  PlayWin(2);
  music->StopMusic();
  Wait(400);

  const test::CapturedAudio c(file);
  ASSERT_GT(c.frames(), from);
  long clipped = 0;
  for (size_t i = size_t(from); i < c.left.size(); ++i)
    clipped += std::abs(int(c.left[i])) >= 32767 || std::abs(int(c.right[i])) >= 32767;
  const int peak = c.peak(from, c.frames());
  RecordProperty("clipped_samples", int(clipped));
  RecordProperty("peak", peak);
  EXPECT_EQ(clipped, 0);
  EXPECT_GT(peak, 27000);            // the effect is heard at its full level
}

TEST(NoSoundDevice, ProgramsRunSilentlyAndSoundsTakeTheirTime) {
  if (!test::AudioDriverIs("none")) GTEST_SKIP() << "runs without a sound device only";
  EXPECT_FALSE(audio::AudioOutput::instance().ready());
  test::ClearSettings();
  NoSound = false;
  SaveSetting("_Share", "Wave", "Path", ShippedWaves());
  const int winMs = WaveLengthMs(ShippedWaves() + "/win1.wav");
  ASSERT_GT(winMs, 0);
  QElapsedTimer t;
  t.start();
  PlayWin(1);                        // a move still waits for its sound
  EXPECT_GE(t.elapsed(), winMs - 5);
  EXPECT_LT(t.elapsed(), winMs + 100);
  PlayVoice(ShippedWaves() + "/win1.wav");
  StopVoice();

  // a song runs on the clock: its position moves, and the loop restarts it
  SaveSetting("_Share", "Midi", "Path", ShippedSongs());
  EduMusic music;
  music.PlayNewMusic();
  auto *seq = dynamic_cast<MidiSequencer *>(&music.device());
  ASSERT_NE(seq, nullptr);
  EXPECT_FALSE(seq->hasAudio());
  EXPECT_TRUE(seq->isPlaying());
  EXPECT_GT(seq->length(), 30000);
  Wait(300);
  EXPECT_GE(seq->position(), 250);
  music.ChangeMode();
  EXPECT_FALSE(seq->isPlaying());
}

} // namespace
} // namespace edu
