#pragma once
#include <functional>
#include <memory>

// The timer that repeats a held button's click. Tests put their own in
// place of the event loop's through SetRepeatTimerFactory.
class RepeatTimer {
 public:
  virtual ~RepeatTimer() = default;
  // Starts (or restarts) ticking every `milliseconds`.
  virtual void Start(int milliseconds) = 0;
  // The next ticks come every `milliseconds`, counted from now.
  virtual void SetInterval(int milliseconds) = 0;
  virtual void Stop() = 0;

  std::function<void()> OnTick;
};

using RepeatTimerFactory = std::function<std::unique_ptr<RepeatTimer>()>;
// An empty factory gives timers of the event loop.
void SetRepeatTimerFactory(RepeatTimerFactory factory);
std::unique_ptr<RepeatTimer> MakeRepeatTimer();
