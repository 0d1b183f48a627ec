/*
 * Throttles import progress. The gauge is set only when the percentage is new. Letting window
 * events through depends both on a report counter and on the interval read from the injected
 * clock.
 */
#include "files/import/ImportProgress.h"

#include <cmath>
#include <utility>

#include "model/ControlNames.h"
#include "model/Host.h"

ImportProgress::ImportProgress(Host& host, Clock clock) : host_(host), clock_(std::move(clock)), last_(clock_()) {}

void ImportProgress::ShowPercent(int percent) {
  if (percent != shown_) {
    shown_ = percent;
    host_.SetValue(f_Import::g_Szazalek, percent);
  } else if (++sinceClock_ < kReportsPerClockRead) {
    return;
  }
  sinceClock_ = 0;
  const auto now = clock_();
  if (now - last_ >= kInterval) {
    last_ = now;
    host_.ProcessMessages();
  }
}

void ImportProgress::ShowRatio(std::size_t i, std::size_t n) {
  ShowPercent(n == 0 ? 100 : static_cast<int>(std::nearbyint(static_cast<double>(i) * 100.0 / static_cast<double>(n))));
}

void ImportProgress::ShowWholeRatio(std::size_t i, std::size_t n) {
  // Integer division truncates: 2 of 3 gives 66 where ShowRatio gives 67. The product i * 100 is
  // taken in size_t.
  ShowPercent(n == 0 ? 100 : static_cast<int>(i * 100 / n));
}
