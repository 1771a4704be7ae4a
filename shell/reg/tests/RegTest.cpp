/*
 * Drives the questionnaire with mouse clicks while it is open, then checks what reached the
 * settings store and what the run remembers. The fixture gives its tests a cleared store, no
 * remembered notices or answers, and a fake clock, so "today" is section 0305 until a test moves
 * it. Start returns only once the form has closed, so checks after it see the finished result. A
 * second Start builds a new form, which can know earlier answers only from the store.
 */
#include "shell/reg/Reg.h"
#include "platform/Settings.h"
#include "platform/Dialogs.h"
#include "platform/Notices.h"
#include "platform/testing/Pixels.h"
#include "platform/testing/TestSupport.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

class RegTest : public ::testing::Test {
protected:
  void SetUp() override {
    edu::test::ClearSettings();
    edu::ForgetNotices();
    edu::ForgetPlayerAnswers();
    clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15)));
  }
  // Shows a fresh questionnaire (a new start of the program) and runs act while it is open.
  void Start(const std::function<void(edu::RegForm &)> &act) {
    edu::RegForm form(clock);
    // Queued before ShowModal because exec() blocks: the action then runs in the dialog's own
    // event loop, after the show event has preselected the stored answers. The action has to close
    // the form, by "確定" or the close box, or Start does not return.
    QTimer::singleShot(0, &form, [&] { act(form); });
    form.ShowModal();
  }
  static QString Stored(const QString &section, const char *key) {
    // The default differs from "-1", so a key that was not written can be told from one stored as
    // unanswered.
    return edu::GetSetting("_reg", section, key, "absent");
  }
  // The form keeps only a pointer to this clock, so it has to outlive every form built on it.
  edu::FakeClock clock;
};

bool NoneChecked(edu::RegForm &f) {
  for (auto *o : f.optAge) if (o->isChecked()) return false;
  for (auto *arr : {&f.optComputer, &f.optChinese, &f.optMath})
    for (auto *o : *arr) if (o->isChecked()) return false;
  return true;
}

} // namespace

TEST(RegSection, IsMonthThenDayTwoDigitsEach) {
  EXPECT_EQ(edu::RegSection(QDate(2024, 3, 5)), "0305");
  EXPECT_EQ(edu::RegSection(QDate(2023, 12, 27)), "1227");
  EXPECT_EQ(edu::RegAnswersLine({8, 2, 3, -1}), "8,2,3,-1");
}

TEST_F(RegTest, WindowLooksAsLaidOut) {
  edu::RegForm form(clock);
  EXPECT_EQ(form.windowTitle(), "玩家基本資料登錄");
  EXPECT_EQ(form.fraGroup[0]->title(), "你的年齡");
  EXPECT_EQ(form.fraGroup[3]->title(), "你喜歡數學嗎");
  EXPECT_EQ(form.optAge[12]->text(), "13-15歲");
  EXPECT_EQ(form.optMath[0]->text(), "很不喜歡");
  EXPECT_EQ(form.cmdOK->text(), "確定");
  // 6912 x 5664 twips inside its frame (a title bar with only a close box), light yellow, the
  // four frames from top to bottom above "確定".
  ASSERT_TRUE(edu::HasCloseBox(form));
  const QMargins frame = edu::FixedFrameMargins(form);
  const QSize inner = form.size().shrunkBy(frame);
  // Only the area inside the frame keeps the layout's proportions, about 1.22; the tolerance
  // absorbs rounding to whole pixels.
  EXPECT_NEAR(double(inner.width()) / inner.height(), 6912.0 / 5664.0, 0.01);
  EXPECT_GE(form.fraGroup[0]->y(), frame.top()) << "under the title bar";
  // The form's 0xC0FFFF has blue in the high byte: blue 192, green 255, red 255.
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 255, 192));
  for (int g = 1; g < 4; ++g) EXPECT_GT(form.fraGroup[g]->y(), form.fraGroup[g - 1]->geometry().bottom()) << g;
  EXPECT_GT(form.cmdOK->y(), form.fraGroup[3]->geometry().bottom());
  EXPECT_LE(form.cmdOK->geometry().bottom(), form.height() - 1 - frame.bottom());
}

