/*
 * Turns a packed Zhuyin reading into numbered pinyin by table lookup. NumberedPinyin splits the
 * code into four fields, rejects values outside the tables, then joins the initial's spelling, the
 * result of Rhyme and the tone digit. Rhyme picks a row by the medial and by whether an initial
 * precedes, and indexes it by the final. The range check has to come first, because the lookups
 * themselves are unchecked.
 */
#include "tools/voices/Pinyin.h"
#include <array>

namespace voices {

namespace {

// Initials 1..22 in the order of the Zhuyin alphabet; 22 (ㄦ) is the syllable er on its own.
constexpr std::array<const char *, 23> Initials = {
    "", "b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q", "x",
    "zh", "ch", "sh", "r", "z", "c", "s", "er"};
// Finals 1..12: ㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥ.
constexpr std::array<const char *, 13> Finals = {
    "", "a", "o", "e", "e", "ai", "ei", "ao", "ou", "an", "en", "ang", "eng"};

// The rhyme after an initial (or standing alone when hasInitial is false).
QString Rhyme(int initial, int medial, int final, bool hasInitial) {
  const bool sibilant = initial >= 15 && initial <= 21;   // zh ch sh r z c s
  switch (medial) {
  case 0:
    // An empty rhyme makes NumberedPinyin add "e": initial 9 alone becomes "ge", while initial 15
    // takes "i" and becomes "zhi".
    if (final == 0) return sibilant ? QStringLiteral("i") : QString();
    if (final == 4 && !hasInitial) return QStringLiteral("ê");   // ㄝ alone
    return QString::fromLatin1(Finals[size_t(final)]);
  case 1: {   // ㄧ
    // Entry 0 is the medial without a final.
    static constexpr std::array<const char *, 13> withI = {
        "i", "ia", "io", "ie", "ie", "iai", "ei", "iao", "iu", "ian", "in", "iang", "ing"};
    static constexpr std::array<const char *, 13> alone = {
        "yi", "ya", "yo", "ye", "ye", "yai", "ei", "yao", "you", "yan", "yin", "yang", "ying"};
    return QString::fromLatin1((hasInitial ? withI : alone)[size_t(final)]);
  }
  case 2: {   // ㄨ
    static constexpr std::array<const char *, 13> withU = {
        "u", "ua", "uo", "uo", "ue", "uai", "ui", "ao", "ou", "uan", "un", "uang", "ong"};
    static constexpr std::array<const char *, 13> alone = {
        "wu", "wa", "wo", "wo", "we", "wai", "wei", "wao", "wou", "wan", "wen", "wang", "weng"};
    return QString::fromLatin1((hasInitial ? withU : alone)[size_t(final)]);
  }
  default: {  // ㄩ: written u after j q x, v after n l
    const bool jqx = initial >= 12 && initial <= 14;
    static constexpr std::array<const char *, 13> withV = {
        "v", "va", "vo", "ve", "ve", "vai", "vei", "vao", "vou", "van", "vn", "vang", "iong"};
    static constexpr std::array<const char *, 13> alone = {
        "yu", "ya", "yo", "yue", "yue", "yai", "yei", "yao", "you", "yuan", "yun", "yang", "yong"};
    if (!hasInitial) return QString::fromLatin1(alone[size_t(final)]);
    QString r = QString::fromLatin1(withV[size_t(final)]);
    // Only a leading v changes: initial 12 with final 4 turns "ve" into "ue" for "jue", while
    // initial 13 with final 12 keeps "iong" for "qiong".
    if (jqx && r.startsWith(u'v')) r[0] = u'u';
    return r;
  }
  }
}

} // namespace

// For example, 0x6834 holds final 4, tone 3, initial 8 and medial 3, which gives "lve4".
QString NumberedPinyin(uint16_t code) {
  const int final = code & 0xF;
  const int tone = (code >> 4) & 0xF;
  const int initial = (code >> 8) & 0x1F;
  const int medial = (code >> 13) & 0x7;
  if (final > 12 || initial > 22 || medial > 3 || tone > 4) return QString();
  if (initial == 0 && medial == 0 && final == 0) return QString();
  QString syllable;
  // Medial and final are ignored here; only the tone still counts.
  if (initial == 22) {
    syllable = QStringLiteral("er");
  } else {
    const QString rhyme = Rhyme(initial, medial, final, initial != 0);
    syllable = QString::fromLatin1(Initials[size_t(initial)]) +
               (rhyme.isEmpty() ? QStringLiteral("e") : rhyme);
  }
  return syllable + QString::number(tone + 1);
}

} // namespace voices
