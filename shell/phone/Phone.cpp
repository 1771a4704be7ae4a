// The Zhuyin dictionary and its reading rules.
#include "shell/phone/Phone.h"

#include "platform/Paths.h"
#include "platform/SharedFolders.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QHash>


namespace edu {
namespace {

// Turns PHONE.DEF and the two rule files into one shared state and answers from it which reading a
// character takes between its neighbours. LoadPhone fills the table first, because the word rules
// look their carriers' readings up in it. ReadingInContext then asks the previous-neighbour rules,
// the next-neighbour rules, the fixed rules and the table, in that order, and TextReadings runs it
// along a text. Codes pass between text and number through positions in this alphabet, so its
// letter order is part of the data format.
const QString kAlphabet = QStringLiteral(
    "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙㄦㄧㄨㄩㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥˊˇˋ˙");

// One set of context rules: for each key character, its items in order; an item is a
// reading and the neighbour characters that select it.
struct RuleItem {
  ZhuyinCode code;
  QString neighbours;
};

// keys_ and entries_ grow together: index_ maps a character to its place in entries_, which is
// also its place in keys_. Items stay in the order they were added, and find depends on that.
class RuleSet {
public:
  void clear() {
    keys_.clear();
    index_.clear();
    entries_.clear();
  }

  void add(QChar ch, ZhuyinCode code, QChar neighbour) {
    auto it = index_.constFind(ch.unicode());
    if (it == index_.constEnd()) {
      keys_ += ch;
      index_.insert(ch.unicode(), static_cast<int>(entries_.size()));
      entries_.push_back({RuleItem{code, QString(neighbour)}});
      return;
    }
    std::vector<RuleItem> &items = entries_[static_cast<std::size_t>(*it)];
    // A code already listed only gains the neighbour, once. A neighbour listed under another code
    // is not moved, so the item added earlier keeps winning in find.
    for (RuleItem &item : items) {
      if (item.code != code) continue;
      if (!item.neighbours.contains(neighbour)) item.neighbours += neighbour;
      return;
    }
    items.push_back(RuleItem{code, QString(neighbour)});
  }

  // The reading of the first item whose neighbours hold neighbour, or false.
  bool find(QChar ch, QChar neighbour, ZhuyinCode *code) const {
    // A null neighbour means there is none, so it must not match.
    if (neighbour.isNull() || index_.isEmpty()) return false;
    auto it = index_.constFind(ch.unicode());
    if (it == index_.constEnd()) return false;
    for (const RuleItem &item : entries_[static_cast<std::size_t>(*it)]) {
      if (item.neighbours.contains(neighbour)) {
        *code = item.code;
        return true;
      }
    }
    return false;
  }

  const QString &keys() const { return keys_; }

