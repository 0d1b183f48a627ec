#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "scene/base/PersistentObjectList.h"
#include "scene/base/ScalarItemLists.h"

// Sorts the integers from index lo to hi (inclusive) ascending, quicksort
// with Hoare partitioning around the middle element, and makes every
// exchange at the same positions of the parallel object list too. Both
// lists must reach index hi (assertion).
void SortIntegersWithObjects(std::int32_t lo, std::int32_t hi, TIntegerList& integers, TPersistentObjectList& objects);

template <class T>
void SortIntegersWithObjects(std::int32_t lo, std::int32_t hi, TIntegerList& integers, std::vector<T*>& objects);

// The sort itself, with the exchange of two object positions left to the
// caller.
void SortIntegersWithExchange(std::int32_t lo, std::int32_t hi, TIntegerList& integers, std::int64_t objectCount,
                              const std::function<void(std::int32_t, std::int32_t)>& exchangeObjects);

template <class T>
void SortIntegersWithObjects(std::int32_t lo, std::int32_t hi, TIntegerList& integers, std::vector<T*>& objects) {
  SortIntegersWithExchange(lo, hi, integers, static_cast<std::int64_t>(objects.size()),
                           [&objects](std::int32_t i, std::int32_t j) { std::swap(objects[i], objects[j]); });
}
