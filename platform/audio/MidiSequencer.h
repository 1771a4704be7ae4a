#pragma once
// The MIDI sequencer device: the commands and properties of the old multimedia control that
// the music service uses. A song opened by file name plays on its own (libfluidsynth with a
// General MIDI soundfont, through the shared SDL audio output); its length and current position
// are in milliseconds. The position is what has been rendered of the song (on the device never
// more than the clock since Play), so a slow or stalled device holds it back and a song is never
// taken to have ended before it was heard to its end. Without a sound device (and until
// renderOffline drives it) the song runs silently on the clock, so length and position behave
// the same.
#include "platform/audio/MidiFile.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace edu {

// The interface of the multimedia control as the music service sees it.
class MciDevice {
public:
  virtual ~MciDevice() = default;
  virtual void setFileName(const QString &path) = 0;
  virtual QString fileName() const = 0;
  // The start position of the next "Play" (used once), in milliseconds.
  virtual void setFrom(int64_t ms) = 0;
  // "Open", "Play", "Stop", "Close" (letter case ignored). False when the command failed
  // (no song open, a file that is missing or not a song, an unknown command); nothing is shown.
  virtual bool command(const QString &cmd) = 0;
  virtual int64_t length() const = 0;     // of the open song; 0 when none is open
  virtual int64_t position() const = 0;   // 0 .. length
  virtual bool isOpen() const = 0;
  virtual bool isPlaying() const = 0;
};

// A steady millisecond clock for the sequencer (tests fix it).
using MsClock = std::function<int64_t()>;
int64_t SteadyMs();

class MidiSequencer : public MciDevice {
public:
  // useDevice false: never plays on the sound output (for renderOffline).
  explicit MidiSequencer(MsClock clock = SteadyMs, bool useDevice = true);
  ~MidiSequencer() override;
  MidiSequencer(const MidiSequencer &) = delete;
  MidiSequencer &operator=(const MidiSequencer &) = delete;

  void setFileName(const QString &path) override;
  QString fileName() const override;
  void setFrom(int64_t ms) override;
  bool command(const QString &cmd) override;
  int64_t length() const override;
  int64_t position() const override;
  bool isOpen() const override;
  bool isPlaying() const override;

  // The steady-clock time (microseconds, std::chrono::steady_clock) at which the first frame
  // that is not silent since the last Play is due at the output: the time its buffer was asked
  // for, plus the frame's place in that buffer; -1 until then.
  int64_t firstAudibleSteadyUs() const;
  int sampleRate() const;
  bool hasAudio() const;   // a sound device and a soundfont are in use

  // Renders the playing song into interleaved stereo floats (for tools and tests, on a
  // sequencer made without the device): frames at 44,100 a second, advancing the song.
  void renderOffline(float *stereo, int frames);

  struct Impl;
private:
  std::unique_ptr<Impl> d;
};

// The General MIDI soundfont in use: FluidR3 when installed, else TimGM6mb, else the system's
// default-GM link; empty when none is found.
QString SoundfontPath();

} // namespace edu
