/*
 * Implements item lists and their tree operations: lookup by ID path and by index path, recursive
 * ID search, broadcast, and streaming of items as a collection of class-tagged entries.
 * TVcDataItemsList owns its items outright. A list becomes its parent item's sub-items through a
 * TVcBaseDataItemSubItems extension, which reaches the list's interfaces and detaches it when the
 * extension goes away. Notices go to the provider taken from the parent's own list.
 */
#include "controls/core/dataprovider/DataItems.h"

#include "controls/core/dataprovider/DataClass.h"
#include "controls/core/dataprovider/DataNames.h"
#include "controls/core/dataprovider/ProviderInterfaces.h"

namespace {

// Searches from last to first and compares IDs without regard to case, so a later item shadows an
// earlier one with the same ID.
IVcDataItem* FindInList(const IVcDataItems& list, std::string_view id) {
  for (int i = list.GetCount() - 1; i >= 0; --i) {
    IVcDataItem* item = list.GetItem(i);
    if (SameNameIgnoringCase(item->GetID(), id)) return item;
  }
  return nullptr;
}

// Climbs through each list's parent item until it reaches a list with no parent.
IVcDataItems* RootOf(IVcDataItems& list) {
  IVcDataItems* root = &list;
  while (IVcDataItem* parent = root->GetParent()) root = parent->GetItems();
  return root;
}

}  // namespace

TVcBaseDataItems::TVcBaseDataItems(TVcBaseDataItem& parent)
    : parent_(&parent), provider_(parent.GetItems()->GetProvider()) {
  parent.CreateExtension<TVcBaseDataItemSubItems>().Hold(*this);
}

// Path "A/B" finds A in this list, then B in A's sub-items. ".." moves to the list that holds the
// parent, and gives nullptr at the root.
IVcDataItem* TVcBaseDataItems::FindByPath(std::string_view path) {
  IVcDataItems* list = this;
  while (list && !path.empty()) {
    const PathStep step = FirstPathElement(path);
    path = step.rest;
    IVcDataItem* parent = list->GetParent();
    if (step.element.empty() && parent) {
      list = RootOf(*list);
      continue;
    }
    if (step.element == "..") {
      if (!parent) return nullptr;
      list = parent->GetItems();
      continue;
    }
    IVcDataItem* found = FindInList(*list, step.element);
    if (!found) continue;
    if (path.empty()) return found;
    list = found->query<IVcDataItems>();
  }
  return nullptr;
}

// With indexes {2, 0} the result is the first sub-item of this list's third item. An empty span
// gives nullptr, as does any index that is out of range or missing a sub-item list.
IVcDataItem* TVcBaseDataItems::FindByIndexPath(std::span<const int> indexes) {
  IVcDataItems* list = this;
  IVcDataItem* item = nullptr;
  for (const int index : indexes) {
    if (!list) return nullptr;
    item = list->GetItem(index);
    if (!item) return nullptr;
    list = item->query<IVcDataItems>();
  }
  return item;
}

void TVcBaseDataItems::Broadcast(IVcUnknown* message) {
  for (int i = 0; i < ExtensionCount(); ++i)
    if (auto* extension = dynamic_cast<TVcDataItemsAggregatedObject*>(&ExtensionAt(i))) extension->TreeBroadcast(message);
  for (int i = 0; i < GetCount(); ++i) GetItem(i)->Broadcast(message);
}

// The ID is tried as a path from this list first, then searched depth first in each item's
// sub-items, from the last item to the first.
IVcDataItem* TVcBaseDataItems::Find(std::string_view id, bool recursive) {
  if (IVcDataItem* found = FindByPath(id)) return found;
  if (!recursive) return nullptr;
  for (int i = GetCount() - 1; i >= 0; --i)
    if (auto* subItems = GetItem(i)->query<IVcDataIDSearch>())
      if (IVcDataItem* found = subItems->Find(id, true)) return found;
  return nullptr;
}

// Only items of a registered class that can create items are written, so they can be recreated
// when read.
bool TVcBaseDataItems::CanStreamItem(const TVcBaseDataItem& item) const {
  const TVcDataClass* cls = DataClasses().Find(item.ClassName());
  return cls && cls->createItem && cls->IsClassOf(item);
}

void TVcBaseDataItems::WriteDefined(PropertyList& out) const {
  TExtensibleInterfacedPersistent::WriteDefined(out);
  PropertyCollection entries;
  for (int i = 0; i < GetCount(); ++i) {
    const auto* item = dynamic_cast<const TVcBaseDataItem*>(&GetItem(i)->GetObject());
    if (!item || !CanStreamItem(*item)) continue;
    PropertyList entry{{"ClassName", std::string(item->ClassName())}};
    item->WriteProperties(entry);
    entries.push_back(std::move(entry));
  }
  // A list whose items are all skipped, or that has no items, writes no "Items" property.
  if (!entries.empty()) out.push_back({"Items", std::move(entries)});
}

bool TVcBaseDataItems::ReadProperty(const Property& property) {
  if (!IsNamed(property, "Items")) return TExtensibleInterfacedPersistent::ReadProperty(property);
  for (const PropertyList& entry : CollectionValue(property)) {
    const TVcDataClass& cls = EntryClass(entry);
    if (!cls.createItem) throw EPropertyReadError(data_messages::kInvalidClassType);
    std::unique_ptr<TVcBaseDataItem> item = cls.createItem(*this);
    TVcBaseDataItem& added = *item;
    // The item is appended before its properties are read, so during the read it is already in the
    // list and GetIndex finds it.
    AppendItemObject(std::move(item));
    added.ReadProperties(entry, 1);
  }
  return true;
}

IVcDataItem* TVcDataItemsList::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return items_[index].get();
}

void TVcDataItemsList::AppendItemObject(std::unique_ptr<TVcBaseDataItem> item) { items_.push_back(std::move(item)); }

void TVcDataItemsList::DeleteItemObject(int index) {
  if (index < 0 || index >= GetCount()) return;
  // The item is moved out before the erase, so it is destroyed only after the vector no longer
  // contains it.
  const std::unique_ptr<TVcBaseDataItem> removed = std::move(items_[index]);
  items_.erase(items_.begin() + index);
}

void TVcDataItemsList::ClearItemObjects() {
  // The swap empties items_ first; the items are destroyed when removed goes out of scope.
  std::vector<std::unique_ptr<TVcBaseDataItem>> removed;
  removed.swap(items_);
}

TVcBaseDataItemSubItems::~TVcBaseDataItemSubItems() {
  // Clears the list's link to its parent item before this extension goes away.
  if (list_) list_->DetachFromParent();
}

IVcUnknown* TVcBaseDataItemSubItems::GetInterface(const InterfaceKey& key) {
  if (IVcUnknown* own = TVcDataItemAggregatedObject::GetInterface(key)) return own;
  // The extension's own interfaces come first; after that come the interfaces of the list, such as
  // IVcDataItems for a sub-item query on the item.
  return list_ ? list_->QueryInterface(key) : nullptr;
}

void TVcDataItemsAggregatedObject::NotifyChanging(int reason, IVcUnknown* subject) const {
  // With no provider, the notice is dropped.
  if (IVcDataProvider* provider = items_.GetProvider()) provider->Changing(reason, subject);
}

void TVcDataItemsAggregatedObject::NotifyChanged(int reason, IVcUnknown* subject) const {
  if (IVcDataProvider* provider = items_.GetProvider()) provider->Changed(reason, subject);
}
