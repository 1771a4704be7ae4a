#pragma once
// The hidden typed words of the games: the characters typed since the last Enter are kept,
// and Enter hands them over in upper case, to be compared with the game's words.
//
//   edu::TypedWord typed;
//   if (typed.KeyPress(keyAscii) == QLatin1String("LEAPEND")) WinGame();
#include <QString>

namespace edu {

class TypedWord {
public:
  // escClears: Esc (27) empties the typed characters instead of being kept as one.
  explicit TypedWord(bool escClears = false) : escClears_(escClears) {}

  // One typed character code. Enter (13) returns what was typed since the last Enter (or Esc
  // where it clears), in upper case, and starts afresh; any other code is kept (Backspace too,
  // as a character) and gives an empty text. Only the first MaxLength characters are kept.
  QString KeyPress(int keyAscii);

  const QString &typed() const { return typed_; }
  bool isEmpty() const { return typed_.isEmpty(); }
  void clear() { typed_.clear(); }

  static constexpr int MaxLength = 256;

private:
  QString typed_;
  bool escClears_;
};

} // namespace edu
