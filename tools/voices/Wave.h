#pragma once
// The small wave handling the voice tool needs: 16-bit mono PCM in and out, trimming of the
// silence at both ends and a common peak level.
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace voices {

struct Wave {
  int rate = 0;                  // 0 when the bytes were no 16-bit mono PCM wave
  std::vector<int16_t> samples;
};

// Reads a RIFF wave of 16-bit mono PCM; also one whose sizes say "unknown" (0 or 0xFFFFFFFF,
// as a synthesizer writing to a pipe leaves them): the data then runs to the end.
Wave ReadWave(const QByteArray &bytes);
QByteArray WaveBytes(const Wave &w);

// Drops the samples before the first and after the last one louder than 1/50 of full scale,
// keeping 40 ms around them (a short neutral-tone syllable still lasts a fifth of a second).
void TrimSilence(Wave &w);
// Scales the samples so the loudest reaches 0.9 of full scale.
void Normalise(Wave &w);

} // namespace voices
