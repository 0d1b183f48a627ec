/*
 * Tests TVcTimer, whose ticks come from a worker thread and by default run on the GUI thread; with
 * SyncEvent off they run on the worker itself. Pump drives the GUI event loop, since ticks sent to
 * the GUI thread reach the handler only while events are processed. TickLog's handler records how
 * many ticks ran, on which thread and how many overlapped. ReportLog catches error reports. The
 * tests cover ticking, the settings that stop it, disabling, a changed interval, errors, and
 * destroying a timer while it runs.
 */
#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "controls/system/ThreadedTimer.h"
#include "platform/CommandWrapper.h"
#include "platform/core/SilentAbort.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long a test waits for ticks it expects: a loaded machine may start
// the worker late and run it seldom.
constexpr std::chrono::milliseconds kAtMost = 10s;

// Runs the GUI thread's event loop for a while, or until the condition holds.
void Pump(
    std::chrono::milliseconds duration, const std::function<bool()>& done = [] { return false; }) {
  // The deadline is fixed once. Each round handles events for at most 5 ms, then sleeps 1 ms so
  // the worker gets time. done is checked before every round, so Pump returns at once if it
  // already holds.
  const auto end = Clock::now() + duration;
  while (Clock::now() < end && !done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(1ms);
  }
}

// What a handler saw: how many ticks, on which thread, how many at once.
struct TickLog {
  // Atomics, because with SyncEvent off the handler runs on the worker while the test thread reads
  // these.
  std::atomic<int> ticks = 0;
  // Handlers running right now; mostAtOnce keeps the highest value it reached.
  std::atomic<int> inside = 0;
  std::atomic<int> mostAtOnce = 0;
  std::atomic<bool> offGuiThread = false;

  // work keeps the handler busy, which gives overlapping ticks room to show. also runs last and
  // gets the sender as its timer.
  TNotifyEvent Handler(std::chrono::milliseconds work = 0ms,
                       std::function<void(TVcTimer&)> also = {}) {
    return [this, work, also](QObject* sender) {
      const int now = ++inside;
      if (now > mostAtOnce) mostAtOnce = now;
      if (QThread::currentThread() != QCoreApplication::instance()->thread()) offGuiThread = true;
      std::this_thread::sleep_for(work);
      // Counted before also runs, so also sees the current tick included: on the third tick it
      // reads 3.
      ++ticks;
      --inside;
      // also runs after the log is updated, so a handler that deletes its timer does so only after
      // its tick is counted.
      if (also) also(static_cast<TVcTimer&>(*sender));
    };
  }
};

// Records the error reports of a test instead of failing on them.
class ReportLog {
 public:
  ReportLog() {
    SetErrorReporter([this](const std::string& message) { messages.push_back(message); });
  }
  // After the scope, any report fails the running test.
  ~ReportLog() {
    SetErrorReporter([](const std::string& message) { ADD_FAILURE() << "Error reported: " << message; });
  }
  std::vector<std::string> messages;
};

// A 10 ms interval with a 20 ms handler would overlap ticks if they ran in parallel; a peak of 1
// shows they are run one after another.
TEST(ThreadedTimer, TicksOneAtATimeOnTheGuiThread) {
  TickLog log;
  TVcTimer timer;
  timer.SetInterval(10);
  timer.SetOnTimer(log.Handler(20ms));
  Pump(kAtMost, [&] { return log.ticks >= 3; });
  timer.SetEnabled(false);
  EXPECT_GE(log.ticks, 3);
  EXPECT_EQ(log.mostAtOnce, 1);
  EXPECT_FALSE(log.offGuiThread);
}

