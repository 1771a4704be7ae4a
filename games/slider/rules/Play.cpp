/*
 * Plays one game from laying out a level to the win. Press lights the empty cells a piece may
 * slide into and Drop accepts just a lit cell, so the two must come in that order. LayOutLevel and
 * Drop work on copies and take them over after success, so a refused level or move leaves the
 * board as it was. Drop adds its move to the history that UndoMove reads back from the end. Drop
 * reports a win but leaves ending the game to Win.
 */
#include "games/slider/rules/Play.h"
#include "platform/Runtime.h"
#include <limits>

namespace slider {

int16_t Clamp16(long long v) {
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

QString ScoreAfterDown(int row, int16_t stepsBefore) {
  // Row 2 after 20 earlier moves gives 3000 - 200 = 2800; row 1 after 5000 gives -48500, which
  // stops at -32768.
  return edu::Str(Clamp16(static_cast<long long>(row) * 1500 - 10LL * stepsBefore));
}

QString ScoreAfterSideways(const QString &label) { return edu::Str(edu::Val(label) + 50); }

// 20 moves give 5050 and 100 give 4650; beyond 1030 moves the score falls below zero.
int16_t FinalScoreFor(int16_t steps) { return Clamp16(5000 - (static_cast<long long>(steps) - 30) * 5); }

bool Play::LayOutLevel(int n) {
  LevelData next = level;
  if (n >= -3 && n <= -1) next.ParseBuiltinLevel(n);
  else if (n > 0 && !next.ParseCustomLevel(n)) return false;
  const std::optional<Board> laid = Board::FromLevel(next, board);
  if (!laid) return false;
  level = next;
  board = *laid;
  steps.ClearSteps();
  return true;
}

bool Play::StartLevel(int n) {
  if (!LayOutLevel(n)) return false;
  DragKind = 0;
  StepsTaken = 0;
  FinalScore = 0;
  UndoPenalty = 0;
  ScoreText = QStringLiteral("0");
  lit = {false, false};
  GameOn = true;
  return true;
}

bool Play::Press(int p) {
  if (!GameOn || !IsPiece(p)) return false;
  // A full history takes no further move.
  const bool full = steps.StepCount() >= StepList::MaxCount || StepsTaken >= StepList::MaxCount;
  // With a full history the drag still begins, but the press lights nothing.
  const Lit targets = full ? Lit{false, false} : board.Targets(p);
  for (int k = 0; k < 2; ++k) lit[k] = lit[k] || targets[k];
  DragKind = static_cast<int16_t>(KindOf(p));
  return true;
}

void Play::ClearTargets() {
  lit = {false, false};
  DragKind = 0;
}

Play::MoveResult Play::Drop(int p, int k, MoveSounds &sounds) {
  MoveResult result;
  if (!GameOn || !IsPiece(p) || k < 0 || k > 1 || !lit[k]) {
    ClearTargets();
    return result;
  }
  const Kind kind = KindOf(p);
  Board after = board;
  const int direction = after.Move(p, k, lit);
  if (direction < 0) {
    ClearTargets();
    return result;
  }
  if (kind == Kind::Big) {
    if (direction == Left || direction == Right) sounds.PlayWin(0);
    else if (direction == Down) sounds.PlayWin(6);
  } else {
    sounds.PlayClick();
  }
  board = after;
  if (kind == Kind::Big) {
    // The score needs the new board for the row but the old StepsTaken for the count, so it is
    // worked out between those two updates: a first move down into row 1 gives 1500 - 0.
    if (direction == Left || direction == Right) ScoreText = ScoreAfterSideways(ScoreText);
    else if (direction == Down) ScoreText = ScoreAfterDown(board.pos[p].r, StepsTaken);
  }
  ClearTargets();
  StepsTaken = Clamp16(static_cast<long long>(StepsTaken) + 1);
  steps.PushStep(StepRecord{static_cast<int16_t>(p), direction});
  result.moved = true;
  result.direction = direction;
  result.won = p == 0 && board.IsWon();
  return result;
}

bool Play::UndoMove() {
  if (steps.StepCount() == 0) return false;
  const StepRecord last = steps.GetStep(steps.StepCount());
  board.Undo(last.piece, last.direction);   // a record that does not fit moves nothing
  steps.PopStep();
  StepsTaken = Clamp16(static_cast<long long>(StepsTaken) - 1);
  UndoPenalty = Clamp16(static_cast<long long>(UndoPenalty) + 10);
  return true;
}

bool Play::KeyPress(int code) { return TypedKeys.KeyPress(code) == QLatin1String("LEAPEND"); }

void Play::Win() {
  FinalScore = FinalScoreFor(StepsTaken);
  // Unlike edu::Str, QString::number puts no blank before a positive number.
  ScoreText = QString::number(FinalScore);
  GameOn = false;
}

} // namespace slider
