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
  {
    std::lock_guard<std::mutex> lock(mutex_);
    limiter_ = std::make_unique<Limiter>(rate_);
  }
  // The mixer's own channels stay unused: effects are summed with the music in the hook, in
  // floats, before the limiter.
  Mix_AllocateChannels(0);
  Mix_HookMusic(&AudioOutput::hook, this);
  open_ = true;
  return true;
}

AudioOutput::~AudioOutput() {
  if (!open_) return;
  Mix_HookMusic(nullptr, nullptr);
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

void AudioOutput::play(int channel, std::shared_ptr<const std::vector<int16_t>> frames) {
  if (channel < 0 || channel >= int(voices_.size())) return;
  std::lock_guard<std::mutex> lock(mutex_);
  voices_[size_t(channel)] = Voice{std::move(frames), 0};
}

bool AudioOutput::playing(int channel) {
  if (channel < 0 || channel >= int(voices_.size())) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  const Voice &v = voices_[size_t(channel)];
  return v.samples && v.at < v.samples->size();
}

void AudioOutput::halt(int channel) {
  if (channel < 0 || channel >= int(voices_.size())) return;
  std::lock_guard<std::mutex> lock(mutex_);
  voices_[size_t(channel)] = Voice{};
}

void AudioOutput::hook(void *udata, uint8_t *stream, int len) {
  auto *self = static_cast<AudioOutput *>(udata);
  auto *out = reinterpret_cast<int16_t *>(stream);
  const int frames = len / int(2 * sizeof(int16_t));
  std::lock_guard<std::mutex> lock(self->mutex_);
  self->mix_.assign(size_t(2 * frames), 0.0f);
  for (MusicSource *s : self->sources_) s->renderAdd(self->mix_.data(), frames);
  for (Voice &v : self->voices_) {
    if (!v.samples) continue;
    const size_t n = std::min(size_t(2 * frames), v.samples->size() - std::min(v.at, v.samples->size()));
    const int16_t *src = v.samples->data() + v.at;
    for (size_t i = 0; i < n; ++i) self->mix_[i] += float(src[i]) / 32768.0f;
    v.at += n;
  }
  self->limiter_->process(self->mix_.data(), out, frames);
}

Limiter::Limiter(int rate)
    : release_(1.0f / (0.060f * float(rate > 0 ? rate : 44100))), attack_(std::max(1, rate / 1000)) {}

void Limiter::process(const float *in, int16_t *out, int frames) {
  need_.resize(size_t(frames));
  bool any = false;
  for (int i = 0; i < frames; ++i) {
    const float peak = std::max(std::fabs(in[2 * i]), std::fabs(in[2 * i + 1]));
    need_[size_t(i)] = peak > Ceiling ? Ceiling / peak : 1.0f;
    any = any || peak > Ceiling;
  }
  if (!any && gain_ >= 1.0f) {   // the common case: nothing to do but convert
    for (int i = 0; i < 2 * frames; ++i) out[i] = int16_t(std::clamp(std::lrint(in[i] * 32768.0f), -32768L, 32767L));
    return;
  }
  // The gain at each frame: low enough for every peak within the ramp ahead of it, the ramp
  // falling in a straight line to the gain that peak needs.
  target_.assign(need_.begin(), need_.end());
  for (int i = 0; i < frames; ++i) {
    const float g = need_[size_t(i)];
    if (g >= 1.0f) continue;
    for (int k = 1; k <= attack_ && i - k >= 0; ++k) {
      float &t = target_[size_t(i - k)];
      t = std::min(t, g + (1.0f - g) * float(k) / float(attack_ + 1));
    }
  }
  for (int i = 0; i < frames; ++i) {
    gain_ = std::min(target_[size_t(i)], std::min(1.0f, gain_ + release_));
    for (int c = 0; c < 2; ++c) {
      const float v = std::clamp(in[2 * i + c] * gain_, -Ceiling, Ceiling);
      out[2 * i + c] = int16_t(std::lrint(v * 32768.0f));
    }
  }
}

} // namespace edu::audio
