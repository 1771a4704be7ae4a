#pragma once
// Numbered pinyin of a Zhuyin reading, as the speech synthesizer's Mandarin voice reads it
// ("bo1", "lv4" for ㄌㄩˋ, "er2", "zhi1"): the syllable in pinyin spelling with ü written v,
// then the tone 1..4, or 5 for the neutral tone. ㄝ on its own is "ê".
#include <QString>
#include <cstdint>

namespace voices {

// Empty for code 0 and for a code without initial, medial or final.
QString NumberedPinyin(uint16_t zhuyinCode);

} // namespace voices
