/*
 * Runs jobs on worker threads fed through one bounded deque. Add blocks while limit_ jobs wait,
 * and each worker takes jobs from the front. The first exception a job throws is kept in failure_
 * and empties the queue; from then on Add returns without queueing, and Finish rethrows it. Stop
 * closes the queue and joins the workers: through Finish they first run what waits, while the
 * destructor drops it.
 */
#include "platform/core/WorkerQueue.h"

#include <sched.h>

#include <algorithm>

#include "platform/core/ThreadStart.h"

WorkerQueue::WorkerQueue(int workers, std::size_t waiting)
    : limit_(std::max<std::size_t>(waiting, 1)), threads_(StartThreads(workers, [this] { Work(); })) {}

WorkerQueue::~WorkerQueue() { Stop(true); }

int WorkerQueue::ProcessorsToRunOn() {
  // The processors the process may run on (taskset, a container's set of
  // processors), not all the machine has: workers beyond them only take
  // turns.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

int WorkerQueue::WorkersFor(std::size_t items, std::size_t serialItems) {
  if (items < serialItems) return 0;
  // With 8 processors this gives 7 workers; with one it gives 0, so Add runs every job inline.
  return ProcessorsToRunOn() - 1;
}

void WorkerQueue::Add(Job job) {
  if (threads_.empty()) return job();
  {
    std::unique_lock lock(mutex_);
    jobTaken_.wait(lock, [this] { return jobs_.size() < limit_ || failure_; });
    if (failure_) return;  // Finish raises it
    jobs_.push_back(std::move(job));
  }
  jobAdded_.notify_one();
}

void WorkerQueue::Finish() {
  Stop(false);
  if (failure_) std::rethrow_exception(failure_);
}

void WorkerQueue::Stop(bool drop) {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    if (drop) jobs_.clear();
  }
  jobAdded_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void WorkerQueue::Work() {
  for (;;) {
    Job job;
    bool wasFull = false;
    {
      std::unique_lock lock(mutex_);
      jobAdded_.wait(lock, [this] { return !jobs_.empty() || closed_; });
      if (jobs_.empty()) return;
      wasFull = jobs_.size() == limit_;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Only a full queue can have Add waiting.
    if (wasFull) jobTaken_.notify_one();
    try {
      job();
    } catch (...) {
      {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
        jobs_.clear();
      }
      // Wakes an Add blocked on a full queue, so it sees failure_ and returns.
      jobTaken_.notify_one();
    }
  }
}