  QString entryText(QChar ch) const {
    auto it = index_.constFind(ch.unicode());
    if (it == index_.constEnd()) return QString();
    QString out;
    for (const RuleItem &item : entries_[static_cast<std::size_t>(*it)]) {
      if (!out.isEmpty()) out += QLatin1Char(',');
      // The code is padded to five digits so that the neighbours start at a fixed place in each
      // item.
      out += QStringLiteral("%1").arg(item.code, 5, 10, QLatin1Char('0'));
      out += item.neighbours;
    }
    return out;
  }

private:
  QString keys_;
  QHash<char16_t, int> index_;
  std::vector<std::vector<RuleItem>> entries_;
};

// count is kept apart from table.size() to tell "not loaded" (-1) from "loaded but empty" (0).
// Lookups treat both as no dictionary.
struct PhoneState {
  std::vector<PhoneDefEntry> table;
  int count = -1;
  RuleSet prev, next;
};

PhoneState &state() {
  static PhoneState s;
  return s;
}

bool isNone(QChar c) { return c.isNull(); }

// Doubled words whose second character Taiwan's standard reads in the neutral tone: the
// kinship words and 寶寶, 謝謝.
const QString kDoubledNeutral = QStringLiteral("爸媽姊哥弟妹爺奶叔伯舅姑姐公婆寶謝");

// A character's code as the dictionary is keyed. The code page holds 十 and 卅 twice (A2CC,
// A2CE among the symbols and A451, A4CA among the characters); the characters' codes are
// the ones their text is written with, and the ones the dictionary holds.
int16_t charCode(QChar ch) {
  const int16_t c = Asc(ch);
  if (c == static_cast<int16_t>(0xA2CC)) return static_cast<int16_t>(0xA451);
  if (c == static_cast<int16_t>(0xA2CE)) return static_cast<int16_t>(0xA4CA);
  return c;
}

} // namespace

QString ZhuyinAlphabet() { return kAlphabet; }

QString PhoneFolder() { return ShareFolder(ShareSection::Phone); }

void LoadPhone(const QString &folderArg) {
  PhoneState &s = state();
  // Everything is dropped before the first early return, so a failed load cannot leave old rules
  // beside a missing table.
  s.table.clear();
  s.prev.clear();
  s.next.clear();
  s.count = -1;

  const QString folder = folderArg.isEmpty() ? PhoneFolder() : folderArg;

  const QString def = FileInFolder(folder, QStringLiteral("PHONE.DEF"));
  if (!FileExists(def)) return;
  QFile f(def);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QByteArray data = f.read(static_cast<qint64>(MaxPhoneRecords) * 4);
  f.close();
  // A trailing piece shorter than 4 bytes is ignored: 10 bytes give 2 records.
  const qsizetype n = data.size() / 4;
  s.table.resize(static_cast<std::size_t>(n));
  const auto *p = reinterpret_cast<const uint8_t *>(data.constData());
  for (qsizetype i = 0; i < n; ++i, p += 4) {
    PhoneDefEntry &e = s.table[static_cast<std::size_t>(i)];
    // The low byte comes first, put together by hand so the host's byte order does not matter:
    // bytes 40 A4 give A440, stored as a negative int16_t.
    e.code = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
    e.zhuyin = static_cast<ZhuyinCode>(p[2] | (p[3] << 8));
  }
  // This must be set before the rule files are read: PhoneCode gives 0 while count is not
  // positive, and LoadPhoneWords would store those zeros as readings.
  s.count = static_cast<int>(n);

  const QString words = FileInFolder(folder, QStringLiteral("PHONE1.TXT"));
  if (!FileExists(words)) return;
  LoadPhoneWords(words);
  // PHONE2.TXT comes second, so where both files give the same character and neighbour in the same
  // direction, the PHONE1.TXT reading is found first.
  const QString chars = FileInFolder(folder, QStringLiteral("PHONE2.TXT"));
  if (FileExists(chars)) LoadPhoneChars(chars);
}

int PhoneCount() { return state().count; }
// The reference is to the live table, whose contents the next LoadPhone replaces.
const std::vector<PhoneDefEntry> &PhoneTable() { return state().table; }

ZhuyinCode FindPhoneCode(int16_t key) {
  const PhoneState &s = state();
  const int count = s.count;
  if (count <= 0) return 0;
  const PhoneDefEntry *t = s.table.data();
  if (count <= 2) {
    for (int i = 0; i < count; ++i)
      if (t[i].code == key) return t[i].zhuyin;
    return 0;
  }
  // The search needs records ascending by signed code. Double-byte codes from 8000 up are negative
  // here but keep their order among themselves. With equal codes, whichever record is probed first
  // answers.
  int lo = 0, hi = count - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (t[mid].code == key) return t[mid].zhuyin;
    if (key > t[mid].code) lo = mid + 1;
    else hi = mid - 1;
  }
  return 0;
}

ZhuyinCode PhoneCode(QChar ch) {
  if (state().count <= 0) return 0;
  return FindPhoneCode(charCode(ch));
}

ZhuyinCode PhoneCode(const QString &ch) { return ch.isEmpty() ? ZhuyinCode(0) : PhoneCode(ch[0]); }

int ToneOf(QChar ch) {
  const ZhuyinCode c = PhoneCode(ch);
  // The stored tone counts from 0, so 1 is added to leave 0 free for "no reading": 16688 holds
  // tone 3 and gives 4.
  return c == 0 ? 0 : ((c >> 4) & 15) + 1;
}

