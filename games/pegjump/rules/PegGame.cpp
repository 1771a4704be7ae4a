/*
 * Plays one board in steps: start opens it for drags, takeUp keeps the peg and its targets, and
 * drop accepts only that pair, then ends play once CheckGameOver finds no jump left.
 */
#include "games/pegjump/rules/PegGame.h"

namespace pegjump {

Verdict CheckGameOver(const Cells &cells) {
  int pegs = 0;
  JumpTargets targets;
  for (int c = 1; c <= 47; ++c) {
    if (cells[size_t(c)] != 1) continue;
    ++pegs;
    if (Legal(cells, c, targets)) return Verdict::Playing;
  }
  // Reached only when no scanned peg can jump, so the count is complete; zero pegs also gives
  // TryAgain.
  return pegs == 1 ? Verdict::Won : Verdict::TryAgain;
}

void PegGame::start(const Board &board) {
  cells_ = board.cells;
  name_ = board.name;
  moves_ = {};
  targets_ = {};
  takenUp_ = -1;
  playing_ = true;
  verdict_ = Verdict::Playing;
}

bool PegGame::takeUp(int c) {
  takenUp_ = -1;
  if (!playing_ || !Legal(cells_, c, targets_)) return false;
  takenUp_ = c;
  return true;
}

bool PegGame::drop(int s, int t) {
  if (!playing_ || s != takenUp_ || !targets_.contains(t)) return false;
  takenUp_ = -1;
  // From 31 to 17 the middle cell is 24.
  const int between = (s + t) / 2;
  if (cells_[size_t(t)] != 0 || cells_[size_t(between)] != 1) return false;
  cells_[size_t(s)] = 0;
  cells_[size_t(between)] = 0;
  cells_[size_t(t)] = 1;
  moves_.push(s, between);
  verdict_ = CheckGameOver(cells_);
  if (verdict_ != Verdict::Playing) playing_ = false;
  return true;
}

} // namespace pegjump
