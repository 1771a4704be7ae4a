// Fuzz target of the three table readers (PHONE.DEF, PHONE1.TXT, PHONE2.TXT) and of the
// lookups on what they read. The input is split into the three files: two little-endian
// 16-bit lengths, then the bytes of PHONE.DEF, of PHONE1.TXT and (the rest) of PHONE2.TXT.
// The rule texts are also read as characters to look up in context.
#include "platform/TextFile.h"
#include "shell/phone/Phone.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The folder of the three files, removed when the program ends normally (a run that libFuzzer
// stops on a finding leaves it in the temporary folder).
const QString &Folder() {
  static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/phone_fuzz_XXXXXX"));
  static const QString folder = dir.path();
  return folder;
}

void Write(const QString &name, const uint8_t *data, std::size_t size, bool present) {
  const QString path = Folder() + QLatin1Char('/') + name;
  if (!present) {
    QFile::remove(path);
    return;
  }
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  if (size < 4) return 0;
  // The top bit of each length says whether the file is there at all.
  const unsigned l1 = data[0] | (data[1] << 8), l2 = data[2] | (data[3] << 8);
  data += 4;
  size -= 4;
  const std::size_t defLen = std::min<std::size_t>(l1 & 0x7FFF, size);
  const std::size_t wordsLen = std::min<std::size_t>(l2 & 0x7FFF, size - defLen);
  const uint8_t *def = data, *words = data + defLen, *chars = words + wordsLen;
  const std::size_t charsLen = size - defLen - wordsLen;
  Write(QStringLiteral("PHONE.DEF"), def, defLen, !(l1 & 0x8000));
  Write(QStringLiteral("PHONE1.TXT"), words, wordsLen, !(l2 & 0x8000));
  Write(QStringLiteral("PHONE2.TXT"), chars, charsLen, true);

  edu::LoadPhone(Folder());
  const int count = edu::PhoneCount();
  if (count > edu::MaxPhoneRecords || count < -1) __builtin_trap();

  // Look up every character of the rule texts in context, and the records' own codes.
  QString text = edu::DecodeCp950(QByteArray(reinterpret_cast<const char *>(words), static_cast<qsizetype>(wordsLen)));
  text += edu::DecodeCp950(QByteArray(reinterpret_cast<const char *>(chars), static_cast<qsizetype>(charsLen)));
  const std::vector<edu::ZhuyinCode> readings = edu::TextReadings(text);
  if (readings.size() != static_cast<std::size_t>(text.size())) __builtin_trap();
  for (qsizetype i = 0; i < text.size(); ++i) {
    (void)edu::ReadingInContext(i > 0 ? text[i - 1] : QChar(), text[i], i + 1 < text.size() ? text[i + 1] : QChar());
    (void)edu::ToneOf(text[i]);
    (void)edu::ZhuyinSpelling(edu::EncodeZhuyin(text.mid(i, 3)));
  }
  for (const edu::PhoneDefEntry &e : edu::PhoneTable()) (void)edu::FindPhoneCode(e.code);
  (void)edu::PrevRuleEntry(text.isEmpty() ? QChar() : text[0]);
  return 0;
}
