#include "tests/support/FakeItemList.h"

#include <stdexcept>

int FakeItemList::Add(const std::string& text) {
  items_.push_back({text, false, true});
  return Count() - 1;
}

void FakeItemList::Delete(int index) {
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Index(index)));
  if (itemIndex_ >= Count()) itemIndex_ = Count() - 1;
}
