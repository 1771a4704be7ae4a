#include "tools/voices/Pinyin.h"
#include "tools/voices/Wave.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// A reading from its fields: initial 1..22, medial 1..3 (ㄧㄨㄩ), final 1..12, tone 0..4.
uint16_t Code(int initial, int medial, int final, int tone) {
  return uint16_t(initial << 8 | medial << 13 | tone << 4 | final);
}

} // namespace

TEST(VoicesPinyin, ReadingsInNumberedPinyin) {
  struct Case { uint16_t code; const char *pinyin; } cases[] = {
      {Code(1, 0, 2, 0), "bo1"},      // ㄅ read as its name
      {Code(8, 3, 0, 2), "lv3"},      // ㄌㄩˇ
      {Code(8, 3, 4, 3), "lve4"},     // ㄌㄩㄝˋ
      {Code(12, 3, 4, 1), "jue2"},    // 學 ㄐㄩㄝˊ
      {Code(15, 0, 0, 0), "zhi1"},    // ㄓ
      {Code(21, 0, 0, 0), "si1"},     // ㄙ
      {Code(22, 0, 0, 1), "er2"},     // ㄦˊ
      {Code(0, 1, 0, 0), "yi1"},      // ㄧ
      {Code(0, 2, 0, 3), "wu4"},      // ㄨˋ
      {Code(0, 3, 0, 0), "yu1"},      // ㄩ
      {Code(0, 0, 1, 0), "a1"},       // ㄚ
      {Code(0, 0, 12, 0), "eng1"},    // ㄥ
      {Code(0, 0, 4, 0), "ê1"},       // ㄝ
      {Code(5, 2, 3, 4), "duo5"},     // ㄉㄨㄜ˙
      {Code(7, 1, 8, 2), "niu3"},     // ㄋㄧㄡˇ
      {Code(0, 1, 8, 2), "you3"},     // 有 ㄧㄡˇ
      {Code(6, 2, 6, 1), "tui2"},     // ㄊㄨㄟˊ
      {Code(10, 2, 12, 0), "kong1"},  // ㄎㄨㄥ
      {Code(13, 3, 12, 1), "qiong2"}, // ㄑㄩㄥˊ
      {Code(0, 3, 10, 1), "yun2"},    // ㄩㄣˊ
      {Code(14, 3, 9, 0), "xuan1"},   // ㄒㄩㄢ
      {Code(0, 2, 10, 1), "wen2"},    // 溫 ㄨㄣ
      {Code(1, 1, 12, 3), "bing4"},   // ㄅㄧㄥˋ
      {0, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(voices::NumberedPinyin(c.code).toStdString(), c.pinyin) << c.code;
}

TEST(VoicesWave, TrimmedNormalisedAndWrittenBack) {
  voices::Wave w;
  w.rate = 1000;
  w.samples.assign(3000, 0);
  for (int i = 1000; i < 1500; ++i) w.samples[size_t(i)] = int16_t(i % 2 ? 8000 : -8000);
  w.samples[1200] = 3;   // quiet inside stays
  voices::TrimSilence(w);
  EXPECT_EQ(w.samples.size(), 500u + 2 * 40);   // 40 ms kept at each end
  voices::Normalise(w);
  int peak = 0;
  for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_NEAR(peak, 0.9 * 32767, 2);

  const voices::Wave back = voices::ReadWave(voices::WaveBytes(w));
  EXPECT_EQ(back.rate, 1000);
  EXPECT_EQ(back.samples, w.samples);

  // A synthesizer writing to a pipe leaves the sizes unknown: the data runs to the end.
  QByteArray piped = voices::WaveBytes(w);
  for (int at : {4, 40}) piped.replace(at, 4, QByteArray("\xff\xff\xff\xff", 4));
  EXPECT_EQ(voices::ReadWave(piped).samples, w.samples);
  // Silence only, and bytes that are no wave.
  voices::Wave quiet{1000, std::vector<int16_t>(50, 0)};
  voices::TrimSilence(quiet);
  voices::Normalise(quiet);
  EXPECT_EQ(quiet.samples.size(), 50u);
  EXPECT_EQ(voices::ReadWave("RIFF1234WAVE").rate, 0);
  EXPECT_EQ(voices::ReadWave(QByteArray()).rate, 0);
}
