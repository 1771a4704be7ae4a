#include "platform/audio/WavePlayer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/testing/CapturedAudio.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace edu {
namespace {

QString ShippedSound(const QString &name) {
  return QString::fromLocal8Bit(qgetenv("EDU_SOURCE_DIR")) + "/tools/sounds/wave/" + name;
}

// Every sound the games name, with what makes it fit its use: its pitch, measured as half the
// zero crossings a second (a bright jingle for a win, a low buzz for a failure...).
struct SoundUse {
  const char *name;
  int minPitch, maxPitch;     // Hz
  bool falls;                 // its pitch falls (a shot, a laser)
};
const SoundUse kSounds[] = {
    {"win0.wav", 800, 4000, false},  {"win1.wav", 800, 4000, false}, {"win2.wav", 800, 4000, false},
    {"win3.wav", 800, 4000, false},  {"win4.wav", 800, 4000, false}, {"win5.wav", 800, 4000, false},
    {"win6.wav", 800, 4000, false},  {"fail1.wav", 80, 260, false},  {"fail2.wav", 80, 260, false},
    {"MoveTo.wav", 200, 1200, false}, {"click.wav", 1000, 6000, false},
    {"shit1.wav", 300, 2000, true},  {"shit2.wav", 100, 800, true},  {"shit3.wav", 600, 4000, true},
    {"Bomb.wav", 40, 400, false},    {"choo.wav", 150, 700, false},  {"woop.wav", 250, 1000, false},
};

double Db(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768.0); }

int Pitch(const int16_t *s, size_t from, size_t to, int rate) {
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return int(crossings * double(rate) / double(to - from) / 2);
}

TEST(ShippedSounds, FitTheirUse) {
  for (const SoundUse &use : kSounds) {
    const char *name = use.name;
    const QString path = ShippedSound(QString::fromLatin1(name));
    SDL_AudioSpec spec;
    Uint8 *buf = nullptr;
    Uint32 len = 0;
    ASSERT_TRUE(SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &buf, &len)) << name;
    EXPECT_TRUE(spec.freq == 44100 || spec.freq == 22050) << name;
    ASSERT_EQ(spec.format, AUDIO_S16LSB) << name;
    ASSERT_EQ(spec.channels, 1) << name;
    const auto *s = reinterpret_cast<const int16_t *>(buf);
    const size_t n = len / 2;
    int peak = 0;
    double energy = 0;
    for (size_t i = 0; i < n; ++i) {
      peak = std::max(peak, std::abs(int(s[i])));
      energy += double(s[i]) * s[i];
    }
    const double seconds = double(n) / spec.freq;
    EXPECT_GE(seconds, 0.1) << name;
    EXPECT_LE(seconds, 1.5) << name;
    EXPECT_LT(peak, 32000) << name;          // no clipping
    EXPECT_GT(peak, 8000) << name;           // and loud enough to hear
    // about equally loud: the RMS level within a few decibels of the others
    const double rms = Db(std::sqrt(energy / double(n)));
    EXPECT_GE(rms, -25.0) << name;
    EXPECT_LE(rms, -12.0) << name;
    // no click where it starts or ends
    const size_t edge = size_t(spec.freq) / 1000;
    EXPECT_LT(std::abs(int(s[0])), 300) << name;
    EXPECT_LT(std::abs(int(s[n - 1])), 300) << name;
    int edgePeak = 0;
    for (size_t i = 0; i < edge; ++i) edgePeak = std::max({edgePeak, std::abs(int(s[i])), std::abs(int(s[n - 1 - i]))});
    EXPECT_LT(edgePeak, peak / 2) << name;
    const int pitch = Pitch(s, 0, n, spec.freq);
    EXPECT_GE(pitch, use.minPitch) << name;
    EXPECT_LE(pitch, use.maxPitch) << name;
    if (use.falls) {
      EXPECT_GT(Pitch(s, 0, n / 3, spec.freq), Pitch(s, 2 * n / 3, n, spec.freq)) << name;
    }
    SDL_FreeWAV(buf);
    EXPECT_EQ(WaveLengthMs(path), int(n * 1000 / spec.freq)) << name;
  }
}

