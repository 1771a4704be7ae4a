/*
 * Checks the sound players by the paths they hand to the wave output. The Players tests hold a
 * recording sink, whose list shows a synchronous play as the bare path, a voice with "async "
 * before it and a stopped voice as "stop". The last test has no sink and measures time on the SDL
 * player instead. Settings and the mute flag are shared by the whole program, so both are reset
 * before each test.
 */
#include "shell/sound/BasSound.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/audio/WavePlayer.h"
#include "platform/testing/RecordingSink.h"
#include "platform/testing/TestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace edu {
namespace {

class Players : public ::testing::Test {
protected:
  void SetUp() override {
    test::ClearSettings();
    NoSound = false;
  }
  // Runs even when an ASSERT has left the test early, so a mute can't leak into the next test.
  void TearDown() override { NoSound = false; }
  test::RecordingSink sink;
};

TEST_F(Players, WinTwoPlaysFromTheDefaultFolder) {
  PlayWin(2);
  ASSERT_EQ(sink.calls.size(), 1);
  EXPECT_EQ(sink.calls[0], QDir::cleanPath(AppPath() + "/../_share/wave/win2.wav"));
}

// The folder is empty, so this also shows that a name without a matching file is passed on as
// typed. The 12 guards against numbers cut to one digit.
TEST_F(Players, EachPlayerBuildsItsFileName) {
  const QString dir = test::NewTempFolder("names");
  SaveSetting("_Share", "Wave", "Path", dir + "/");   // as the folder tool writes it
  struct Case { std::function<void()> play; const char *file; };
  const Case cases[] = {
      {[] { PlayWin(0); }, "win0.wav"},      {[] { PlayWin(6); }, "win6.wav"},
      {[] { PlayFail(1); }, "fail1.wav"},    {[] { PlayFail(2); }, "fail2.wav"},
      {[] { PlayMoveTo(); }, "MoveTo.wav"},  {[] { PlayClick(); }, "click.wav"},
      {[] { PlayShot(1); }, "shit1.wav"},    {[] { PlayShot(3); }, "shit3.wav"},
      {[] { PlayBomb(); }, "Bomb.wav"},      {[] { PlayWave("choo"); }, "choo.wav"},
      {[] { PlayWave("woop"); }, "woop.wav"}, {[] { PlayWin(12); }, "win12.wav"},
  };
  for (const Case &c : cases) {
    // Without this the size check would count the plays of earlier cases.
    sink.calls.clear();
    c.play();
    ASSERT_EQ(sink.calls.size(), 1) << c.file;
    EXPECT_EQ(sink.calls[0], dir + "/" + c.file);
  }
}

TEST_F(Players, FolderSettingGetsItsSeparator) {
  const QString dir = test::NewTempFolder("wave");
  // No separator, a slash and a backslash must all give the same path with a single slash.
  for (const QString &value : {dir, dir + "/", dir + "\\"}) {
    SaveSetting("_share", "wave", "path", value);
    sink.calls.clear();
    PlayWin(2);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0], dir + "/win2.wav") << value.toStdString();
  }
  // the folder is read at every call
  const QString other = test::NewTempFolder("other");
  SaveSetting("_Share", "Wave", "Path", other);
  sink.calls.clear();
  PlayClick();
  // value(0) gives an empty string on an empty list, so a missing play fails here instead of
  // crashing.
  EXPECT_EQ(sink.calls.value(0), other + "/click.wav");
}

TEST_F(Players, FileNamesIgnoreLetterCase) {
  const QString dir = test::NewTempFolder("case");
  QFile f(dir + "/moveto.WAV");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  SaveSetting("_share", "wave", "path", dir);
  PlayMoveTo();
  EXPECT_EQ(sink.calls.value(0), dir + "/moveto.WAV");
}

TEST_F(Players, MuteSilencesEveryPlayerButNotVoices) {
  NoSound = true;                 // the sound button pressed once
  PlayWin(1); PlayFail(1); PlayMoveTo(); PlayClick(); PlayShot(1); PlayBomb(); PlayWave("choo");
  EXPECT_TRUE(sink.calls.isEmpty());
  PlayVoice("/voices/p100.Wav");
  EXPECT_EQ(sink.calls, QStringList({"async /voices/p100.Wav"}));
  NoSound = false;                // and a second time
  PlayWin(1);
  // One voice from before plus this win sound.
  EXPECT_EQ(sink.calls.size(), 2);
}

TEST_F(Players, VoicesPlayAsynchronously) {
  PlayVoice("/voices/p100.Wav");
  PlayVoice("/voices/A.Wav");
  StopVoice();
  // No "stop" stands between the voices: PlayVoice sends none itself when a new voice replaces
  // another.
  EXPECT_EQ(sink.calls, QStringList({"async /voices/p100.Wav", "async /voices/A.Wav", "stop"}));
}

// Through the real SDL player (the dummy audio driver in tests).
TEST(PlayersOnSdl, PlayTakesTheSoundsLengthAndBadFoldersDoNotStopTheGame) {
  test::ClearSettings();
  NoSound = false;
  // EDU_SOURCE_DIR must name the source tree; otherwise click.wav isn't found, the call returns at
  // once and the lower time limit fails.
  const QString shipped = QString::fromLocal8Bit(qgetenv("EDU_SOURCE_DIR")) + "/tools/sounds/wave";
  SaveSetting("_Share", "Wave", "Path", shipped);
  QElapsedTimer t;
  t.start();
  PlayClick();
  EXPECT_GE(t.elapsed(), 95);
  EXPECT_LT(t.elapsed(), 600);

  const QString empty = test::NewTempFolder("nowaves");
  for (const QString &folder : {empty, empty + "/missing", QString()}) {
    SaveSetting("_Share", "Wave", "Path", folder);
    t.restart();
    PlayWin(2);
    PlayWave("no such sound");
    // The limit covers both calls together.
    EXPECT_LT(t.elapsed(), 50) << folder.toStdString();
  }
}

} // namespace
} // namespace edu
