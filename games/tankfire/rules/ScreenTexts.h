#pragma once
// The texts of the tank battle's screens: the rules of each level, the title, the round
// banner, game over and victory on the field, and the order strip above it. Places are in
// twips from the field's top left (field texts) or the strip's (strip texts); every text is
// printed with its Zhuyin readings.
#include "games/tankfire/rules/TankBattle.h"
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

namespace tankfire {

constexpr uint32_t White = 0xFFFFFF, Yellow = 0xFFFF00, LightMagenta = 0xFF00FF;

struct TextLine {
  QString text;
  QPoint at;            // twips from the field's (or strip's) top left
  double size = 24;     // points
  uint32_t rgb = White;
  int pauseTicks = 0;   // the rules screen prints character by character with this pause
  bool operator==(const TextLine &) const = default;
};

// Line k of the field texts starts at (120, 120 + 1000 k).
QPoint FieldLine(int k);

// The rules screen of a level (printed over the whole field picture), before WaitTicks(10).
std::vector<TextLine> RulesScreen(int level);

struct ScreenTexts {
  bool drawField = true;     // the whole field picture first (not during play)
  bool clearStrip = false;   // the order strip is cleared ...
  std::vector<TextLine> strip;   // ... and gets these
  std::vector<TextLine> field;
};

// The screen the refresh draws for the state; level is the game's, roundNo the round begun.
ScreenTexts RefreshScreen(Screen screen, int level, int roundNo, const QString &orderText);

} // namespace tankfire
