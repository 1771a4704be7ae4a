#pragma once
// A game of the sliding-block puzzle without its window: the level in hand, the board, the
// history, the move counter, the running and final scores, the press and drop of a move,
// undo and the typed winning word. The window maps this onto its controls.
#include "games/slider/rules/Board.h"
#include "games/slider/rules/Levels.h"
#include "games/slider/rules/Steps.h"
#include "platform/TypedWord.h"
#include <QString>

namespace slider {

// The sounds of a move; the game calls them before the board changes.
class MoveSounds {
public:
  virtual ~MoveSounds() = default;
  virtual void PlayClick() = 0;       // a soldier, vertical or horizontal piece moved
  virtual void PlayWin(int16_t n) = 0;
};

// 16-bit arithmetic of the scores: results beyond the range stop at its ends.
int16_t Clamp16(long long v);
// The score label after a downward move of the 2 x 2 into row (1..3), with the moves made
// before this one.
QString ScoreAfterDown(int row, int16_t stepsBefore);
// The score label after a sideways move of the 2 x 2: its value plus 50.
QString ScoreAfterSideways(const QString &label);
// The final score of a game won in the given number of moves: 5000 - (steps - 30) x 5.
int16_t FinalScoreFor(int16_t steps);

class Play {
public:
  LevelData level;
  Board board;
  StepList steps;
  Lit lit{false, false};           // the empty cells lit (white) during a drag

  int16_t DragKind = 0;
  bool GameOn = false;
  int16_t StepsTaken = 0;
  int16_t FinalScore = 0;
  int16_t UndoPenalty = 0;
  edu::TypedWord TypedKeys{true};   // Esc empties it
  QString ScoreText = QStringLiteral("0");   // the running score label

  // Places level n (-3..-1 built in, 1..CustomCount custom, anything else the cell map as
  // it stands), finds the empty cells and empties the history. False, with nothing
  // changed, when there is no such level or it does not leave exactly two free cells.
  bool LayOutLevel(int n);
  // A new game on level n: counters and scores to 0, moves accepted, the level laid out.
  // False, with nothing changed, when the level cannot be laid out.
  bool StartLevel(int n);

  // A press on piece p: lights the empty cells it may slide into and begins the drag.
  // Returns false when moves are not accepted (no lighting, no drag).
  bool Press(int p);
  // The end of a drag anywhere but on a lit empty cell: both cells grey, no drag.
  void ClearTargets();

  struct MoveResult {
    bool moved = false;
    int direction = -1;
    bool won = false;
  };
  // A drop of piece p on the empty cell k.
  MoveResult Drop(int p, int k, MoveSounds &sounds);

  // Takes back the last move. False when there is none.
  bool UndoMove();

  // A typed key; true when the winning word was completed with Enter.
  bool KeyPress(int code);
  // The score part of a win: the final score, shown as plain digits; moves end.
  void Win();
};

} // namespace slider
