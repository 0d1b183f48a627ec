/*
 * A thin wrapper over a vector whose reads throw std::out_of_range instead of reading past the
 * end.
 */
#include "model/IntegerList.h"

#include <stdexcept>
#include <string>

int TIntegerList::Add(std::int32_t value) {
  items_.push_back(value);
  return Count() - 1;
}

std::int32_t TIntegerList::GetItem(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}
