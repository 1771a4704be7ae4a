#include "platform/audio/MidiSequencer.h"
#include "platform/audio/AudioOutput.h"
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fluidsynth.h>
#include <mutex>

namespace edu {

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

int64_t SteadyUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void QuietFluidSynth() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
      fluid_set_log_function(level, nullptr, nullptr);
  });
}

bool IsNoteEvent(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}

constexpr int kChunk = 64;            // frames between event dispatches (1.5 ms)
constexpr float kAudible = 1.0f / 8192;   // about -78 dB

} // namespace

QString SoundfontPath() {
  for (const char *p : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                        "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/default.sf2",
                        "/usr/share/soundfonts/FluidR3_GM.sf2"}) {
    const QString path = QString::fromLatin1(p);
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

struct MidiSequencer::Impl : audio::MusicSource {
  MsClock clock;
  mutable std::mutex m;               // guards everything below against the audio thread

  // Device state seen by the music service.
  QString fileName;
  std::shared_ptr<const MidiSong> song;
  bool playing = false;
  int64_t stoppedPos = 0;
  int64_t startClock = 0, startPos = 0;
  int64_t from = -1;

  // The synth and the render cursor (audio thread).
  fluid_settings_t *settings = nullptr;
  fluid_synth_t *synth = nullptr;
  int sfid = -1;
  int rate = 44100;
  bool registered = false;
  bool offline = false;               // renderOffline drives the song
  bool rendering = false;
  double renderMs = 0, chaseMs = -1;
  size_t next = 0;
  int program[16] = {};
  int bank[16] = {};
  int64_t firstAudibleUs = -1;
  std::vector<float> buf;

  bool makeSynth(int sampleRate) {
    if (synth) return sfid >= 0;
    const QString sf = SoundfontPath();
    if (sf.isEmpty()) return false;
    QuietFluidSynth();
    rate = sampleRate;
    settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);  // load only used presets
    // Locking the samples in memory makes each preset load slower and buys nothing here.
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.polyphony", 96);
    fluid_settings_setnum(settings, "synth.gain", 0.6);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    synth = new_fluid_synth(settings);
    if (!synth) return false;
    sfid = fluid_synth_sfload(synth, sf.toLocal8Bit().constData(), 1);
    return sfid >= 0;
  }

  ~Impl() override {
    if (registered) audio::AudioOutput::instance().removeSource(this);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }

  int64_t lengthLocked() const { return song ? int64_t(std::llround(song->lengthMs)) : 0; }

  // Where a song is rendered, its position is what has been rendered: a slow or stalled device
  // holds it back, so the loop never restarts a song before it has been heard to its end. The
  // device renders a buffer ahead of what is heard, so there the clock since Play bounds it
  // too. Rendered offline, only the rendering counts; without any renderer, only the clock.
  int64_t positionLocked() const {
    if (!song) return 0;
    if (!playing) return stoppedPos;
    const int64_t byClock = startPos + clock() - startClock;
    const int64_t rendered = std::llround(renderMs);
    const int64_t at = offline ? rendered : registered ? std::min(rendered, byClock) : byClock;
    return std::clamp<int64_t>(at, 0, lengthLocked());
  }

  void resetChannels() {
    for (int c = 0; c < 16; ++c) {
      program[c] = -1;
      bank[c] = 0;
    }
  }

  // Sends one channel event to the synth; program changes that change nothing are dropped, so
  // a preset already chosen is never unloaded and loaded again.
  void send(const MidiEvent &e) {
    const int ch = e.status & 0x0F;
    switch (e.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, ch, e.data1); break;
    case 0x90:
      if (e.data2 == 0) fluid_synth_noteoff(synth, ch, e.data1);
      else fluid_synth_noteon(synth, ch, e.data1, e.data2);
      break;
    case 0xA0: fluid_synth_key_pressure(synth, ch, e.data1, e.data2); break;
    case 0xB0:
      if (e.data1 == 0) bank[ch] = e.data2;
      fluid_synth_cc(synth, ch, e.data1, e.data2);
      break;
    case 0xC0:
      if (program[ch] == e.data1 + 128 * bank[ch]) break;
      program[ch] = e.data1 + 128 * bank[ch];
      fluid_synth_program_change(synth, ch, e.data1);
      break;
    case 0xD0: fluid_synth_channel_pressure(synth, ch, e.data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth, ch, e.data1 | (e.data2 << 7)); break;
    default: break;
    }
  }

  // Prepares the synth to play from ms: the state events up to that time are applied here (on
  // the caller's thread, where loading a preset's samples may take a moment), notes are not.
  void seekLocked(int64_t ms) {
    next = 0;
    renderMs = double(ms);
    chaseMs = double(ms);
    firstAudibleUs = -1;
    if (!synth || !song) return;
    fluid_synth_all_sounds_off(synth, -1);
    const auto &ev = song->events;
    for (size_t i = 0; i < ev.size() && ev[i].ms <= chaseMs; ++i)
      if (!IsNoteEvent(ev[i].status)) send(ev[i]);
    while (next < ev.size() && ev[next].ms < chaseMs) ++next;
  }

  void renderAdd(float *mix, int nframes) override {
    std::lock_guard<std::mutex> lock(m);
    renderLocked(mix, nframes);
  }

  // Renders the next frames of the song into mix, advancing the render cursor; without a synth
  // (no soundfont) the song's time still passes, silently.
  void renderLocked(float *mix, int nframes) {
    if (!rendering && (!synth || fluid_synth_get_active_voice_count(synth) == 0)) return;
    // The buffer asked for starts to play about now; a frame in it is due rate-th seconds later.
    const int64_t bufferUs = SteadyUs();
    buf.resize(size_t(2 * kChunk));
    for (int done = 0; done < nframes;) {
      const int n = std::min(kChunk, nframes - done);
      if (rendering && song) {
        const auto &ev = song->events;
        while (next < ev.size() && ev[next].ms <= renderMs) {
          const MidiEvent &e = ev[next++];
          if (!IsNoteEvent(e.status) && e.ms <= chaseMs) continue;   // applied when seeking
          if (synth) send(e);
        }
        if (next >= ev.size() && renderMs >= song->lengthMs) rendering = false;
      }
      if (synth) {
        fluid_synth_write_float(synth, n, buf.data(), 0, 2, buf.data(), 1, 2);
        for (int i = 0; i < 2 * n; ++i) {
          const float v = buf[size_t(i)];
          mix[2 * done + i] += v;
          if (firstAudibleUs < 0 && std::fabs(v) > kAudible) {
            firstAudibleUs = bufferUs + int64_t(done + i / 2) * 1000000 / rate;
          }
        }
      }
      renderMs += 1000.0 * n / rate;
      done += n;
    }
  }
};

