#pragma once
// The music service without its dialog: the modes, the song list of the song folder, the
// sequencer device and the 200 ms loop timer. EduMusic (EduMusic.h) puts its dialog on top;
// games use EduMusic.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QTimer;

namespace edu {

class MciDevice;
class Random;

class MusicService : public QObject {
  Q_OBJECT
public:
  // device: the sequencer to drive (null: the program's MIDI sequencer, owned here);
  // random: the generator that draws automatic songs (null: the program's generator).
  explicit MusicService(MciDevice *device = nullptr, Random *random = nullptr,
                        QObject *parent = nullptr);
  ~MusicService() override;   // closes the device

  void PlayNewMusic();
  void StopMusic();
  void ChangeMode();
  void RePlayMusic();
  void loopTick();            // the loop timer's handler

  int MusicMode() const { return mode_; }
  void setMusicMode(int mode) { mode_ = mode; }
  QString MusicFolder() const { return folder_; }
  QString MusicSong() const { return song_; }
  void setMusicSong(const QString &path) { song_ = path; }
  // Reads the song-folder setting and the list of its songs anew.
  void readSongFolder();
  QStringList songList() const { return songs_; }
  bool loopTimerActive() const;
  QTimer *loopTimer() const { return timMusic_; }
  MciDevice &device() { return *device_; }

  static QString SongFolderSetting();

private:
  void startSong();

  std::unique_ptr<MciDevice> ownDevice_;
  MciDevice *device_ = nullptr;
  Random *random_ = nullptr;
  QTimer *timMusic_ = nullptr;
  int mode_ = 1;
  QString folder_;
  QString song_;
  QStringList songs_;
};

} // namespace edu
