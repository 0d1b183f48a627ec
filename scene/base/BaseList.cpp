/*
 * Manages the raw memory behind typed lists: one malloc'd block (or, under bloExternalMemory, a
 * caller's block) holding Count items of ItemSize bytes within Capacity. SetCapacity is the only
 * place that allocates or lets go of external memory, and SetCount, AddItems, Assign and Flush
 * reach memory through it. Streaming is split in two: ReadItems validates and reads into a
 * separate block, and TakeItems swaps that block in, so a failure in between leaves the list as it
 * was.
 */
#include "scene/base/BaseList.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <typeinfo>

const TPersistentObjectClass& TBaseList::Class() {
  static const TAbstractClass<TPersistentObject> c("TBaseList", &TPersistentObject::Class());
  return c;
}

TBaseList::~TBaseList() {
  if (!(options_ & bloExternalMemory)) std::free(list_);
}

void TBaseList::SetOptions(TBaseListOptions options) {
  // The current bloExternalMemory bit is kept and only bloSetCountResetsMemory is taken from the
  // argument; passing 3 to a list of its own memory yields 2.
  options_ = static_cast<TBaseListOptions>((options_ & bloExternalMemory) | (options & bloSetCountResetsMemory));
}

void TBaseList::CheckIndex(std::int32_t index) const {
  if (index < 0 || index >= count_) throw EListError("Invalid list index");
}

void TBaseList::SetCount(std::int32_t n) {
  Assert(n >= 0, "A list count cannot be negative");
  if (n > capacity_) SetCapacity(n);
  // Only the items past the old count are zeroed, so dropping Count from 5 to 2 and raising it
  // back to 5 zeroes items 2 to 4 again.
  if (n > count_ && (options_ & bloSetCountResetsMemory))
    std::memset(ItemAddress(count_), 0, Bytes(n - count_));
  count_ = n;
}

void TBaseList::SetCapacity(std::int32_t n) {
  Assert(n >= 0, "A list capacity cannot be negative");
  if (n == capacity_) return;
  if (count_ > n) count_ = n;
  if (options_ & bloExternalMemory) {
    // The items move into memory of the list's own; the owner keeps its block.
    void* own = nullptr;
    if (n != 0) {
      own = std::malloc(Bytes(n));
      if (!own) throw std::bad_alloc();
      // Count was already cut to n above, so the copy never exceeds the new block; items past
      // Count are left uninitialised.
      std::memcpy(own, list_, Bytes(count_));
    }
    list_ = own;
    // From here on the list frees list_ itself, in SetCapacity, UseMemory, TakeItems and the
    // destructor.
    options_ = static_cast<TBaseListOptions>(options_ & ~bloExternalMemory);
  } else if (n == 0) {
    std::free(list_);
    list_ = nullptr;
  } else {
    // realloc keeps the first min(old, n) items; if it fails, the old block and Capacity are
    // unchanged.
    void* grown = std::realloc(list_, Bytes(n));
    if (!grown) throw std::bad_alloc();
    list_ = grown;
  }
  capacity_ = n;
}

// On external memory, SetCapacity(0) drops the view without freeing the caller's block and clears
// bloExternalMemory.
void TBaseList::Flush() {
  SetCount(0);
  SetCapacity(0);
}

void TBaseList::UseMemory(void* memory, std::int32_t count) {
  Assert(count >= 0, "A list count cannot be negative");
  // The list's own block is released before the caller's memory replaces it.
  if (!(options_ & bloExternalMemory)) std::free(list_);
  list_ = memory;
  capacity_ = count;
  count_ = count;
  options_ |= bloExternalMemory;
}

std::int32_t TBaseList::AddItems(std::int32_t extra) {
  const std::int32_t first = count_;
  std::int32_t capacity = capacity_;
  while (capacity - count_ < extra) capacity += growBy_;
  if (capacity != capacity_) SetCapacity(capacity);
  count_ += extra;
  return first;
}

void TBaseList::Assign(const TPersistent* source) {
  if (!source) {
    Flush();
    return;
  }
  const auto* other = dynamic_cast<const TBaseList*>(source);
  if (!other) {
    TPersistentObject::Assign(source);
    return;
  }
  if (other == this) return;
  SetCapacity(other->count_);
  growBy_ = other->growBy_;
  // Capacity now equals the other list's count, and Count is raised to match, because SetCapacity
  // only ever lowers Count.
  count_ = capacity_;
  if (count_ == 0) return;
  // Lists of the same dynamic class share an item layout, so their bytes are copied; another
  // descendant gets zeroed items of this list's size.
  if (typeid(*other) == typeid(*this))
    std::memcpy(list_, other->list_, Bytes(count_));
  else
    std::memset(list_, 0, Bytes(count_));
}

void TBaseList::WriteContents(TVirtualWriter& writer) const {
  TPersistentObject::WriteContents(writer);
  // The archive version goes first; ReadItems refuses any value other than 0.
  writer.WriteInteger(0);
  writer.WriteInteger(count_);
  writer.WriteInteger(itemSize_);
  writer.Write(list_, Bytes(count_));
}

TBaseList::TStreamItems TBaseList::ReadItems(TVirtualReader& reader) const {
  const std::int32_t version = reader.ReadInteger();
  if (version != 0) RaiseVersionError(version);
  const std::int32_t count = reader.ReadInteger();
  const std::int32_t itemSize = reader.ReadInteger();
  if (count < 0) throw EReadError(ClassName() + " : invalid item count " + std::to_string(count));
  if (itemSize != itemSize_) throw EReadError(ClassName() + " : invalid item size " + std::to_string(itemSize));
  // Checked in 64 bits before malloc, so a forged count cannot request more memory than the stream
  // could fill.
  if (static_cast<std::int64_t>(count) * itemSize_ > reader.Stream().Remaining()) throw EReadError("Stream read error");
  TStreamItems items;
  items.count = count;
  if (count != 0) {
    items.memory.reset(std::malloc(Bytes(count)));
    if (!items.memory) throw std::bad_alloc();
    reader.Read(items.memory.get(), Bytes(count));
  }
  return items;
}

void TBaseList::TakeItems(TStreamItems&& items) {
  if (!(options_ & bloExternalMemory)) std::free(list_);
  // The new block is the list's own, even when the old one was external.
  options_ = static_cast<TBaseListOptions>(options_ & ~bloExternalMemory);
  list_ = items.memory.release();
  capacity_ = items.count;
  count_ = items.count;
}

void TBaseList::ReadContents(TVirtualReader& reader) { TakeItems(ReadItems(reader)); }
