/*
 * Implements an in-memory item list with one state byte per item in `states_`, whose length is the
 * item count; per-index texts in `texts_` take precedence over the `source_` callback. Every
 * structural or text change goes through ItemsChanged. ItemsChanged counts a layout at once, or
 * defers it to the end of the outermost BeginUpdate/EndUpdate bracket. Check guards each indexed
 * read and write and throws `std::out_of_range`.
 */
#include "tests/support/FakeItemList.h"

#include <algorithm>
#include <stdexcept>

void FakeItemList::SetTrace(std::vector<std::string>* trace, std::string name) {
  trace_ = trace;
  name_ = std::move(name);
}

void FakeItemList::Clear() {
  if (trace_) trace_->push_back(name_ + ".Clear");
  states_.clear();
  source_ = nullptr;
  texts_.clear();
  itemIndex_ = -1;
  ItemsChanged();
}

int FakeItemList::Add(const std::string& text) {
  states_.push_back(kEnabled);
  // The new item's text is kept as its own text, so it shows even when no source is set.
  texts_[Count() - 1] = text;
  ItemsChanged();
  return Count() - 1;
}

void FakeItemList::SetItemSource(int count, ItemTextSource text) {
  // A negative count gives an empty list, for example -3 gives 0 items; every item starts enabled
  // and unchecked.
  states_.assign(static_cast<std::size_t>(std::max(count, 0)), kEnabled);
  source_ = std::move(text);
  // Own texts are dropped because they would otherwise sit over the new source's items.
  texts_.clear();
  itemIndex_ = -1;
  ItemsChanged();
}

void FakeItemList::EndUpdate() {
  // With two BeginUpdate calls, the first EndUpdate only drops the count to 1; the second drops it
  // to 0 and adds one layout if a change came inside. An unmatched EndUpdate at 0 does nothing.
  if (updateCount_ == 0 || --updateCount_ > 0 || !changedInUpdate_) return;
  changedInUpdate_ = false;
  ++layouts_;
}

void FakeItemList::ItemsChanged() {
  if (updateCount_ > 0) {
    changedInUpdate_ = true;
  } else {
    ++layouts_;
  }
}

void FakeItemList::Check(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

std::uint8_t FakeItemList::StateAt(int index) const {
  Check(index);
  return states_[static_cast<std::size_t>(index)];
}

void FakeItemList::SetFlag(int index, std::uint8_t flag, bool on) {
  Check(index);
  std::uint8_t& state = states_[static_cast<std::size_t>(index)];
  // For example, state 3 with kChecked turned off becomes 2.
  state = static_cast<std::uint8_t>(on ? state | flag : state & ~flag);
}

void FakeItemList::UntickAndEnable(int count) {
  // Only the first `count` items go back to enabled and unchecked; 10 on a 4-item list resets all
  // four.
  std::fill_n(states_.begin(), std::clamp(count, 0, Count()), kEnabled);
}

std::string FakeItemList::Text(int index) const {
  Check(index);
  const auto it = texts_.find(index);
  if (it != texts_.end()) return it->second;
  return source_ ? source_(index) : std::string();
}

void FakeItemList::SetText(int index, const std::string& text) {
  Check(index);
  // Writing the source's own text removes the override, so OwnTextCount drops and the item follows
  // the source again.
  if (source_ && source_(index) == text)
    texts_.erase(index);
  else
    texts_[index] = text;
  ItemsChanged();
}

void FakeItemList::Delete(int index) {
  Check(index);
  states_.erase(states_.begin() + index);
  std::map<int, std::string> kept;
  for (auto& [at, text] : texts_)
    if (at != index) kept.emplace(at < index ? at : at - 1, std::move(text));
  texts_ = std::move(kept);
  // Only an index past the new end is pulled back; deleting the only item leaves -1.
  if (itemIndex_ >= Count()) itemIndex_ = Count() - 1;
  ItemsChanged();
}

std::vector<FakeItemList::Item> FakeItemList::Items() const {
  std::vector<Item> items;
  for (int i = 0; i < Count(); ++i) items.push_back({Text(i), Checked(i), ItemEnabled(i)});
  return items;
}

std::vector<std::string> FakeItemList::Texts() const {
  std::vector<std::string> texts;
  for (int i = 0; i < Count(); ++i) texts.push_back(Text(i));
  return texts;
}
