#pragma once
// Small hand-made Zhuyin tables for the tests.
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/testing/TestSupport.h"
#include "shell/phone/Phone.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace phonetest {

// Writes PHONE.DEF from (character, spelling) pairs, sorted by the character code as the
// dictionary must be; extra bytes may follow the records.
inline void WriteDef(const QString &folder, const std::vector<std::pair<QString, QString>> &readings,
                     const QByteArray &tail = QByteArray(), const QString &name = QStringLiteral("PHONE.DEF")) {
  std::vector<edu::PhoneDefEntry> records;
  for (const auto &[ch, spelling] : readings)
    records.push_back({edu::Asc(ch[0]), edu::EncodeZhuyin(spelling)});
  std::sort(records.begin(), records.end(), [](auto a, auto b) { return a.code < b.code; });
  QByteArray bytes;
  for (const edu::PhoneDefEntry &e : records) {
    const auto c = static_cast<uint16_t>(e.code);
    bytes.append(char(c & 0xFF)).append(char(c >> 8));
    bytes.append(char(e.zhuyin & 0xFF)).append(char(e.zhuyin >> 8));
  }
  bytes.append(tail);
  QFile f(folder + QLatin1Char('/') + name);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

inline void WriteText(const QString &folder, const QString &name, const QStringList &lines) {
  edu::WriteTextLines(folder + QLatin1Char('/') + name, lines);
}

// The readings every rule test needs.
inline std::vector<std::pair<QString, QString>> BasicReadings() {
  return {
      {"一", "ㄧ"},   {"意", "ㄧˋ"},   {"疑", "ㄧˊ"},   {"天", "ㄊㄧㄢ"}, {"個", "ㄍㄜˋ"},
      {"為", "ㄨㄟˋ"}, {"二", "ㄦˋ"},  {"不", "ㄅㄨˋ"}, {"是", "ㄕˋ"},   {"勝", "ㄕㄥˋ"},
      {"的", "˙ㄉㄜ"}, {"好", "ㄏㄠˇ"}, {"爸", "ㄅㄚˋ"}, {"媽", "ㄇㄚ"},   {"行", "ㄒㄧㄥˊ"},
      {"銀", "ㄧㄣˊ"}, {"列", "ㄌㄧㄝˋ"}, {"航", "ㄏㄤˊ"}, {"走", "ㄗㄡˇ"}, {"樂", "ㄌㄜˋ"},
      {"音", "ㄧㄣ"},  {"岳", "ㄩㄝˋ"}, {"叔", "ㄕㄨˊ"}, {"謝", "ㄒㄧㄝˋ"}, {"寶", "ㄅㄠˇ"},
      {"公", "ㄍㄨㄥ"},
  };
}

} // namespace phonetest
