#pragma once
#include <chrono>
#include <cstdint>

// A monotonic counter for frame timing, in ticks of QueryCounterFrequency
// per second.
inline void QueryCounter(std::int64_t& value) {
  value =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// True: the steady clock always exists.
inline bool QueryCounterFrequency(std::int64_t& value) {
  value = 1'000'000'000;
  return true;
}
