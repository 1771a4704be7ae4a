#include "shell/sound/EduMusic.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/audio/MidiSequencer.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace edu {
namespace {

// A song of one note held for ms milliseconds at 120 beats a minute.
QByteArray OneNoteSong(int ms) {
  const uint32_t ticks = uint32_t(ms) * 480 / 500;
  QByteArray track;
  track += QByteArray::fromHex("00c000" "00903c64");
  QByteArray delta;
  uint32_t v = ticks;
  delta.prepend(char(v & 0x7F));
  while (v >>= 7) delta.prepend(char(0x80 | (v & 0x7F)));
  track += delta + QByteArray::fromHex("803c00" "00ff2f00");
  QByteArray smf = QByteArray::fromHex("4d546864" "00000006" "0000" "0001" "01e0") + "MTrk";
  const uint32_t n = uint32_t(track.size());
  smf += char(n >> 24); smf += char(n >> 16); smf += char(n >> 8); smf += char(n);
  return smf + track;
}

void Write(const QString &path, const QByteArray &data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// The real sequencer on a clock the test moves (no device: the song runs on that clock), with
// every command recorded.
class RecordingMci : public MciDevice {
public:
  int64_t now = 5000;
  MidiSequencer real{[this] { return now; }, false};
  QStringList log;

  void setFileName(const QString &p) override { real.setFileName(p); }
  QString fileName() const override { return real.fileName(); }
  void setFrom(int64_t ms) override { log << QString("From %1").arg(ms); real.setFrom(ms); }
  bool command(const QString &c) override {
    log << (c.compare("Open", Qt::CaseInsensitive) == 0 ? "Open " + QFileInfo(real.fileName()).fileName() : c);
    return real.command(c);
  }
  int64_t length() const override { return real.length(); }
  int64_t position() const override { return real.position(); }
  bool isOpen() const override { return real.isOpen(); }
  bool isPlaying() const override { return real.isPlaying(); }
};

class Music : public ::testing::Test {
protected:
  void SetUp() override {
    test::ClearSettings();
    folder = test::NewTempFolder("songs");
    Write(folder + "/a.Mid", OneNoteSong(1000));
    Write(folder + "/B.MID", OneNoteSong(2000));
    Write(folder + "/c.mid", OneNoteSong(3000));
    Write(folder + "/notes.txt", "not a song");
    SaveSetting("_Share", "Midi", "Path", folder);     // as the folder tool writes it
    random.setState(0x50000);
  }
  std::unique_ptr<EduMusic> make() {
    auto m = std::make_unique<EduMusic>(&mci, &random);
    mci.log.clear();
    return m;
  }
  // Runs the dialog, doing what a player does while it is open.
  void inDialog(EduMusic &m, std::function<void()> player) {
    QTimer::singleShot(0, &m, [&m, player] {
      player();
      if (m.isVisible()) m.cmdOk->click();
    });
    m.selectMusic();
  }
  QString folder;
  Random random;
  RecordingMci mci;
};

TEST_F(Music, StartsInAutomaticModeWithTheSongsOfTheFolder) {
  auto m = make();
  EXPECT_EQ(m->MusicMode(), 1);
  EXPECT_EQ(m->MusicFolder(), folder);
  EXPECT_EQ(m->songList(), QStringList({"a.Mid", "B.MID", "c.mid"}));   // letter case ignored
  EXPECT_FALSE(m->loopTimerActive());
  EXPECT_EQ(m->windowTitle(), "背景音樂設定");
  EXPECT_TRUE(m->OptAuto->isChecked());
}

TEST_F(Music, DefaultSongFolderIsBesideTheProgram) {
  test::ClearSettings();
  EXPECT_EQ(QDir::cleanPath(NativePath(EduMusic::SongFolderSetting())),
            QDir::cleanPath(AppPath() + "/../_share/midi"));
}

TEST_F(Music, AutomaticModeDrawsASongWithTheProgramsGenerator) {
  auto m = make();
  Random expect = random;
  m->PlayNewMusic();
  const int i = int(3.0f * expect.next());
  const QString name = QStringList({"a.Mid", "B.MID", "c.mid"})[i];
  EXPECT_EQ(m->MusicSong(), JoinPath(folder, name));
  EXPECT_EQ(mci.log, QStringList({"Stop", "Stop", "Open " + name, "Play"}));
  EXPECT_TRUE(mci.isPlaying());
  EXPECT_TRUE(m->loopTimerActive());
}

TEST_F(Music, ShortSongRestartsWithinTwoHundredMillisecondsOfItsEnd) {
  QDir(folder).remove("B.MID");
  QDir(folder).remove("c.mid");
  auto m = make();
  m->PlayNewMusic();
  ASSERT_EQ(mci.length(), 1000);
  const auto timers = m->findChildren<QTimer *>();
  ASSERT_EQ(timers.size(), 1);
  EXPECT_EQ(timers[0]->interval(), 200);
  ASSERT_TRUE(timers[0]->isActive());
  for (int loop = 0; loop < 3; ++loop) {
    mci.log.clear();
    // ticks every 200 ms: the song is left alone until it has reached its end
    for (int t = 200; t < 1000; t += 200) {
      mci.now += 200;
      m->loopTick();
    }
    EXPECT_TRUE(mci.log.isEmpty());
    mci.now += 200;                       // the first tick at or after the end
    m->loopTick();
    EXPECT_EQ(mci.log, QStringList({"stop", "From 0", "Play"}));
    EXPECT_EQ(mci.position(), 0);
    EXPECT_TRUE(mci.isPlaying());
  }
}

// A slow sound device renders the song at half the clock's pace, then stalls: the loop restarts
// the song only once all of it has been rendered, so its last note is heard.
TEST_F(Music, OnASlowDeviceTheSongIsHeardToItsEndBeforeItRestarts) {
  QDir(folder).remove("a.Mid");
  QDir(folder).remove("B.MID");
  auto m = make();
  m->PlayNewMusic();
  ASSERT_EQ(mci.length(), 3000);
  std::vector<float> buf(2 * 4410);
  int64_t renderedMs = 0, renderedAtRestart = -1;
  for (int tick = 1; tick <= 100 && renderedAtRestart < 0; ++tick) {
    mci.now += 200;                                 // the loop timer's period on the clock
    if (tick <= 20 || tick > 40) {                  // a stall from 4 s to 8 s of the clock
      mci.real.renderOffline(buf.data(), 4410);     // 100 ms rendered
      renderedMs += 100;
    }
    mci.log.clear();
    m->loopTick();
    if (mci.log.contains("Play")) renderedAtRestart = renderedMs;
  }
  RecordProperty("restart_early_ms", int(3000 - renderedAtRestart));
  EXPECT_EQ(renderedAtRestart, 3000) << "restarted " << 3000 - renderedAtRestart << " ms before the song's end";
  EXPECT_EQ(mci.position(), 0);
  EXPECT_TRUE(mci.isPlaying());
}

// The same on the real clock, with the loop timer running in the event loop.
TEST_F(Music, LoopRestartsWithinTwoHundredMillisecondsOnTheRealClock) {
  struct TimedMci : MidiSequencer {
    QElapsedTimer clock;
    std::vector<qint64> starts;      // when each Play began
    TimedMci() { clock.start(); }
    bool command(const QString &c) override {
      const bool ok = MidiSequencer::command(c);
      if (ok && c.compare("Play", Qt::CaseInsensitive) == 0) starts.push_back(clock.elapsed());
      return ok;
    }
  } timed;
  const QString dir = test::NewTempFolder("short");
  Write(dir + "/short.Mid", OneNoteSong(600));
  SaveSetting("_Share", "Midi", "Path", dir);
  EduMusic m(&timed, &random);
  m.PlayNewMusic();
  ASSERT_EQ(timed.length(), 600);
  QEventLoop loop;
  QTimer::singleShot(2300, &loop, &QEventLoop::quit);
  loop.exec();
  m.StopMusic();
  ASSERT_GE(timed.starts.size(), 3u);
  for (size_t k = 1; k < timed.starts.size(); ++k) {
    const qint64 late = timed.starts[k] - (timed.starts[k - 1] + 600);
    EXPECT_GE(late, -2) << "restart " << k;          // two clocks read in whole milliseconds
    EXPECT_LE(late, 200 + 30) << "restart " << k;   // one timer period, and a little jitter
  }
}

TEST_F(Music, ChangeModeTwiceStopsThenStartsANewRandomSong) {
  auto m = make();
  m->PlayNewMusic();
  mci.log.clear();
  m->ChangeMode();
  EXPECT_EQ(m->MusicMode(), 0);
  EXPECT_FALSE(mci.isPlaying());
  EXPECT_FALSE(m->loopTimerActive());
  EXPECT_EQ(mci.log, QStringList({"Stop"}));
  Random expect = random;
  m->ChangeMode();
  EXPECT_EQ(m->MusicMode(), 1);
  EXPECT_TRUE(mci.isPlaying());
  EXPECT_TRUE(m->loopTimerActive());
  EXPECT_EQ(m->MusicSong(), JoinPath(folder, m->songList()[int(3.0f * expect.next())]));
}

TEST_F(Music, StopThenPlayNewMusicDrawsANewSong) {
  auto m = make();
  Random expect = random;
  m->PlayNewMusic();
  m->StopMusic();
  EXPECT_EQ(m->MusicMode(), 1);
  EXPECT_FALSE(mci.isPlaying());
  EXPECT_FALSE(m->loopTimerActive());
  const QStringList songs = m->songList();
  QStringList drawn;
  for (int k = 0; k < 6; ++k) {
    m->PlayNewMusic();
    EXPECT_TRUE(mci.isPlaying());
    drawn << m->MusicSong();
    m->StopMusic();
  }
  expect.next();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(drawn[k], JoinPath(folder, songs[int(3.0f * expect.next())]));
  drawn.removeDuplicates();
  EXPECT_GT(drawn.size(), 1);   // draws, not the same song again and again
}

TEST_F(Music, ModeZeroPlaysNothingAndRePlayFollowsTheMode) {
  auto m = make();
  m->PlayNewMusic();
  m->ChangeMode();                       // mode 0
  mci.log.clear();
  m->PlayNewMusic();
  EXPECT_EQ(mci.log, QStringList({"Stop"}));
  m->RePlayMusic();
  EXPECT_EQ(mci.log, QStringList({"Stop"}));
  EXPECT_FALSE(mci.isPlaying());
  m->ChangeMode();                       // mode 1
  m->StopMusic();
  mci.log.clear();
  m->RePlayMusic();
  EXPECT_EQ(mci.log, QStringList({"play"}));
  EXPECT_TRUE(mci.isPlaying());
  EXPECT_TRUE(m->loopTimerActive());
}

TEST_F(Music, ChosenSongPlaysAndLoopsAndNoneStopsAtOnce) {
  auto m = make();
  m->PlayNewMusic();
  inDialog(*m, [&] {
    EXPECT_FALSE(m->filSongs->isVisible());
    m->OptSelf->click();
    EXPECT_TRUE(m->filSongs->isVisible());
    m->filSongs->setCurrentRow(2);       // c.mid
    // The song list shows its names.
    const QImage shot = test::Shoot(m.get(), "music_dialog_self");
    const QRect list = test::AreaIn(m->filSongs, m.get());
    EXPECT_GT(test::CountPixels(shot, list, [](const QColor &c) { return c.value() < 90; }), 30);
  });
  EXPECT_EQ(m->MusicMode(), 2);
  EXPECT_EQ(m->MusicSong(), JoinPath(folder, "c.mid"));
  mci.log.clear();
  m->PlayNewMusic();                     // a new game
  EXPECT_EQ(mci.log, QStringList({"Stop", "Open c.mid", "Play"}));
  mci.now += 3000;
  m->loopTick();
  EXPECT_EQ(mci.position(), 0);          // looped
  EXPECT_EQ(mci.fileName(), JoinPath(folder, "c.mid"));

  mci.now += 500;
  inDialog(*m, [&] {
    EXPECT_TRUE(m->OptSelf->isChecked());      // the last choice made in the dialog
    EXPECT_TRUE(m->filSongs->isVisible());
    m->OptNone->click();
    EXPECT_FALSE(mci.isPlaying());             // stopped at once, the dialog still open
    EXPECT_FALSE(m->filSongs->isVisible());
  });
  EXPECT_EQ(m->MusicMode(), 0);
  mci.now += 10000;
  m->loopTick();                                // nothing brings the song back
  EXPECT_FALSE(mci.isPlaying());
}

TEST_F(Music, AutomaticInTheDialogTakesEffectAtTheNextStart) {
  auto m = make();
  inDialog(*m, [&] { m->OptSelf->click(); m->filSongs->setCurrentRow(0); });
  m->PlayNewMusic();
  EXPECT_EQ(mci.fileName(), JoinPath(folder, "a.Mid"));
  inDialog(*m, [&] { m->OptAuto->click(); });
  EXPECT_EQ(m->MusicMode(), 1);
  EXPECT_TRUE(mci.isPlaying());          // the song plays on until the next start
  // the bar's music button from 自選 goes to no music, and back to automatic
  inDialog(*m, [&] { m->OptSelf->click(); m->filSongs->setCurrentRow(0); });
  m->ChangeMode();
  m->ChangeMode();
  EXPECT_EQ(m->MusicMode(), 1);
}

TEST_F(Music, SelfChosenWithoutASongKeepsThePreviousOne) {
  auto m = make();
  inDialog(*m, [&] { m->OptSelf->click(); m->filSongs->clearSelection(); });
  EXPECT_EQ(m->MusicMode(), 2);
  EXPECT_TRUE(m->MusicSong().isEmpty());
  m->PlayNewMusic();                     // no song yet: silence, no message
  EXPECT_FALSE(mci.isPlaying());
  EXPECT_FALSE(m->loopTimerActive());
  inDialog(*m, [&] { m->filSongs->setCurrentRow(1); });
  inDialog(*m, [&] {
    EXPECT_EQ(m->filSongs->currentRow(), 1);    // the chosen song is marked again
    m->filSongs->clearSelection();
  });
  EXPECT_EQ(m->MusicSong(), JoinPath(folder, "B.MID"));
  m->PlayNewMusic();
  EXPECT_TRUE(mci.isPlaying());
}

TEST_F(Music, BadFoldersAndSongsLeaveTheGameGoingInSilence) {
  const QString empty = test::NewTempFolder("empty");
  const QString junk = test::NewTempFolder("junk");
  Write(junk + "/broken.Mid", "MThd but nothing more");
  struct Case { const char *what; QString folder; };
  const Case cases[] = {{"missing folder", empty + "/none"}, {"empty folder", empty},
                        {"a song that is not MIDI", junk}, {"empty setting", ""}};
  for (const Case &c : cases) {
    SaveSetting("_Share", "Midi", "Path", c.folder);
    auto m = make();
    m->PlayNewMusic();
    EXPECT_FALSE(mci.isPlaying()) << c.what;
    EXPECT_FALSE(m->loopTimerActive()) << c.what;
    m->loopTick();
    m->ChangeMode();
    m->ChangeMode();
    inDialog(*m, [&] { m->OptSelf->click(); });
    m->PlayNewMusic();
    EXPECT_FALSE(mci.isPlaying()) << c.what;
  }
}

TEST_F(Music, SongListIsReadAnewWhenTheFolderChanges) {
  auto m = make();
  const QString other = test::NewTempFolder("other");
  Write(other + "/z.Mid", OneNoteSong(1000));
  SaveSetting("_share", "midi", "path", other);
  m->PlayNewMusic();
  EXPECT_EQ(m->songList(), QStringList({"z.Mid"}));
  EXPECT_EQ(m->MusicSong(), JoinPath(other, "z.Mid"));
  EXPECT_TRUE(mci.isPlaying());
}

// The folder tool stores the folder as typed; the songs play whatever its letter case.
TEST_F(Music, SongFolderSpeltInAnotherLetterCasePlays) {
  const QString root = test::NewTempFolder("SongCase");
  QDir().mkpath(root + "/_share/Midi");
  Write(root + "/_share/Midi/Tune.Mid", OneNoteSong(1500));
  SaveSetting("_Share", "Midi", "Path", root + "/_SHARE/MIDI\\");
  auto m = make();
  m->PlayNewMusic();                           // automatic: the only song
  EXPECT_EQ(mci.log, QStringList({"Stop", "Stop", "Open Tune.Mid", "Play"}));
  EXPECT_TRUE(mci.isPlaying());
  EXPECT_EQ(mci.length(), 1500);
  EXPECT_TRUE(QFileInfo(m->MusicSong()).isFile()) << m->MusicSong().toStdString();
  mci.now += 400;
  EXPECT_EQ(mci.position(), 400);              // it is really playing

  m->StopMusic();
  inDialog(*m, [&] { m->OptSelf->click(); m->filSongs->setCurrentRow(0); });
  mci.log.clear();
  m->PlayNewMusic();                           // the same song chosen in the dialog
  EXPECT_EQ(mci.log, QStringList({"Stop", "Open Tune.Mid", "Play"}));
  EXPECT_TRUE(mci.isPlaying());
  inDialog(*m, [&] { EXPECT_EQ(m->filSongs->currentRow(), 0); });   // still marked as chosen
}

TEST_F(Music, UnloadingClosesTheDevice) {
  auto m = make();
  m->PlayNewMusic();
  m.reset();
  EXPECT_EQ(mci.log.last(), "Close");
  EXPECT_FALSE(mci.isOpen());
}

// The service works on its own, with no dialog: a song plays and loops, and deleting the
// service closes the device.
TEST_F(Music, ServiceWithoutTheDialog) {
  auto service = std::make_unique<MusicService>(&mci, &random);
  EXPECT_EQ(service->songList(), QStringList({"a.Mid", "B.MID", "c.mid"}));
  mci.log.clear();
  service->setMusicMode(2);
  service->setMusicSong(JoinPath(folder, "a.Mid"));
  service->PlayNewMusic();
  EXPECT_EQ(mci.log, QStringList({"Stop", "Open a.Mid", "Play"}));
  ASSERT_TRUE(service->loopTimerActive());
  EXPECT_EQ(service->loopTimer()->interval(), 200);
  mci.now += 1000;
  service->loopTick();
  EXPECT_EQ(mci.position(), 0);
  service.reset();
  EXPECT_EQ(mci.log.last(), "Close");
}

TEST(MusicService, OneInstancePerProgramUntilUnloaded) {
  EduMusic *first = &edu::Music();
  EXPECT_EQ(&edu::Music(), first);
  EXPECT_FALSE(first->isVisible());
  UnloadMusic();
  EduMusic *second = &edu::Music();
  EXPECT_EQ(second->MusicMode(), 1);
  UnloadMusic();
}

} // namespace
} // namespace edu
