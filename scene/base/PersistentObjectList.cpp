/*
 * Keeps a pointer array, grown with realloc in steps of growBy_, with count_ used slots out of
 * capacity_. It streams the array as a versioned list in which each item's class is named once and
 * then referred to by index. Structural edits (Add, Insert, Delete, Pop, Clear) only move
 * pointers; FreeItems, FreeAndClear, the destructor and ReadContents delete the objects. Reading
 * builds the new items aside and then swaps them in with FreeAndClear and Add.
 */
#include "scene/base/PersistentObjectList.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "scene/base/ClassReferences.h"
#include "scene/base/PersistentClassRegistry.h"

const TPersistentObjectClass& TPersistentObjectList::Class() {
  static const TConcreteClass<TPersistentObjectList, TPersistentObject> c("TPersistentObjectList",
                                                                          &TPersistentObject::Class());
  return c;
}

TPersistentObjectList::~TPersistentObjectList() {
  FreeItems();
  // FreeItems deletes the objects; this frees the pointer array itself.
  std::free(items_);
}

void TPersistentObjectList::Error() const { throw EListError("Invalid list index"); }

void TPersistentObjectList::ObjectRead(TObject*) {}

void TPersistentObjectList::Reallocate(std::int32_t capacity) {
  if (capacity == 0) {
    std::free(items_);
    items_ = nullptr;
  } else {
    // realloc keeps the first min(old, new) pointers; on failure the old block and capacity stay
    // as they were.
    void* grown = std::realloc(items_, sizeof(TObject*) * static_cast<std::size_t>(capacity));
    if (!grown) throw std::bad_alloc();
    items_ = static_cast<TObject**>(grown);
  }
  capacity_ = capacity;
}

void TPersistentObjectList::Grow() { Reallocate(capacity_ + growBy_); }

std::int32_t TPersistentObjectList::Add(TObject* item) {
  if (count_ == capacity_) Grow();
  items_[count_] = item;
  return count_++;
}

void TPersistentObjectList::Insert(std::int32_t index, TObject* item) {
  if (index < 0 || index > count_) Error();
  if (count_ == capacity_) Grow();
  // Shifts the count_ − index pointers from index up by one; with index == count_ nothing moves
  // and this is an append.
  std::memmove(items_ + index + 1, items_ + index, sizeof(TObject*) * static_cast<std::size_t>(count_ - index));
  items_[index] = item;
  ++count_;
}

void TPersistentObjectList::Delete(std::int32_t index) {
  if (index < 0 || index >= count_) Error();
  --count_;
  // count_ is already decremented, so count_ − index is the number of pointers after the removed
  // one.
  std::memmove(items_ + index, items_ + index + 1, sizeof(TObject*) * static_cast<std::size_t>(count_ - index));
}

