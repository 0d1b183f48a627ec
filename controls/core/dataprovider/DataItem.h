#pragma once
#include <string>
#include <string_view>

#include "controls/core/dataprovider/ExtensibleObject.h"
#include "controls/core/dataprovider/ItemInterfaces.h"

// An item of a provider's tree: an identifier in an item list, with
// extensions for its text, images and sub-items.
class TVcBaseDataItem : public TExtensibleInterfacedPersistent, public IVcDataItem {
 public:
  static constexpr std::string_view kClassName = "TVcBaseDataItem";

  // Made for its owning list, which it does not join by itself.
  explicit TVcBaseDataItem(IVcDataItems& items);
  std::string_view ClassName() const override { return kClassName; }

  // Counted only when the owning list counts references (the provider
  // selects no context while the list is asked); otherwise −1 and nothing
  // changes: the list frees the item.
  int AddRef() override;
  int Release() override;

  IVcDataItems* GetItems() const override { return &items_; }
  int GetIndex() override;
  TVcPersistent& GetObject() override { return *this; }
  std::string GetID() const override { return id_; }
  void SetID(std::string id) { id_ = std::move(id); }
  void Broadcast(IVcUnknown* message) override;
  bool IsAncestorOf(IVcDataItem* item, bool directParent) override;
  bool IsDeletable() override { return true; }

  // Every extension that answers IVcDataItemHooks hears the message.
  void NotifyHooks(IVcUnknown* message);
  // Asks those extensions in turn; false at the first that says no.
  bool QueryHooks(IVcUnknown* question);

  // The provider of the item's tree, or nullptr.
  IVcDataProvider* GetProvider() const;

 protected:
  // The 16 bytes of a new random GUID as 32 upper-case hexadecimal digits,
  // two per byte in memory order.
  virtual std::string NewIdentifier();
  void Initialize() override;

  // "ID"; "Extensions", then "SubItems" when the item has a sub-item list.
  void WritePublished(PropertyList& out) const override;
  void WriteDefined(PropertyList& out) const override;
  bool ReadProperty(const Property& property) override;

 private:
  bool ListCountsReferences() const;
  void ReadSubItems(const Property& property);

  IVcDataItems& items_;
  Ref<IVcDataItems> countingItems_;  // keeps a counting list alive as long as its item
  std::string id_;
};

// The base of item extensions.
class TVcDataItemAggregatedObject : public TAggregatedPersistentEx {
 public:
  using Controller = TVcBaseDataItem;

  explicit TVcDataItemAggregatedObject(TVcBaseDataItem& item) : TAggregatedPersistentEx(item), item_(item) {}

  TVcBaseDataItem& Item() const { return item_; }

  // The extension's own interfaces first; IVcDataItemHooks never through the
  // item, so that an extension does not claim another one's hooks; anything
  // else as the item answers.
  IVcUnknown* QueryInterface(const InterfaceKey& key) override;

  // Receives the item's broadcast; does nothing by default.
  virtual void TreeBroadcast(IVcUnknown*) {}

 protected:
  // Stores a changed value of what the item shows between a changing and a
  // changed notice (an item changed) to the provider; an equal value changes
  // nothing.
  template <class T>
  void ChangeShownValue(T& field, const T& value) {
    if (field == value) return;
    NotifyItemChange(true);
    field = value;
    NotifyItemChange(false);
  }

 private:
  void NotifyItemChange(bool changing);

  TVcBaseDataItem& item_;
};
