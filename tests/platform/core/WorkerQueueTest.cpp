/*
 * Tests WorkerQueue. Jobs given to Add run exactly once, either on worker threads or, with zero
 * workers, at once on the adding thread. Finish waits for the jobs and rethrows a job's exception.
 * The worker count follows the processors in the CPU affinity mask. Destroying an unfinished queue
 * drops its waiting jobs but waits for the running one.
 */
#include "platform/core/WorkerQueue.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(WorkerQueue, EveryJobRunsOnceWhateverTheWorkers) {
  // Zero workers is included because then Add runs each job itself before returning.
  for (const int workers : {0, 1, 4}) {
    std::vector<std::atomic<int>> runs(500);
    WorkerQueue queue(workers, 3);
    for (std::size_t i = 0; i < runs.size(); ++i) queue.Add([&runs, i] { ++runs[i]; });
    queue.Finish();
    for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << i << ", " << workers << " workers";
  }
}

// Workers go by the processors the process may run on (as under taskset),
// not by all the machine has.
TEST(WorkerQueue, WorkersAreOneFewerThanTheProcessorsToRunOn) {
  cpu_set_t allowed;
  // The expected count is the number of bits set in this process's affinity mask.
  ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
  std::vector<int> processors;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) processors.push_back(cpu);
  EXPECT_EQ(WorkerQueue::ProcessorsToRunOn(), static_cast<int>(processors.size()));
  for (const std::size_t kept : {std::size_t{1}, std::size_t{2}}) {
    if (processors.size() < kept) continue;
    // On a thread of its own, whose processors alone are narrowed.
    std::thread([&] {
      cpu_set_t narrowed;
      CPU_ZERO(&narrowed);
      for (std::size_t k = 0; k < kept; ++k) CPU_SET(processors[k], &narrowed);
      ASSERT_EQ(sched_setaffinity(0, sizeof(narrowed), &narrowed), 0);
      EXPECT_EQ(WorkerQueue::ProcessorsToRunOn(), static_cast<int>(kept));
      // With kept processors, 1000 jobs get kept - 1 workers, leaving one processor for the
      // calling thread; a count of 5 jobs against 10 gets no workers at all.
      EXPECT_EQ(WorkerQueue::WorkersFor(1000, 10), static_cast<int>(kept) - 1);
      EXPECT_EQ(WorkerQueue::WorkersFor(5, 10), 0);
    }).join();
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
  // At least the eleven jobs up to and including the failing one ran; the test leaves open how
  // many after it did.
  EXPECT_GE(runs.load(), 11);
}

TEST(WorkerQueue, WithoutWorkersAJobRunsAtOnceOnTheCallingThread) {
  WorkerQueue queue(0, 1);
  std::thread::id ranOn;
  queue.Add([&] { ranOn = std::this_thread::get_id(); });
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // Without workers, a job's exception comes straight out of Add.
  EXPECT_THROW(queue.Add([] { throw std::length_error("at once"); }), std::length_error);
}

TEST(WorkerQueue, LeftUnfinishedItDropsWaitingJobsAndWaitsForRunningOnes) {
  // The one worker held in the first job until the queue has dropped the
  // others: a dropped job's captures are destroyed with it.
  std::promise<void> started, release;
  std::future<void> running = started.get_future();
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> ran = 0;
  auto queue = std::make_unique<WorkerQueue>(1, 10);
  // The first job reports that it started and then blocks until released, so the other nine stay
  // waiting behind the single worker.
  queue->Add([&started, released, &ran] {
    started.set_value();
    released.wait();
    ++ran;
  });
  // Each waiting job holds a copy of held. Once the local is reset, waiting expires only when all
  // nine jobs have been destroyed, which shows they were dropped.
  auto held = std::make_shared<int>();
  const std::weak_ptr<int> waiting = held;
  for (int i = 0; i < 9; ++i) queue->Add([held, &ran] { ++ran; });
  held.reset();
  running.wait();
  std::atomic<int> ranWhenGone = -1;
  // The queue is destroyed on another thread because that blocks until the running job ends, and
  // only this thread can release it.
  std::thread leaving([&] {
    queue.reset();
    ranWhenGone = ran.load();
  });
  // The deadline bounds the wait, so a queue that keeps its jobs fails the check instead of
  // hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!waiting.expired() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_TRUE(waiting.expired()) << "the waiting jobs are dropped";
  release.set_value();
  leaving.join();
  // A value of 1 shows the destructor returned only after the running job had counted itself.
  EXPECT_EQ(ranWhenGone.load(), 1) << "the running job is waited for";
  EXPECT_EQ(ran.load(), 1) << "only the running job ran";
}

}  // namespace
