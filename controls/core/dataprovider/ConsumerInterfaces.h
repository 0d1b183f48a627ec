#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "controls/core/dataprovider/Unknown.h"

// The consumer side: the object a control embeds to use a provider, and the
// interfaces of its extensions.

class IVcDataItem;
class IVcDataProvider;

// Service codes a control announces to its consumer.
constexpr int kFlatViewService = 3;  // the control shows a flat view of the tree

// Why a consumer changes.
enum TVcConsumerChangeReason : int {
  ccrProvider = 0,  // the provider was set
  ccrData = 1,      // the provider's data changed
  ccrView = 2,
  ccrContext = 3,
  ccrExtensionProperty = 4,
};

// The component a consumer is embedded in.
class IVcDataConsumerOwner {
 public:
  // True while the owner's properties are being loaded.
  virtual bool IsLoading() const = 0;
  // A control repaints itself; other owners do nothing.
  virtual void RepaintOwner() = 0;

 protected:
  ~IVcDataConsumerOwner() = default;
};

class IVcDataConsumer : public virtual IVcUnknown {
 public:
  virtual IVcDataConsumerOwner* OwnerComponent() = 0;
  virtual bool SupportsService(int service) const = 0;
};

// Told whenever its consumer changes provider.
class IVcDataConsumerChangeListener : public virtual IVcUnknown {
 public:
  virtual void ConsumerChanged(IVcDataConsumer& consumer) = 0;
};

class IVcDataConsumerService : public virtual IVcUnknown {
 public:
  // Tells every extension that the view changed.
  virtual void ExtensionChanged() = 0;
  virtual void RegisterChangeListener(IVcDataConsumerChangeListener& listener) = 0;
  virtual void UnregisterChangeListener(IVcDataConsumerChangeListener& listener) = 0;
};

class IVcDataProviderAccess : public virtual IVcUnknown {
 public:
  virtual IVcDataProvider* GetProvider() = 0;
};

// The consumer extension that selects one item.
class IVcDataItemSelect : public virtual IVcUnknown {
 public:
  virtual IVcDataItem* GetItem() = 0;
  // A different item is stored and a view change announced.
  virtual void SetItem(IVcDataItem* item) = 0;
};

// The flat view of an item tree that tree-drawing controls read: one entry
// per visible item in tree order. Indexes are 0-based view positions; −1
// stands for none or the root.
class IVcDataViewList : public virtual IVcUnknown {
 public:
  virtual int GetRebuildExpandDepth() const = 0;
  virtual void SetRebuildExpandDepth(int depth) = 0;
  virtual bool GetExpandParentOnNewItem() const = 0;
  virtual void SetExpandParentOnNewItem(bool expand) = 0;
  virtual int GetLevelIndent() const = 0;
  virtual void SetLevelIndent(int indent) = 0;

  virtual void Rebuild() = 0;
  virtual void RevealItem(IVcDataItem& item) = 0;
  virtual void ToggleExpanded(int index) = 0;
  virtual int IndexOfItem(IVcDataItem& item) const = 0;
  virtual int IndexOfID(std::string_view id) const = 0;
  virtual int SiblingPositionOfItem(IVcDataItem& item) const = 0;
  virtual int SiblingPositionOfID(std::string_view id) const = 0;
  virtual IVcDataItem* EntryItem(int index) = 0;
  virtual int EntryLevel(int index) const = 0;
  virtual bool IsExpanded(int index) const = 0;
  virtual bool HasChildren(int index) const = 0;
  virtual IVcDataItem* ParentItem(int index) = 0;
  virtual int ParentIndex(int index) const = 0;
  virtual IVcDataItem* NextSiblingItem(int index) = 0;
  virtual int NextSiblingIndex(int index) const = 0;
  virtual IVcDataItem* ChildItem(IVcDataItem* item, int n) = 0;
  virtual IVcDataItem* ChildItem(int index, int n) = 0;
  virtual int ChildIndex(IVcDataItem* item, int n) const = 0;
  virtual int ChildIndex(int index, int n) const = 0;
  virtual std::vector<std::uint32_t> AncestorSiblingBits(int index) const = 0;
  virtual int Count() const = 0;
};
