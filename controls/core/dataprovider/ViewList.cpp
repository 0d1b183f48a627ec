/*
 * Keeps the flat view as a vector of entries in tree order, each an item ID and a state word
 * holding its level and flags. An entry's descendants are the run after it with greater levels,
 * which the parent, sibling and child searches rely on. Items themselves are not held: EntryItem
 * finds them again from the root list by ID. Only ToggleExpanded, Rebuild and the provider
 * handlers call NotifyViewChange.
 */
#include "controls/core/dataprovider/ViewList.h"

#include "controls/core/dataprovider/DataNames.h"
#include "controls/core/dataprovider/ItemSelect.h"

void TVcDataConsumerViewList::SetLevelIndent(int indent) {
  if (indent == levelIndent_) return;
  levelIndent_ = indent;
  Changed(ccrExtensionProperty);
}

// An item at level 2 with a non-empty sub-list gets 2 | kHasItemList | kHasChildren; an empty
// sub-list leaves kHasChildren clear.
TVcDataConsumerViewList::Entry TVcDataConsumerViewList::MakeEntry(IVcDataItem& item, int level) {
  std::uint32_t state = static_cast<std::uint32_t>(level) & kLevelMask;
  if (auto* subItems = item.query<IVcDataItems>()) {
    state |= kHasItemList;
    if (subItems->GetCount() > 0) state |= kHasChildren;
  }
  return {item.GetID(), state};
}

int TVcDataConsumerViewList::ItemState(IVcDataItem& item) const {
  // Starts at 3 when there is no context answer, and a context answer of 2 or 3 gives way to the
  // item's own state when it has one. Callers here treat only 0 as hidden.
  int state = 3;
  if (IVcDataContext* context = Consumer().GetCurrentContext())
    if (auto* contextState = context->query<IVcDataContextItemState>()) state = contextState->GetItemState(item);
  if (state == 2 || state == 3)
    if (auto* own = item.query<IVcDataItemState>()) state = own->GetItemState();
  return state;
}

int TVcDataConsumerViewList::SubtreeEnd(int index) const {
  // With levels [0,1,2,1,0], SubtreeEnd(0) is 4 and SubtreeEnd(1) is 3.
  int end = index + 1;
  while (end < Count() && Level(end) > Level(index)) ++end;
  return end;
}

void TVcDataConsumerViewList::OpenEntry(int index) {
  // ToggleExpanded ignores entries without kHasChildren, so the flag is forced first; callers only
  // open collapsed entries.
  if (!HasChildren(index)) entries_[index].state |= kHasItemList | kHasChildren;
  ToggleExpanded(index);
}

IVcDataItems* TVcDataConsumerViewList::RootItems() const {
  if (auto* select = Consumer().FindExtension<TVcDataConsumerItemSelect>())
    if (IVcDataItem* selected = select->GetItem()) return selected->query<IVcDataItems>();
  IVcDataProvider* provider = Consumer().GetCurrentProvider();
  return provider ? provider->query<IVcDataItems>() : nullptr;
}

void TVcDataConsumerViewList::AddItem(int parentIndex, IVcDataItem& item, int expandLevel) {
  if (ItemState(item) == 0 || parentIndex < -1 || parentIndex >= Count()) return;
  int level = 0;
  int at = Count();
  if (parentIndex >= 0) {
    if (HasChildren(parentIndex) && !IsExpanded(parentIndex)) {
      ToggleExpanded(parentIndex);  // brings the new item in with its siblings
      return;
    }
    level = Level(parentIndex) + 1;
    at = parentIndex + 1;
  }
  while (at < Count() && Level(at) >= level) ++at;
  entries_.insert(entries_.begin() + at, MakeEntry(item, level));
  if (parentIndex >= 0) entries_[parentIndex].state |= kExpanded | kHasItemList | kHasChildren;
  // A negative expandLevel never reaches 0, so it opens every level below.
  if (expandLevel != 0 && (entries_[at].state & kHasChildren)) {
    int child = at + 1;
    InsertChildren(child, *item.query<IVcDataItems>(), expandLevel - 1);
  }
}

void TVcDataConsumerViewList::InsertChildren(int& index, IVcDataItems& items, int expandLevel) {
  if (index < 0 || index > Count()) return;
  const int count = items.GetCount();
  // One slot per item is reserved; nested children go in after the slot just written and push the
  // spare slots on. Three items at index 5 with the second hidden: the first fills 5, the third
  // fills 6, slot 7 is erased and index returns as 6.
  entries_.insert(entries_.begin() + index, count, Entry{});
  // The level comes from the entry before index, which callers make the parent; at index 0 the
  // items are roots.
  const int level = index > 0 ? Level(index - 1) + 1 : 0;
  if (index > 0) entries_[index - 1].state |= kExpanded;
  int skipped = 0;
  for (int i = 0; i < count; ++i) {
    IVcDataItem* item = items.GetItem(i);
    if (!item || ItemState(*item) == 0) {
      ++skipped;
      continue;
    }
    entries_[index] = MakeEntry(*item, level);
    if (expandLevel != 0 && (entries_[index].state & kHasChildren)) {
      int child = index + 1;
      InsertChildren(child, *item->query<IVcDataItems>(), expandLevel - 1);
      index = child;
    }
    ++index;
  }
  // The slots of skipped items are left over directly at `index`.
  entries_.erase(entries_.begin() + index, entries_.begin() + index + skipped);
  --index;
}

