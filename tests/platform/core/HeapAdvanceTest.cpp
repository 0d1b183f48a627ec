#include "platform/core/HeapAdvance.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Whatever is asked to be fetched, no more than was set aside is touched,
// and every block is freed at the end, fetched or not (the sanitizers
// tell).
TEST(HeapAdvance, FetchesNoMoreThanItSetAside) {
  const struct {
    std::size_t aside, fetched, touched;
  } cases[] = {{40 * kMiB, 20 * kMiB, 20 * kMiB},
               {40 * kMiB, 100 * kMiB, 40 * kMiB},
               {5 * kMiB + 3, 5 * kMiB + 3, 5 * kMiB + 3},
               {0, kMiB, 0},
               {3 * kMiB, 0, 0}};
  for (const auto& c : cases) {
    HeapAdvance advance(c.aside);
    EXPECT_EQ(advance.Bytes(), c.aside);
    EXPECT_EQ(advance.Fetch(c.fetched), c.touched);
  }
  EXPECT_EQ(HeapAdvance(4 * HeapAdvance::kMostBytes).Bytes(), HeapAdvance::kMostBytes);
}

// Set aside and freed on one thread, fetched on another.
TEST(HeapAdvance, IsFetchedOnAnotherThread) {
  auto advance = std::make_unique<HeapAdvance>(24 * kMiB);
  std::size_t touched = 0;
  std::thread fetcher([&] { touched = advance->Fetch(24 * kMiB); });
  fetcher.join();
  EXPECT_EQ(touched, 24 * kMiB);
  advance.reset();
}

}  // namespace
