#pragma once
#include <chrono>
#include <functional>

class Host;

// Progress of a running import: the dialog's gauge and the window events that
// keep the program responsive. The gauge is written only when its percentage
// changes, and pending events are let through at most once per interval, so a
// large file is not slowed down by the window. The clock is read only when
// the percentage changes and once per kReportsPerClockRead reports, not per line.
class ImportProgress {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kInterval{30};
  static constexpr int kReportsPerClockRead = 4096;

  explicit ImportProgress(Host& host, Clock clock = &std::chrono::steady_clock::now);

  // Shows the percentage (0..100) and, when it reads the clock, lets pending
  // events through if the interval has passed since the last time (or since
  // the start).
  void ShowPercent(int percent);
  // i × 100 / n rounded to the nearest integer (halves to even); n = 0 counts
  // as done.
  void ShowRatio(std::size_t i, std::size_t n);
  // i × 100 div n.
  void ShowWholeRatio(std::size_t i, std::size_t n);

 private:
  Host& host_;
  Clock clock_;
  std::chrono::steady_clock::time_point last_;
  int shown_ = -1;
  int sinceClock_ = 0;  // reports since the clock was last read
};
