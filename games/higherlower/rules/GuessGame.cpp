/*
 * Plays a number-guessing question as a small state machine, driven by dropped digits and clock
 * seconds. A caller runs prepare, which fixes the level and row limit, then newQuestion, which
 * sets the secrets and opens the question. Each drop fills a cell; a full cell is judged against
 * its secret, and a row with both cells judged ends the question or opens the next row. Score and
 * question count carry over between questions until prepare starts a new game.
 */
#include "games/higherlower/rules/GuessGame.h"
#include "platform/Random.h"
#include "shell/basgame/BasGame.h"
#include <algorithm>

namespace higherlower {

namespace {
// Lives as long as the program, so the text getters can return a reference to it for an index out
// of range.
const QString Empty;
} // namespace

Secrets DrawSecrets(int digits, edu::Random &random) {
  digits = std::clamp(digits, 0, 2);
  if (digits == 0) {
    int a = int(random.next() * 9) + 1;
    int b = int(random.next() * 9) + 1;
    if (a == b) {
      // Splitting at 4 keeps both numbers within 1..9: 9 and 9 become 8 and 9, 1 and 1 become 1
      // and 2.
      if (a >= 4) --a;
      else ++b;
    }
    return {int16_t(std::max(a, b)), int16_t(std::min(a, b))};
  }
  std::array<int16_t, 9> p{};
  edu::RandomOrderNotFirst(p, 9, random);
  auto number = [&](int from, int count) {
    int n = 0;
    for (int i = from; i < from + count; ++i) n = n * 10 + p[size_t(i)] + 1;
    return int16_t(n);
  };
  const int count = digits + 1;
  // The two numbers read separate stretches of p, at most six of its nine entries, so they share
  // no digit.
  const int16_t a = number(0, count), b = number(count, count);
  // The first-drawn number is the big one when the other's leading digit is smaller.
  if (p[size_t(count)] < p[0]) return {a, b};
  return {b, a};
}

int ChancesFor(int digits, int level) { return 7 + 2 * std::clamp(digits, 0, 2) - std::clamp(level, 0, 2); }

int CellFontPoints(int chances) { return 36 - chances; }

int BasePoints(int digits, int levelNo) {
  switch (digits) {
  case 0: return 50 * levelNo + 50;
  case 1: return 100 * levelNo + 100;
  default: return ((levelNo - 1) * (levelNo - 1) + 1) * 100 + 300;
  }
}

QString Verdict(int secret, int guess) {
  if (secret < guess) return QStringLiteral("太大");
  if (secret == guess) return QStringLiteral("猜對");
  return QStringLiteral("太小");
}

QString ClockText(int seconds) { return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60); }

// Pass the same digits to newQuestion: the row limit is set here, but the cell length there.
bool GuessGame::prepare(int level, int digits) {
  active_ = false;
  bool newGame = false;
  if (gameComplete()) {
    questionCount_ = 0;
    score_ = 0;
    newGame = true;
  }
  chances_ = ChancesFor(digits, level);
  levelNo_ = std::clamp(level, 0, 2) + 1;
  return newGame;
}

void GuessGame::newQuestion(int digits, edu::Random &random, int second) {
  newQuestion(digits, DrawSecrets(digits, random), second);
}

void GuessGame::newQuestion(int digits, Secrets secrets, int second) {
  for (auto &r : results_) r.clear();
  for (auto &c : cells_) c.clear();
  // A half-judged row of the last question does not carry over.
  bigDone_ = smallDone_ = false;
  bigVerdict_.clear();
  smallVerdict_.clear();
  digits_ = std::clamp(digits, 0, 2);
  secrets_ = secrets;
  active_ = true;
  scoreEntered_ = false;
  curRow_ = 1;
  elapsed_ = 0;
  lastSecond_ = second;
  // Counted at the start, so an abandoned question uses up one of the game's five.
  ++questionCount_;
}

bool GuessGame::claimScoreEntry() {
  if (!active_ || scoreEntered_) return false;
  scoreEntered_ = true;
  return true;
}

GuessGame::DropResult GuessGame::drop(int cell, int digit) {
  const int length = digits_ + 1;   // the question's own digit count, whatever the options say now
  // Cells of earlier rows pass this test, but they are already full and the length check below
  // turns them away.
  if (!active_ || cell < 0 || cell >= 2 * curRow_ || cell >= CellCount || digit < 1 || digit > 9)
    return DropResult::Ignored;
  QString &text = cells_[size_t(cell)];
  if (text.size() >= length) return DropResult::Ignored;
  text += QString::number(digit);
  if (text.size() < length) return DropResult::Laid;

  const bool smallCell = cell % 2 == 1;
  const QString verdict = Verdict(smallCell ? secrets_.small : secrets_.big, text.toInt());
  if (smallCell) {
    smallVerdict_ = verdict;
    smallDone_ = true;
  } else {
    bigVerdict_ = verdict;
    bigDone_ = true;
  }
  if (!(bigDone_ && smallDone_)) return DropResult::Judged;

  const int row = curRow_ - 1;
  results_[size_t(row)] = QStringLiteral("大數") + bigVerdict_ + QStringLiteral("，") + QStringLiteral("小數") + smallVerdict_;
  bigDone_ = smallDone_ = false;
  const QString right = QStringLiteral("猜對");
  if (bigVerdict_ == right && smallVerdict_ == right) return endQuestion(true, cell / 2);
  ++curRow_;
  // With 7 chances, the sixth wrong row raises curRow_ to 7 and loses.
  if (curRow_ == chances_) return endQuestion(false, cell / 2);
  return DropResult::Answered;
}

GuessGame::DropResult GuessGame::endQuestion(bool solved, int row) {
  active_ = false;
  if (solved) {
    score_ += BasePoints(digits_, levelNo_);
    if (elapsed_ < 120) score_ += 120 - elapsed_;
    // row is 0-based: with 7 chances, the first row earns 120 and the sixth 20.
    score_ += 20 * (chances_ - 1 - row);
    return DropResult::Solved;
  }
  score_ = std::max(0, score_ - 100);
  return DropResult::Lost;
}

bool GuessGame::tick(int second) {
  // Only a difference is tested, so 59 to 0 counts one second, and so does a jump from 1 to 5.
  if (!active_ || second == lastSecond_) return false;
  lastSecond_ = second;
  // The clock stops at its largest value: a window left open for hours gives no time bonus.
  if (elapsed_ < MaxSeconds) ++elapsed_;
  return true;
}

const QString &GuessGame::cellText(int cell) const {
  return cell >= 0 && cell < CellCount ? cells_[size_t(cell)] : Empty;
}

const QString &GuessGame::resultText(int row) const {
  return row >= 0 && row < ResultCount ? results_[size_t(row)] : Empty;
}

} // namespace higherlower
