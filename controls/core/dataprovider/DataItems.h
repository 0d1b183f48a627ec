#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "controls/core/dataprovider/DataItem.h"
#include "controls/core/dataprovider/ExtensibleObject.h"
#include "controls/core/dataprovider/ItemInterfaces.h"

// A list of items: a provider's root list, or the sub-items of an item.
class TVcBaseDataItems : public TExtensibleInterfacedPersistent, public IVcDataItems, public IVcDataIDSearch {
 public:
  TVcBaseDataItems() = default;
  // A provider's root list.
  explicit TVcBaseDataItems(IVcDataProvider* provider) : provider_(provider) {}
  // The sub-item list of `parent`, in its provider: the parent gets a
  // TVcBaseDataItemSubItems extension that holds this list, and so answers
  // IVcDataItems. The list links back to the parent without a count, which
  // would keep both alive for ever.
  explicit TVcBaseDataItems(TVcBaseDataItem& parent);

  // Elements separated by '\' or '/', each an item identifier (any case)
  // searched from the last item to the first, the next element then among
  // that item's sub-items. An element that matches nothing is skipped and the
  // walk goes on in the same list; ".." goes to the list holding the current
  // list's parent (none at the root); an empty element below the root goes
  // to the root.
  IVcDataItem* FindByPath(std::string_view path) override;
  IVcDataItem* FindByIndexPath(std::span<const int> indexes) override;
  IVcDataItem* GetParent() const override { return parent_; }
  IVcDataProvider* GetProvider() const override { return provider_; }
  TVcPersistent& GetObject() override { return *this; }
  bool CountsReferences() const override { return true; }
  void Broadcast(IVcUnknown* message) override;
  IVcDataItem* Find(std::string_view id, bool recursive) override;

  // Adds an item made for this list; the list decides how it keeps it.
  virtual void AppendItemObject(std::unique_ptr<TVcBaseDataItem> item) = 0;
  // Whether the item is written with the list: its class is a registered
  // item class.
  virtual bool CanStreamItem(const TVcBaseDataItem& item) const;

  // The parent's sub-item extension is gone: the list has no parent any more.
  void DetachFromParent() { parent_ = nullptr; }

 protected:
  // "Extensions", then "Items" when the list has items it can stream.
  void WriteDefined(PropertyList& out) const override;
  bool ReadProperty(const Property& property) override;

 private:
  IVcDataItem* parent_ = nullptr;
  IVcDataProvider* provider_ = nullptr;
};

// The item list that owns its items: they do not count references and end
// with the list or when deleted from it.
class TVcDataItemsList : public TVcBaseDataItems {
 public:
  static constexpr std::string_view kClassName = "TVcDataItemsList";

  using TVcBaseDataItems::TVcBaseDataItems;
  std::string_view ClassName() const override { return kClassName; }

  int GetCount() const override { return static_cast<int>(items_.size()); }
  IVcDataItem* GetItem(int index) const override;
  bool CountsReferences() const override { return false; }
  void AppendItemObject(std::unique_ptr<TVcBaseDataItem> item) override;

  // Takes the item out of the list, then frees it.
  void DeleteItemObject(int index);
  void ClearItemObjects();

 private:
  std::vector<std::unique_ptr<TVcBaseDataItem>> items_;
};

// The item extension that holds an item's sub-item list.
class TVcBaseDataItemSubItems : public TVcDataItemAggregatedObject {
 public:
  static constexpr std::string_view kClassName = "TVcBaseDataItemSubItems";

  using TVcDataItemAggregatedObject::TVcDataItemAggregatedObject;
  ~TVcBaseDataItemSubItems() override;
  std::string_view ClassName() const override { return kClassName; }

  // The extension's own interfaces, then the list's.
  IVcUnknown* GetInterface(const InterfaceKey& key) override;

  TVcBaseDataItems* List() const { return list_.get(); }
  void Hold(TVcBaseDataItems& list) { list_ = &list; }

 private:
  Ref<TVcBaseDataItems> list_;
};

// The base of item-list extensions.
class TVcDataItemsAggregatedObject : public TAggregatedPersistentEx {
 public:
  using Controller = TVcBaseDataItems;

  explicit TVcDataItemsAggregatedObject(TVcBaseDataItems& items) : TAggregatedPersistentEx(items), items_(items) {}

  TVcBaseDataItems& Items() const { return items_; }

  // Receives the list's broadcast; does nothing by default.
  virtual void TreeBroadcast(IVcUnknown*) {}

 protected:
  // Notices to the list's provider, when it has one.
  void NotifyChanging(int reason, IVcUnknown* subject) const;
  void NotifyChanged(int reason, IVcUnknown* subject) const;

 private:
  TVcBaseDataItems& items_;
};
