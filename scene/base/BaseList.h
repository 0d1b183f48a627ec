#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "scene/base/PersistentObject.h"

// Option flags of a typed list.
using TBaseListOptions = std::uint8_t;
// The memory belongs to someone else and is never freed by the list.
inline constexpr TBaseListOptions bloExternalMemory = 1;
// Raising Count zero-fills the new items (set at creation).
inline constexpr TBaseListOptions bloSetCountResetsMemory = 2;

// A contiguous, growable array of fixed-size items that streams as raw
// bytes and can be handed to OpenGL as a plain array. Growth is by GrowBy
// items at a time.
class TBaseList : public TPersistentObject {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  ~TBaseList() override;

  std::int32_t Count() const { return count_; }
  std::int32_t Capacity() const { return capacity_; }
  std::int32_t GrowBy() const { return growBy_; }
  // At least 1, so that a full list can always grow.
  void SetGrowBy(std::int32_t growBy) { growBy_ = growBy < 1 ? 1 : growBy; }
  std::int32_t ItemSize() const { return itemSize_; }
  TBaseListOptions Options() const { return options_; }
  // Only bloSetCountResetsMemory can be changed here; bloExternalMemory
  // follows the memory (UseMemory, SetCapacity).
  void SetOptions(TBaseListOptions options);

  // The items, contiguous.
  void* List() const { return list_; }
  // List + index × ItemSize, unchecked.
  void* ItemAddress(std::int32_t index) const { return static_cast<char*>(list_) + std::int64_t(index) * itemSize_; }

  // A negative count is an assertion failure. Raising it past Capacity
  // raises the capacity to it.
  void SetCount(std::int32_t n);
  // Reallocates to n items. Count is cut to n when larger, so that no item
  // lies outside the memory. External memory is left to its owner after
  // its items are copied into the list's own memory.
  virtual void SetCapacity(std::int32_t n);
  // Count and Capacity to 0.
  void Flush();
  // Makes the list a view of `count` items in memory owned by the caller,
  // which must outlive that use (Count and Capacity become `count`).
  void UseMemory(void* memory, std::int32_t count);

  // From another list: its GrowBy, its Count as Capacity and Count, and its
  // items when it is of this class (zeroed items otherwise). From nothing:
  // Flush. Anything else: the persistent default.
  void Assign(const TPersistent* source) override;

  // Archive version 0, Count, ItemSize, then Count × ItemSize raw bytes.
  void WriteContents(TVirtualWriter& writer) const override;
  // Refuses a negative count, an item size other than this class's and
  // more items than the stream holds before allocating anything; a refused
  // stream leaves the list as it was.
  void ReadContents(TVirtualReader& reader) override;

 protected:
  explicit TBaseList(std::int32_t itemSize) : itemSize_(itemSize) {}
  // Items read from a stream and held aside, so that a descendant can read
  // its own fields before the list takes them.
  struct TStreamItems {
    std::int32_t count = 0;
    std::unique_ptr<void, void (*)(void*)> memory{nullptr, std::free};
  };
  // Reads what WriteContents writes, leaving the list alone.
  TStreamItems ReadItems(TVirtualReader& reader) const;
  // Frees the old items and takes the read ones: Capacity and Count become
  // their count.
  void TakeItems(TStreamItems&& items);

  void CheckIndex(std::int32_t index) const;
  // Grows the capacity by GrowBy steps until `extra` more items fit; the
  // index of the first of them. Count includes them.
  std::int32_t AddItems(std::int32_t extra);

 private:
  std::size_t Bytes(std::int32_t items) const { return static_cast<std::size_t>(items) * itemSize_; }

  void* list_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t capacity_ = 0;
  std::int32_t growBy_ = 16;
  const std::int32_t itemSize_;
  TBaseListOptions options_ = bloSetCountResetsMemory;
};

// A typed view of a TBaseList descendant: items of type Item.
template <class Base, class Item>
class TTypedList : public Base {
 public:
  TTypedList() : Base(sizeof(Item)) {}

  Item* List() const { return static_cast<Item*>(Base::List()); }
  // Indexes outside 0..Count−1 raise EListError.
  Item Get(std::int32_t index) const {
    this->CheckIndex(index);
    return List()[index];
  }
  void Put(std::int32_t index, const Item& item) {
    this->CheckIndex(index);
    List()[index] = item;
  }
  std::int32_t Add(const Item& item) {
    const std::int32_t index = this->AddItems(1);
    List()[index] = item;
    return index;
  }
};
