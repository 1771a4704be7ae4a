#pragma once
// The daily player questionnaire "玩家基本資料登錄": age group and whether the player likes
// computers, Chinese lessons and mathematics, stored per calendar day in the settings store
// (application "_reg", section MMDD, keys "Age", "Computer", "Chinese", "Math").
#include "platform/Clock.h"
#include <QDate>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace edu {

struct RegAnswers {
  int16_t age = -1;       // 0..14 ("1歲" .. "19歲以上"), -1 unanswered
  int16_t computer = -1;  // 0..3 ("很不喜歡" .. "很喜歡"), -1 unanswered
  int16_t chinese = -1;
  int16_t math = -1;
  bool operator==(const RegAnswers &) const = default;
};

// The day's section: month and day, two digits each (5 March gives "0305").
QString RegSection(const QDate &day);
// The stored answers of a day, -1 for each value that is missing or names no option of its
// group (not a whole number, or out of range).
RegAnswers ReadRegAnswers(const QDate &day);
// Stores the four answers as decimal text; false when the store could not be written.
bool SaveRegAnswers(const QDate &day, const RegAnswers &answers);
// The answers joined by commas without blanks, age first: "8,2,3,-1".
QString RegAnswersLine(const RegAnswers &answers);
// The answers of the player of this run for a day: those confirmed in the questionnaire of
// this run when it was answered on that day (kept even when the store could not be written),
// else the stored ones. The play logs record these.
RegAnswers PlayerAnswers(const QDate &day);
// Forgets the answers confirmed in this run, as at program start (tests).
void ForgetPlayerAnswers();

// The questionnaire window. The starting program shows it modally (ShowModal) and goes on
// when it has closed. "確定" stores today's answers and keeps them as the run's answers; when
// the store cannot be written the player is told once and the game goes on. The close box
// stores nothing.
class RegForm : public QDialog {
  Q_OBJECT
public:
  // On the program clock as it is at each use (a test may replace it), or on a clock of its own.
  explicit RegForm(QWidget *parent = nullptr);
  explicit RegForm(const Clock &clock, QWidget *parent = nullptr);
  void ShowModal();

  RegAnswers answers() const { return answers_; }

  // The controls (tests drive them as a player would).
  std::array<QRadioButton *, 15> optAge{};
  std::array<QRadioButton *, 4> optComputer{}, optChinese{}, optMath{};
  std::array<QGroupBox *, 4> fraGroup{};
  QPushButton *cmdOK = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void firstPaint();
  void onOk();
  const Clock &clock() const { return clock_ ? *clock_ : ProgramClock(); }
  const Clock *clock_ = nullptr;
  RegAnswers answers_;
  bool painted_ = false;   // the first-paint flag: the stored answers are read once per run
};

// The program's questionnaire window, made at first use.
RegForm &frmReg();

} // namespace edu
