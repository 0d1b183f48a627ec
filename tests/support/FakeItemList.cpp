#include "tests/support/FakeItemList.h"

#include <stdexcept>

void FakeItemList::SetTrace(std::vector<std::string>* trace, std::string name) {
  trace_ = trace;
  name_ = std::move(name);
}

void FakeItemList::Clear() {
  if (trace_) trace_->push_back(name_ + ".Clear");
  items_.clear();
  itemIndex_ = -1;
}

int FakeItemList::Add(const std::string& text) {
  items_.push_back({text, false, true});
  return Count() - 1;
}

FakeItemList::Item& FakeItemList::ItemAt(int index) {
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

void FakeItemList::Delete(int index) {
  ItemAt(index);
  items_.erase(items_.begin() + index);
  if (itemIndex_ >= Count()) itemIndex_ = Count() - 1;
}

std::vector<std::string> FakeItemList::Texts() const {
  std::vector<std::string> texts;
  for (const Item& item : items_) texts.push_back(item.Text);
  return texts;
}
