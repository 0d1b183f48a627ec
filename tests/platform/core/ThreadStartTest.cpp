/*
 * Checks that StartThreads returns one thread per requested count, with negative counts treated as
 * zero, and that each thread runs the work exactly once; TryStartThread must return a joinable
 * thread that runs its work.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/ThreadStart.h"

namespace {

TEST(ThreadStart, EveryStartedThreadRunsTheWorkOnce) {
  for (const int count : {-1, 0, 1, 4}) {
    std::atomic<int> runs{0};
    std::vector<std::thread> threads = StartThreads(count, [&runs] { ++runs; });
    EXPECT_EQ(static_cast<int>(threads.size()), std::max(count, 0));
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(runs.load(), std::max(count, 0));
  }
  bool ran = false;
  std::thread one = TryStartThread([&ran] { ran = true; });
  ASSERT_TRUE(one.joinable());
  one.join();
  EXPECT_TRUE(ran);
}

}  // namespace
