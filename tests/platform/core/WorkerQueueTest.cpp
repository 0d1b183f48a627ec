#include "platform/core/WorkerQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(WorkerQueue, EveryJobRunsOnceWhateverTheWorkers) {
  for (const int workers : {0, 1, 4}) {
    std::vector<std::atomic<int>> runs(500);
    WorkerQueue queue(workers, 3);
    for (std::size_t i = 0; i < runs.size(); ++i) queue.Add([&runs, i] { ++runs[i]; });
    queue.Finish();
    for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << i << ", " << workers << " workers";
  }
}

TEST(WorkerQueue, AFailingJobIsRaisedByFinish) {
  std::atomic<int> runs = 0;
  WorkerQueue queue(3, 2);
  for (int i = 0; i < 100; ++i)
    queue.Add([&runs, i] {
      ++runs;
      if (i == 10) throw std::length_error("job 10");
    });
  EXPECT_THROW(queue.Finish(), std::length_error);
  EXPECT_GE(runs.load(), 11);
}

TEST(WorkerQueue, WithoutWorkersAJobRunsAtOnceOnTheCallingThread) {
  WorkerQueue queue(0, 1);
  std::thread::id ranOn;
  queue.Add([&] { ranOn = std::this_thread::get_id(); });
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_THROW(queue.Add([] { throw std::length_error("at once"); }), std::length_error);
}

TEST(WorkerQueue, LeftUnfinishedItDropsWaitingJobsAndWaitsForRunningOnes) {
  std::atomic<int> finished = 0;
  {
    WorkerQueue queue(1, 10);
    for (int i = 0; i < 10; ++i)
      queue.Add([&finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++finished;
      });
  }
  const int seen = finished.load();
  EXPECT_LT(seen, 10);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(finished.load(), seen);  // nothing ran after the queue was gone
}

}  // namespace