int ToneOf(const QString &ch) { return ch.isEmpty() ? 0 : ToneOf(ch[0]); }

ZhuyinCode EncodeZhuyin(const QString &spelling) {
  int initial = 0, medial = 0, final = 0, tone = 0;
  for (QChar c : spelling) {
    // Positions count from 1, and each range is shifted to its own field. For ㄅㄨˋ the positions 1,
    // 24 and 40 give initial 1, medial 2 and tone 3, so the code is 2 * 8192 + 256 + 3 * 16 =
    // 16688.
    const qsizetype pos = kAlphabet.indexOf(c) + 1;
    if (pos == 0) initial = 0;
    else if (pos <= 22) initial = static_cast<int>(pos);
    else if (pos <= 25) medial = static_cast<int>(pos - 22);
    else if (pos <= 37) final = static_cast<int>(pos - 25);
    else tone = static_cast<int>(pos - 37);
  }
  return static_cast<ZhuyinCode>(medial * 8192 + initial * 256 + tone * 16 + final);
}

QString ZhuyinSpelling(ZhuyinCode code) {
  QString out;
  // Undoes EncodeZhuyin's packing. The offsets below turn field values back into indexes from 0:
  // medial 2 is index 23, ㄨ. Values outside a field's letters are left out.
  const int initial = (code >> 8) & 31, medial = code >> 13, final = code & 15, tone = (code >> 4) & 15;
  if (initial >= 1 && initial <= 22) out += kAlphabet[initial - 1];
  if (medial >= 1 && medial <= 3) out += kAlphabet[medial + 21];
  if (final >= 1 && final <= 12) out += kAlphabet[final + 24];
  if (tone == 4 && !out.isEmpty()) out.prepend(kAlphabet[40]);
  else if (tone >= 1 && tone <= 3) out += kAlphabet[tone + 36];
  return out;
}

void AddPrevRule(QChar ch, ZhuyinCode code, QChar neighbour) { state().prev.add(ch, code, neighbour); }
void AddNextRule(QChar ch, ZhuyinCode code, QChar neighbour) { state().next.add(ch, code, neighbour); }

bool LoadPhoneWords(const QString &path) {
  bool ok = false;
  const QStringList lines = ReadTextLines(path, &ok, MaxPhoneTextBytes);
  if (!ok) return false;
  for (const QString &line : lines) {
    const QStringList f = line.split(QLatin1Char(','));
    if (f.size() < 2 || f[0].isEmpty() || f[1].isEmpty()) continue;
    const QString &word = f[0], &carrier = f[1];
    // Only an end where the carrier differs from the word makes a rule. For a line 銀行,銀航 the first
    // characters agree, and 行 after 銀 takes the table's reading of 航. A carrier missing from the
    // table stores code 0, which leaves the character without a reading there.
    if (carrier.front() != word.front()) AddNextRule(word.front(), PhoneCode(carrier.front()), word.back());
    if (carrier.back() != word.back()) AddPrevRule(word.back(), PhoneCode(carrier.back()), word.front());
  }
  return true;
}

bool LoadPhoneChars(const QString &path) {
  bool ok = false;
  const QStringList lines = ReadTextLines(path, &ok, MaxPhoneTextBytes);
  if (!ok) return false;
  for (const QString &line : lines) {
    const QStringList f = line.split(QLatin1Char(','));
    if (f.size() < 2 || f[0].isEmpty()) continue;
    const QChar c = f[0].front();
    // The rest of the first field is the spelling, so this file's codes do not depend on the
    // table: 行ㄏㄤˊ gives 11 * 256 + 16 + 11 = 2843.
    const ZhuyinCode code = EncodeZhuyin(f[0].mid(1));
    for (qsizetype i = 1; i < f.size(); ++i) {
      const QString &w = f[i];
      if (w.isEmpty()) continue;
      // The character's place in the word picks the direction: under 行, the word 銀行 makes a
      // previous rule with 銀. A word that both starts and ends with the character makes only a
      // next rule, and one that does neither is ignored.
      if (w.front() == c) AddNextRule(c, code, w.back());
      else if (w.back() == c) AddPrevRule(c, code, w.front());
    }
  }
  return true;
}

