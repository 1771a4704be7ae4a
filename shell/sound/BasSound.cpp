#include "shell/sound/BasSound.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/SharedFolders.h"
#include "platform/audio/WavePlayer.h"

namespace edu {

bool NoSound = false;

namespace {

void Play(const QString &fileName) {
  if (NoSound) return;
  FlushPaints();   // what the game drew before the sound shows while it plays
  WaveOutput().playSync(SoundFile(fileName));
}

} // namespace

// Read at every call, so a change made by the folder tool takes effect at the next sound.
QString SoundFile(const QString &fileName) { return ShareFile(ShareSection::Wave, fileName); }

void PlayWin(int n) { Play(QStringLiteral("win%1.wav").arg(n)); }
void PlayFail(int n) { Play(QStringLiteral("fail%1.wav").arg(n)); }
void PlayMoveTo() { Play(QStringLiteral("MoveTo.wav")); }
void PlayClick() { Play(QStringLiteral("click.wav")); }
void PlayShot(int n) { Play(QStringLiteral("shit%1.wav").arg(n)); }
void PlayBomb() { Play(QStringLiteral("Bomb.wav")); }
void PlayWave(const QString &name) { Play(name + QStringLiteral(".wav")); }

void PlayVoice(const QString &path) { WaveOutput().playAsync(ResolveCase(path)); }
void StopVoice() { WaveOutput().stopAsync(); }

} // namespace edu
