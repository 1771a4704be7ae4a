#pragma once
// basPhone: the Zhuyin dictionary (PHONE.DEF, one reading per character) and the context
// rules (PHONE1.TXT word pairs, PHONE2.TXT readings by word) that give a character another
// reading next to particular neighbours, plus the fixed rules for 一, 不 and doubled kinship
// words. Loading only: the drawing of annotated text is in PrintPhone.h (library edu_phone
// holds both; a program that never draws simply never calls the drawing part).
//
// The tables are one set per program, filled by LoadPhone at start and only read afterwards.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace edu {

// A Zhuyin syllable: final in bits 0-3, tone in bits 4-7 (0 first .. 3 fourth, 4 neutral),
// initial in bits 8-12, medial in bits 13-15. 0 means no reading.
using ZhuyinCode = uint16_t;

// One record of PHONE.DEF: the character's CP950 code (lead byte x 256 + trail byte, as a
// signed 16-bit value) and its reading. 4 bytes, little-endian, no header.
struct PhoneDefEntry {
  int16_t code = 0;
  ZhuyinCode zhuyin = 0;
};

// The most records PHONE.DEF may give; further records are not read.
inline constexpr int MaxPhoneRecords = 14000;
// The largest rule file read (PHONE1.TXT, PHONE2.TXT); a larger one is passed over as damaged.
inline constexpr qint64 MaxPhoneTextBytes = 1 << 20;

// The 41 letters: ㄅ..ㄙ (initials 1-21), ㄦ (22), ㄧㄨㄩ (medials 1-3), ㄚ..ㄥ (finals 1-12),
// ˊˇˋ (tones 1-3), ˙ (tone 4, neutral). Position from 1 gives the field value.
QString ZhuyinAlphabet();

// Fills the table and the rules from folder (PHONE.DEF, PHONE1.TXT, PHONE2.TXT; names found
// without regard to case). An empty folder means ShareFolder(ShareSection::Phone): the setting
// "_Share"/"Phone"/"Path", default <program folder>\..\_share\phone. A missing PHONE.DEF
// leaves no table and no rules (every lookup gives 0); a missing PHONE1.TXT leaves no rules at
// all; a missing PHONE2.TXT only its own. Earlier tables and rules are dropped first.
void LoadPhone(const QString &folder = QString());

// The folder LoadPhone("") reads.
QString PhoneFolder();

// Number of records read; -1 before PHONE.DEF was read or when it was missing.
int PhoneCount();
// The records read, in file order.
const std::vector<PhoneDefEntry> &PhoneTable();

// The dictionary reading of a CP950 character code (binary search), 0 when there is none.
ZhuyinCode FindPhoneCode(int16_t charCode);
// The dictionary reading of ch / of the first character of ch; 0 when it has none.
ZhuyinCode PhoneCode(QChar ch);
ZhuyinCode PhoneCode(const QString &ch);

// Tone number of the dictionary reading: 1 first .. 4 fourth, 5 neutral; 0 for "" or no reading.
int ToneOf(QChar ch);
int ToneOf(const QString &ch);

// The code of a spelling in the 41 letters, in any order; a later letter of the same field
// wins; a character outside the alphabet sets the initial back to 0.
ZhuyinCode EncodeZhuyin(const QString &spelling);
// The spelling of a code as it is written: initial, medial, final, then the tone mark ˊˇˋ
// (none for the first tone); the neutral dot ˙ stands first. Empty for 0.
QString ZhuyinSpelling(ZhuyinCode code);

// ch reads code when neighbour stands before it (AddPrevRule) / after it (AddNextRule).
void AddPrevRule(QChar ch, ZhuyinCode code, QChar neighbour);
void AddNextRule(QChar ch, ZhuyinCode code, QChar neighbour);

// Reads a PHONE1.TXT (word,carrier per line) / PHONE2.TXT (C + spelling,w1,w2,... per line).
// Lines without a comma or with an empty word are skipped. False when the file is missing.
bool LoadPhoneWords(const QString &path);
bool LoadPhoneChars(const QString &path);

// The rules as text, for checking: the key characters in order, and one key's entry as
// comma-separated items of a five-digit code followed by its neighbours ("02843銀,...").
QString PrevRuleKeys();
QString NextRuleKeys();
QString PrevRuleEntry(QChar ch);
QString NextRuleEntry(QChar ch);

// The reading to draw for ch between prev and next; a null QChar (QChar()) stands for none.
// Neighbour rules first (previous, then next; a code 0 found there still wins), then 一, 不
// (一 keeps its own reading before no Chinese character) and the doubled kinship words and
// 寶寶, 謝謝, then the dictionary reading. 0 for everything while there
// is no dictionary (no PHONE.DEF, or one without records).
ZhuyinCode ReadingInContext(QChar prev, QChar ch, QChar next);
// The same with texts: the first character of each, an empty text for none.
ZhuyinCode ReadingInContext(const QString &prev, const QString &ch, const QString &next);

// True for a character drawn with a reading: a CP950 double-byte code of A440 or above.
bool IsPhoneChar(QChar ch);

// The readings of a whole text as PrintPhone draws them: one code per character of text,
// 0 for characters drawn without reading.
std::vector<ZhuyinCode> TextReadings(const QString &text);

} // namespace edu
