#pragma once
// One board in play: pegs are taken up and dropped two holes on over a neighbour, and after
// every jump the game looks whether any peg can still jump.
#include "games/pegjump/rules/Board.h"

namespace pegjump {

enum class Verdict { Playing, Won, TryAgain };

// Looks at the pegs of cells 1..47 in cell order: Playing as soon as one can jump; else Won
// when exactly one peg is left, TryAgain otherwise.
Verdict CheckGameOver(const Cells &cells);

class PegGame {
public:
  // A board afresh from the file's record: the move stack emptied, taking drags.
  void start(const Board &board);

  const Cells &cells() const { return cells_; }
  const QString &name() const { return name_; }
  const Moves &moves() const { return moves_; }
  bool playing() const { return playing_; }
  Verdict verdict() const { return verdict_; }

  // Taking up the peg on cell c: true when the board takes drags and the peg can jump (the
  // targets are kept for the drop); false means the beep. The cells do not change yet.
  bool takeUp(int c);
  // The peg taken up from s dropped on t: true for a jump (applied, pushed on the move stack,
  // the verdict looked at); false when t is not one of the targets found at take-up.
  bool drop(int s, int t);

private:
  Cells cells_ = EmptyCross();
  QString name_;
  Moves moves_;
  JumpTargets targets_;
  int takenUp_ = -1;
  bool playing_ = false;
  Verdict verdict_ = Verdict::Playing;
};

} // namespace pegjump
