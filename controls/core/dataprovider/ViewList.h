#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controls/core/dataprovider/ConsumerInterfaces.h"
#include "controls/core/dataprovider/DataConsumer.h"
#include "controls/core/dataprovider/ItemInterfaces.h"

// The consumer extension that keeps a flat, expandable view of the item tree
// for list-like controls: one entry per visible item, in tree order, each an
// identifier and a state word. The consumer makes one when its control
// announces the flat-view service. It follows items added to and deleted from
// the provider, and survives provider changes (it is rebuilt). Operations on
// an index outside the entries do nothing and answer none.
class TVcDataConsumerViewList : public TVcDataConsumerAggregatedObject, public IVcDataViewList {
 public:
  static constexpr std::string_view kClassName = "TVcDataConsumerViewList";

  // The state word: the level in the low 24 bits (0 for the root list's
  // items), then three flags.
  static constexpr std::uint32_t kLevelMask = 0x00FFFFFF;
  static constexpr std::uint32_t kExpanded = 1u << 29;     // the children follow the entry
  static constexpr std::uint32_t kHasItemList = 1u << 30;  // the item answers IVcDataItems
  static constexpr std::uint32_t kHasChildren = 1u << 31;  // that list is not empty

  using TVcDataConsumerAggregatedObject::TVcDataConsumerAggregatedObject;
  std::string_view ClassName() const override { return kClassName; }

  int GetRebuildExpandDepth() const override { return rebuildExpandDepth_; }
  void SetRebuildExpandDepth(int depth) override { rebuildExpandDepth_ = depth; }
  bool GetExpandParentOnNewItem() const override { return expandParentOnNewItem_; }
  void SetExpandParentOnNewItem(bool expand) override { expandParentOnNewItem_ = expand; }
  int GetLevelIndent() const override { return levelIndent_; }
  // A different indent is announced as a property change.
  void SetLevelIndent(int indent) override;

  // Adds an item (with `expandLevel` levels of its sub-items) at the end of
  // the parent's children; a parent with hidden children is opened instead.
  void AddItem(int parentIndex, IVcDataItem& item, int expandLevel);
  // Inserts the items of a list at `index` (the entry before it, if any, is
  // their parent) with `expandLevel` levels of their sub-items; `index` comes
  // back at the last entry written.
  void InsertChildren(int& index, IVcDataItems& items, int expandLevel);
  // Adds an item as the last child of the parent (opened first), or at the
  // end for parent −1.
  void AddUnderParent(int parentIndex, IVcDataItem& item);
  void InsertEntry(int index, int parentIndex, IVcDataItem& item);
  // Removes the entry and its descendants; a parent left without children
  // loses its expanded and has-children flags.
  void DeleteEntry(int index);
  // Removes the descendants of an expanded entry.
  void CollapseEntry(int index);
  void SetEntryFlags(int index, std::uint32_t value, std::uint32_t mask);
  void Clear();

  // Clears the view and, with a provider, enters the root items with
  // RebuildExpandDepth levels below them; announces a view change.
  void Rebuild() override;
  // Opens the item's ancestors until it has an entry; EVcLibDataConsumer
  // "ViewList out of sync" when an ancestor that must be opened is expanded
  // already.
  void RevealItem(IVcDataItem& item) override;
  // Opens an entry that has children by one level, or collapses it, and
  // announces a view change.
  void ToggleExpanded(int index) override;
  int IndexOfItem(IVcDataItem& item) const override { return IndexOfID(item.GetID()); }
  int IndexOfID(std::string_view id) const override;
  int SiblingPositionOfItem(IVcDataItem& item) const override { return SiblingPositionOfID(item.GetID()); }
  int SiblingPositionOfID(std::string_view id) const override;
  IVcDataItem* EntryItem(int index) override;
  int EntryLevel(int index) const override;
  bool IsExpanded(int index) const override { return HasFlags(index, kExpanded); }
  bool HasChildren(int index) const override { return HasFlags(index, kHasChildren); }
  IVcDataItem* ParentItem(int index) override { return EntryItem(ParentIndex(index)); }
  int ParentIndex(int index) const override;
  IVcDataItem* NextSiblingItem(int index) override { return EntryItem(NextSiblingIndex(index)); }
  int NextSiblingIndex(int index) const override;
  // With an item, its entry's children (a null item stands for the root).
  IVcDataItem* ChildItem(IVcDataItem* item, int n) override { return EntryItem(ChildIndex(item, n)); }
  IVcDataItem* ChildItem(int index, int n) override { return EntryItem(ChildIndex(index, n)); }
  int ChildIndex(IVcDataItem* item, int n) const override;
  // The n-th child of the entry (−1: of the root); −1 when there is none.
  int ChildIndex(int index, int n) const override;
  // One bit per level above the entry: bit k set when the ancestor at level
  // k has a later sibling (where tree lines go on past the entry).
  std::vector<std::uint32_t> AncestorSiblingBits(int index) const override;
  int Count() const override { return static_cast<int>(entries_.size()); }

  // The entry's identifier and state word; empty and 0 outside the entries.
  std::string EntryID(int index) const { return IsEntry(index) ? entries_[index].id : std::string(); }
  std::uint32_t EntryState(int index) const { return IsEntry(index) ? entries_[index].state : 0; }

  void ProviderChanging(IVcDataProvider* provider, int reason, IVcUnknown* source) override;
  void ProviderChanged(IVcDataProvider* provider, int reason, IVcUnknown* source) override;
  bool KeepOnProviderChange() const override { return true; }
  void ViewChanged(TVcDataConsumerAggregatedObject*) override { Rebuild(); }
  void ProviderChangingNotice() override { Clear(); }
  void ProviderChangedNotice() override { Rebuild(); }
  void ContextChangedNotice() override { Rebuild(); }

 private:
  struct Entry {
    std::string id;
    std::uint32_t state = 0;
  };

  bool IsEntry(int index) const { return index >= 0 && index < Count(); }
  bool HasFlags(int index, std::uint32_t flags) const { return (EntryState(index) & flags) == flags; }
  int Level(int index) const { return static_cast<int>(entries_[index].state & kLevelMask); }
  // The position after the entry's descendants.
  int SubtreeEnd(int index) const;
  // The item's state: 0 keeps it out of the view.
  int ItemState(IVcDataItem& item) const;
  static Entry MakeEntry(IVcDataItem& item, int level);
  // Marks an entry as having children (when it did not) and opens it.
  void OpenEntry(int index);
  // The list whose items are the view's roots: the selected item's
  // sub-items, or the provider's items.
  IVcDataItems* RootItems() const;
  void ItemAdded(IVcDataItem& item);

  std::vector<Entry> entries_;
  int rebuildExpandDepth_ = 0;
  bool expandParentOnNewItem_ = false;
  int levelIndent_ = 16;
};
