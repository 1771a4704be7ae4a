#pragma once
// The move history: one record per move (which piece, which direction), its text file of
// two number lines per move, and the copy set aside while a prepared list is shown.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace slider {

struct StepRecord {
  int16_t piece = 0;
  int32_t direction = 0;
  friend bool operator==(const StepRecord &, const StepRecord &) = default;
};

class StepList {
public:
  static constexpr int16_t FirstCapacity = 100;
  static constexpr int16_t Growth = 10;
  static constexpr int16_t MaxCount = 32767;

  StepList() { ClearSteps(); }

  void ClearSteps();                       // 100 fresh slots, count 0
  bool PushStep(const StepRecord &record); // false (nothing stored) when the list is full
  void PopStep();
  StepRecord GetStep(int i) const;         // 1-based; outside the slots: a record that moves nothing
  int16_t StepCount() const { return count_; }
  int16_t StepCapacity() const { return static_cast<int16_t>(slots_.size()); }

  // Reads a step-list file (count 0 first, then each complete pair of numbers appended).
  // False when the file cannot be read; the list is then empty.
  bool LoadSteps(const QString &path);
  // Creates or replaces the file with records 1..count. False when it cannot be written.
  bool SaveSteps(const QString &path) const;
  // The file's lines for records 1..count: piece, then direction, in the print form.
  QStringList StepLines() const;
  // Appends the complete pairs of numbers of a step-list text.
  void AppendStepText(const QString &text);

  void BackupSteps();
  void RestoreSteps();   // nothing when no copy was set aside
  bool HasBackup() const { return saved_.has_value(); }

private:
  struct Saved {
    std::vector<StepRecord> records;
    int16_t count;
  };
  std::vector<StepRecord> slots_;
  int16_t count_ = 0;
  std::optional<Saved> saved_;
};

} // namespace slider
