// voices: makes the voice files of the character picture-pieces game with the speech
// synthesizer espeak-ng. One file per reading of the game's questions, "p" + the reading's
// code + ".Wav", spoken from numbered pinyin by the Mandarin voice (it misreads Zhuyin letters
// and bare characters) a little slower than its usual pace, and "A.Wav" .. "Z.Wav" with the English letter names. Each voice is
// trimmed of its leading and trailing silence and brought to the same peak level.
//
//   voices --phone DIR --out DIR [--espeak PROGRAM] [--list]
//
// --phone names the folder of the Zhuyin tables, --out the folder the files are written to;
// --list prints "name<TAB>voice<TAB>text" lines instead of making files. Exits with 1 when a
// question has no reading or the synthesizer fails, 2 on a bad option.
#include "games/phonics/rules/PieceGame.h"
#include "shell/phone/Phone.h"
#include "tools/voices/Pinyin.h"
#include "tools/voices/Wave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <cstdio>
#include <map>

namespace {

struct Voice {
  QString voice;   // the synthesizer's voice
  QString text;    // what it reads
  QString speed;   // words a minute
};

int fail(const QString &message, int code) {
  std::fprintf(stderr, "voices: %s\n", qPrintable(message));
  return code;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QString phone, out, espeak = QStringLiteral("espeak-ng");
  bool list = false;
  const QStringList args = app.arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    const QString &a = args[i];
    if (a == QLatin1String("--list")) { list = true; continue; }
    if (i + 1 >= args.size()) return fail("missing value for " + a, 2);
    if (a == QLatin1String("--phone")) phone = args[++i];
    else if (a == QLatin1String("--out")) out = args[++i];
    else if (a == QLatin1String("--espeak")) espeak = args[++i];
    else return fail("unknown option " + a, 2);
  }
  if (phone.isEmpty() || (out.isEmpty() && !list)) return fail("--phone and --out are needed", 2);

  edu::LoadPhone(phone);
  if (edu::PhoneCount() <= 0) return fail("no Zhuyin tables in " + phone, 1);

  std::map<QString, Voice> voices;
  for (const QString &set : {phonics::QuestionSet(phonics::Characters),
                             phonics::QuestionSet(phonics::ZhuyinSymbols), phonics::AdvancedSet()}) {
    for (QChar ch : set) {
      const edu::ZhuyinCode code = edu::PhoneCode(ch);
      const QString pinyin = voices::NumberedPinyin(code);
      if (pinyin.isEmpty()) return fail(QStringLiteral("no reading for %1").arg(ch), 1);
      voices[phonics::VoiceFileName(ch, code)] = {QStringLiteral("cmn-latn-pinyin"), pinyin, QStringLiteral("130")};
    }
  }
  for (char16_t c = u'A'; c <= u'Z'; ++c)
    voices[QString(QChar(c)) + QStringLiteral(".Wav")] = {QStringLiteral("en-us"), QString(QChar(c)), QStringLiteral("150")};

  if (list) {
    QTextStream o(stdout);
    for (const auto &[name, v] : voices) o << name << '\t' << v.voice << '\t' << v.text << '\n';
    return 0;
  }

  if (!QDir().mkpath(out)) return fail("cannot make " + out, 1);
  for (const auto &[name, v] : voices) {
    QProcess p;
    p.start(espeak, {QStringLiteral("-v"), v.voice, QStringLiteral("-s"), v.speed,
                    QStringLiteral("--stdout"), v.text});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
      return fail(QStringLiteral("%1 failed for %2").arg(espeak, v.text), 1);
    voices::Wave w = voices::ReadWave(p.readAllStandardOutput());
    if (w.rate <= 0 || w.samples.empty()) return fail("no sound for " + v.text, 1);
    voices::TrimSilence(w);
    voices::Normalise(w);
    QFile f(QDir(out).filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(voices::WaveBytes(w)) < 0)
      return fail("cannot write " + f.fileName(), 1);
  }
  return 0;
}