QString PrevRuleKeys() { return state().prev.keys(); }
QString NextRuleKeys() { return state().next.keys(); }
QString PrevRuleEntry(QChar ch) { return state().prev.entryText(ch); }
QString NextRuleEntry(QChar ch) { return state().next.entryText(ch); }

ZhuyinCode ReadingInContext(QChar prev, QChar ch, QChar next) {
  const PhoneState &s = state();
  // Without a dictionary nothing is read, not even the fixed readings of 不.
  if (s.count <= 0) return 0;
  ZhuyinCode code = 0;
  // The result of find decides, not the code, so a rule holding 0 ends the search here.
  if (s.prev.find(ch, prev, &code)) return code;
  if (s.next.find(ch, next, &code)) return code;

  ZhuyinCode result = 0;
  // The changed readings are borrowed from the table entries of 意 and 疑. 為 is tested before the
  // tone, so its one table reading cannot send it to the 疑 branch.
  if (ch == QChar(0x4E00)) {   // 一
    // Before no Chinese character (the end, punctuation, a digit: 星期一。, 一、二) 一 is the
    // number itself and keeps its own reading, as before 一 and 二.
    if (isNone(next) || !IsPhoneChar(next) || next == QChar(0x4E00) || next == QChar(0x4E8C))   // 一, 二
      result = PhoneCode(QChar(0x4E00));
    else if (next == QChar(0x70BA))   // 為
      result = PhoneCode(QChar(0x610F));   // 意
    else if (const int t = ToneOf(next); t == 4 || t == 5)
      result = PhoneCode(QChar(0x7591));   // 疑
    else
      result = PhoneCode(QChar(0x610F));   // 意
  } else if (ch == QChar(0x4E0D)) {   // 不
    // 16656 is ㄅㄨˊ and 16688 is ㄅㄨˋ. Both are written out, so they do not need 不 in the table.
    result = (next != QChar(0x52DD) && ToneOf(next) == 4) ? 16656 : 16688;   // 勝
  } else if (!isNone(prev) && prev == ch && kDoubledNeutral.contains(ch)) {
    const ZhuyinCode own = PhoneCode(ch);
    // Replaces the tone bits with 4 and keeps the letters: 媽 as ㄇㄚ is 769 (0301 hex) and becomes
    // 833 (0341 hex).
    if (own != 0) result = static_cast<ZhuyinCode>((own & ~0xF0) | 0x40);
  }
  // A fixed rule that came to 0, for instance because 意 is not in the table, falls back to the
  // character's own reading.
  return result != 0 ? result : PhoneCode(ch);
}

ZhuyinCode ReadingInContext(const QString &prev, const QString &ch, const QString &next) {
  if (ch.isEmpty()) return 0;
  return ReadingInContext(prev.isEmpty() ? QChar() : prev[0], ch[0], next.isEmpty() ? QChar() : next[0]);
}

// The cast matters: as signed values the double-byte codes are negative and would fail the
// comparison.
bool IsPhoneChar(QChar ch) { return static_cast<uint16_t>(charCode(ch)) >= 0xA440; }

std::vector<ZhuyinCode> TextReadings(const QString &text) {
  std::vector<ZhuyinCode> out(static_cast<std::size_t>(text.size()), 0);
  QChar prev;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (!IsPhoneChar(ch)) {
      // A character without a reading cuts the context, so no rule reaches back across
      // punctuation.
      prev = QChar();
      continue;
    }
    // The next character is passed on even if it is punctuation, since 一 is judged by it.
    // LayoutPhoneText picks its neighbours the same way, and the two must stay in step for this to
    // match the drawing.
    const QChar next = (i + 1 < text.size() && ch.unicode() >= 0x4E00) ? text[i + 1] : QChar();
    out[static_cast<std::size_t>(i)] = ReadingInContext(prev, ch, next);
    prev = ch;
  }
  return out;
}

} // namespace edu