// The click is the softest and shortest; the explosion is long.
TEST(ShippedSounds, ClickIsShortAndBombIsLong) {
  const int click = WaveLengthMs(ShippedSound("click.wav"));
  for (const SoundUse &use : kSounds) EXPECT_LE(click, WaveLengthMs(ShippedSound(use.name))) << use.name;
  EXPECT_GE(WaveLengthMs(ShippedSound("Bomb.wav")), 1000);
  EXPECT_LE(click, 150);
}

TEST(WavePlayer, SynchronousPlayTakesTheSoundsLength) {
  const QString click = ShippedSound("click.wav");
  QElapsedTimer t;
  t.start();
  WaveOutput().playSync(click);
  EXPECT_GE(t.elapsed(), WaveLengthMs(click) - 5);
  EXPECT_LT(t.elapsed(), WaveLengthMs(click) + 400);
}

TEST(WavePlayer, BadFilesPlayNothingAndReturnAtOnce) {
  const QString dir = test::NewTempFolder("waves");
  QFile junk(dir + "/junk.wav");
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("MThd this is not a wave file at all");
  junk.close();
  QFile empty(dir + "/empty.wav");
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  for (const QString &path : {dir + "/missing.wav", dir + "/junk.wav", dir + "/empty.wav", dir,
                              QString(), QDir(dir).filePath("no/such/folder/x.wav")}) {
    EXPECT_EQ(WaveLengthMs(path), -1) << path.toStdString();
    QElapsedTimer t;
    t.start();
    WaveOutput().playSync(path);
    WaveOutput().playAsync(path);
    EXPECT_LT(t.elapsed(), 50) << path.toStdString();
  }
  WaveOutput().stopAsync();
}

