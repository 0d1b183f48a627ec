/*
 * Checks FirstFailing, which returns the lowest index below a count whose test returns true, or
 * the count itself when none does. Each case runs with the second argument at 0 and at one past
 * the count, and both must match a loop from the front.
 */
#include "platform/core/ParallelSearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

// Whatever the stretches the items fall into, the first failing item is
// found, as a loop from the front finds it.
TEST(FirstFailing, FindsWhatALoopFromTheFrontFinds) {
  struct Case {
    std::size_t Count;
    std::vector<std::size_t> Failing;
    std::size_t Expected;
  };
  // Failing items in any order give the smallest: {998, 3} gives 3, and failures at 100002, 12345
  // and 99999 give 12345; no failure gives the count.
  const Case cases[] = {{0, {}, 0},           {1, {}, 1},          {1, {0}, 0},
                        {1000, {}, 1000},     {1000, {0}, 0},      {1000, {999}, 999},
                        {1000, {998, 3}, 3},  {1000, {500, 501}, 500}, {7, {6, 5, 4}, 4},
                        {100003, {100002, 12345, 99999}, 12345}};
  for (const Case& c : cases) {
    std::vector<char> fails(c.Count, 0);
    for (std::size_t at : c.Failing) fails[at] = 1;
    for (const std::size_t serialItems : {std::size_t{0}, c.Count + 1}) {
      EXPECT_EQ(FirstFailing(c.Count, serialItems, [&](std::size_t i) { return fails[i] != 0; }), c.Expected)
          << c.Count << " items, serial below " << serialItems;
    }
  }
}

TEST(FirstFailing, EveryItemIsTestedOnceWhenNoneFails) {
  std::vector<std::atomic<int>> tests(50000);
  // After the increment each counter is 1, which is not below 1, so no item fails: the result is
  // the count, and every counter must end at exactly 1.
  EXPECT_EQ(FirstFailing(tests.size(), 0, [&](std::size_t i) { return ++tests[i] < 1; }), tests.size());
  for (std::size_t i = 0; i < tests.size(); ++i) ASSERT_EQ(tests[i].load(), 1) << i;
}

TEST(FirstFailing, AFailureOfTheTestReachesTheCaller) {
  for (const std::size_t thrower : {std::size_t{0}, std::size_t{49999}})
    EXPECT_THROW(FirstFailing(50000, 0,
                              [&](std::size_t i) {
                                // A throw on the first or last item must come out of FirstFailing
                                // as that exception instead of being taken as a result.
                                if (i == thrower) throw std::length_error("item");
                                return false;
                              }),
                 std::length_error);
}

}  // namespace
