#pragma once
// What each tick of the tank battle draws on its field, as a list of drawing steps in field
// pixels (origin at the field's top left): everything is drawn into an off-screen buffer of
// the field's size, then rectangles of it are shown on the window. The window carries the
// steps out with its pictures; this file holds only the places and the order.
//
// Sprites are drawn masked: the mask (white where the sprite is) combined OR, then the sprite
// (white where it is clear) combined AND at the same place.
#include "games/tankfire/rules/TankBattle.h"
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace tankfire {

enum class Sprite {
  EnemyTank,    // frame 0 or 1: the two track frames
  MyTank,
  Shell,        // 15 x 5
  EnemyBlast,   // frame 0..4
  MyBlast,      // frame 0..4
  SmallFlash,   // 15 x 15
  LargeFlash,   // 30 x 30
};

struct DrawStep {
  enum class Kind {
    Restore,       // copy `rect` of the field picture into the buffer
    Draw,          // masked sprite with its top left at `at` (mirrored: extends to the left)
    Number,        // `text` printed in the buffer at `at` (the numbers' font)
    Show,          // copy `rect` of the buffer onto the window
    ShowPicture,   // copy `rect` of the field picture onto the window
  };
  Kind kind = Kind::Restore;
  QRect rect;
  Sprite sprite = Sprite::EnemyTank;
  int frame = 0;
  QPoint at;
  bool mirrored = false;
  QString text;
  static DrawStep Of(Kind k, const QRect &r = QRect()) {
    DrawStep d;
    d.kind = k;
    d.rect = r;
    return d;
  }
  bool operator==(const DrawStep &) const = default;
};

class FieldPlan {
public:
  static constexpr int Width = 520, Height = 500;
  static constexpr int SpriteSide = 64;
  static constexpr int PlayerLeft = Width - SpriteSide;   // 456: the player's strip
  static constexpr int LaneHeight = Height / LaneCount;   // 83
  static constexpr int LaneInset = (LaneHeight - SpriteSide) / 2;   // 9
  static constexpr int ShellWidth = 15, ShellHeight = 5;

  static int SpriteTop(int lane) { return lane * LaneHeight + LaneInset; }
  static QRect Whole() { return {0, 0, Width, Height}; }
  static QRect EnemyPart() { return {0, 0, PlayerLeft, Height}; }
  static QRect PlayerStrip() { return {PlayerLeft, 0, SpriteSide, Height}; }
  // The lane's gap between the column's right edge and the player's tank.
  static QRect GapStrip(int tankX, int lane);
  // The y of the shells and flashes in a lane.
  static int ShellLine(int lane);
  // The band the shell from the neighbouring lane crosses when the player stands in the
  // destroyed chief's empty lane.
  static QRect NeighbourBand(int tankX, int lane);

  static std::vector<DrawStep> MyTank(int lane);
  static std::vector<DrawStep> Fail(int lane, int k);
  // The enemy explosion frame k in every lane but `emptyLane` (-1: none), at the column's x.
  static std::vector<DrawStep> Win(int tankX, int k, int emptyLane);
  // The column at x with the track frame; `blastLane` shows the explosion frame blastStep - 1
  // at blastX instead of a tank while blastStep is 1..5, nothing while it is 0 (-1: no lane).
  static std::vector<DrawStep> Column(int x, int frame, const std::array<int16_t, LaneCount> &numbers,
                                      int blastLane = -1, int blastStep = 0, int blastX = 0);

  // The drawing of a tick just handed out by the battle (after tick() returned it).
  static std::vector<DrawStep> ForTick(const Tick &t, const TankBattle &b);
};

} // namespace tankfire
