#include "platform/audio/WavePlayer.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <SDL.h>
#include <gtest/gtest.h>

namespace edu {
namespace {

QString ShippedSound(const QString &name) {
  return QString::fromLocal8Bit(qgetenv("EDU_SOURCE_DIR")) + "/tools/sounds/wave/" + name;
}

const char *const kSounds[] = {"win0.wav", "win1.wav", "win2.wav", "win3.wav", "win4.wav",
                               "win5.wav", "win6.wav", "fail1.wav", "fail2.wav", "MoveTo.wav",
                               "click.wav", "shit1.wav", "shit2.wav", "shit3.wav", "Bomb.wav",
                               "choo.wav", "woop.wav"};

TEST(ShippedSounds, FitTheirUse) {
  for (const char *name : kSounds) {
    const QString path = ShippedSound(QString::fromLatin1(name));
    SDL_AudioSpec spec;
    Uint8 *buf = nullptr;
    Uint32 len = 0;
    ASSERT_TRUE(SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &buf, &len)) << name;
    EXPECT_TRUE(spec.freq == 44100 || spec.freq == 22050) << name;
    ASSERT_EQ(spec.format, AUDIO_S16LSB) << name;
    const auto *s = reinterpret_cast<const int16_t *>(buf);
    const size_t n = len / 2 / spec.channels;
    int peak = 0;
    for (size_t i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(int(s[i])));
    SDL_FreeWAV(buf);
    const double seconds = double(n) / spec.freq;
    EXPECT_GE(seconds, 0.1) << name;
    EXPECT_LE(seconds, 1.5) << name;
    EXPECT_LT(peak, 32000) << name;          // no clipping
    EXPECT_GT(peak, 8000) << name;           // and loud enough to hear
    EXPECT_EQ(WaveLengthMs(path), int(n * 1000 / spec.freq)) << name;
  }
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

TEST(WavePlayer, AsynchronousVoiceReturnsAtOnceAndIsReplaced) {
  QElapsedTimer t;
  t.start();
  WaveOutput().playAsync(ShippedSound("Bomb.wav"));
  WaveOutput().playAsync(ShippedSound("win5.wav"));   // replaces the first
  EXPECT_LT(t.elapsed(), 200);
  WaveOutput().playSync(ShippedSound("click.wav"));   // effects play beside a voice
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
