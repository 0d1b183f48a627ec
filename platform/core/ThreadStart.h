#pragma once
#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// Starting worker threads where the system may refuse one: the work is then
// done by the threads already running, or by the caller alone.

// A thread running `work`; an empty one (not joinable) when the system
// refuses it.
template <class Work>
std::thread TryStartThread(Work work) {
  try {
    return std::thread(std::move(work));
  } catch (const std::system_error&) {
    return {};
  }
}

// Up to `count` threads running `work`, fewer from the first one refused.
template <class Work>
std::vector<std::thread> StartThreads(int count, const Work& work) {
  std::vector<std::thread> threads;
  // Room for all first: a started thread is never lost to a failed growth.
  threads.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    std::thread thread = TryStartThread(work);
    if (!thread.joinable()) break;
    threads.push_back(std::move(thread));
  }
  return threads;
}
