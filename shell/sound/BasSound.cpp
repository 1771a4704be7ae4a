#include "shell/sound/BasSound.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/audio/WavePlayer.h"
#include <QDir>

namespace edu {

bool NoSound = false;

namespace {

bool EndsWithSeparator(const QString &s) {
  return s.endsWith(QLatin1Char('\\')) || s.endsWith(QLatin1Char('/'));
}

void Play(const QString &fileName) {
  if (NoSound) return;
  WaveOutput().playSync(SoundFile(fileName));
}

} // namespace

QString SoundFolder() {
  QString folder = GetSetting(QStringLiteral("_share"), QStringLiteral("wave"), QStringLiteral("path"),
                              AppPath() + QStringLiteral("\\..\\_share\\wave\\"));
  if (!EndsWithSeparator(folder)) folder += QLatin1Char('\\');
  return folder;
}

QString SoundFile(const QString &fileName) {
  // The folder and name are joined as the old programs joined them, then found on this file
  // system without regard to letter case ("MoveTo.wav" opens "moveto.wav").
  return ResolveCase(QDir::cleanPath(NativePath(SoundFolder() + fileName)));
}

void PlayWin(int n) { Play(QStringLiteral("win%1.wav").arg(n)); }
void PlayFail(int n) { Play(QStringLiteral("fail%1.wav").arg(n)); }
void PlayMoveTo() { Play(QStringLiteral("MoveTo.wav")); }
void PlayClick() { Play(QStringLiteral("click.wav")); }
void PlayShot(int n) { Play(QStringLiteral("shit%1.wav").arg(n)); }
void PlayBomb() { Play(QStringLiteral("Bomb.wav")); }
void PlayWave(const QString &name) { Play(name + QStringLiteral(".wav")); }

void PlayVoice(const QString &path) { WaveOutput().playAsync(ResolveCase(QDir::cleanPath(NativePath(path)))); }
void StopVoice() { WaveOutput().stopAsync(); }

} // namespace edu
