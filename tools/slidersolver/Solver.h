#pragma once
// Breadth-first search for a shortest solution of a sliding-block position, one cell per
// move. Pieces of one shape are interchangeable for the search (the rules look only at the
// shapes and the 2 x 2 piece's place), so a position is the box's pattern of shapes; the
// moves found are then replayed on the real pieces to name them.
#include "games/slider/rules/Board.h"
#include "games/slider/rules/Steps.h"
#include <cstdint>
#include <vector>

namespace slidersolver {

struct Result {
  int64_t positions = 0;          // different positions reached by the whole search
  int64_t positionsAtSolution = 0; // positions reached when the first solution was found
  bool solved = false;
  std::vector<slider::StepRecord> moves;   // a shortest solution
};

// The pattern of shapes of a board: 3 bits a cell, in reading order.
uint64_t ShapeCode(const slider::Board &board);

// Searches every position reachable from start; the solution is the first one reached.
Result Solve(const slider::Board &start);

} // namespace slidersolver
