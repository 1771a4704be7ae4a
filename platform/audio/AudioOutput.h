#pragma once
// The one SDL audio output of a program, shared by the wave player (effect and voice channels)
// and the MIDI sequencer (music sources). Opened at first use; when there is no sound device it
// stays closed and every user falls back to silent timing. Everything that sounds is summed
// here and brought into the 16-bit range by a limiter, so an effect over a song never clips.
#include <array>
#include <cstdint>
#include <memory>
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

// The output's last stage: interleaved stereo floats (1.0 = full scale) to 16-bit samples.
// Where the sum would pass the ceiling, the gain falls (in a short ramp ahead of the peak,
// within the buffer) just far enough, and recovers over 60 ms; sound below the ceiling is
// passed unchanged.
class Limiter {
public:
  static constexpr float Ceiling = 0.98f;
  explicit Limiter(int rate = 44100);
  void process(const float *in, int16_t *out, int frames);

private:
  float gain_ = 1.0f;
  float release_;             // gain regained per frame
  int attack_;                // frames of the ramp down before a peak
  std::vector<float> need_;   // per frame: the gain that keeps it under the ceiling
  std::vector<float> target_; // per frame: that, and the ramps ahead of later peaks
};

class AudioOutput {
public:
  static AudioOutput &instance();
  // Opens the device on first call; true when a device is open.
  bool ready();
  int rate() const { return rate_; }        // frames a second (44100 until a device says else)
  void addSource(MusicSource *s);
  void removeSource(MusicSource *s);        // returns only when the source is no longer called
  // Channels: 0 for synchronous effects, 1 for the asynchronous voice.
  static constexpr int EffectChannel = 0;
  static constexpr int VoiceChannel = 1;
  // Plays 16-bit stereo frames at the output's rate on a channel, in place of what it played.
  void play(int channel, std::shared_ptr<const std::vector<int16_t>> frames);
  bool playing(int channel);
  void halt(int channel);

  ~AudioOutput();

private:
  AudioOutput() = default;
  static void hook(void *udata, uint8_t *stream, int len);
  struct Voice {
    std::shared_ptr<const std::vector<int16_t>> samples;
    size_t at = 0;   // next sample
  };
  bool tried_ = false;
  bool open_ = false;
  int rate_ = 44100;
  std::mutex mutex_;                   // guards everything below against the audio thread
  std::vector<MusicSource *> sources_;
  std::array<Voice, 2> voices_;
  std::vector<float> mix_;
  std::unique_ptr<Limiter> limiter_;
};

} // namespace edu::audio
