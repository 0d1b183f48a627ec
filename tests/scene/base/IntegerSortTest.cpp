/*
 * Tests SortIntegersWithObjects. It sorts an inclusive index range of a TIntegerList and makes the
 * same swaps in a parallel object list, which may be a TPersistentObjectList or a std::vector. The
 * range is checked against the length of both lists.
 */
#include "scene/base/IntegerSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "SceneBaseTestSupport.h"

namespace {

TEST(SortIntegersWithObjects, ExchangesTheObjectsAlongWithTheIntegers) {
  TIntegerList integers;
  integers.Add(3, 1, 2);
  TTestPoint a, b, c;
  TPersistentObjectList objects;
  objects.Add(&a);
  objects.Add(&b);
  objects.Add(&c);
  // The range 0 to 2 is inclusive: 3, 1, 2 paired with a, b, c become 1, 2, 3 paired with b, c, a.
  SortIntegersWithObjects(0, 2, integers, objects);
  EXPECT_EQ(integers.Get(0), 1);
  EXPECT_EQ(integers.Get(1), 2);
  EXPECT_EQ(integers.Get(2), 3);
  EXPECT_EQ(objects.Get(0), &b);
  EXPECT_EQ(objects.Get(1), &c);
  EXPECT_EQ(objects.Get(2), &a);
  objects.Clear();
}

TEST(SortIntegersWithObjects, SortsAnyRangeAndKeepsThePairsTogether) {
  std::mt19937 rng(17);
  for (int n : {1, 2, 3, 5, 16, 100, 1000}) {
    std::uniform_int_distribution<int> value(-20, 20);
    TIntegerList integers;
    std::vector<int*> objects;
    std::vector<int> payload(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      integers.Add(value(rng));
      // Each object points at a copy of its own integer, so after sorting every pointer must still
      // read the integer beside it.
      payload[static_cast<std::size_t>(i)] = integers.Get(i);
      objects.push_back(&payload[static_cast<std::size_t>(i)]);
    }
    // Lists longer than 4 are sorted only from 2 to n-2, so the elements outside the range must
    // come back untouched.
    const int lo = n > 4 ? 2 : 0, hi = n > 4 ? n - 2 : n - 1;
    std::vector<int> expected(integers.List(), integers.List() + n);
    // hi + 1 because hi is inclusive.
    std::sort(expected.begin() + lo, expected.begin() + hi + 1);
    SortIntegersWithObjects(lo, hi, integers, objects);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(integers.Get(i), expected[static_cast<std::size_t>(i)]) << n << " at " << i;
      EXPECT_EQ(*objects[static_cast<std::size_t>(i)], integers.Get(i)) << n << " at " << i;
    }
  }
}

TEST(SortIntegersWithObjects, RangesBeyondEitherListAreRefused) {
  TIntegerList integers;
  integers.Add(2, 1);
  std::vector<void*> objects(1);
  // hi = 1 exceeds the one-element object list, and hi = 2 then exceeds the two integers; both
  // throw.
  EXPECT_THROW(SortIntegersWithObjects(0, 1, integers, objects), EAssertionFailed);
  objects.resize(2);
  EXPECT_THROW(SortIntegersWithObjects(0, 2, integers, objects), EAssertionFailed);
  // With lo equal to hi there is nothing to swap.
  SortIntegersWithObjects(1, 1, integers, objects);  // nothing to sort
  EXPECT_EQ(integers.Get(0), 2);
}

}  // namespace