TEST(WavePlayer, DamagedWavesPlayWhatTheyHoldOrNothing) {
  QFile f(ShippedSound("win2.wav"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray good = f.readAll();
  const int fullMs = WaveLengthMs(ShippedSound("win2.wav"));
  auto patched = [&good](int at, QByteArray bytes) { return good.left(at) + bytes + good.mid(at + bytes.size()); };
  struct Case { const char *what; QByteArray data; int minMs, maxMs; };
  const Case cases[] = {
      {"cut in half: the first half plays", good.left(good.size() / 2), fullMs / 2 - 5, fullMs / 2 + 5},
      {"header without samples", good.left(44), -1, 0},
      {"header cut short", good.left(30), -1, -1},
      {"no channels", patched(22, QByteArray(2, '\0')), -1, -1},
      {"rate zero", patched(24, QByteArray(4, '\0')), -1, -1},
      // a damaged rate would hold the game for the length it claims: 1 Hz is hours, 50 Hz minutes
      {"rate 1 Hz", patched(24, QByteArray("\x01\x00\x00\x00", 4)), -1, -1},
      {"rate 50 Hz", patched(24, QByteArray("\x32\x00\x00\x00", 4)), -1, -1},
      {"rate 999 Hz", patched(24, QByteArray("\xe7\x03\x00\x00", 4)), -1, -1},
      {"13-bit samples", patched(34, QByteArray("\x0d\x00", 2)), -1, -1},
      {"not RIFF", patched(0, "RIFX"), -1, -1},
  };
  const QString dir = test::NewTempFolder("damaged");
  for (const Case &c : cases) {
    const QString path = dir + "/sound.wav";
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(c.data);
    out.close();
    const int ms = WaveLengthMs(path);
    EXPECT_GE(ms, c.minMs) << c.what;
    EXPECT_LE(ms, c.maxMs) << c.what;
    QElapsedTimer t;
    t.start();
    WaveOutput().playSync(path);     // takes the length of what it holds, and no more
    EXPECT_LT(t.elapsed(), std::max(ms, 0) + 300) << c.what;
    EXPECT_GE(t.elapsed(), ms - 5) << c.what;
  }
  // The lowest rate taken: the same samples last 22 or 44 times as long.
  const QString slow = dir + "/slow.wav";
  QFile out(slow);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(patched(24, QByteArray("\xe8\x03\x00\x00", 4)));
  out.close();
  EXPECT_GE(WaveLengthMs(slow), fullMs * 22 - 5);
  EXPECT_LE(WaveLengthMs(slow), fullMs * 45 + 5);
}

TEST(WavePlayer, AsynchronousVoiceReturnsAtOnceAndIsReplaced) {
  // The long explosion is under way when a short click takes its place: from then on only the
  // click sounds, and when it ends the voice is silent, 1.1 s before the explosion would be.
  const QString bomb = ShippedSound("Bomb.wav"), click = ShippedSound("click.wav");
  ASSERT_GE(WaveLengthMs(bomb), 1000);
  QElapsedTimer t;
  t.start();
  WaveOutput().playAsync(bomb);
  EXPECT_LT(t.elapsed(), 200) << "returns at once";
  const bool device = audio::AudioOutput::instance().ready();
  if (device) {
    while (t.elapsed() < 100) QThread::msleep(5);
    EXPECT_TRUE(audio::AudioOutput::instance().playing(audio::AudioOutput::VoiceChannel)) << "the explosion sounds";
  }
  QElapsedTimer replaced;
  replaced.start();
  WaveOutput().playAsync(click);
  EXPECT_LT(replaced.elapsed(), 200) << "returns at once";
  if (device) {
    while (audio::AudioOutput::instance().playing(audio::AudioOutput::VoiceChannel) && replaced.elapsed() < 3000)
      QThread::msleep(2);
    EXPECT_LT(replaced.elapsed(), 700) << "the voice ended with the click, not with the explosion";
    QThread::msleep(300);   // the output goes on writing silence
  }
  if (test::AudioDriverIs("disk")) {
    const test::CapturedAudio out(QString::fromLocal8Bit(qgetenv("SDL_DISKAUDIOFILE")));
    const std::vector<int> clickSamples = test::WaveSamples(click);
    const long at = test::FindAlone(out, clickSamples);
    ASSERT_GE(at, 0) << "the click sounds alone, the explosion stopped";
    const long bombFrom = out.firstAbove(0, 100);
    EXPECT_TRUE(bombFrom >= 0 && bombFrom < at) << "the explosion sounded before";
    const int after = out.peak(at + long(clickSamples.size()), out.frames());   // the loudest sample after the click
    EXPECT_LE(after, 4) << "nothing of the explosion after the click";
  }

  // A sound that cannot be played also ends the one under way.
  WaveOutput().playAsync(bomb);
  WaveOutput().playAsync(ShippedSound("no-such-sound.wav"));
  EXPECT_FALSE(audio::AudioOutput::instance().playing(audio::AudioOutput::VoiceChannel));
  WaveOutput().playSync(click);   // effects play beside a voice
  WaveOutput().stopAsync();
  WaveOutput().stopAsync();
}

TEST(WavePlayer, ATestSinkTakesThePlace) {
  struct Sink : WaveSink {
    QStringList log;
    void playSync(const QString &p) override { log << "sync " + p; }
    void playAsync(const QString &p) override { log << "async " + p; }
    void stopAsync() override { log << "stop"; }
  } sink;
  SetWaveSink(&sink);
  WaveOutput().playSync("a");
  WaveOutput().playAsync("b");
  WaveOutput().stopAsync();
  SetWaveSink(nullptr);
  EXPECT_EQ(sink.log, QStringList({"sync a", "async b", "stop"}));
}

} // namespace
} // namespace edu
