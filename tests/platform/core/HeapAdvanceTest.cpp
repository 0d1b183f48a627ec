#include "platform/core/HeapAdvance.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Whatever is asked to be fetched, no more than was set aside is touched,
// and every block is freed, here or at the end (the sanitizers tell).
TEST(HeapAdvance, FetchesNoMoreThanItSetAsideAndFreesEveryBlock) {
  const struct {
    std::size_t aside, fetched;
  } cases[] = {{40 * kMiB, 20 * kMiB}, {40 * kMiB, 100 * kMiB}, {5 * kMiB + 3, 5 * kMiB + 3}, {0, kMiB}};
  for (const auto& c : cases) {
    HeapAdvance advance(c.aside);
    EXPECT_EQ(advance.Bytes(), c.aside);
    advance.FetchAndFree(c.fetched);
    EXPECT_EQ(advance.Bytes(), 0u);
  }
  HeapAdvance never(3 * kMiB);
  EXPECT_EQ(HeapAdvance(4 * HeapAdvance::kMostBytes).Bytes(), HeapAdvance::kMostBytes);
}

// Set aside on one thread, fetched and freed on another.
TEST(HeapAdvance, IsFetchedOnAnotherThread) {
  HeapAdvance advance(24 * kMiB);
  std::thread fetcher([&advance] { advance.FetchAndFree(24 * kMiB); });
  fetcher.join();
  EXPECT_EQ(advance.Bytes(), 0u);
}

}  // namespace
