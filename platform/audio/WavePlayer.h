#pragma once
// The wave player: plays a wave file given by its full path, synchronously (returns when the
// sound has ended) or asynchronously (returns at once; a new asynchronous sound replaces one
// still playing). Plays on SDL2 + SDL2_mixer. A missing file or one that is not a wave plays
// nothing and returns at once. Without any sound device a synchronous sound still takes its
// length (read from the file), silently.
#include <QString>

namespace edu {

// What plays the waves; tests put a recording sink in place of the real player.
class WaveSink {
public:
  virtual ~WaveSink() = default;
  virtual void playSync(const QString &path) = 0;
  virtual void playAsync(const QString &path) = 0;
  virtual void stopAsync() = 0;
};

// The sink in use (the SDL player unless a test set one).
WaveSink &WaveOutput();
// Sets the sink; nullptr: the SDL player again. The sink is not owned.
void SetWaveSink(WaveSink *sink);

// The lowest sample rate that a wave may have; a file with a lower one counts as no wave.
constexpr int MinWaveRate = 1000;

// The length in milliseconds of a wave file (PCM or any format SDL reads); -1 when the file is
// missing or not a wave.
int WaveLengthMs(const QString &path);

} // namespace edu