// Each row breaks one setting, checks 150 ms pass without a tick, then restores it. The "no
// handler" row is restored by setting the handler again.
TEST(ThreadedTimer, NoTicksUntilEverySettingAllowsThem) {
  struct Case {
    const char* what;
    std::function<void(TVcTimer&)> spoil, repair;
  };
  const Case cases[] = {
      {"Interval 0", [](TVcTimer& t) { t.SetInterval(0); }, [](TVcTimer& t) { t.SetInterval(10); }},
      {"no handler", [](TVcTimer& t) { t.SetOnTimer(nullptr); }, {}},
      {"not threaded", [](TVcTimer& t) { t.SetThreaded(false); }, [](TVcTimer& t) { t.SetThreaded(true); }},
      {"disabled", [](TVcTimer& t) { t.SetEnabled(false); }, [](TVcTimer& t) { t.SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TickLog log;
    TVcTimer timer;
    timer.SetInterval(10);
    timer.SetOnTimer(log.Handler());
    c.spoil(timer);
    Pump(150ms);
    EXPECT_EQ(log.ticks, 0);
    if (c.repair)
      c.repair(timer);
    else
      timer.SetOnTimer(log.Handler());
    Pump(kAtMost, [&] { return log.ticks >= 2; });
    EXPECT_GE(log.ticks, 2);
  }
}

// also sees 3 on the third tick and disables there; the extra 100 ms shows no fourth tick follows.
TEST(ThreadedTimer, DisablingInsideATickStopsAtThatTick) {
  TickLog log;
  TVcTimer timer;
  timer.SetInterval(5);
  timer.SetOnTimer(log.Handler(0ms, [&log](TVcTimer& sender) {
    if (log.ticks == 3) sender.SetEnabled(false);
  }));
  Pump(kAtMost, [&] { return log.ticks >= 3; });
  Pump(100ms);
  EXPECT_EQ(log.ticks, 3);
}

// While the GUI thread sleeps without handling events, the worker's tick waits in the queue;
// disabling before the pump must discard it.
TEST(ThreadedTimer, DisablingDropsATickAlreadyQueued) {
  TickLog log;
  TVcTimer timer;
  timer.SetInterval(5);
  timer.SetOnTimer(log.Handler());
  // The GUI thread is busy: the worker queues its tick and waits.
  std::this_thread::sleep_for(100ms);
  timer.SetEnabled(false);
  Pump(100ms);
  EXPECT_EQ(log.ticks, 0);
}

// The first wait is 2000 ms. Even 700 ms in (200 + 500), after the interval became 5 ms, no tick
// has come, so the running wait is not cut short; the next waits use 5 ms.
TEST(ThreadedTimer, ANewIntervalAppliesFromTheNextWait) {
  TickLog log;
  TVcTimer timer;
  timer.SetInterval(2000);
  timer.SetOnTimer(log.Handler());
  // The worker is inside its long wait, also where threads start slowly.
  std::this_thread::sleep_for(200ms);
  timer.SetInterval(5);
  Pump(500ms);
  EXPECT_EQ(log.ticks, 0);
  Pump(kAtMost, [&] { return log.ticks >= 3; });
  EXPECT_GE(log.ticks, 3);
}

// Rows: whether ticks run on the GUI thread, what the first tick throws, and the reports expected.
// A runtime_error is reported with a full stop added; SilentAbort is not reported. Ticking goes on
// either way.
TEST(ThreadedTimer, ErrorsAreReportedAndTickingGoesOn) {
  struct Case {
    bool syncEvent;
    std::function<void()> fail;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {true, [] { throw std::runtime_error("Tick failed"); }, {"Tick failed."}},
      {true, [] { throw SilentAbort(); }, {}},
      {false, [] { throw std::runtime_error("Worker tick failed"); }, {"Worker tick failed."}},
      {false, [] { throw SilentAbort(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "SyncEvent " << c.syncEvent);
    ReportLog reports;
    TickLog log;
    TVcTimer timer;
    timer.SetSyncEvent(c.syncEvent);
    timer.SetInterval(5);
    timer.SetOnTimer(log.Handler(0ms, [&log, &c](TVcTimer&) {
      // ticks already counts this tick, so 1 means the first tick throws.
      if (log.ticks == 1) c.fail();
    }));
    // A report may arrive after the ticks, so the pump waits for both.
    Pump(kAtMost, [&] { return log.ticks >= 4 && reports.messages.size() >= c.reports.size(); });
    timer.SetEnabled(false);
    // The timer is declared after reports, so it is destroyed before the reporter is put back.
    Pump(20ms);
    EXPECT_GE(log.ticks, 4);
    EXPECT_EQ(reports.messages, c.reports);
    EXPECT_EQ(log.offGuiThread, !c.syncEvent);
  }
}

// Destroying a running timer, with or without a tick queued, must neither
// hang nor let a tick reach the destroyed timer.
TEST(ThreadedTimer, DestroyingARunningTimerIsClean) {
  // Each handler holds its own copy of this pointer, so a late tick would still count against a
  // live counter.
  auto calls = std::make_shared<std::atomic<int>>(0);
  for (int i = 0; i < 200; ++i) {
    auto timer = std::make_unique<TVcTimer>();
    // Every fourth timer runs its ticks on the worker; the rest send them to the GUI thread.
    timer->SetSyncEvent(i % 4 != 3);
    timer->SetInterval(1);
    timer->SetOnTimer([calls](QObject*) { ++*calls; });
    // Even rounds let ticks run; odd rounds block the GUI thread, so a tick is waiting when the
    // timer goes.
    if (i % 2 == 0)
      Pump(2ms);
    else
      std::this_thread::sleep_for(2ms);  // leaves a tick queued
    timer.reset();
  }
  // No change after a further 50 ms of events means no tick reached a destroyed timer; a count
  // above zero shows the timers did tick.
  const int afterDeletes = *calls;
  Pump(50ms);
  EXPECT_EQ(*calls, afterDeletes);
  EXPECT_GT(afterDeletes, 0);
}

// The handler deletes its timer after its tick is counted; exactly one tick and no later one must
// follow.
TEST(ThreadedTimer, AHandlerMayDestroyItsTimer) {
  TickLog log;
  auto* timer = new TVcTimer;
  timer->SetInterval(5);
  timer->SetOnTimer(log.Handler(0ms, [](TVcTimer& sender) { delete &sender; }));
  Pump(kAtMost, [&] { return log.ticks >= 1; });
  Pump(100ms);
  EXPECT_EQ(log.ticks, 1);
}

}  // namespace
