#pragma once
#include <chrono>

// Milliseconds on the system's monotonic clock, which every process of the
// machine reads alike: a moment one process notes, another can compare with
// its own.
inline double MonotonicMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
