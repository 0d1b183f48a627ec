#pragma once
#include <functional>
#include <memory>

// A repeating timer a widget starts and stops. A widget owns one and can be
// given another, so that tests tick it by hand.
class IntervalTimer {
 public:
  virtual ~IntervalTimer() = default;
  // Starts, or starts again, with this interval: the next tick comes one
  // interval from now.
  virtual void Start(int milliseconds) = 0;
  virtual void Stop() = 0;

  std::function<void()> OnTimer;
};

// A timer of the event loop, precise to the millisecond.
std::unique_ptr<IntervalTimer> NewEventLoopTimer();
