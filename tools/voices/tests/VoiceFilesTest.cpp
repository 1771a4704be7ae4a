// The voice files made at build time: every question the character game can ask has the file
// it plays, spoken from the question's own reading (a character alone in its citation form).
#include "games/phonics/rules/PieceGame.h"
#include "platform/testing/TestSupport.h"
#include "shell/phone/Phone.h"
#include "tools/voices/Pinyin.h"
#include "tools/voices/Wave.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString WavFolder() { return edu::test::SuiteDir() + "/_share/wav"; }

voices::Wave ReadFile(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return voices::ReadWave(f.readAll());
}

} // namespace

TEST(VoiceFiles, EveryQuestionHasTheFileItPlays) {
  edu::LoadPhone(edu::test::SuiteDir() + "/_share/phone");
  ASSERT_GT(edu::PhoneCount(), 0);
  int questions = 0;
  for (const QString &set : {phonics::QuestionSet(phonics::Characters), phonics::QuestionSet(phonics::ZhuyinSymbols),
                             phonics::QuestionSet(phonics::Letters), phonics::AdvancedSet()}) {
    const bool letters = set == phonics::QuestionSet(phonics::Letters);
    for (QChar ch : set) {
      ++questions;
      // The name the game plays: the letter, or the reading PhoneCode gives.
      const uint16_t code = letters ? 0 : edu::PhoneCode(ch);
      if (!letters) {
        EXPECT_NE(code, 0) << QString(ch).toStdString();
      }
      const QString name = phonics::VoiceFileName(ch, code);
      const voices::Wave w = ReadFile(QDir(WavFolder()).filePath(name));
      EXPECT_GT(w.rate, 0) << name.toStdString() << " for " << QString(ch).toStdString();
      EXPECT_GT(w.samples.size(), std::size_t(w.rate / 10)) << name.toStdString();
    }
  }
  EXPECT_EQ(questions, 86 + 37 + 52 + 40);
}

// 得 and 著 are spoken as they are read alone, not as the particles of running text: 得 has a
// voice of its own, not the one of 的.
TEST(VoiceFiles, CharactersAloneAreSpokenInTheirCitationForms) {
  edu::LoadPhone(edu::test::SuiteDir() + "/_share/phone");
  ASSERT_GT(edu::PhoneCount(), 0);
  const QChar de = QString::fromUtf8("得")[0], zhe = QString::fromUtf8("著")[0], particle = QString::fromUtf8("的")[0];
  EXPECT_EQ(voices::NumberedPinyin(edu::PhoneCode(de)), QStringLiteral("de2"));
  EXPECT_EQ(voices::NumberedPinyin(edu::PhoneCode(zhe)), QStringLiteral("zhu4"));
  EXPECT_NE(phonics::VoiceFileName(de, edu::PhoneCode(de)), phonics::VoiceFileName(particle, edu::PhoneCode(particle)));
  const voices::Wave a = ReadFile(QDir(WavFolder()).filePath(phonics::VoiceFileName(de, edu::PhoneCode(de))));
  const voices::Wave b = ReadFile(QDir(WavFolder()).filePath(phonics::VoiceFileName(particle, edu::PhoneCode(particle))));
  ASSERT_GT(a.rate, 0);
  ASSERT_GT(b.rate, 0);
  EXPECT_NE(a.samples, b.samples);
}
