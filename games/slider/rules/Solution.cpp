/*
 * Replays a prepared move list on a copy of the starting board. IsPlayableFrom holds each record
 * to the board's own move rules, while DemoMove keeps a piece inside the box but lets it run over
 * others. A list should therefore pass the first before SolutionThumbs draws it.
 */
#include "games/slider/rules/Solution.h"

namespace slider {

bool DemoMove(Board &board, const StepRecord &record) {
  const int p = record.piece;
  if (!IsPiece(p) || !board.visible[p]) return false;
  Cell to = board.pos[p];
  switch (record.direction) {
  case Up: to.r -= 1; break;
  case Down: to.r += 1; break;
  case Left: to.c -= 1; break;
  case Right: to.c += 1; break;
  default: return false;
  }
  // A piece never leaves the box, whatever the list says.
  const Kind kind = KindOf(p);
  // A piece two cells wide fits at column 2 (2 + 2 = 4) but not at 3.
  if (to.c < 0 || to.r < 0 || to.c + WidthOf(kind) > Columns || to.r + HeightOf(kind) > Rows) return false;
  board.pos[p] = to;
  return true;
}

bool IsPlayableFrom(const Board &start, const StepList &steps) {
  Board board = start;
  for (int step = 1; step <= steps.StepCount(); ++step) {
    const StepRecord r = steps.GetStep(step);
    if (!IsPiece(r.piece) || !board.visible[r.piece] || !board.Step(r.piece, r.direction)) return false;
  }
  return true;
}

std::vector<Thumb> SolutionThumbs(const Board &start, const StepList &steps) {
  std::vector<Thumb> thumbs;
  thumbs.reserve(steps.StepCount());
  Board board = start;
  for (int step = 1; step <= steps.StepCount(); ++step) {
    DemoMove(board, steps.GetStep(step));
    Thumb t;
    // Step 16 is picture 16 of page 0, and step 17 is picture 1 of page 1.
    t.k = step % 16 == 0 ? 16 : step % 16;
    t.page = (step - 1) / 16;
    t.x = ThumbX(t.k);
    t.y = ThumbY(t.k);
    t.n = static_cast<int16_t>(step);
    t.board = board;
    thumbs.push_back(t);
  }
  return thumbs;
}

} // namespace slider
