/*
 * Keeps the state of one game and leaves drawing, sound and timing to the caller. start chooses
 * the characters and draws the order of the questions; showQuestion lays out the tags and refills
 * the life bar. click and tick then work on that shared state, and whichever ends the question
 * clears running_, so the other can't end it a second time. nextQuestion only moves the number on,
 * so showQuestion must follow it before the bar runs again.
 */
#include "games/phonics/rules/PieceGame.h"
#include "shell/basgame/BasGame.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include <algorithm>
#include <cmath>
#include <span>

namespace phonics {

QString QuestionSet(int kind) {
  switch (kind) {
  case ZhuyinSymbols:
    return QStringLiteral("ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙㄦ") +
           QStringLiteral("ㄧㄨㄩㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥ");
  case Letters:
    return QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
                          "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ");
  default:
    return QStringLiteral("學去好朋你很跟著陽月亮課掃地媽爸院裡貓狗牆頭追跳到照做坐讀書寫字家"
                          "老師教我們起校園玩賽跑拍球有的紅綠燈說來放回要東看西不過馬路心停再"
                          "澆花個早見高興更升得暖讓乾淨美麗就是這溫");
  }
}

QString AdvancedSet() {
  return QStringLiteral("學朋跟著亮課掃地媽院裡貓狗牆頭追跳到照做讀寫家師園校綠燈西不過路溫這澆"
                        "興得暖讓就");
}

QString QuestionCharsFor(int level, int kind) {
  return level == 2 ? AdvancedSet() : QuestionSet(kind);
}

bool IsFullWidthLetter(QChar ch) {
  const char16_t u = ch.unicode();
  return (u >= u'Ａ' && u <= u'Ｚ') || (u >= u'ａ' && u <= u'ｚ');
}

QString VoiceFileName(QChar ch, uint16_t zhuyinCode) {
  if (IsFullWidthLetter(ch)) {
    const char16_t u = ch.unicode();
    // Both cases count from their own first letter, so Ｃ and ｃ each give 2 and share C.Wav.
    const int index = u >= u'ａ' ? u - u'ａ' : u - u'Ａ';
    return QString(QChar(char16_t(u'A' + index))) + QStringLiteral(".Wav");
  }
  return QStringLiteral("p") + QString::number(int16_t(zhuyinCode)) + QStringLiteral(".Wav");
}

int32_t LifeStepFor(int topY, int bottomY, int ticks) {
  if (ticks <= 0) return bottomY - topY;
  // For 75 ticks, 4812 / 75 = 64.16 becomes 64; 75 steps cover only 4800, so the bar runs out on
  // tick 76.
  return edu::CLng(double(bottomY - topY) / ticks);
}

uint32_t LifeColour(int top, int originY, int bottomY, uint32_t current) {
  if (bottomY <= originY) return current;
  const float f = float(bottomY - top) / float(bottomY - originY);
  // The lowest limit is tested first, because a fraction such as 0.1 lies below all three.
  if (f < 0.13f) return LifeRed;
  if (f < 0.3f) return LifeOrange;
  if (f < 0.5f) return LifeOlive;
  return current;
}

GridLayout LayoutFor(int level, float innerWidth, float innerHeight) {
  GridLayout g;
  g.gridSize = int16_t(std::clamp(level, 0, 2) + 2);
  g.pieceWidth = innerWidth / g.gridSize;
  g.pieceHeight = (innerHeight + 1) / g.gridSize;
  g.slotWidth = g.pieceWidth + 30;
  g.slotHeight = g.pieceHeight + 30;
  return g;
}

void PieceGame::start(int level, const Settings &s, edu::Random &random) {
  level_ = std::clamp(level, 0, 2);
  chars_ = QuestionCharsFor(level_, s.questionKind);
  // The questions of a game are distinct, so there can't be more of them than characters in the
  // set.
  totalPass_ = std::clamp<int>(s.totalPass, 1, int(chars_.size()));
  lifeTicks_ = s.speed + 25;
  lifeStep_ = LifeStepFor(LifeTopY, LifeBottomY, lifeTicks_);
  order_.assign(size_t(chars_.size()), 0);
  edu::RandomPick(std::span<int16_t>(order_), int16_t(order_.size()), int16_t(totalPass_), true,
                  random);
  ended_ = false;
  running_ = false;
  questionNo_ = 1;
  firstPick_ = true;
}

QChar PieceGame::currentChar() const {
  // questionNo_ counts from 1 and is 0 before the first start, which gives a null character.
  if (questionNo_ < 1 || questionNo_ > int(order_.size())) return QChar();
  const int at = order_[size_t(questionNo_ - 1)];
  return at >= 0 && at < chars_.size() ? chars_[at] : QChar();
}

void PieceGame::showQuestion(edu::Random &random) {
  std::array<int16_t, MaxSlots> p{};
  edu::RandomOrderNotFirst(std::span<int16_t>(p), int16_t(slotCount()), random);
  showQuestion(p);
}

void PieceGame::showQuestion(const std::array<int16_t, MaxSlots> &tags) {
  tags_ = tags;
  firstPick_ = true;
  lifeTop_ = LifeTopY;
  lifeShown_ = true;
  lifeColour_ = LifeGreen;
  running_ = !ended_;
}

bool PieceGame::nextQuestion() {
  running_ = false;
  if (ended_) return false;
  ++questionNo_;
  if (questionNo_ > totalPass_) {
    ended_ = true;
    return false;
  }
  return true;
}

PieceGame::Click PieceGame::click(int slot) {
  if (ended_) return Click::NotStarted;
  // This comes before firstPick_ is touched, so a click outside the grid leaves a waiting pick as
  // it was.
  if (slot < 0 || slot >= slotCount()) return Click::Ignored;
  if (firstPick_) {
    pickedSlot_ = slot;
    firstPick_ = false;
    return Click::Picked;
  }
  firstPick_ = true;
  if (slot == pickedSlot_) return Click::Unpicked;
  std::swap(tags_[size_t(slot)], tags_[size_t(pickedSlot_)]);
  // Once the bar has run out, running_ is false and even a swap that completes the picture returns
  // Swapped.
  if (running_ && solved()) {
    running_ = false;
    return Click::Solved;
  }
  return Click::Swapped;
}

bool PieceGame::solved() const {
  for (int i = 0; i < slotCount(); ++i)
    if (tags_[size_t(i)] != i) return false;
  return true;
}

PieceGame::Tick PieceGame::tick() {
  if (!running_) return Tick::Idle;
  lifeTop_ += lifeStep_;
  // The losing tick returns before the colour is worked out, so the bar keeps its last one.
  if (lifeTop_ >= LifeBottomY) {
    lifeShown_ = false;
    running_ = false;
    return Tick::Lost;
  }
  lifeColour_ = LifeColour(lifeTop_, LifeTopY, LifeBottomY, lifeColour_);
  return Tick::Running;
}

} // namespace phonics