std::int32_t TPersistentObjectList::Remove(TObject* item) {
  const std::int32_t index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

std::int32_t TPersistentObjectList::IndexOf(const TObject* item) const {
  for (std::int32_t i = 0; i < count_; ++i)
    if (items_[i] == item) return i;
  return -1;
}

TObject* TPersistentObjectList::Get(std::int32_t index) const {
  if (index < 0 || index >= count_) Error();
  return items_[index];
}

void TPersistentObjectList::Put(std::int32_t index, TObject* item) {
  if (index < 0 || index >= count_) Error();
  items_[index] = item;
}

void TPersistentObjectList::SetCapacity(std::int32_t n) {
  if (n < 0) Error();
  if (n == capacity_) return;
  // Shrinking below the count drops the last items without freeing them.
  if (count_ > n) count_ = n;
  Reallocate(n);
}

void TPersistentObjectList::SetCount(std::int32_t n) {
  if (n < 0) Error();
  // Reallocates to exactly n slots here, not by a growBy_ step.
  if (n > capacity_) Reallocate(n);
  // Slots between the old and new count would otherwise hold whatever was left in the block.
  for (std::int32_t i = count_; i < n; ++i) items_[i] = nullptr;
  count_ = n;
}

void TPersistentObjectList::Clear() {
  count_ = 0;
  Reallocate(0);
}

void TPersistentObjectList::FreeItems() {
  for (std::int32_t i = count_ - 1; i >= 0; --i) {
    delete items_[i];
    items_[i] = nullptr;
  }
}

void TPersistentObjectList::FreeAndClear() {
  FreeItems();
  Clear();
}

TObject* TPersistentObjectList::Pop() {
  if (count_ == 0) return nullptr;
  return items_[--count_];
}

void TPersistentObjectList::WriteContents(TVirtualWriter& writer) const {
  TPersistentObject::WriteContents(writer);
  // Archive version, checked by ReadContents against 0.
  writer.WriteInteger(0);
  writer.WriteListBegin();
  std::vector<const TClass*> classes;
  for (std::int32_t i = 0; i < count_; ++i) {
    const TObject* item = items_[i];
    if (!item) {
      // Nil is written as false then 0, which ReadContents turns back into a nil slot.
      writer.WriteBoolean(false);
      writer.WriteInteger(0);
      continue;
    }
    const auto* object = dynamic_cast<const TPersistentObject*>(item);
    if (!object) throw EWriteError(ClassName() + ": " + item->ClassName() + " is not a persistent object");
    // For items of classes A, B, A the three references are A's name, B's name and index 0, the
    // order ReadContents relies on to rebuild its classes table.
    WriteClassReference(writer, classes, object->ClassType());
    object->WriteContents(writer);
  }
  writer.WriteListEnd();
}

void TPersistentObjectList::ReadContents(TVirtualReader& reader) {
  ReadContents(reader, [this](TObject* object) { ObjectRead(object); });
}

void TPersistentObjectList::ReadContents(TVirtualReader& reader, const TObjectReadHandler& onObjectRead) {
  TPersistentObject::ReadContents(reader);
  const auto broken = [] { throw EReadError("Broken ObjectList archive"); };
  // Lists inside lists are read by recursion: bound it.
  int& depth = reader.NestingDepth();
  if (depth >= MaxReadNesting) broken();
  ++depth;
  const struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth};
  const std::int32_t version = reader.ReadInteger();
  if (version != 0) RaiseVersionError(version);
  reader.ReadListBegin();
  // Read aside: a broken archive leaves the list as it was.
  std::vector<std::unique_ptr<TObject>> read;
  std::vector<const TPersistentObjectClass*> classes;
  while (!reader.AtListEnd()) {
    const TPersistentObjectClass* cls = nullptr;
    // The tag decides the entry kind: a boolean starts a nil entry, an integer indexes a class
    // named earlier in this list, a string names a new class.
    switch (reader.PeekTag()) {
      case FilerTag::False:
      case FilerTag::True:
        reader.ReadBoolean();
        // Only nil survives a stream; an address would point nowhere.
        if (reader.ReadInteger() != 0) broken();
        read.emplace_back();
        continue;
      case FilerTag::Int8:
      case FilerTag::Int16:
      case FilerTag::Int32: {
        const std::int32_t index = reader.ReadInteger();
        // An index with no class read before it, such as 0 in the first entry, makes a broken
        // archive.
        if (index < 0 || static_cast<std::size_t>(index) >= classes.size()) broken();
        cls = classes[static_cast<std::size_t>(index)];
        break;
      }
      case FilerTag::String:
      case FilerTag::LongString:
        // Each new name gets the next index, matching the writer's numbering.
        cls = &FindClass(reader.ReadString());
        classes.push_back(cls);
        break;
      default:
        broken();
    }
    std::unique_ptr<TPersistentObject> object = cls->Create();
    onObjectRead(object.get());
    object->ReadContents(reader);
    read.push_back(std::move(object));
  }
  reader.ReadListEnd();
  // Reached only after the whole list was read without throwing; the old items are deleted here,
  // while an exception earlier lets `read` delete the new ones instead.
  FreeAndClear();
  for (std::unique_ptr<TObject>& item : read) {
    Add(item.get());
    // Released only after Add succeeded, so a failed Add still leaves this item owned by `read`.
    item.release();
  }
}
