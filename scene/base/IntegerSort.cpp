/*
 * Quicksort of an integer list in which every swap is mirrored by a caller-supplied exchange, so a
 * parallel object list stays aligned with its keys.
 */
#include "scene/base/IntegerSort.h"

namespace {

struct Sorter {
  std::int32_t* keys;
  const std::function<void(std::int32_t, std::int32_t)>& exchangeObjects;

  void Exchange(std::int32_t i, std::int32_t j) {
    std::swap(keys[i], keys[j]);
    exchangeObjects(i, j);
  }

  void Sort(std::int32_t lo, std::int32_t hi) {
    if (lo + 1 < hi) {
      do {
        std::int32_t i = lo, j = hi;
        // The pivot value is copied, so later swaps of its slot do not change it; lo + (hi − lo) /
        // 2 cannot overflow where lo + hi could.
        const std::int32_t pivot = keys[lo + (hi - lo) / 2];
        do {
          while (keys[i] < pivot) ++i;
          while (keys[j] > pivot) --j;
          if (i <= j) {
            Exchange(i, j);
            ++i;
            --j;
          }
        } while (i <= j);
        // Recurses into the left part and loops on the right part, so only left partitions add
        // recursion depth.
        if (j > lo) Sort(lo, j);
        lo = i;
      } while (lo < hi);
    } else if (hi == lo + 1 && keys[hi] < keys[lo]) {
      Exchange(lo, hi);
    }
  }
};

}  // namespace

void SortIntegersWithExchange(std::int32_t lo, std::int32_t hi, TIntegerList& integers, std::int64_t objectCount,
                              const std::function<void(std::int32_t, std::int32_t)>& exchangeObjects) {
  if (lo >= hi) return;
  // Checked only after the empty-range return, so lo >= hi is accepted whatever the list sizes.
  Assert(lo >= 0 && hi < integers.Count() && hi < objectCount, "Sort range outside the lists");
  Sorter{integers.List(), exchangeObjects}.Sort(lo, hi);
}

void SortIntegersWithObjects(std::int32_t lo, std::int32_t hi, TIntegerList& integers, TPersistentObjectList& objects) {
  SortIntegersWithExchange(lo, hi, integers, objects.Count(), [&objects](std::int32_t i, std::int32_t j) {
    TObject* item = objects.Get(i);
    objects.Put(i, objects.Get(j));
    objects.Put(j, item);
  });
}
