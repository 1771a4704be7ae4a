#pragma once
// The one SDL audio output of a program, shared by the wave player (mixer channels) and the
// MIDI sequencer (the mixer's music hook). Opened at first use; when there is no sound device
// it stays closed and every user falls back to silent timing.
#include <cstdint>
#include <mutex>
#include <vector>

namespace edu::audio {

// Something that renders music into the output: called on the audio thread.
class MusicSource {
public:
  virtual ~MusicSource() = default;
  // Adds frames of interleaved stereo into mix (already zeroed or holding other sources).
  virtual void renderAdd(float *mix, int frames) = 0;
};

class AudioOutput {
public:
  static AudioOutput &instance();
  // Opens the device on first call; true when a device is open.
  bool ready();
  int rate() const { return rate_; }        // frames a second (44100 until a device says else)
  void addSource(MusicSource *s);
  void removeSource(MusicSource *s);        // returns only when the source is no longer called
  // Channels of the mixer: 0 for synchronous effects, 1 for the asynchronous voice.
  static constexpr int EffectChannel = 0;
  static constexpr int VoiceChannel = 1;

  ~AudioOutput();

private:
  AudioOutput() = default;
  static void hook(void *udata, uint8_t *stream, int len);
  bool tried_ = false;
  bool open_ = false;
  int rate_ = 44100;
  std::mutex mutex_;                   // guards sources_ against the audio thread
  std::vector<MusicSource *> sources_;
  std::vector<float> mix_;
};

} // namespace edu::audio
