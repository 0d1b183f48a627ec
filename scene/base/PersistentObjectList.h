#pragma once
#include <cstdint>
#include <functional>

#include "scene/base/PersistentObject.h"

// A growable array of object pointers that streams its contents by class
// name. The list owns its items in that its destructor and ReadContents free
// them; Clear, Delete, Remove and Pop only let go of them.
class TPersistentObjectList : public TPersistentObject {
 public:
  static const TPersistentObjectClass& Class();
  const TPersistentObjectClass& ClassType() const override { return Class(); }

  // Called for each object ReadContents makes, before it reads itself.
  using TObjectReadHandler = std::function<void(TObject* object)>;
  // The deepest nesting of lists inside lists that ReadContents accepts.
  static constexpr int MaxReadNesting = 1000;

  TPersistentObjectList() = default;
  ~TPersistentObjectList() override;

  TObject* const* List() const { return items_; }
  std::int32_t Count() const { return count_; }
  std::int32_t Capacity() const { return capacity_; }
  std::int32_t GrowBy() const { return growBy_; }
  // At least 1, so that a full list can always grow.
  void SetGrowBy(std::int32_t growBy) { growBy_ = growBy < 1 ? 1 : growBy; }

  // Raises EListError "Invalid list index".
  [[noreturn]] virtual void Error() const;
  virtual void ObjectRead(TObject* object);

  std::int32_t Add(TObject* item);
  void Insert(std::int32_t index, TObject* item);
  // The item is not freed.
  void Delete(std::int32_t index);
  // The index the item had, or −1.
  std::int32_t Remove(TObject* item);
  std::int32_t IndexOf(const TObject* item) const;
  // Indexes outside 0..Count−1 raise Error.
  TObject* Get(std::int32_t index) const;
  void Put(std::int32_t index, TObject* item);
  // Cuts Count to n when larger; dropped items are not freed.
  void SetCapacity(std::int32_t n);
  // New slots hold nil.
  void SetCount(std::int32_t n);
  // Count and Capacity become 0; items are not freed.
  void Clear();
  // Frees every item, the last first; the slots become nil.
  void FreeItems();
  void FreeAndClear();
  // The last item, taken off the list; nil when empty.
  TObject* Pop();

  // Archive version 0, then the list: each persistent item as its class
  // name (first time) or class index (later), then its contents; nil as
  // false and 0. Any other object raises EWriteError: a memory address
  // means nothing in a stream.
  void WriteContents(TVirtualWriter& writer) const override;
  // Reads what WriteContents writes, calling ObjectRead (or the handler)
  // for each object made, and only then frees the old items and takes the
  // new ones: a stream that fails part-way leaves the list as it was. More
  // than MaxReadNesting lists inside one another, this one counted, make a
  // broken archive.
  void ReadContents(TVirtualReader& reader) override;
  void ReadContents(TVirtualReader& reader, const TObjectReadHandler& onObjectRead);

 private:
  void Grow();
  void Reallocate(std::int32_t capacity);

  TObject** items_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t capacity_ = 0;
  std::int32_t growBy_ = 16;
};