void TVcDataConsumerViewList::AddUnderParent(int parentIndex, IVcDataItem& item) {
  if (ItemState(item) == 0 || parentIndex < -1 || parentIndex >= Count()) return;
  int at = Count();
  if (parentIndex >= 0) {
    if (!IsExpanded(parentIndex)) OpenEntry(parentIndex);
    if (IndexOfItem(item) >= 0) return;  // opening the parent brought it in
    at = SubtreeEnd(parentIndex);
  }
  InsertEntry(at, parentIndex, item);
}

void TVcDataConsumerViewList::InsertEntry(int index, int parentIndex, IVcDataItem& item) {
  if (ItemState(item) == 0 || index < 0 || index > Count() || parentIndex < -1 || parentIndex >= Count()) return;
  const int level = parentIndex >= 0 ? Level(parentIndex) + 1 : 0;
  entries_.insert(entries_.begin() + index, MakeEntry(item, level));
  if (parentIndex >= 0) {
    // Inserting at or before the parent shifts it: parentIndex 4 with index 2 puts the parent at
    // 5.
    const int parent = parentIndex < index ? parentIndex : parentIndex + 1;
    entries_[parent].state |= kExpanded | kHasItemList | kHasChildren;
  }
}

void TVcDataConsumerViewList::DeleteEntry(int index) {
  if (!IsEntry(index)) return;
  CollapseEntry(index);
  const int level = Level(index);
  // Set when the entry is its parent's first child; if the entry after the erase is not at the
  // same level, it was the only child. kHasItemList stays set.
  const bool afterParent = index > 0 && Level(index - 1) == level - 1;
  entries_.erase(entries_.begin() + index);
  if (afterParent && (index >= Count() || Level(index) != level)) entries_[index - 1].state &= ~(kHasChildren | kExpanded);
}

void TVcDataConsumerViewList::CollapseEntry(int index) {
  if (!HasFlags(index, kHasChildren | kExpanded)) return;
  entries_.erase(entries_.begin() + index + 1, entries_.begin() + SubtreeEnd(index));
  entries_[index].state &= ~kExpanded;
}

void TVcDataConsumerViewList::SetEntryFlags(int index, std::uint32_t value, std::uint32_t mask) {
  if (IsEntry(index)) entries_[index].state = (entries_[index].state & ~mask) | (value & mask);
}

void TVcDataConsumerViewList::Clear() { entries_.clear(); }

void TVcDataConsumerViewList::Rebuild() {
  Clear();
  if (Consumer().GetCurrentProvider()) {
    // Held across RootItems and InsertChildren so that the items answer for this consumer.
    const ProviderSelection selection = Consumer().SelectOnProvider();
    if (IVcDataItems* root = RootItems()) {
      int index = 0;
      InsertChildren(index, *root, rebuildExpandDepth_);
    }
  }
  NotifyViewChange();
}

void TVcDataConsumerViewList::RevealItem(IVcDataItem& item) {
  // Hidden items are never revealed. The recursion opens the outermost missing ancestor first; an
  // item of the root list (no parent) that has no entry stays out.
  if (ItemState(item) == 0 || IndexOfItem(item) >= 0) return;
  IVcDataItem* parent = item.GetItems()->GetParent();
  if (!parent) return;
  RevealItem(*parent);
  const int parentIndex = IndexOfItem(*parent);
  if (parentIndex < 0) return;
  if (IsExpanded(parentIndex)) throw EVcLibDataConsumer(data_messages::kViewListOutOfSync);
  OpenEntry(parentIndex);
}

void TVcDataConsumerViewList::ToggleExpanded(int index) {
  if (!HasChildren(index)) return;
  if (IsExpanded(index)) {
    CollapseEntry(index);
  } else {
    IVcDataItem* item = EntryItem(index);
    if (auto* subItems = item ? item->query<IVcDataItems>() : nullptr) {
      int child = index + 1;
      // Opens one level only; if the item can no longer be found nothing is inserted, yet the
      // change is still announced.
      InsertChildren(child, *subItems, 0);
    }
  }
  NotifyViewChange();
}

int TVcDataConsumerViewList::IndexOfID(std::string_view id) const {
  // Searches from the end, comparing IDs without case, so among entries with equal IDs the last is
  // found.
  for (int i = Count() - 1; i >= 0; --i)
    if (SameNameIgnoringCase(entries_[i].id, id)) return i;
  return -1;
}

