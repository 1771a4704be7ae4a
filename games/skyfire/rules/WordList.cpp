/*
 * Turns the bytes of a list file into item and group tables in two stages: LoadWordList reads,
 * decodes and checks the text, then LoadLines sorts the lines into the tables. Phrases are not
 * stored; they are joined from two items on request. A failed load goes through fail, which leaves
 * the tables empty and a message in Error.
 */
#include "games/skyfire/rules/WordList.h"
#include "platform/TextFile.h"
#include <QFileInfo>

namespace skyfire {

namespace {

// Item returns a reference, so its empty answer must outlive the call.
const QString &Empty() {
  static const QString empty;
  return empty;
}

QString TrimSpaces(const QString &s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] == QLatin1Char(' ')) ++a;
  while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

QString ListName(const QString &path) { return QFileInfo(path).fileName(); }

// A line of text as a list holds it: no marks left where bytes made no character, and no
// control characters (a tab, a form feed, a stray carriage return, the codes 0x80..0x9F).
bool IsTextLine(const QString &line) {
  for (QChar ch : line)
    if (ch == QChar::ReplacementCharacter || ch.category() == QChar::Other_Control) return false;
  return true;
}

} // namespace

int LineKind(QString &line) {
  line = TrimSpaces(line);
  if (line.isEmpty()) return -1;
  return line.contains(QLatin1Char(' ')) ? 0 : 1;
}

QString HeadWord(const QString &line) {
  const qsizetype at = line.indexOf(QLatin1Char(' '));
  return at < 0 ? line : line.left(at);
}

QString HeadRest(const QString &line) {
  const qsizetype at = line.indexOf(QLatin1Char(' '));
  return at < 0 ? QString() : TrimSpaces(line.mid(at + 1));
}

void WordList::clear() {
  items_.clear();
  groups_.fill(WordGroup{});
  groupCount_ = 0;
  itemCount_ = 0;
}

bool WordList::fail(const QString &message) {
  clear();
  error_ = message;
  return false;
}

// The upper bound is inclusive because slot 0 stands before the first header.
const WordGroup &WordList::Group(int g) const {
  static const WordGroup none;
  return g >= 0 && g <= groupCount_ ? groups_[size_t(g)] : none;
}

const QString &WordList::Item(int j) const { return j >= 0 && j < itemCount_ ? items_[size_t(j)] : Empty(); }

// A last group still open has Count 0, so its items are left out while earlier ones stay: with
// Start 4 and three unclosed items this gives 4, hence two phrases.
int WordList::CountedItems() const {
  const WordGroup &last = groups_[size_t(groupCount_)];
  return std::min(itemCount_, int(last.Start) + int(last.Count));
}

QString WordList::Phrase(int a) const {
  if (a < 0 || a >= PhraseCount()) return QString();
  return Item(2 * a) + Item(2 * a + 1);
}

bool WordList::LoadLines(const std::vector<QString> &lines) {
  clear();
  error_.clear();
  if (lines.empty()) return fail(QStringLiteral("詞庫是空的"));
  int g = 0, j = 0;
  for (QString line : lines) {
    switch (LineKind(line)) {
    case -1:
      // Items that follow a blank line without a new header still belong to this group, and the
      // next blank line raises Count to take them in.
      if (j - groups_[size_t(g)].Start > 0) groups_[size_t(g)].Count = int16_t(j - groups_[size_t(g)].Start);
      break;
    case 0:
      // Tested before the increment, so g reaches 300 at most, the last slot of groups_.
      if (g == MaxGroups) return fail(QStringLiteral("詞庫的組數超過 %1 組").arg(MaxGroups));
      ++g;
      groups_[size_t(g)].Key = HeadWord(line);
      groups_[size_t(g)].Text = HeadRest(line);
      groups_[size_t(g)].Start = int16_t(j);
      break;
    default:
      if (j == MaxItems) return fail(QStringLiteral("詞庫的詞句超過 %1 行").arg(MaxItems));
      items_.push_back(line);
      ++j;
      break;
    }
  }
  // Both totals must be set before PhraseCount, which works from them.
  groupCount_ = int16_t(g);
  itemCount_ = j;
  if (PhraseCount() < 1) return fail(QStringLiteral("詞庫裡沒有可以出題的詞句"));
  return true;
}

bool WordList::LoadWordList(const QString &path) {
  clear();
  bool ok = false;
  const QByteArray bytes = edu::ReadFileBytes(path, &ok, MaxFileBytes);
  if (!ok) {
    if (QFileInfo(path).isFile() && QFileInfo(path).size() > MaxFileBytes)
      return fail(QStringLiteral("詞庫 %1 太大了").arg(ListName(path)));
    return fail(QStringLiteral("找不到詞庫 %1").arg(ListName(path)));
  }
  if (bytes.isEmpty()) return fail(QStringLiteral("詞庫 %1 是空的").arg(ListName(path)));
  bool utf8 = false;
  const QString text = edu::DecodeUtf8OrCp950(bytes, &utf8);
  bool plain = true;
  for (char c : bytes) plain = plain && uchar(c) < 0x80;
  const QString notCp950 = QStringLiteral("詞庫 %1 不是 Big5 (CP950) 編碼的文字檔").arg(ListName(path));
  // Pure ASCII bytes read the same in both encodings, so only UTF-8 with other characters is
  // refused.
  if (utf8 && !plain) return fail(notCp950);
  // The lines; a last line without its line end is read too, but nothing after a final one.
  QStringList parts = text.split(QLatin1Char('\n'));
  // The empty part after a final line end would otherwise count as a blank line and close the last
  // group.
  if (text.endsWith(QLatin1Char('\n'))) parts.removeLast();
  std::vector<QString> lines;
  lines.reserve(size_t(parts.size()));
  for (QString &p : parts) {
    // Must come before IsTextLine, which refuses a carriage return as a control character.
    if (p.endsWith(QLatin1Char('\r'))) p.chop(1);
    // Bytes that are no CP950 text (a damaged file, one in another code) are not played.
    if (!IsTextLine(p)) return fail(notCp950);
    lines.push_back(p);
  }
  if (!LoadLines(lines)) {
    error_ = QStringLiteral("%1: %2").arg(ListName(path), error_);
    return false;
  }
  return true;
}

} // namespace skyfire
