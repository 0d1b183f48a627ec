#pragma once
#include <cstdint>
#include <vector>

// A growable list of 32-bit integers (the text import keeps each face's
// vertex numbers in one).
class TIntegerList {
 public:
  // Appends the value; returns its index.
  int Add(std::int32_t value);
  // Raises std::out_of_range "List index out of bounds (<index>)" outside 0..Count()-1.
  std::int32_t GetItem(int index) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::int32_t> items_;
};
