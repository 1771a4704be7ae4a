// The word list the game ships with: it reads as a list, every group holds its lines in
// pairs long enough for nine planes, and every character has a reading in the Zhuyin tables.
#include "games/skyfire/rules/WordList.h"
#include "platform/testing/TestSupport.h"
#include "shell/phone/Phone.h"
#include <gtest/gtest.h>

using namespace skyfire;

TEST(SkyfireWords, TheShippedListIsPlayableAtEveryLevel) {
  edu::LoadPhone(edu::test::SuiteDir() + "/_share/phone");
  ASSERT_GT(edu::PhoneCount(), 1000);
  WordList w;
  ASSERT_TRUE(w.LoadWordList(edu::test::SuiteDir() + "/skyfire/New300.txt")) << w.Error().toStdString();
  EXPECT_GE(w.PhraseCount(), 150);
  EXPECT_EQ(w.CountedItems(), w.ItemCount());   // the last group is closed too
  for (int g = 1; g <= w.GroupCount(); ++g) {
    EXPECT_FALSE(w.Group(g).Text.isEmpty()) << g;
    EXPECT_EQ(w.Group(g).Start % 2, 0) << w.Group(g).Key.toStdString();
    EXPECT_EQ(w.Group(g).Count % 2, 0) << w.Group(g).Key.toStdString();
  }
  for (int a = 0; a < w.PhraseCount(); ++a) {
    const QString phrase = w.Phrase(a);
    EXPECT_GE(phrase.size(), 9) << phrase.toStdString();
    for (QChar ch : phrase) EXPECT_NE(edu::PhoneCode(ch), 0) << QString(ch).toStdString() << " in " << phrase.toStdString();
  }
}
