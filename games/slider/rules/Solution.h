#pragma once
// The prepared solution of the hardest level as the demonstration and the printed sheet show
// it: each record moves its piece one cell and nothing else; the printed sheet has sixteen
// board pictures to a page on a scale of 21 x 26 units.
#include "games/slider/rules/Board.h"
#include "games/slider/rules/Steps.h"
#include <vector>

namespace slider {

// Moves the piece of a record one cell in its direction (the empty cells stay). A record
// that names no piece on the board or no direction, or would take the piece out of the box,
// moves nothing; false then.
bool DemoMove(Board &board, const StepRecord &record);

// The list is a solution that can be shown from the starting board: every record, in turn, is
// a legal move of a piece on the board (as a drop would make it). A list in which a piece would
// run into another, leave the box or is not on the board is refused whole.
bool IsPlayableFrom(const Board &start, const StepList &steps);

// The page scale and the place of picture k (1..16) on its page, in page units.
constexpr int PageUnitsWide = 21;
constexpr int PageUnitsHigh = 26;
constexpr int ThumbX(int k) { return ((k - 1) % 4) * 5 + 1; }
constexpr int ThumbY(int k) { return ((k - 1) / 4) * 6 + 1; }

// One picture of the printed solution: the board after move n.
struct Thumb {
  int page = 0;     // 0-based
  int k = 0;        // 1..16 on its page
  int x = 0, y = 0; // top-left corner in page units
  int16_t n = 0;    // the step number printed under it
  Board board;
};
// The pictures of the list played from the starting board: one per move, none for the start.
std::vector<Thumb> SolutionThumbs(const Board &start, const StepList &steps);
// The pages a list of m moves fills.
constexpr int SolutionPageCount(int moves) { return (moves + 15) / 16; }

} // namespace slider