MidiSequencer::MidiSequencer(MsClock clock, bool useDevice) : d(std::make_unique<Impl>()) {
  d->clock = clock ? std::move(clock) : MsClock(SteadyMs);
  d->resetChannels();
  auto &out = audio::AudioOutput::instance();
  if (useDevice && out.ready() && d->makeSynth(out.rate())) {
    out.addSource(d.get());
    d->registered = true;
  }
}

MidiSequencer::~MidiSequencer() = default;

void MidiSequencer::setFileName(const QString &path) {
  std::lock_guard<std::mutex> lock(d->m);
  d->fileName = path;
}

QString MidiSequencer::fileName() const {
  std::lock_guard<std::mutex> lock(d->m);
  return d->fileName;
}

void MidiSequencer::setFrom(int64_t ms) {
  std::lock_guard<std::mutex> lock(d->m);
  d->from = std::max<int64_t>(0, ms);
}

bool MidiSequencer::command(const QString &cmd) {
  const QString c = cmd.trimmed().toLower();
  if (c == QLatin1String("open")) {
    QString name;
    {
      std::lock_guard<std::mutex> lock(d->m);
      name = d->fileName;
    }
    // Read the file before taking the lock: the audio thread keeps playing meanwhile.
    auto song = std::make_shared<MidiSong>(ReadMidiFile(name));
    std::lock_guard<std::mutex> lock(d->m);
    d->playing = false;
    d->rendering = false;
    d->stoppedPos = 0;
    d->from = -1;
    if (d->synth) fluid_synth_all_sounds_off(d->synth, -1);
    if (!song->valid) {
      d->song.reset();
      return false;
    }
    d->song = std::move(song);
    d->resetChannels();
    if (d->synth) fluid_synth_system_reset(d->synth);
    d->seekLocked(0);       // chooses the song's instruments now
    return true;
  }
  std::lock_guard<std::mutex> lock(d->m);
  if (c == QLatin1String("play")) {
    if (!d->song) return false;
    const int64_t start = d->from >= 0 ? std::min(d->from, d->lengthLocked()) : d->positionLocked();
    d->from = -1;
    d->seekLocked(start);
    d->playing = true;
    d->startPos = start;
    d->startClock = d->clock();
    d->rendering = true;
    return true;
  }
  if (c == QLatin1String("stop")) {
    if (!d->song) return false;
    d->stoppedPos = d->positionLocked();
    d->playing = false;
    d->rendering = false;
    if (d->synth) fluid_synth_all_sounds_off(d->synth, -1);
    return true;
  }
  if (c == QLatin1String("close")) {
    const bool wasOpen = d->song != nullptr;
    d->song.reset();
    d->playing = false;
    d->rendering = false;
    d->stoppedPos = 0;
    d->from = -1;
    if (d->synth) fluid_synth_all_sounds_off(d->synth, -1);
    return wasOpen;
  }
  return false;
}

int64_t MidiSequencer::length() const {
  std::lock_guard<std::mutex> lock(d->m);
  return d->lengthLocked();
}

int64_t MidiSequencer::position() const {
  std::lock_guard<std::mutex> lock(d->m);
  return d->positionLocked();
}

bool MidiSequencer::isOpen() const {
  std::lock_guard<std::mutex> lock(d->m);
  return d->song != nullptr;
}

bool MidiSequencer::isPlaying() const {
  std::lock_guard<std::mutex> lock(d->m);
  return d->playing;
}

int64_t MidiSequencer::firstAudibleSteadyUs() const {
  std::lock_guard<std::mutex> lock(d->m);
  return d->firstAudibleUs;
}

int MidiSequencer::sampleRate() const { return d->rate; }

bool MidiSequencer::hasAudio() const { return d->registered; }

void MidiSequencer::renderOffline(float *stereo, int frames) {
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  if (d->registered) return;              // the device renders this song itself
  std::lock_guard<std::mutex> lock(d->m);
  if (!d->offline) {
    d->offline = true;
    if (d->makeSynth(44100)) {
      const bool wasRendering = d->rendering;
      d->seekLocked(int64_t(d->renderMs));    // the song's instruments on the new synth
      d->rendering = wasRendering;
    }
  }
  d->renderLocked(stereo, frames);
}

} // namespace edu
