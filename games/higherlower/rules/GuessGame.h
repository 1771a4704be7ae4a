#pragma once
// Rules of the number-guessing game, without widgets: two secret numbers of one, two or three
// digits, a big one and a small one; guess rows of two cells each that digit tiles are dropped
// on; every complete row answered with "太大", "猜對" or "太小" for each number; the score of
// a question from its digit count, level, time and the rows left; games of five questions.
#include <QString>
#include <array>
#include <cstdint>

namespace edu { class Random; }

namespace higherlower {

// The secret numbers of a question.
struct Secrets {
  int16_t big = 0;
  int16_t small = 0;
};

// Draws the two numbers of a question of digits + 1 digits (digits 0, 1 or 2). Every digit is
// one of 1..9; one-digit numbers differ, and the digits of longer numbers are all different.
Secrets DrawSecrets(int digits, edu::Random &random);

// Chances of a question (guess rows + 1): 7, 9 or 11 by digit count, minus the level (0..2).
int ChancesFor(int digits, int level);
// The font size (points) of the guess cells for a question with that many chances.
int CellFontPoints(int chances);
// Base points of a question solved at levelNo (1..3) with digits + 1 digits.
int BasePoints(int digits, int levelNo);
// The verdict of a guess against the secret: "太大" (the guess is too big), "猜對", "太小".
QString Verdict(int secret, int guess);
// "m:s" without leading zeros (65 s: "1:5").
QString ClockText(int seconds);

class GuessGame {
public:
  static constexpr int CellCount = 20;          // two cells for each of at most ten rows
  static constexpr int ResultCount = 11;        // a result line per row (the last never shown)
  static constexpr int QuestionsPerGame = 5;
  static constexpr int MaxSeconds = 32767;      // the clock of a question stops here

  enum class DropResult {
    Ignored,    // no question, a later row, or a full cell
    Laid,       // the digit is shown; the cell is not complete yet
    Judged,     // the cell is complete and judged; the row waits for its other cell
    Answered,   // the row is answered and the next row is open
    Solved,     // both numbers right: the question is over and scored
    Lost,       // the last row is answered wrong: the question is over and scored
  };

  // What a level button does before the new question, once any confirmation is past: the
  // level of the questions to come, and a new game (count and score 0) when the last game's
  // five questions are over. Returns true when a new game began.
  bool prepare(int level, int digits);
  // A new question: clears the rows, draws the numbers (with digits + 1 digits), starts the
  // clock at the given second of the minute and counts the question.
  void newQuestion(int digits, edu::Random &random, int second);
  // The same with the numbers given.
  void newQuestion(int digits, Secrets secrets, int second);

  // Tile digit (1..9) dropped on cell (even: big number of row cell / 2, odd: small number).
  DropResult drop(int cell, int digit);
  // The clock, looked at every half second: a second of the minute other than the last one
  // seen counts one second. True when the count changed.
  bool tick(int second);

  // A level button asks first when a row of the question under way has been judged.
  bool asksBeforeRestart() const { return active_ && !results_[0].isEmpty(); }
  // The fifth question is over (or under way): the next level button starts a new game.
  bool gameComplete() const { return questionCount_ >= QuestionsPerGame; }

  // The score of the question under way goes to the top-ten table once, whether the restart
  // box was cancelled or the window closes: true the first time within a question (the score
  // is then to be entered), false after.
  bool claimScoreEntry();

  bool questionActive() const { return active_; }
  int questionCount() const { return questionCount_; }
  int score() const { return score_; }
  int chances() const { return chances_; }
  int rows() const { return chances_ - 1; }
  int curRow() const { return curRow_; }                 // 1-based row being filled
  int levelNo() const { return levelNo_; }               // 1..3
  int questionDigits() const { return digits_; }         // digits of the question drawn, 0..2
  int elapsedSeconds() const { return elapsed_; }
  Secrets secrets() const { return secrets_; }
  const QString &cellText(int cell) const;
  const QString &resultText(int row) const;

private:
  DropResult endQuestion(bool solved, int row);

  Secrets secrets_;
  int digits_ = 0;
  int chances_ = 7;
  int curRow_ = 1;
  bool active_ = false;
  bool scoreEntered_ = false;   // the question's score is in the table
  int questionCount_ = 0;
  int levelNo_ = 1;
  int score_ = 0;
  int elapsed_ = 0;
  int lastSecond_ = 0;
  bool bigDone_ = false, smallDone_ = false;
  QString bigVerdict_, smallVerdict_;
  std::array<QString, CellCount> cells_;
  std::array<QString, ResultCount> results_;
};

} // namespace higherlower
