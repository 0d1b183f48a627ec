#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>

#include "platform/core/ParallelEach.h"

// A front-to-back search for the first item that fails a test, shared out in
// pieces among worker threads when the items are many: testing the million
// rows of a table reads more memory than one core streams in a frame's time.

// The first index in [0, count) for which `fails(index)` holds, or `count`:
// what a loop from 0 gives. Below `serialItems` items, or where no thread can
// be started, the calling thread searches alone. The calling thread takes
// pieces too, so workers that a busy machine starts late leave it more of
// them. `fails` is called from several threads at once, so it may only read;
// a failure it raises reaches the caller.
template <class Fails>
std::size_t FirstFailing(std::size_t count, std::size_t serialItems, const Fails& fails) {
  constexpr std::size_t kPiece = 16384;
  std::atomic<std::size_t> first = count;
  // Taken in order when searched alone: the pieces behind the first
  // failure then test nothing.
  ForEachShared((count + kPiece - 1) / kPiece, count < serialItems, [&](std::size_t piece) {
    std::size_t at = piece * kPiece;
    // A piece wholly behind a failure found already cannot hold the first.
    const std::size_t end = std::min({at + kPiece, count, first.load()});
    while (at < end && !fails(at)) ++at;
    if (at == end) return;
    for (std::size_t seen = first.load(); at < seen && !first.compare_exchange_weak(seen, at);) {
    }
  });
  return first.load();
}
