#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>

#include "platform/core/WorkerQueue.h"

// Work on `count` independent items, shared out among worker threads when
// there is enough of it: `work(index)` for every index in [0, count), each
// once. With `serial` set, or where no thread can be started, the calling
// thread does it all, in order. The calling thread takes items too, so
// workers that a busy machine starts late leave it more of them. `work` is
// called from several threads at once, on items of its own; a failure it
// raises reaches the caller once every item taken has ended.
template <class Work>
void ForEachShared(std::size_t count, bool serial, const Work& work) {
  // No more workers than there are items besides the calling thread's.
  const int workers =
      serial || count < 2
          ? 0
          : static_cast<int>(std::min<std::size_t>(WorkerQueue::ProcessorsToRunOn() - 1, count - 1));
  if (workers == 0) {
    for (std::size_t index = 0; index < count; ++index) work(index);
    return;
  }
  std::atomic<std::size_t> next = 0;
  const auto takeItems = [&] {
    for (std::size_t index; (index = next.fetch_add(1)) < count;) work(index);
  };
  WorkerQueue queue(workers, static_cast<std::size_t>(workers));
  for (int w = 0; w < workers; ++w) queue.Add(takeItems);
  takeItems();
  queue.Finish();
}
