/*
 * Checks ForEachShared, which calls a work function once for each index below a count, either in
 * parallel or, with the serial flag set, in order on the calling thread. Each test passes a lambda
 * that records what it saw, and an exception thrown by the work must come back out of the call.
 */
#include "platform/core/ParallelEach.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ForEachShared, EveryItemIsWorkedOnOnce) {
  // Zero and one are the edge counts; each count runs both in parallel and serially.
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5000}})
    for (const bool serial : {false, true}) {
      // Atomic, so that two threads running the same index would still both be counted instead of
      // racing.
      std::vector<std::atomic<int>> runs(count);
      ForEachShared(count, serial, [&](std::size_t i) { ++runs[i]; });
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << i << " of " << count << ", " << serial;
    }
}

TEST(ForEachShared, SerialWorkIsDoneInOrderOnTheCallingThread) {
  std::vector<std::size_t> order;
  const std::thread::id caller = std::this_thread::get_id();
  bool elsewhere = false;
  ForEachShared(100, true, [&](std::size_t i) {
    order.push_back(i);
    elsewhere = elsewhere || std::this_thread::get_id() != caller;
  });
  ASSERT_EQ(order.size(), 100u);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
  EXPECT_FALSE(elsewhere);
}

TEST(ForEachShared, AFailureOfTheWorkReachesTheCaller) {
  for (const bool serial : {false, true})
    for (const std::size_t thrower : {std::size_t{0}, std::size_t{4999}})
      EXPECT_THROW(ForEachShared(5000, serial,
                                 [&](std::size_t i) {
                                   // The first and the last index throw in turn, so the failure
                                   // must reach the caller whether it comes early or at the very
                                   // end.
                                   if (i == thrower) throw std::length_error("item");
                                 }),
                   std::length_error)
          << thrower << ", " << serial;
}

}  // namespace
