/*
 * Keeps the hidden code, the rows of cells and the scores, without any drawing. newGame sets up
 * one empty row, run opens it for drops, and drop scores a row when its last cell is filled, then
 * adds the next row or ends the game.
 */
#include "games/codebreak/rules/CodeGame.h"
#include "shell/basgame/BasGame.h"
#include <algorithm>

namespace codebreak {

int SetSize(int picType) {
  switch (picType) {
    case 1: return 10;
    case 2: return 8;
    default: return 7;
  }
}

// The sets do not overlap: 7 icons from 101, 10 from 111 and 8 from 121.
int SymbolBase(int picType) {
  switch (picType) {
    case 1: return 111;
    case 2: return 121;
    default: return 101;
  }
}

Settings LevelSettings(int level) {
  switch (level) {
    case 1: return {4, 7, 99, 1};
    case 2: return {5, 8, 15, 2};
    default: return {4, 4, 99, 0};
  }
}

std::array<int16_t, 10> PickPictures(int setSize, int m, edu::Random &random) {
  std::array<int16_t, 10> map{};
  const int n = std::clamp(setSize, 1, int(map.size()));
  edu::RandomPick(map, int16_t(n), int16_t(std::clamp(m, 1, n)), true, random);
  return map;
}

void CodeGame::newGame(int n, int m, int limit, edu::Random &random) {
  std::array<int16_t, MaxSymbols> code{};
  m = std::clamp(m, 1, MaxSymbols);
  n = std::clamp(n, 1, m);
  edu::RandomPick(code, int16_t(m), int16_t(n), true, random);
  newGame(n, m, limit, code);
}

void CodeGame::newGame(int n, int m, int limit, const std::array<int16_t, MaxSymbols> &code) {
  m_ = std::clamp(m, 1, MaxSymbols);
  n_ = std::clamp(n, 1, m_);
  limit_ = limit;
  code_ = code;
  cells_.clear();
  rights_.clear();
  presents_.clear();
  records_.clear();
  guessRow_ = 1;
  laid_ = 0;
  rowRight_ = rowPresent_ = 0;
  phase_ = Phase::Rule;
  addRow();
}

void CodeGame::run() {
  guessRow_ = 1;
  laid_ = 0;
  phase_ = Phase::Playing;
}

// Cells lie in one list, row after row, with -1 for an empty one; the two score lists grow along
// with it.
void CodeGame::addRow() {
  rights_.push_back(0);
  presents_.push_back(0);
  cells_.resize(cells_.size() + n_, -1);
}

CodeGame::DropResult CodeGame::drop(int c, int s) {
  if (phase_ != Phase::Playing || s < 0 || s >= m_) return DropResult::Refused;
  const int row = guessRow_ - 1;
  // Only an empty cell of the current row is accepted, in any order within the row.
  if (c < row * n_ || c >= (row + 1) * n_ || c >= int(cells_.size()) || cells_[c] >= 0)
    return DropResult::Refused;

  cells_[c] = s;
  // Starting over at the first symbol also discards the counts left by takeBack, which resets
  // laid_ alone.
  if (laid_ == 0) rowRight_ = rowPresent_ = 0;
  // With the code 2,0,3,1, symbol 0 counts as right in position 1 and as present in any other.
  for (int p = 0; p < n_; ++p) {
    if (code_[p] != s) continue;
    if (p == c % n_) ++rowRight_;
    else ++rowPresent_;
  }
  if (++laid_ < n_) return DropResult::Laid;

  // The row is full: score it and write its record line.
  QStringList items;
  for (int p = 0; p < n_; ++p) items << QString::number(cells_[row * n_ + p]);
  items << QString::number(rowRight_);
  laid_ = 0;
  rights_[row] = rowRight_;
  if (showsPresent()) {
    presents_[row] = rowPresent_;
    items << QString::number(rowPresent_);
  }
  records_ << items.join(QLatin1Char(','));

  if (rowRight_ == n_) {
    phase_ = Phase::Ended;
    return DropResult::Won;
  }
  addRow();
  ++guessRow_;
  DropResult result = DropResult::Scored;
  // With a limit of 10 the ninth wrong guess moves guessRow_ to 10 and loses the game.
  if (guessRow_ >= limit_) {
    phase_ = Phase::Ended;
    result = DropResult::Lost;
  }
  rowRight_ = rowPresent_ = 0;
  return result;
}

bool CodeGame::takeBack() {
  if (laid_ == 0) return false;
  laid_ = 0;
  const int row = guessRow_ - 1;
  for (int p = 0; p < n_; ++p) cells_[row * n_ + p] = -1;
  return true;
}

// N, M, then the code, such as 4,7,2,0,5,1.
QString CodeGame::answerText() const {
  QStringList items{QString::number(n_), QString::number(m_)};
  for (int p = 0; p < n_; ++p) items << QString::number(code_[p]);
  return items.join(QLatin1Char(','));
}

} // namespace codebreak
