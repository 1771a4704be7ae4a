#include "shell/reg/Reg.h"
#include "platform/Settings.h"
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
    clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15)));
  }
  // Shows a fresh questionnaire (a new start of the program) and runs act while it is open.
  void Start(const std::function<void(edu::RegForm &)> &act) {
    edu::RegForm form(clock);
    QTimer::singleShot(0, &form, [&] { act(form); });
    form.ShowModal();
  }
  static QString Stored(const QString &section, const char *key) {
    return edu::GetSetting("_reg", section, key, "absent");
  }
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
  // 6912 x 5664 twips inside, light yellow, the four frames from top to bottom above "確定".
  EXPECT_NEAR(double(form.width()) / form.height(), 6912.0 / 5664.0, 0.01);
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 255, 192));
  for (int g = 1; g < 4; ++g) EXPECT_GT(form.fraGroup[g]->y(), form.fraGroup[g - 1]->geometry().bottom()) << g;
  EXPECT_GT(form.cmdOK->y(), form.fraGroup[3]->geometry().bottom());
  EXPECT_LE(form.cmdOK->geometry().bottom(), form.height() - 1);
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
  EXPECT_EQ(Stored("0305", "Age"), "absent");
}

TEST_F(RegTest, AnotherDayHasItsOwnSectionAndBadStoredValuesSelectNothing) {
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

TEST_F(RegTest, ScreenshotOfTheQuestionnaire) {
  edu::RegForm form(clock);
  QTimer::singleShot(0, &form, [&] {
    QTest::mouseClick(form.optAge[5], Qt::LeftButton);
    QTest::mouseClick(form.optChinese[2], Qt::LeftButton);
    EXPECT_FALSE(edu::test::SaveScreenshot(&form, "reg_questionnaire").isEmpty());
    form.close();
  });
  form.ShowModal();
}
