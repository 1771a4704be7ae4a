/*
 * Keeps the moves in a vector of slots, of which the first count_ are in use. PushStep grows the
 * slots when they run out, while PopStep lowers the count alone, so capacity shrinks by clearing
 * or restoring. Loading goes through PushStep and so keeps to the same limit.
 */
#include "games/slider/rules/Steps.h"
#include "platform/Runtime.h"
#include "platform/TextFile.h"

namespace slider {

void StepList::ClearSteps() {
  slots_.assign(FirstCapacity, StepRecord{});
  count_ = 0;
}

bool StepList::PushStep(const StepRecord &record) {
  if (count_ >= MaxCount) return false;
  ++count_;
  if (count_ > StepCapacity()) {
    // 100 slots become 110; 32760 become 32767 rather than 32770, which would not fit the 16-bit
    // count.
    const int grown = std::min<int>(slots_.size() + Growth, MaxCount);
    slots_.resize(grown, StepRecord{});
  }
  slots_[count_ - 1] = record;
  return true;
}

void StepList::PopStep() {
  if (count_ > 0) --count_;
}

StepRecord StepList::GetStep(int i) const {
  if (i < 1 || i > StepCapacity()) return StepRecord{-1, -1};
  return slots_[i - 1];
}

QStringList StepList::StepLines() const {
  QStringList lines;
  lines.reserve(2 * count_);
  for (int i = 0; i < count_; ++i) {
    lines << edu::Str(slots_[i].piece) << edu::Str(slots_[i].direction);
  }
  return lines;
}

void StepList::AppendStepText(const QString &text) {
  edu::ItemReader reader(text);
  while (!reader.atEnd()) {
    const double piece = reader.readNumber();
    if (reader.atEnd()) break;   // a piece without its direction
    const double direction = reader.readNumber();
    if (!PushStep(StepRecord{edu::CInt(piece), edu::CLng(direction)})) break;
  }
}

bool StepList::LoadSteps(const QString &path) {
  count_ = 0;
  bool ok = false;
  const QString text = edu::ReadTextFile(path, &ok);
  if (!ok) return false;
  AppendStepText(text);
  return true;
}

bool StepList::SaveSteps(const QString &path) const {
  return edu::WriteTextLines(path, StepLines());
}

// There is one copy: a second backup replaces the first.
void StepList::BackupSteps() { saved_ = Saved{slots_, count_}; }

void StepList::RestoreSteps() {
  if (!saved_) return;
  // The capacity comes back with the records, so growth goes on from where it stood.
  slots_ = std::move(saved_->records);
  count_ = saved_->count;
  saved_.reset();
}

} // namespace slider
