#pragma once
#include "gridview/scrolling/IntervalTimer.h"

// Ticks when the test says so and keeps the intervals it was started with.
class HandTimer : public IntervalTimer {
 public:
  void Start(int milliseconds) override {
    active_ = true;
    interval_ = milliseconds;
  }
  void Stop() override { active_ = false; }
  bool Active() const { return active_; }
  int Interval() const { return interval_; }
  void Tick() { OnTimer(); }

 private:
  bool active_ = false;
  int interval_ = 0;
};
