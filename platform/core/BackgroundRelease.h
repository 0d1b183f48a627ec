#pragma once
#include <thread>
#include <utility>

#include "platform/core/ThreadStart.h"

// Frees what it is handed on a thread of its own, so that dropping a large
// model (millions of small lists) costs its owner nothing. One release runs
// at a time: the next one, Wait and the destructor wait for it. Used from
// one thread only. When no thread can be started, the value is freed at once.
class BackgroundRelease {
 public:
  BackgroundRelease() = default;
  BackgroundRelease(const BackgroundRelease&) = delete;
  BackgroundRelease& operator=(const BackgroundRelease&) = delete;
  ~BackgroundRelease() { Wait(); }

  template <class Value>
  void Release(Value value) {
    Wait();
    thread_ = TryStartThread([held = std::move(value)]() mutable { Value dropped = std::move(held); });
  }

  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};
