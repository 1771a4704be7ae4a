#include "platform/audio/AudioOutput.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace edu::audio {

AudioOutput &AudioOutput::instance() {
  static AudioOutput out;
  return out;
}

bool AudioOutput::ready() {
  if (tried_) return open_;
  tried_ = true;
  // SDL would otherwise catch SIGINT and SIGTERM for an event loop we never read, and the
  // program would no longer end on logout or on kill.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // 1024 frames (23 ms) keeps the start of a song quick without risking drop-outs.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0) rate_ = freq;
  Mix_AllocateChannels(4);
  Mix_HookMusic(&AudioOutput::hook, this);
  open_ = true;
  return true;
}

AudioOutput::~AudioOutput() {
  if (!open_) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::addSource(MusicSource *s) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioOutput::removeSource(MusicSource *s) {
  std::lock_guard<std::mutex> lock(mutex_);
  sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void AudioOutput::hook(void *udata, uint8_t *stream, int len) {
  auto *self = static_cast<AudioOutput *>(udata);
  auto *out = reinterpret_cast<int16_t *>(stream);
  const int frames = len / int(2 * sizeof(int16_t));
  std::lock_guard<std::mutex> lock(self->mutex_);
  if (self->sources_.empty()) {
    std::fill(out, out + 2 * frames, int16_t(0));
    return;
  }
  self->mix_.assign(size_t(2 * frames), 0.0f);
  for (MusicSource *s : self->sources_) s->renderAdd(self->mix_.data(), frames);
  for (int i = 0; i < 2 * frames; ++i) {
    const float v = std::clamp(self->mix_[size_t(i)], -1.0f, 1.0f);
    out[i] = int16_t(std::lrint(v * 32767.0f));
  }
}

} // namespace edu::audio