TEST_F(RegTest, FirstStartOfTheDayShowsNothingChosenAndStoresMinusOnes) {
  Start([](edu::RegForm &f) {
    EXPECT_TRUE(NoneChecked(f));
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
  });
  for (const char *key : {"Age", "Computer", "Chinese", "Math"}) EXPECT_EQ(Stored("0305", key), "-1") << key;
}

TEST_F(RegTest, AnswersGoUnderTheDaySectionAndASecondStartPreselectsThem) {
  Start([](edu::RegForm &f) {
    QTest::mouseClick(f.optAge[7], Qt::LeftButton);
    QTest::mouseClick(f.optComputer[2], Qt::LeftButton);
    QTest::mouseClick(f.optChinese[3], Qt::LeftButton);
    QTest::mouseClick(f.optMath[0], Qt::LeftButton);
    // The exclusive group unchecks option 7, whose toggled(false) is ignored, and toggled(true) of
    // option 8 sets the age to 8.
    QTest::mouseClick(f.optAge[8], Qt::LeftButton);  // changing one's mind keeps the last choice
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(Stored("0305", "Age"), "8");
  EXPECT_EQ(Stored("0305", "Computer"), "2");
  EXPECT_EQ(Stored("0305", "Chinese"), "3");
  EXPECT_EQ(Stored("0305", "Math"), "0");
  EXPECT_EQ(edu::ReadRegAnswers(QDate(2024, 3, 5)), (edu::RegAnswers{8, 2, 3, 0}));

  clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(17, 0)));
  Start([](edu::RegForm &f) {
    EXPECT_TRUE(f.optAge[8]->isChecked());
    EXPECT_TRUE(f.optComputer[2]->isChecked());
    EXPECT_TRUE(f.optChinese[3]->isChecked());
    EXPECT_TRUE(f.optMath[0]->isChecked());
    // Confirmed without a new choice: preselecting has already filled the form's answers through
    // the toggled signal. Without that, this click would overwrite the stored 8,2,3,0 with four
    // -1s.
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(edu::ReadRegAnswers(QDate(2024, 3, 5)), (edu::RegAnswers{8, 2, 3, 0}));
}

TEST_F(RegTest, OnlyTheAgeAnsweredStoresMinusOneForTheOthers) {
  Start([](edu::RegForm &f) {
    QTest::mouseClick(f.optAge[14], Qt::LeftButton);
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(edu::ReadRegAnswers(QDate(2024, 3, 5)), (edu::RegAnswers{14, -1, -1, -1}));
}

TEST_F(RegTest, TheCloseBoxStoresNothing) {
  Start([](edu::RegForm &f) {
    QTest::mouseClick(f.optAge[3], Qt::LeftButton);
    f.close();
  });
  // The click changed only the form's own copy; writing happens in the "確定" handler, which close()
  // does not reach.
  EXPECT_EQ(Stored("0305", "Age"), "absent");
}

TEST_F(RegTest, AnotherDayHasItsOwnSectionAndBadStoredValuesSelectNothing) {
  // A whole number, but beyond the last age index 14, so it reads as -1 while the valid "Math"
  // beside it still counts.
  edu::SaveSetting("_reg", "0306", "Age", "99");
  edu::SaveSetting("_reg", "0306", "Math", "2");
  clock.setNow(QDateTime(QDate(2025, 3, 6), QTime(8, 0)));
  Start([](edu::RegForm &f) {
    for (auto *o : f.optAge) EXPECT_FALSE(o->isChecked());
    EXPECT_TRUE(f.optMath[2]->isChecked());
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
  });
  EXPECT_EQ(edu::ReadRegAnswers(QDate(2025, 3, 6)), (edu::RegAnswers{-1, -1, -1, 2}));
}

TEST_F(RegTest, ADamagedStoredValueSelectsNothingAndReadsAsUnanswered) {
  const struct {
    const char *stored;
    int selected;   // the age option chosen at first paint, -1 none
  } cases[] = {{"abc", -1}, {"2x", -1}, {"", -1}, {"15", -1}, {"-2", -1}, {"14", 14}, {"0", 0}};
  for (const auto &c : cases) {
    // The previous round's "確定" stored all four keys, so each case starts from an empty store
    // again.
    edu::test::ClearSettings();
    edu::SaveSetting("_reg", "0305", "Age", c.stored);
    edu::SaveSetting("_reg", "0305", "Chinese", "abc");
    edu::SaveSetting("_reg", "0305", "Math", "3");
    // -2 remains if the action did not run; -1 means it ran and found no age chosen.
    int selected = -2;
    Start([&](edu::RegForm &f) {
      selected = -1;
      for (int i = 0; i < 15; ++i)
        if (f.optAge[size_t(i)]->isChecked()) selected = i;
      for (auto *o : f.optChinese) EXPECT_FALSE(o->isChecked()) << c.stored;
      EXPECT_TRUE(f.optMath[3]->isChecked());
      QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(selected, c.selected) << c.stored;
    EXPECT_EQ(edu::ReadRegAnswers(QDate(2024, 3, 5)), (edu::RegAnswers{int16_t(c.selected), -1, -1, 3})) << c.stored;
  }
}

TEST_F(RegTest, AnswersThatCannotBeStoredAreTheRunsAnswersAndAreToldOnce) {
  // Stored while writing still works, so the form has earlier answers to preselect.
  edu::SaveRegAnswers(QDate(2024, 3, 5), {3, 1, 1, 1});
  std::vector<QString> told;
  edu::SetMsgBoxHook([&](const QString &text, edu::MsgButtons, edu::MsgIcon, const QString &) {
    told.push_back(text);
    return edu::MsgResult::Ok;
  });
  {
    edu::test::ReadOnlySettings readOnly;
    ASSERT_FALSE(edu::SaveSetting("_reg", "0305", "Age", "5")) << "the store must refuse writes here";
    bool closed = false;
    Start([&](edu::RegForm &f) {
      EXPECT_TRUE(f.optAge[3]->isChecked());
      QTest::mouseClick(f.optAge[7], Qt::LeftButton);
      QTest::mouseClick(f.optMath[3], Qt::LeftButton);
      QTest::mouseClick(f.cmdOK, Qt::LeftButton);
      // Read inside the action, as the form no longer exists once Start returns.
      closed = !f.isVisible();
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "基本資料無法儲存，遊戲照常進行。");
    // The store keeps the earlier answers; the play logs of this run record the chosen ones.
    EXPECT_EQ(edu::ReadRegAnswers(QDate(2024, 3, 5)), (edu::RegAnswers{3, 1, 1, 1}));
    // 7 and 3 were clicked; the two 1s came from the preselected store. The run's answers win over
    // the store for the day they were given on.
    EXPECT_EQ(edu::PlayerAnswers(QDate(2024, 3, 5)), (edu::RegAnswers{7, 1, 1, 3}));
    // Told once in the run.
    Start([](edu::RegForm &f) { QTest::mouseClick(f.cmdOK, Qt::LeftButton); });
    // This form preselected 3,1,1,1 and failed to save again, but its notice key had already been
    // used.
    EXPECT_EQ(told.size(), 1u);
  }
  // The hook refers to the local list, so it is removed before the list goes away.
  edu::SetMsgBoxHook({});
  // Another day's logs read that day's store.
  EXPECT_EQ(edu::PlayerAnswers(QDate(2024, 3, 6)), (edu::RegAnswers{-1, -1, -1, -1}));
}

TEST_F(RegTest, ScreenshotOfTheQuestionnaire) {
  edu::RegForm form(clock);
  QTimer::singleShot(0, &form, [&] {
    QTest::mouseClick(form.optAge[5], Qt::LeftButton);
    QTest::mouseClick(form.optChinese[2], Qt::LeftButton);
    // The light yellow window, the liking frames' titles in blue and purple, the chosen option.
    const QImage shot = edu::test::Shoot(&form, "reg_questionnaire");
    const QMargins m = edu::FixedFrameMargins(form);
    EXPECT_TRUE(edu::test::ColourAt(shot, QPoint(m.left() + 2, m.top() + 2), QColor(255, 255, 192)));
    auto title = [&](int g) {
      const QRect frame = form.fraGroup[size_t(g)]->geometry();
      // The first option's y is relative to its frame, so the strip ends just above the options
      // and holds only the title.
      return QRect(frame.left(), frame.top(), frame.width(), form.optComputer[0]->y());
    };
    EXPECT_TRUE(edu::test::ColourIn(shot, title(1), QColor(0, 0, 255), 60));
    EXPECT_TRUE(edu::test::ColourIn(shot, title(2), QColor(192, 0, 192), 60));
    EXPECT_TRUE(edu::test::NoColourIn(shot, title(2), QColor(0, 0, 255), 60));
    form.close();
  });
  form.ShowModal();
}
