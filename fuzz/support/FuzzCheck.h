#pragma once
#include <cstdio>
#include <cstdlib>

// A broken promise ends the run like a crash, so that the fuzzer keeps the
// input as a reproducer and the replay fails on it.
[[noreturn]] inline void FuzzFailure(const char* promise) {
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

inline void FuzzCheck(bool kept, const char* promise) {
  if (!kept) FuzzFailure(promise);
}