int TVcDataConsumerViewList::SiblingPositionOfID(std::string_view id) const {
  const int index = IndexOfID(id);
  if (index < 0) return -1;
  const int level = Level(index);
  int position = 0;
  // Counts earlier entries at the same level back to the parent: with levels [0,1,1,2,1], the last
  // entry gets position 2.
  for (int i = index - 1; i >= 0 && Level(i) >= level; --i)
    if (Level(i) == level) ++position;
  return position;
}

IVcDataItem* TVcDataConsumerViewList::EntryItem(int index) {
  if (!IsEntry(index)) return nullptr;
  const ProviderSelection selection = Consumer().SelectOnProvider();
  const int parentIndex = ParentIndex(index);
  IVcDataItems* list = nullptr;
  // Each entry resolves its ID in its parent's list, recursing up to the root list, so there is
  // one FindByPath per level.
  if (parentIndex < 0)
    list = RootItems();
  else if (IVcDataItem* parent = EntryItem(parentIndex))
    list = parent->query<IVcDataItems>();
  return list ? list->FindByPath(entries_[index].id) : nullptr;
}

int TVcDataConsumerViewList::EntryLevel(int index) const { return IsEntry(index) ? Level(index) : 0; }

int TVcDataConsumerViewList::ParentIndex(int index) const {
  if (!IsEntry(index)) return -1;
  const int level = Level(index);
  for (int i = index - 1; i >= 0; --i)
    if (Level(i) < level) return i;
  return -1;
}

int TVcDataConsumerViewList::NextSiblingIndex(int index) const {
  if (!IsEntry(index)) return -1;
  const int next = SubtreeEnd(index);
  return next < Count() && Level(next) == Level(index) ? next : -1;
}

int TVcDataConsumerViewList::ChildIndex(IVcDataItem* item, int n) const {
  if (!item) return ChildIndex(-1, n);
  const int index = IndexOfItem(*item);
  return index < 0 ? -1 : ChildIndex(index, n);
}

int TVcDataConsumerViewList::ChildIndex(int index, int n) const {
  if (index < -1 || index >= Count()) return -1;
  int child = index + 1;
  // The entry after a collapsed one is not its child.
  const int childLevel = index < 0 ? 0 : Level(index) + 1;
  if (child >= Count() || Level(child) != childLevel) return -1;
  // n = 0 gives the first child, as does a negative n; running out of siblings gives −1.
  for (int step = 0; step < n && child >= 0; ++step) child = NextSiblingIndex(child);
  return child;
}

std::vector<std::uint32_t> TVcDataConsumerViewList::AncestorSiblingBits(int index) const {
  if (!IsEntry(index)) return {};
  const int level = Level(index);
  // One word per 32 levels, rounded up: level 0 gives no words, level 33 gives two.
  std::vector<std::uint32_t> bits((level + 31) / 32, 0);
  int ancestor = index;
  for (int k = level - 1; k >= 0; --k) {
    ancestor = ParentIndex(ancestor);
    if (ancestor < 0) break;
    // Word k/32, bit k%32: k = 35 sets bit 3 of word 1.
    if (NextSiblingIndex(ancestor) >= 0) bits[k / 32] |= 1u << (k % 32);
  }
  return bits;
}

void TVcDataConsumerViewList::ProviderChanging(IVcDataProvider*, int reason, IVcUnknown* source) {
  // Deletions are handled on the changing notice, while the item can still be queried.
  if (reason != dcrItemDeleted || !source) return;
  auto* item = source->query<IVcDataItem>();
  if (!item) return;
  const ProviderSelection selection = Consumer().SelectOnProvider();
  const int index = IndexOfItem(*item);
  if (index < 0) return;
  DeleteEntry(index);
  NotifyViewChange();
}

void TVcDataConsumerViewList::ProviderChanged(IVcDataProvider*, int reason, IVcUnknown* source) {
  if (reason != dcrItemAdded || !source) return;
  if (auto* item = source->query<IVcDataItem>()) ItemAdded(*item);
}

void TVcDataConsumerViewList::ItemAdded(IVcDataItem& item) {
  const ProviderSelection selection = Consumer().SelectOnProvider();
  IVcDataItems* list = item.GetItems();
  IVcDataItem* parent = list->GetParent();
  // A new item of the view's root list: also when the root is the selected
  // item's sub-item list, whose items have that item as parent.
  if (!parent || list == RootItems()) {
    AddUnderParent(-1, item);
    NotifyViewChange();
    return;
  }
  int parentIndex = IndexOfItem(*parent);
  // With expandParentOnNewItem set, a parent outside the view is revealed first; otherwise an item
  // under an unseen parent is ignored.
  if (parentIndex < 0 && expandParentOnNewItem_) {
    RevealItem(*parent);
    parentIndex = IndexOfItem(*parent);
  }
  if (parentIndex < 0) return;
  if (IsExpanded(parentIndex)) {
    AddUnderParent(parentIndex, item);
    NotifyViewChange();
  } else if (expandParentOnNewItem_) {
    OpenEntry(parentIndex);
  } else {
    // It stays collapsed, but can now be opened to show the new item.
    entries_[parentIndex].state |= kHasItemList | kHasChildren;
  }
}
