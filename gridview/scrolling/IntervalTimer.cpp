/*
 * Backs IntervalTimer with a QTimer, forwarding each timeout to OnTimer when one is set.
 */
#include "gridview/scrolling/IntervalTimer.h"

#include <QTimer>

namespace {

class EventLoopTimer : public IntervalTimer {
 public:
  EventLoopTimer() {
    // Precise timing keeps the short intervals used while rolling.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (OnTimer) OnTimer();
    });
  }

  void Start(int milliseconds) override { timer_.start(milliseconds); }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<IntervalTimer> NewEventLoopTimer() { return std::make_unique<EventLoopTimer>(); }
