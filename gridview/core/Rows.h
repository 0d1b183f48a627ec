#pragma once
#include <vector>

// One row of a grid as the grid itself keeps it, beside its cells.
struct TRow {
  bool Selected = false;
  int Height = 0;
};

// The grid's rows in row order. Indexes outside the list raise
// std::out_of_range.
class TRows {
 public:
  int Count() const { return static_cast<int>(rows_.size()); }
  TRow& operator[](int index);
  const TRow& operator[](int index) const;

  // Appends count unselected rows of the height; nothing for a count below 1.
  void Add(int count, int height);
  // An unselected row of the height at the index (0..Count).
  void Insert(int index, int height);
  void Delete(int index);
  void Move(int from, int to);
  void Clear() { rows_.clear(); }

 private:
  void CheckIndex(int index, int count) const;

  std::vector<TRow> rows_;
};
