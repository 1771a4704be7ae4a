#pragma once
// Sound effects: one small player per sound of the shared sound-effects folder, and the mute.
// Every player reads the folder setting at each call and plays its file synchronously: the call
// returns when the sound has ended. What the windows were asked to repaint is drawn before the
// sound starts, so the move that the sound marks is seen while it plays. A missing folder or file, or a file that is not a wave,
// plays nothing and returns at once; the game goes on.
#include <QString>

namespace edu {

// True: every player returns at once without a sound. False at program start; the bar's sound
// button flips it.
extern bool NoSound;

void PlayWin(int n);                  // "win<n>.wav"
void PlayFail(int n);                 // "fail<n>.wav"
void PlayMoveTo();                    // "MoveTo.wav"
void PlayClick();                     // "click.wav"
void PlayShot(int n);                 // "shit<n>.wav"
void PlayBomb();                      // "Bomb.wav"
void PlayWave(const QString &name);   // "<name>.wav", e.g. PlayWave("choo")

// The full path a player plays for the file name, e.g. SoundFile("win2.wav"): the file in the
// sound-effects folder (ShareFolder(ShareSection::Wave), read at every call), found without
// regard to letter case.
QString SoundFile(const QString &fileName);

// Voices: plays a wave file given by its full path asynchronously (the call returns at once);
// a new voice replaces one still playing. Not muted by NoSound (voices are not effects).
void PlayVoice(const QString &path);
void StopVoice();

} // namespace edu
