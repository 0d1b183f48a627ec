/*
 * Implements the item base and the base of its extensions. An item keeps a reference to its owning
 * list and counts references only while that list does. It also makes its random identifier,
 * writes and reads its "ID" and its sub-item list as properties, and passes broadcasts and hook
 * calls on to its extensions. Extensions report changes to shown values to the item's provider and
 * answer interface queries through the item.
 */
#include "controls/core/dataprovider/DataItem.h"

#include <array>
#include <cstdint>
#include <random>

#include "controls/core/dataprovider/DataClass.h"
#include "controls/core/dataprovider/DataItems.h"
#include "controls/core/dataprovider/ProviderInterfaces.h"

TVcBaseDataItem::TVcBaseDataItem(IVcDataItems& items) : items_(items) {
  // Only a counting list is held through a Ref, so a list that does not count references is never
  // counted by its items.
  if (items.CountsReferences()) countingItems_ = &items;
}

bool TVcBaseDataItem::ListCountsReferences() const {
  // The selection with no context and no item exists only while the list is asked.
  const ProviderSelection noContext(items_.GetProvider(), nullptr, nullptr);
  return items_.CountsReferences();
}

int TVcBaseDataItem::AddRef() { return ListCountsReferences() ? TExtensibleInterfacedPersistent::AddRef() : -1; }

int TVcBaseDataItem::Release() { return ListCountsReferences() ? TExtensibleInterfacedPersistent::Release() : -1; }

// Searches by identity, so an item that has been made but not yet appended gives -1.
int TVcBaseDataItem::GetIndex() {
  for (int i = items_.GetCount() - 1; i >= 0; --i)
    if (items_.GetItem(i) == this) return i;
  return -1;
}

// Extensions hear the message first; then the sub-item list passes it to its items, so the whole
// subtree is reached depth first.
void TVcBaseDataItem::Broadcast(IVcUnknown* message) {
  for (int i = 0; i < ExtensionCount(); ++i)
    if (auto* extension = dynamic_cast<TVcDataItemAggregatedObject*>(&ExtensionAt(i))) extension->TreeBroadcast(message);
  if (auto* subItems = query<IVcDataItems>()) subItems->Broadcast(message);
}

// With directParent false, the walk climbs through each list's parent until one is null. An item
// in this item's grandchild list gives true; the item itself gives false.
bool TVcBaseDataItem::IsAncestorOf(IVcDataItem* item, bool directParent) {
  if (!item) return false;
  IVcDataItem* parent = item->GetItems()->GetParent();
  if (directParent) return parent == this;
  for (; parent; parent = parent->GetItems()->GetParent())
    if (parent == this) return true;
  return false;
}

void TVcBaseDataItem::NotifyHooks(IVcUnknown* message) {
  for (int i = 0; i < ExtensionCount(); ++i)
    if (auto* hooks = ExtensionAt(i).query<IVcDataItemHooks>()) hooks->HookNotify(message);
}

// Extensions after the first refusal are not asked.
bool TVcBaseDataItem::QueryHooks(IVcUnknown* question) {
  for (int i = 0; i < ExtensionCount(); ++i)
    if (auto* hooks = ExtensionAt(i).query<IVcDataItemHooks>(); hooks && !hooks->HookQuery(question)) return false;
  return true;
}

IVcDataProvider* TVcBaseDataItem::GetProvider() const { return items_.GetProvider(); }

// Each thread seeds its engine once, from eight random_device values. Two 64-bit draws fill the 16
// bytes, low byte first.
std::string TVcBaseDataItem::NewIdentifier() {
  thread_local std::mt19937_64 engine = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t random = engine();
    for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(random >> (8 * j));
  }
  // A random (version 4) GUID: the version sits in the high half of the
  // third group, which is stored low byte first, so in byte 7; the variant in
  // the top bits of byte 8.
  bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string id;
  // A byte of 0x4A becomes "4A": the high nibble goes first, and every byte yields exactly two
  // digits.
  for (const std::uint8_t byte : bytes) {
    id += kHex[byte >> 4];
    id += kHex[byte & 0xF];
  }
  return id;
}

void TVcBaseDataItem::Initialize() { id_ = NewIdentifier(); }

void TVcBaseDataItem::WritePublished(PropertyList& out) const { out.push_back({"ID", id_}); }

void TVcBaseDataItem::WriteDefined(PropertyList& out) const {
  TExtensibleInterfacedPersistent::WriteDefined(out);
  const auto* subItems = FindExtension<TVcBaseDataItemSubItems>();
  if (!subItems || !subItems->List()) return;
  const TVcBaseDataItems& list = *subItems->List();
  // The entry opens with "ClassName", so ReadSubItems can pick the list class before it reads the
  // rest.
  PropertyList entry{{"ClassName", std::string(list.ClassName())}};
  list.WriteProperties(entry);
  out.push_back({"SubItems", PropertyCollection{std::move(entry)}});
}

bool TVcBaseDataItem::ReadProperty(const Property& property) {
  if (IsNamed(property, "ID")) {
    id_ = StringValue(property);
    return true;
  }
  if (IsNamed(property, "SubItems")) {
    ReadSubItems(property);
    return true;
  }
  return TExtensibleInterfacedPersistent::ReadProperty(property);
}

// Every entry must name a class that makes item lists. An existing list of another class is
// dropped; a list of the same class is reused and reads its properties in place.
void TVcBaseDataItem::ReadSubItems(const Property& property) {
  for (const PropertyList& entry : CollectionValue(property)) {
    const TVcDataClass& cls = EntryClass(entry);
    if (!cls.createItemList) throw EPropertyReadError(data_messages::kInvalidClassType);
    auto* subItems = FindExtension<TVcBaseDataItemSubItems>();
    if (subItems && subItems->List() && !cls.IsClassOf(*subItems->List())) {
      RemoveExtension(*subItems);  // frees the list of the other class
      subItems = nullptr;
    }
    Ref<TVcBaseDataItems> list = subItems ? subItems->List() : nullptr;
    if (!list) list = cls.createItemList(*this);
    list->ReadProperties(entry, 1);
  }
}

IVcUnknown* TVcDataItemAggregatedObject::QueryInterface(const InterfaceKey& key) {
  if (IVcUnknown* own = GetInterface(key)) return own;
  if (key.type == typeid(IVcDataItemHooks)) return nullptr;
  return item_.QueryInterface(key);
}

// Without a provider no notice is sent, but ChangeShownValue still stores the value.
void TVcDataItemAggregatedObject::NotifyItemChange(bool changing) {
  IVcDataProvider* provider = item_.GetProvider();
  if (!provider) return;
  IVcDataItem* item = &item_;
  if (changing)
    provider->Changing(dcrItemChanged, item);
  else
    provider->Changed(dcrItemChanged, item);
}
