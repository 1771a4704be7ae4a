/*
 * Builds the text of the screens as lists of placed, sized and coloured lines, leaving the
 * printing to the caller. RulesScreen gives the slowly printed rules of a level, and RefreshScreen
 * gives the strip and field content for a state. Both depend only on their arguments, so the same
 * state yields the same screen.
 */
#include "games/tankfire/rules/ScreenTexts.h"
#include <algorithm>

namespace tankfire {

namespace {

TextLine Line(int k, const char *text, double size, uint32_t rgb, int pause = 0) {
  return {QString::fromUtf8(text), FieldLine(k), size, rgb, pause};
}

// Lines 4 and 5 asking for a level button.
void AskForLevel(std::vector<TextLine> &v, double size) {
  v.push_back(Line(4, "按下[初級][中級]", size, White));
  // The sentence runs over both rows, so the two lines belong together.
  v.push_back(Line(5, "或[高級]開始遊戲", size, White));
}

TextLine StripEnd() { return {QStringLiteral("遊戲結束"), QPoint(1200, 120), 12, 0x000000, 0}; }

} // namespace

QPoint FieldLine(int k) { return {120, 120 + 1000 * k}; }

std::vector<TextLine> RulesScreen(int level) {
  static const char *const Lines[3][3] = {
      {"指揮官告訴您哪一個", "坦克上有敵人的主將", "請攻擊此編號的坦克"},
      {" 指揮官告訴您敵人", "主將的坦克編號範圍", "請攻擊此編號的坦克"},
      {" 指揮官告訴您敵人", "主將的坦克編號範圍", " 請攻擊這兩輛坦克"}};
  // A level outside 0 to 2 takes the nearest row, so the table is not read out of bounds.
  const int l = std::clamp(level, 0, 2);
  std::vector<TextLine> v{Line(0, "遊戲規則", 24, LightMagenta, 3)};
  for (int k = 0; k < 3; ++k) v.push_back(Line(k + 1, Lines[l][k], 18, Yellow, 3));
  v.push_back(Line(4, "按下上下鍵移動", 24, White, 2));
  v.push_back(Line(5, "空白鍵發射子彈", 24, White, 2));
  return v;
}

ScreenTexts RefreshScreen(Screen screen, int level, int roundNo, const QString &orderText) {
  ScreenTexts s;
  // During play the field belongs to the tick drawings, and a fresh picture would wipe the tanks.
  s.drawField = screen != Screen::Play;
  switch (screen) {
  case Screen::Title:
    s.clearStrip = true;
    s.field = {Line(0, "敵軍的坦克出動了", 24, White), Line(1, "您能按照指揮官的", 24, White),
               Line(2, "提示以寡擊眾嗎?", 24, White)};
    AskForLevel(s.field, 24);
    break;
  case Screen::Banner:
    // 2620 lies halfway between rows 2 (2120) and 3 (3120). The strip is not cleared for the
    // banner, so its earlier content stays until play begins.
    s.field = {{QStringLiteral("第") + ChineseNumber(roundNo) + QStringLiteral("回合"), QPoint(1200, 2620), 24, White, 0}};
    break;
  case Screen::Play:
    s.clearStrip = true;
    s.strip = {{orderText, QPoint(120, 120), 12, 0x000000, 0}};
    break;
  case Screen::GameOver:
    s.clearStrip = true;
    s.strip = {StripEnd()};
    s.field = {Line(1, "對於指揮官的命令", 18, Yellow), Line(2, "您似乎不熟悉", 18, Yellow),
               Line(3, "請重新開始遊戲", 18, Yellow)};
    AskForLevel(s.field, 18);
    break;
  case Screen::Victory: {
    static const char *const Next[3][2] = {{"按下[中級]或[高級]", "挑戰下一個層級的遊戲"},
                                           {"您可以按下[高級]", "挑戰下一個層級的遊戲"},
                                           {"按下[離開]結束本遊戲", "挑戰別的遊戲或結束"}};
    // The level just won picks the advice: 0 offers both higher levels, 1 the advanced one, and 2
    // has none above it and offers leaving.
    const int l = std::clamp(level, 0, 2);
    s.clearStrip = true;
    s.strip = {StripEnd()};
    s.field = {Line(1, "歷經多次戰役", 18, Yellow), Line(2, "終於消滅所有敵軍", 18, Yellow),
               Line(3, "您將獲頒榮譽勳章", 18, Yellow), Line(4, Next[l][0], 18, White),
               Line(5, Next[l][1], 18, White)};
    break;
  }
  }
  return s;
}

} // namespace tankfire
