/*
 * Decides how repeat timers are made: through the factory a test installed, or, when none is set,
 * as a QTimer that calls OnTick on each timeout.
 */
#include "controls/buttons/RepeatTimer.h"

#include <QTimer>

namespace {

class EventLoopRepeatTimer : public RepeatTimer {
 public:
  EventLoopRepeatTimer() {
    // An empty OnTick makes a timeout do nothing.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (OnTick) OnTick();
    });
  }
  void Start(int milliseconds) override { timer_.start(milliseconds); }
  void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

// A function-local static, so the factory exists on first use and starts empty.
RepeatTimerFactory& Factory() {
  static RepeatTimerFactory factory;
  return factory;
}

}  // namespace

void SetRepeatTimerFactory(RepeatTimerFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<RepeatTimer> MakeRepeatTimer() {
  return Factory() ? Factory()() : std::make_unique<EventLoopRepeatTimer>();
}
