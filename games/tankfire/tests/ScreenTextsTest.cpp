/*
 * Checks the texts of the rules screen and of each repaint as plain data: wording, position, size,
 * colour and pause. RulesScreen depends on the level alone, while RefreshScreen takes the screen,
 * level, round number and order text and says what goes on the field, what goes on the strip and
 * whether either is redrawn. Wording is compared exactly, so the leading blanks in some lines
 * count.
 */
#include "games/tankfire/rules/ScreenTexts.h"
#include <gtest/gtest.h>
#include <QStringList>

using namespace tankfire;

namespace {

QStringList Texts(const std::vector<TextLine> &v) {
  QStringList r;
  for (const auto &l : v) r << l.text;
  return r;
}

} // namespace

TEST(TankScreens, RulesByLevel) {
  struct Case { int level; const char *line1, *line3; } cases[] = {
      {0, "指揮官告訴您哪一個", "請攻擊此編號的坦克"},
      {1, " 指揮官告訴您敵人", "請攻擊此編號的坦克"},
      {2, " 指揮官告訴您敵人", " 請攻擊這兩輛坦克"}};
  // The first and third rule lines change with the level. The heading, the styling and the two key
  // hints are the same for the three levels.
  for (const auto &c : cases) {
    const auto v = RulesScreen(c.level);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], (TextLine{QStringLiteral("遊戲規則"), QPoint(120, 120), 24, LightMagenta, 3}));
    EXPECT_EQ(v[1].text, QString::fromUtf8(c.line1));
    EXPECT_EQ(v[3].text, QString::fromUtf8(c.line3));
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(v[size_t(k)].size, 18);
      EXPECT_EQ(v[size_t(k)].rgb, Yellow);
      // Rows lie 1000 units apart below the heading at 120, so these are at 1120, 2120 and 3120,
      // and the last hint is at 5120.
      EXPECT_EQ(v[size_t(k)].at, QPoint(120, 120 + 1000 * k));
    }
    EXPECT_EQ(Texts({v[4], v[5]}), (QStringList{QStringLiteral("按下上下鍵移動"), QStringLiteral("空白鍵發射子彈")}));
    EXPECT_EQ(v[5].pauseTicks, 2);
    EXPECT_EQ(v[5].at, QPoint(120, 5120));
  }
}

TEST(TankScreens, RefreshByState) {
  const auto title = RefreshScreen(Screen::Title, 0, 0, QString());
  EXPECT_TRUE(title.drawField);
  EXPECT_TRUE(title.clearStrip);
  ASSERT_EQ(title.field.size(), 5u);
  EXPECT_EQ(title.field[3].at, FieldLine(4));
  EXPECT_EQ(title.field[2].text, QStringLiteral("提示以寡擊眾嗎?"));

  const auto banner = RefreshScreen(Screen::Banner, 1, 3, QString());
  EXPECT_FALSE(banner.clearStrip);   // the strip keeps the last order until the round starts
  ASSERT_EQ(banner.field.size(), 1u);
  EXPECT_EQ(banner.field[0].text, QStringLiteral("第三回合"));
  EXPECT_EQ(banner.field[0].at, QPoint(1200, 2620));
  // Twenty is written without a leading one, and the round number has to go through the same
  // numeral rules as the orders.
  EXPECT_EQ(RefreshScreen(Screen::Banner, 1, 20, QString()).field[0].text, QStringLiteral("第二十回合"));

  const auto play = RefreshScreen(Screen::Play, 0, 1, QStringLiteral("『攻擊五號坦克』"));
  EXPECT_FALSE(play.drawField);   // a repaint during play redraws only the order strip
  EXPECT_TRUE(play.field.empty());
  ASSERT_EQ(play.strip.size(), 1u);
  EXPECT_EQ(play.strip[0].text, QStringLiteral("『攻擊五號坦克』"));
  EXPECT_EQ(play.strip[0].size, 12);

  const auto over = RefreshScreen(Screen::GameOver, 2, 9, QString());
  EXPECT_EQ(over.strip[0].text, QStringLiteral("遊戲結束"));
  EXPECT_EQ(over.strip[0].at, QPoint(1200, 120));
  // The whole list is compared at once, so a missing, extra or swapped line fails as well as a
  // wrong word.
  EXPECT_EQ(Texts(over.field), (QStringList{QStringLiteral("對於指揮官的命令"), QStringLiteral("您似乎不熟悉"),
                                            QStringLiteral("請重新開始遊戲"), QStringLiteral("按下[初級][中級]"),
                                            QStringLiteral("或[高級]開始遊戲")}));
  EXPECT_EQ(over.field[0].at, FieldLine(1));
}

TEST(TankScreens, VictoryInvitesTheNextLevel) {
  // The fourth line offers just the levels above the one won: two after level 0, one after level
  // 1. After level 2 none is left, so it points to the exit button and the fifth line changes too.
  struct Case { int level; const char *line4, *line5; } cases[] = {
      {0, "按下[中級]或[高級]", "挑戰下一個層級的遊戲"},
      {1, "您可以按下[高級]", "挑戰下一個層級的遊戲"},
      {2, "按下[離開]結束本遊戲", "挑戰別的遊戲或結束"}};
  for (const auto &c : cases) {
    const auto v = RefreshScreen(Screen::Victory, c.level, 20, QString());
    ASSERT_EQ(v.field.size(), 5u);
    EXPECT_EQ(v.field[0].text, QStringLiteral("歷經多次戰役"));
    EXPECT_EQ(v.field[3].text, QString::fromUtf8(c.line4));
    EXPECT_EQ(v.field[4].text, QString::fromUtf8(c.line5));
    EXPECT_EQ(v.field[4].rgb, White);
    EXPECT_EQ(v.field[4].at, FieldLine(5));
  }
}
