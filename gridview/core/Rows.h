#pragma once
#include <cstddef>
#include <vector>

// The grid's rows in row order, beside their cells: each row's selection
// and the height it was added with. A bit per row holds the selection and
// runs of rows of one height hold the heights, since the rows of a grid
// nearly always share one: a million rows take some 125 KiB. Indexes
// outside the list raise std::out_of_range.
class TRows {
 public:
  int Count() const { return static_cast<int>(selected_.size()); }
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int Height(int index) const;

  // Appends count unselected rows of the height; nothing for a count below 1.
  void Add(int count, int height);
  // An unselected row of the height at the index (0..Count).
  void Insert(int index, int height);
  void Delete(int index);
  // The row, its height and selection, goes to `to`.
  void Move(int from, int to);
  void Clear();

 private:
  // Rows of one height up to End (exclusive), from the previous run's End.
  struct Run {
    int End;
    int Height;
  };

  void CheckIndex(int index, int count) const;
  // The run holding the row; runs_.size() past the last row.
  std::size_t RunOf(int index) const;
  // A run begins at the index (0..Count); the first run from there on.
  std::size_t SplitAt(int index);
  void ShiftFrom(std::size_t run, int by);
  // Neighbouring runs of one height become one; empty runs go.
  void Merge();

  std::vector<bool> selected_;
  std::vector<Run> runs_;
};
