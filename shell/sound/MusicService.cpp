#include "shell/sound/MusicService.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SharedFolders.h"
#include "platform/audio/MidiSequencer.h"
#include <QTimer>

namespace edu {

QString MusicService::SongFolderSetting() { return ShareFolder(ShareSection::Midi); }

MusicService::MusicService(MciDevice *device, Random *random, QObject *parent)
    : QObject(parent), device_(device), random_(random ? random : &ProgramRandom()) {
  if (!device_) {
    ownDevice_ = std::make_unique<MidiSequencer>();
    device_ = ownDevice_.get();
  }
  timMusic_ = new QTimer(this);
  timMusic_->setInterval(200);
  connect(timMusic_, &QTimer::timeout, this, &MusicService::loopTick);
  mode_ = 1;
  readSongFolder();
}

MusicService::~MusicService() { device_->command(QStringLiteral("Close")); }

void MusicService::readSongFolder() {
  folder_ = SongFolderSetting();
  songs_ = Dir(folder_, QStringLiteral("*.Mid"));
}

bool MusicService::loopTimerActive() const { return timMusic_->isActive(); }

void MusicService::startSong() {
  device_->command(QStringLiteral("Stop"));
  device_->setFileName(song_);
  // A missing file or one that is not a song plays nothing; the game goes on.
  if (device_->command(QStringLiteral("Open")) && device_->command(QStringLiteral("Play")))
    timMusic_->start();
  else
    timMusic_->stop();
}

void MusicService::PlayNewMusic() {
  switch (mode_) {
  case 0:
    device_->command(QStringLiteral("Stop"));
    timMusic_->stop();
    break;
  case 1: {
    device_->command(QStringLiteral("Stop"));
    // The list is read with the folder, so it always holds the songs of the folder just read.
    readSongFolder();
    const int count = int(songs_.size());
    const int i = int(float(count) * random_->next());
    if (i < 0 || i >= count) {        // no song in the folder: silence
      timMusic_->stop();
      break;
    }
    song_ = FileInFolder(folder_, songs_[i]);
    startSong();
    break;
  }
  case 2:
    startSong();
    break;
  default:
    break;
  }
}

void MusicService::StopMusic() {
  device_->command(QStringLiteral("Stop"));
  timMusic_->stop();
}

void MusicService::ChangeMode() {
  if (mode_ != 0) {
    mode_ = 0;
    StopMusic();
  } else {
    mode_ = 1;
    PlayNewMusic();
  }
}

void MusicService::RePlayMusic() {
  if (mode_ == 0) return;
  device_->command(QStringLiteral("play"));
  timMusic_->start();
}

void MusicService::loopTick() {
  if (mode_ == 0) return;             // nothing restarts a song once music is off
  const int64_t len = device_->length();
  if (len <= 0 || device_->position() < len) return;
  device_->command(QStringLiteral("stop"));
  device_->setFrom(0);
  device_->command(QStringLiteral("Play"));
}

} // namespace edu
