#include "gridview/core/Rows.h"

#include <stdexcept>
#include <string>

void TRows::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count) throw std::out_of_range("Row index out of bounds (" + std::to_string(index) + ")");
}

TRow& TRows::operator[](int index) {
  CheckIndex(index, Count());
  return rows_[static_cast<std::size_t>(index)];
}

const TRow& TRows::operator[](int index) const {
  CheckIndex(index, Count());
  return rows_[static_cast<std::size_t>(index)];
}

void TRows::Add(int count, int height) {
  if (count < 1) return;
  rows_.resize(rows_.size() + static_cast<std::size_t>(count), TRow{false, height});
}

void TRows::Insert(int index, int height) {
  CheckIndex(index, Count() + 1);
  rows_.insert(rows_.begin() + index, TRow{false, height});
}

void TRows::Delete(int index) {
  CheckIndex(index, Count());
  rows_.erase(rows_.begin() + index);
}

void TRows::Move(int from, int to) {
  CheckIndex(from, Count());
  CheckIndex(to, Count());
  const TRow row = rows_[static_cast<std::size_t>(from)];
  rows_.erase(rows_.begin() + from);
  rows_.insert(rows_.begin() + to, row);
}
