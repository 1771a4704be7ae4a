#pragma once
// The word list New300.txt: groups of item lines under header lines, in CP950. The game asks
// two consecutive item lines, joined, as one phrase (items 0 and 1, 2 and 3, ...); the items
// that count are those up to the blank line that last closed the last group.
//
//   a header line: a key, a space, a text        (LineKind 0)
//   an item line:  no space                       (LineKind 1)
//   a blank line:  ends the group                 (LineKind -1)
//
// Lines are trimmed of ASCII spaces first; a full-width space is an ordinary character. The
// tables have fixed sizes (300 headers, 10001 items): a file beyond them is refused whole with
// a message, as are a missing, empty or unreadable file, one saved as UTF-8 and one holding
// bytes that are no CP950 text (sequences that make no character, control characters).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace skyfire {

// Trims the caller's line of leading and trailing spaces (ASCII 32) and tells its kind:
// -1 blank, 0 header (it holds a space), 1 item.
int LineKind(QString &line);
// The parts of a (trimmed) header line: the text before its first space, and the text after
// it, trimmed.
QString HeadWord(const QString &line);
QString HeadRest(const QString &line);

struct WordGroup {
  QString Key;
  QString Text;
  int16_t Start = 0;   // number of the group's first item
  int16_t Count = 0;   // number of its items, 0 until a blank line closes it
};

class WordList {
public:
  static constexpr int MaxGroups = 300;      // headers; group 0 holds items before the first
  static constexpr int MaxItems = 10001;
  // Far above any list of 10001 short lines: a larger file is not a word list.
  static constexpr qint64 MaxFileBytes = 2 << 20;

  // Reads the file into the tables. False with a message (Error) when there is no list to
  // play from; the tables are then empty.
  bool LoadWordList(const QString &path);
  // Reads lines already decoded (the file's algorithm without the file).
  bool LoadLines(const std::vector<QString> &lines);

  const QString &Error() const { return error_; }
  int16_t GroupCount() const { return groupCount_; }
  const WordGroup &Group(int g) const;            // 0..GroupCount
  int ItemCount() const { return itemCount_; }    // item lines read
  const QString &Item(int j) const;               // empty beyond ItemCount
  // The items that count: Start + Count of the last group.
  int CountedItems() const;
  // Phrases that can be asked: pairs of counted items.
  int PhraseCount() const { return CountedItems() / 2; }
  // Phrase a: items 2a and 2a + 1 joined (empty beyond PhraseCount).
  QString Phrase(int a) const;

private:
  void clear();
  bool fail(const QString &message);
  std::vector<QString> items_;                      // at most MaxItems
  std::array<WordGroup, MaxGroups + 1> groups_{};
  int16_t groupCount_ = 0;
  int itemCount_ = 0;
  QString error_;
};

} // namespace skyfire
