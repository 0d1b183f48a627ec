#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Jobs handed by one thread to worker threads, which take them in the order
// given, while the handing thread goes on with its own work. With no workers
// a job runs at once on the handing thread.
class WorkerQueue {
 public:
  using Job = std::function<void()>;

  // At most `waiting` jobs wait to be taken: Add blocks beyond, which bounds
  // the memory the jobs hold.
  WorkerQueue(int workers, std::size_t waiting);
  // Drops the jobs not yet taken and waits for those running.
  ~WorkerQueue();
  WorkerQueue(const WorkerQueue&) = delete;
  WorkerQueue& operator=(const WorkerQueue&) = delete;

  void Add(Job job);
  // Waits until every job has run; the first failure of a job is raised
  // here (without workers, by the Add that ran it).
  void Finish();

  // The workers worth starting for `items` items of work: none below
  // `serialItems`, otherwise one fewer than the processors the process may
  // run on, as the handing thread works meanwhile.
  static int WorkersFor(std::size_t items, std::size_t serialItems);
  // The processors this process may run on, at least one.
  static int ProcessorsToRunOn();

 private:
  void Work();
  // Waits for the workers to end; `drop` leaves the waiting jobs undone.
  void Stop(bool drop);

  std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable jobAdded_;  // workers wait on it
  std::condition_variable jobTaken_;  // Add waits on it while the queue is full
  std::deque<Job> jobs_;
  bool closed_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};
