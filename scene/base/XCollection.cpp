/*
 * Keeps heterogeneous items in a collection that owns them through a vector of raw pointers, while
 * each item holds a back pointer to its collection. Items join through
 * TXCollectionItemClass::Create, which checks CanAdd before linking both sides. An item's
 * destructor unlinks it, and FreeItems clears the back pointer first so that step is skipped.
 * Writing stores a count and, per item, a class reference and its contents; reading rebuilds items
 * through Create into an emptied vector and puts the old items back if anything throws.
 */
#include "scene/base/XCollection.h"

#include <algorithm>
#include <typeinfo>

#include "scene/base/ClassReferences.h"

TXCollectionItem* TXCollectionItemClass::Create(TXCollection* owner) const {
  std::unique_ptr<TXCollectionItem> item = NewInstance();
  if (owner) {
    Assert(owner->CanAdd(*this),
           "Addition of " + std::string(ClassName()) + " to " + owner->ClassName() + " rejected.");
    owner->items_.push_back(item.get());
    item->owner_ = owner;
  }
  // If DisplayName throws, the unique_ptr deletes the item, and its destructor takes it back out
  // of owner's list.
  item->name_ = DisplayName();
  return item.release();
}

const TXCollectionItemClass& TXCollectionItem::Class() {
  static const TXCollectionItemClass c("TXCollectionItem", &TPersistent::Class());
  return c;
}

TXCollectionItem::~TXCollectionItem() {
  if (owner_) {
    auto& items = owner_->items_;
    // FreeItems clears owner_ before deleting, so this search runs only when an item is deleted
    // from outside the collection.
    items.erase(std::find(items.begin(), items.end(), this));
  }
}

TPersistent* TXCollectionItem::GetOwner() const { return owner_; }

int TXCollectionItem::Index() const {
  if (!owner_) return -1;
  const auto& items = owner_->items_;
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

std::string TXCollectionItem::GetNamePath() const {
  if (!owner_) return TPersistent::GetNamePath();
  return owner_->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

void TXCollectionItem::WriteContents(TVirtualWriter& writer) const {
  writer.WriteInteger(0);
  writer.WriteString(name_);
}

void TXCollectionItem::ReadContents(TVirtualReader& reader) {
  const std::int32_t version = reader.ReadInteger();
  Assert(version == 0, ClassName() + " : unknown archive version " + std::to_string(version));
  name_ = reader.ReadString();
}

void TXCollectionItem::Assign(const TPersistent* source) {
  if (const auto* item = dynamic_cast<const TXCollectionItem*>(source)) {
    name_ = item->name_;
    return;
  }
  TPersistent::Assign(source);
}

const TClass& TXCollection::Class() {
  static const TClass c("TXCollection", &TPersistent::Class());
  return c;
}

TXCollection::~TXCollection() { Clear(); }

TXCollectionItem* TXCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("Invalid list index");
  return items_[static_cast<std::size_t>(index)];
}

const TXCollectionItemClass& TXCollection::ItemsClass() const { return TXCollectionItem::Class(); }

bool TXCollection::CanAdd(const TXCollectionItemClass& cls) const {
  if (!cls.AcceptsCollection(*this)) return false;
  const auto refuses = [this](const auto& rule) { return std::any_of(items_.begin(), items_.end(), rule); };
  if (cls.IsUniqueItem())
    return !refuses([&cls](const TXCollectionItem* item) { return item->ClassType().InheritsFrom(cls); });
  return !refuses([&cls](const TXCollectionItem* item) {
    const TXCollectionItemClass& itemClass = item->ClassType();
    // With unique U present, a non-unique subclass of U is refused, while a class that U inherits
    // from is not.
    return itemClass.IsUniqueItem() && cls.InheritsFrom(itemClass);
  });
}

void TXCollection::FreeItems(std::vector<TXCollectionItem*>& items) {
  while (!items.empty()) {
    TXCollectionItem* item = items.back();
    items.pop_back();
    item->owner_ = nullptr;
    delete item;
  }
}

void TXCollection::Clear() { FreeItems(items_); }

void TXCollection::Assign(const TPersistent* source) {
  if (!source) {
    Clear();
    return;
  }
  // Exact dynamic type: a collection of a subclass or of a base class goes to TPersistent::Assign.
  if (typeid(*source) != typeid(*this)) {
    TPersistent::Assign(source);
    return;
  }
  const auto& other = static_cast<const TXCollection&>(*source);
  // Clearing first would destroy the items about to be copied.
  if (&other == this) return;
  Clear();
  // Each copy is made with the source item's own class and joins through CanAdd, then takes the
  // source item's state through Assign.
  for (const TXCollectionItem* item : other.items_) item->ClassType().Create(this)->Assign(item);
}

void TXCollection::Loaded() {
  for (TXCollectionItem* item : items_) item->Loaded();
}

std::string TXCollection::GetNamePath() const {
  if (owner_) {
    const std::string ownerPath = owner_->GetNamePath();
    if (!ownerPath.empty()) return ownerPath + ".XCollection";
  }
  return ClassName();
}

void TXCollection::WriteContents(TVirtualWriter& writer) const {
  writer.WriteInteger(Count());
  // Grows across the loop in the same order in which ReadContents builds its own list, so a later
  // index resolves to the same class.
  std::vector<const TClass*> classes;
  for (const TXCollectionItem* item : items_) {
    WriteClassReference(writer, classes, item->ClassType());
    item->WriteContents(writer);
  }
}

void TXCollection::ReadContents(TVirtualReader& reader) {
  // The old items stand aside while the new ones are read, so that a stream
  // that fails part-way leaves the collection as it was.
  std::vector<TXCollectionItem*> previous;
  previous.swap(items_);
  try {
    const std::int32_t n = reader.ReadInteger();
    std::vector<const TXCollectionItemClass*> classes;
    for (std::int32_t i = 0; i < n; ++i) {
      const TXCollectionItemClass* cls;
      const std::uint8_t tag = reader.PeekTag();
      // A string tag means a class written by name; anything else is an index into the classes
      // read so far.
      if (tag == FilerTag::String || tag == FilerTag::LongString) {
        const std::string name = reader.ReadString();
        cls = FindXCollectionItemClass(name);
        Assert(cls != nullptr, "Class " + name + " unknown. Add the relevant unit to your \"uses\".");
        classes.push_back(cls);
      } else {
        const std::int32_t index = reader.ReadInteger();
        Assert(index >= 0 && static_cast<std::size_t>(index) < classes.size(),
               "Class index " + std::to_string(index) + " unknown.");
        cls = classes[static_cast<std::size_t>(index)];
      }
      // Create checks CanAdd against the items read so far, so a stream that breaks a uniqueness
      // rule fails here and is rolled back.
      cls->Create(this)->ReadContents(reader);
    }
  } catch (...) {
    // Partly read items are freed first with owner_ cleared, so no destructor searches items_.
    FreeItems(items_);
    items_.swap(previous);
    throw;
  }
  FreeItems(previous);
}
