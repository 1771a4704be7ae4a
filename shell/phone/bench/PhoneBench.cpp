// The Zhuyin tables: loading the full tables, and the readings of a 1,000-character text.
#include "shell/phone/Phone.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// The shipped tables and the games' texts, in the source tree beside this file.
QString Here(const char *relative) {
  return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QLatin1Char('/') + QString::fromUtf8(relative);
}
const QString &TablesFolder() {
  static const QString folder = Here("../../../tools/phonetable/data");
  return folder;
}

// 1,000 characters of the games' own texts (mostly Chinese), joined end to end.
QString ThousandCharacters() {
  QFile f(Here("../tests/data/quoted_texts.txt"));
  QString all;
  if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
      if (!line.startsWith(QLatin1Char('#'))) all += line.section(QLatin1Char('\t'), 0, 0);
  }
  while (!all.isEmpty() && all.size() < 1000) all += all;
  return all.left(1000);
}

void BM_LoadPhone(benchmark::State &state) {
  for (auto _ : state) {
    edu::LoadPhone(TablesFolder());
    benchmark::DoNotOptimize(edu::PhoneCount());
  }
  if (edu::PhoneCount() <= 0) state.SkipWithError("no tables");
  state.counters["records"] = edu::PhoneCount();
  state.counters["prevKeys"] = double(edu::PrevRuleKeys().size());
  state.counters["nextKeys"] = double(edu::NextRuleKeys().size());
}
BENCHMARK(BM_LoadPhone)->Unit(benchmark::kMillisecond);

// ReadingInContext for each character of the text with its neighbours, as the drawing asks.
void BM_ReadingInContext1000(benchmark::State &state) {
  edu::LoadPhone(TablesFolder());
  const QString text = ThousandCharacters();
  if (edu::PhoneCount() <= 0 || text.size() != 1000) {
    state.SkipWithError("no tables or no text");
    return;
  }
  for (auto _ : state) {
    unsigned sum = 0;
    QChar prev;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar ch = text[i];
      const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
      sum += edu::ReadingInContext(prev, ch, next);
      prev = edu::IsPhoneChar(ch) ? ch : QChar();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_ReadingInContext1000)->Unit(benchmark::kMicrosecond);

// The same through TextReadings, which also works out which characters get a reading.
void BM_TextReadings1000(benchmark::State &state) {
  edu::LoadPhone(TablesFolder());
  const QString text = ThousandCharacters();
  for (auto _ : state) benchmark::DoNotOptimize(edu::TextReadings(text));
}
BENCHMARK(BM_TextReadings1000)->Unit(benchmark::kMicrosecond);

} // namespace
