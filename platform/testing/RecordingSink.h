#pragma once
// Takes the sounds a test's code plays instead of playing them: put in place while it lives.
#include "platform/audio/WavePlayer.h"
#include <QFileInfo>
#include <QStringList>
#include <functional>

namespace edu::test {

struct RecordingSink : WaveSink {
  RecordingSink() { SetWaveSink(this); }
  ~RecordingSink() override { SetWaveSink(nullptr); }
  RecordingSink(const RecordingSink &) = delete;
  RecordingSink &operator=(const RecordingSink &) = delete;

  QStringList played;                 // file names; an asynchronous one as "async <name>"
  QStringList calls;                  // every call with full paths: "<path>", "async <path>", "stop"
  std::function<void()> whilePlaying; // runs inside each synchronous sound
  void playSync(const QString &p) override {
    played << QFileInfo(p).fileName();
    calls << p;
    if (whilePlaying) whilePlaying();
  }
  void playAsync(const QString &p) override {
    played << QStringLiteral("async ") + QFileInfo(p).fileName();
    calls << QStringLiteral("async ") + p;
  }
  void stopAsync() override { calls << QStringLiteral("stop"); }
  void clear() {
    played.clear();
    calls.clear();
  }
};

} // namespace edu::test
