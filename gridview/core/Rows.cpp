/*
 * Keeps each row's selection in a bit vector and the row heights as a sorted list of runs, each
 * ending at an exclusive row index. RunOf finds a row's run by a binary search on End. Insert and
 * Delete split runs or shift their ends, and then Merge restores the rule that runs are non-empty
 * and that neighbouring runs differ in height. Move is built from Delete and Insert, and carries
 * the row's height and selection with it.
 */
#include "gridview/core/Rows.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void TRows::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count) throw std::out_of_range("Row index out of bounds (" + std::to_string(index) + ")");
}

bool TRows::Selected(int index) const {
  CheckIndex(index, Count());
  return selected_[static_cast<std::size_t>(index)];
}

void TRows::SetSelected(int index, bool selected) {
  CheckIndex(index, Count());
  selected_[static_cast<std::size_t>(index)] = selected;
}

std::size_t TRows::RunOf(int index) const {
  // upper_bound finds the first run whose End is greater than the index: with runs {3, h1} and {5,
  // h2}, row 3 falls in run 1.
  const auto run = std::upper_bound(runs_.begin(), runs_.end(), index, [](int i, const Run& r) { return i < r.End; });
  return static_cast<std::size_t>(run - runs_.begin());
}

int TRows::Height(int index) const {
  CheckIndex(index, Count());
  // Geometry asks for heights row by row, often across many rows: the
  // usual single run answers without a search.
  return runs_.size() == 1 ? runs_.front().Height : runs_[RunOf(index)].Height;
}

std::size_t TRows::SplitAt(int index) {
  const std::size_t run = RunOf(index);
  const int begin = run == 0 ? 0 : runs_[run - 1].End;
  // Nothing is split when the index lies past the last run or already starts a run.
  if (run == runs_.size() || begin == index) return run;
  // The run is cut in two: a new front part ends at the index and keeps the run's height.
  runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(run), Run{index, runs_[run].Height});
  return run + 1;
}

void TRows::ShiftFrom(std::size_t run, int by) {
  for (; run < runs_.size(); ++run) runs_[run].End += by;
}

void TRows::Merge() {
  std::size_t kept = 0;
  int begin = 0;
  for (const Run run : runs_) {
    // A run whose End equals the one before it is empty, for example after Delete has taken its
    // only row.
    if (run.End == begin) continue;
    if (kept > 0 && runs_[kept - 1].Height == run.Height) {
      runs_[kept - 1].End = run.End;
    } else {
      runs_[kept++] = run;
    }
    begin = run.End;
  }
  runs_.resize(kept);
}

void TRows::Add(int count, int height) {
  if (count < 1) return;
  selected_.resize(selected_.size() + static_cast<std::size_t>(count), false);
  if (!runs_.empty() && runs_.back().Height == height) {
    // Count() already includes the new rows, because selected_ was resized first.
    runs_.back().End = Count();
  } else {
    runs_.push_back({Count(), height});
  }
}

void TRows::Insert(int index, int height) {
  CheckIndex(index, Count() + 1);
  selected_.insert(selected_.begin() + index, false);
  const std::size_t run = SplitAt(index);
  runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(run), Run{index, height});
  // The new run was created with End = index, so shifting it and every later run by one gives it
  // exactly the new row.
  ShiftFrom(run, 1);
  // Joins the new row with any neighbour of the same height, and removes an empty run left by the
  // split.
  Merge();
}

void TRows::Delete(int index) {
  CheckIndex(index, Count());
  selected_.erase(selected_.begin() + index);
  // Every row of a run has its height: the run gives up one row.
  ShiftFrom(RunOf(index), -1);
  Merge();
}

void TRows::Move(int from, int to) {
  CheckIndex(from, Count());
  CheckIndex(to, Count());
  const bool selected = Selected(from);
  const int height = Height(from);
  Delete(from);
  Insert(to, height);
  SetSelected(to, selected);
}

void TRows::Clear() {
  selected_.clear();
  runs_.clear();
}
