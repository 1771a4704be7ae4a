// The voices made at build time: every question of every set finds its file in the suite's
// voice folder, and each lasts from a fifth of a second to two seconds.
#include "games/phonics/rules/PieceGame.h"
#include "platform/audio/WavePlayer.h"
#include "platform/testing/TestSupport.h"
#include "shell/phone/Phone.h"
#include <gtest/gtest.h>

TEST(PhonicsVoices, EveryQuestionHasAVoiceOfAReasonableLength) {
  edu::LoadPhone(edu::test::SuiteDir() + "/_share/phone");
  ASSERT_GT(edu::PhoneCount(), 0);
  const QString folder = edu::test::SuiteDir() + "/_share/wav/";
  int checked = 0;
  for (int level = 0; level < 3; ++level) {
    for (int kind = 0; kind < 3; ++kind) {
      const QString set = phonics::QuestionCharsFor(level, kind);
      for (QChar ch : set) {
        const uint16_t code = phonics::IsFullWidthLetter(ch) ? 0 : edu::PhoneCode(ch);
        if (!phonics::IsFullWidthLetter(ch)) {
          EXPECT_NE(code, 0) << QString(ch).toStdString();
        }
        const QString path = folder + phonics::VoiceFileName(ch, code);
        const int ms = edu::WaveLengthMs(path);
        EXPECT_GE(ms, 200) << path.toStdString();
        EXPECT_LE(ms, 2000) << path.toStdString();
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 2 * (86 + 37 + 52) + 3 * 40);
}
