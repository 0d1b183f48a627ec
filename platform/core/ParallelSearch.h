#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/WorkerQueue.h"

// A front-to-back search for the first item that fails a test, the items cut
// into one stretch per thread when they are many: testing the million rows of
// a table reads more memory than one core streams in a frame's time.

// The first index in [0, count) for which `fails(index)` holds, or `count`:
// what a loop from 0 gives. Below `serialItems` items, or where no thread can
// be started, the calling thread searches alone. `fails` is called from
// several threads at once, so it may only read; a failure it raises reaches
// the caller.
template <class Fails>
std::size_t FirstFailing(std::size_t count, std::size_t serialItems, const Fails& fails) {
  const auto search = [&fails](std::size_t at, std::size_t end) {
    while (at < end && !fails(at)) ++at;
    return at;
  };
  const int workers = WorkerQueue::WorkersFor(count, serialItems);
  if (workers == 0) return search(0, count);
  const std::size_t stretches = static_cast<std::size_t>(workers) + 1;
  const std::size_t length = (count + stretches - 1) / stretches;
  const auto endOf = [&](std::size_t stretch) { return std::min((stretch + 1) * length, count); };
  std::vector<std::size_t> found(stretches);
  {
    WorkerQueue queue(workers, stretches);
    for (std::size_t s = 1; s < stretches; ++s)
      queue.Add([&, s] { found[s] = search(std::min(s * length, count), endOf(s)); });
    found[0] = search(0, endOf(0));
    queue.Finish();
  }
  for (std::size_t s = 0; s < stretches; ++s)
    if (found[s] < endOf(s)) return found[s];
  return count;
}
