#pragma once
// Rules of the character picture-pieces game, without widgets: the question sets, the order of
// a game's questions, the grid of pieces with its slots, the shuffle, the two-click swap, the
// solved test and the life bar that runs down while a question is open.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace edu { class Random; }

namespace phonics {

// Question sets (gQuestionKind): 0 characters, 1 Zhuyin symbols, 2 full-width letters.
enum QuestionKind : int16_t { Characters = 0, ZhuyinSymbols = 1, Letters = 2 };

QString QuestionSet(int kind);     // the set of a kind (characters for an unknown kind)
QString AdvancedSet();             // the 40 characters of the advanced level
// The set a game asks: the 40 characters at level 2, whatever the kind; else the kind's set.
QString QuestionCharsFor(int level, int kind);

// The voice file's name for a question of the set: the capital ASCII letter + ".Wav" for a
// full-width letter (Ａ and ａ give "A.Wav"); "p" + the signed reading code + ".Wav" otherwise
// (code 0 when the dictionary has no reading).
QString VoiceFileName(QChar ch, uint16_t zhuyinCode);
bool IsFullWidthLetter(QChar ch);

// The settings of the options dialog.
struct Settings {
  int16_t questionKind = Characters;  // 0..2
  int16_t speed = 50;                 // 1..50; a question lasts speed + 25 ticks
  int16_t totalPass = 5;              // questions per game, 5..20
};

// The life bar's ends and colours (0xBBGGRR as the old colour numbers).
inline constexpr int LifeTopY = 948;
inline constexpr int LifeBottomY = 5760;
inline constexpr uint32_t LifeGreen = 0x8000, LifeOlive = 0xC0C0, LifeOrange = 0x80FF,
                          LifeRed = 0xFF;

// Twips the bar shrinks per tick for a question of ticks ticks: to the nearest whole twip.
int32_t LifeStepFor(int topY, int bottomY, int ticks);
// The colour of the bar with top at y: by the fraction left, red below 0.13, orange below 0.3,
// olive below 0.5; from 0.5 up the colour it had (current).
uint32_t LifeColour(int top, int originY, int bottomY, uint32_t current);

// Where the pieces lie: in twips of the window's design, from the question picture's size.
struct GridLayout {
  int16_t gridSize = 2;
  float pieceWidth = 0, pieceHeight = 0;   // a piece of the question picture
  float slotWidth = 0, slotHeight = 0;     // a slot: the piece with 30 twips of room
  float left0 = 360, top0 = 1020;          // slot 0
  float slotLeft(int i) const { return left0 + (i % gridSize) * (slotWidth - 45); }
  float slotTop(int i) const { return top0 + (i / gridSize) * (slotHeight - 45); }
  int shownSlots() const { return gridSize * gridSize; }
  bool slotShown(int i) const { return i >= 0 && i < 16 && (i < 4 || i < shownSlots()); }
};
// The grid of a level (0..2: 2 x 2 .. 4 x 4) for a question picture of the inner size given.
GridLayout LayoutFor(int level, float innerWidth, float innerHeight);

class PieceGame {
public:
  enum class Click { NotStarted, Ignored, Picked, Unpicked, Swapped, Solved };
  enum class Tick { Idle, Running, Lost };
  static constexpr int MaxSlots = 16;

  // A new game at a level with the settings: the set, the order of the questions drawn with
  // the generator, question 1 not yet shown (call showQuestion).
  void start(int level, const Settings &s, edu::Random &random);
  // Starts the current question: the tags shuffled so that piece 0 is never in slot 0, the
  // first pick ready and the life bar full.
  void showQuestion(edu::Random &random);
  // The same with the tags given (tests).
  void showQuestion(const std::array<int16_t, MaxSlots> &tags);
  // After a question ended (solved or lost): the next one; false when the game is over.
  bool nextQuestion();

  Click click(int slot);
  bool solved() const;   // the tag of every shown slot is its number
  Tick tick();           // one tick of the life bar

  bool ended() const { return ended_; }
  bool running() const { return running_; }   // a question is open (the life bar runs)
  int level() const { return level_; }
  int gridSize() const { return level_ + 2; }
  int slotCount() const { return gridSize() * gridSize(); }
  const QString &questionChars() const { return chars_; }
  bool letterSet() const { return chars_ == QuestionSet(Letters); }
  int questionNo() const { return questionNo_; }
  int totalPass() const { return totalPass_; }
  QChar currentChar() const;
  const std::vector<int16_t> &order() const { return order_; }
  int tag(int slot) const { return slot >= 0 && slot < MaxSlots ? tags_[slot] : -1; }
  bool firstPick() const { return firstPick_; }
  int pickedSlot() const { return pickedSlot_; }
  int lifeTicks() const { return lifeTicks_; }
  int32_t lifeStep() const { return lifeStep_; }
  int lifeTop() const { return lifeTop_; }
  bool lifeShown() const { return lifeShown_; }
  uint32_t lifeColour() const { return lifeColour_; }

private:
  int level_ = 0;
  int totalPass_ = 5;
  QString chars_;
  std::vector<int16_t> order_;
  int questionNo_ = 0;
  bool ended_ = true;
  bool running_ = false;
  std::array<int16_t, MaxSlots> tags_{};
  bool firstPick_ = true;
  int pickedSlot_ = 0;
  int lifeTicks_ = 75;
  int32_t lifeStep_ = 64;
  int lifeTop_ = LifeTopY;
  bool lifeShown_ = false;
  uint32_t lifeColour_ = LifeGreen;
};

} // namespace phonics
