#pragma once
// Background music: the hidden music service of every game and its dialog "背景音樂設定".
// It owns the MIDI sequencer device and the song list ("*.Mid" in the song folder, letter
// case ignored), and offers three modes: 0 no music, 1 a random song at each start, 2 the song
// chosen in the dialog. A 200 ms loop timer restarts the song when it has reached its end.
#include <QDialog>
#include <QString>
#include <QStringList>
#include "shell/sound/MusicService.h"

class QRadioButton;
class QListWidget;
class QPushButton;
class QGroupBox;

namespace edu {

class MciDevice;
class Random;

class EduMusic : public QDialog {
  Q_OBJECT
public:
  // device: the sequencer to drive (null: the program's MIDI sequencer, owned here);
  // random: the generator that draws automatic songs (null: the program's generator).
  explicit EduMusic(MciDevice *device = nullptr, Random *random = nullptr,
                    QWidget *parent = nullptr);
  ~EduMusic() override;   // unloading closes the device

  // Starts the song for the current mode (mode 0 only stops).
  void PlayNewMusic() { service_->PlayNewMusic(); }
  // Stops the song and the loop timer; the mode stays.
  void StopMusic() { service_->StopMusic(); }
  // Mode other than 0: mode 0 and StopMusic; mode 0: mode 1 and PlayNewMusic.
  void ChangeMode() { service_->ChangeMode(); }
  // Reads the song folder anew and shows the dialog modally; the choice takes effect at the
  // next PlayNewMusic.
  void selectMusic();
  // Unless the mode is 0: plays on and switches the loop timer on.
  void RePlayMusic() { service_->RePlayMusic(); }

  int MusicMode() const { return service_->MusicMode(); }
  QString MusicFolder() const { return service_->MusicFolder(); }
  QString MusicSong() const { return service_->MusicSong(); }
  QStringList songList() const;          // the file names the list holds, in its order
  bool loopTimerActive() const { return service_->loopTimerActive(); }
  MciDevice &device() { return service_->device(); }
  MusicService &service() { return *service_; }

  // The loop timer's handler (every 200 ms while a song plays): restarts the song from its
  // beginning when the position has reached the length.
  void loopTick() { service_->loopTick(); }

  // The song folder: ShareFolder(ShareSection::Midi) (application "_Share", section "Midi",
  // key "Path"; default the program's folder followed by "\..\_share\midi").
  static QString SongFolderSetting() { return MusicService::SongFolderSetting(); }

  // The dialog's controls (tests drive them like a player would).
  QGroupBox *fraMode = nullptr;       // "音樂發出方式"
  QRadioButton *OptNone = nullptr;    // "無"
  QRadioButton *OptAuto = nullptr;    // "自動"
  QRadioButton *OptSelf = nullptr;    // "自選"
  QListWidget *filSongs = nullptr;    // the song list, shown only for 自選
  QPushButton *cmdOk = nullptr;       // "確定"

private:
  void showSongList();
  void onNone();
  void onAuto();
  void onSelf();
  void onOk();

  MusicService *service_ = nullptr;
};

// The program's music service, created hidden at first use and unloaded when the program ends.
EduMusic &Music();
// Unloads the program's music service now (closes the device); the next Music() makes a new one.
void UnloadMusic();

} // namespace edu
