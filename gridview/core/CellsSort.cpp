#include <random>

#include "gridview/core/Cells.h"

namespace {

// The library's one generator, shared by every storage that has none of its
// own.
int SharedRandom(int range) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, range - 1)(generator);
}

}  // namespace

void TCells::SetRandomSource(RandomSource source) { random_ = std::move(source); }

void TCells::Sort(int col, TSortType type, bool descending) {
  if (col == sortCol_ && sorted_ && descending != descending_) {
    descending_ = descending;
    ReverseRows();
  } else {
    descending_ = descending;
    // A dotted key's pair of tests is the other way round from every other
    // type's, so its ascending sort puts the greatest key first.
    const bool swapped = (type == stIP) != descending;
    Quicksort({col, type, swapped ? -1 : 1}, 0, rowCount_ - 1);
  }
  sortCol_ = col;
  sorted_ = true;
}

void TCells::ReverseRows() {
  for (int i = 0; i < rowCount_ / 2; ++i) ExchangeRows(i, rowCount_ - 1 - i);
}

void TCells::Quicksort(const SortOrder& order, int lo, int hi) {
  if (hi <= lo) return;
  const int p = Partition(order, lo, hi);
  Quicksort(order, lo, p - 1);
  Quicksort(order, p, hi);
}

// Hoare's partition around a random pivot that is never row lo. The pivot
// is held as a cell and travels with the exchanges; an exchange made as I
// and J cross is undone after the loop.
int TCells::Partition(const SortOrder& order, int lo, int hi) {
  auto atMost = [&](const TCell& a, const TCell& b) { return order.sign * CompareSortKeys(order.type, a, b) <= 0; };
  auto atLeast = [&](const TCell& a, const TCell& b) { return order.sign * CompareSortKeys(order.type, a, b) >= 0; };
  const int r = random_ ? random_(hi - lo) : SharedRandom(hi - lo);
  const TCell& pivot = GetCell(order.col, lo + 1 + r);
  int i = lo - 1;
  int j = hi + 1;
  for (;;) {
    ++i;
    if (atMost(pivot, GetCell(order.col, i))) {
      do --j;
      while (!atLeast(pivot, GetCell(order.col, j)));
      if (&GetCell(order.col, j) != &GetCell(order.col, i)) ExchangeRows(i, j);
    }
    if (i >= j) break;
  }
  if (&GetCell(order.col, j) != &GetCell(order.col, i)) ExchangeRows(i, j);
  return i;
}
