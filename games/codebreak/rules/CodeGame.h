#pragma once
// Rules of the code-breaking game, without widgets: the hidden code, the rows of guesses with
// their counts of right symbols in the right place (A, "答對") and of symbols of the code in
// another place (B, "存在"), the win and loss test and the record lines of the play log.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace edu { class Random; }

namespace codebreak {

// Symbol sets (PicType): 0 colours, 1 digits, 2 trigrams.
int SetSize(int picType);       // 7, 10, 8
int SymbolBase(int picType);    // first icon number: 101, 111, 121

// The settings a level button gives.
struct Settings {
  int16_t ansCount = 4;      // N, hidden symbols (cells per row), 3..6
  int16_t selCount = 4;      // M, symbols on show, 4..SetSize(picType)
  int16_t maxCanGuess = 99;  // the guess limit L: L - 1 rows can be guessed
  int16_t picType = 0;       // the symbol set
};
Settings LevelSettings(int level);   // 0 "初級", 1 "中級", 2 "高級"

// The pictures on show: entry s (s < m) is the picture of the set (0-based) that symbol s
// shows; m distinct pictures of the set's setSize, in random order.
std::array<int16_t, 10> PickPictures(int setSize, int m, edu::Random &random);

class CodeGame {
public:
  enum class Phase { None, Rule, Playing, Ended };
  enum class DropResult { Refused, Laid, Scored, Won, Lost };
  static constexpr int MaxSymbols = 10;

  // A new game with N hidden symbols among M on show and the guess limit: the code is given
  // (positions 0..n-1, distinct symbol indices of 0..m-1). Starts in the rule display with one
  // empty row. n is brought down to m when it is larger (a code needs n <= m).
  void newGame(int n, int m, int limit, const std::array<int16_t, MaxSymbols> &code);
  // The same with a code of n distinct symbols of 0..m-1 drawn with the random generator.
  void newGame(int n, int m, int limit, edu::Random &random);
  // End of the rule display: the first row takes drops.
  void run();

  // A drop of symbol s (0..M-1) on cell c of the game (row c / N, column c mod N). Refused
  // unless a game is being played, c lies in the current row and the cell is empty.
  DropResult drop(int c, int s);
  // Takes back the symbols laid in the current row; false when there were none.
  bool takeBack();

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Playing; }
  int ansCount() const { return n_; }
  int selCount() const { return m_; }
  int limit() const { return limit_; }
  bool showsPresent() const { return n_ < m_; }   // the B column exists
  int guessRow() const { return guessRow_; }      // 1-based row being filled
  int laidCount() const { return laid_; }
  int rowCount() const { return int(rights_.size()); }   // rows laid out on the board
  int cell(int c) const { return c >= 0 && c < int(cells_.size()) ? cells_[c] : -1; }
  bool rowScored(int r) const { return r >= 0 && r < records_.size(); }
  int rightCount(int r) const { return r >= 0 && r < rowCount() ? rights_[r] : 0; }
  int presentCount(int r) const { return r >= 0 && r < rowCount() ? presents_[r] : 0; }
  int rowRight() const { return rowRight_; }
  int rowPresent() const { return rowPresent_; }
  int code(int p) const { return p >= 0 && p < n_ ? code_[p] : -1; }
  // N, M and the code, joined by "," (4,7,3,0,6,2).
  QString answerText() const;
  // One line per scored row: its symbols, A and (when B is shown) B, joined by ",".
  const QStringList &records() const { return records_; }

private:
  void addRow();

  Phase phase_ = Phase::None;
  int n_ = 4, m_ = 4, limit_ = 99;
  std::array<int16_t, MaxSymbols> code_{};
  std::vector<int> cells_;
  std::vector<int> rights_, presents_;
  QStringList records_;
  int guessRow_ = 1, laid_ = 0, rowRight_ = 0, rowPresent_ = 0;
};

} // namespace codebreak
