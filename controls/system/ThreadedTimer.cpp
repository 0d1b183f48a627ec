/*
 * Drives the timer from a worker thread that loops. It parks while running_ is false, sleeps the
 * interval on the condition variable, then runs the tick: either queued to the GUI thread through
 * the relay, or in the worker itself. Setters change settings under the mutex and call
 * UpdateTimer, which recomputes running_ and wakes the worker. The destructor sets terminated_,
 * wakes the worker and joins it, and only then deletes the relay.
 */
#include "controls/system/ThreadedTimer.h"

#include <QPointer>

#include <chrono>
#include <exception>
#include <optional>
#include <string>

#include "platform/CommandWrapper.h"
#include "platform/core/SilentAbort.h"

namespace {

QThread::Priority QtPriority(TThreadPriority priority) {
  switch (priority) {
    case tpIdle: return QThread::IdlePriority;
    case tpLowest: return QThread::LowestPriority;
    case tpLower: return QThread::LowPriority;
    case tpNormal: return QThread::NormalPriority;
    case tpHigher: return QThread::HighPriority;
    case tpHighest: return QThread::HighestPriority;
    case tpTimeCritical: return QThread::TimeCriticalPriority;
  }
  // Reached only for a value outside the enum.
  return QThread::NormalPriority;
}

}  // namespace

TVcTimer::TVcTimer(QObject* owner) : QObject(owner), relay_(std::make_unique<QObject>()) {
  // The worker starts at once but stays parked, because running_ stays false until a setter calls
  // UpdateTimer.
  worker_.reset(QThread::create([this] { Execute(); }));
  worker_->start();
}

TVcTimer::~TVcTimer() {
  {
    std::lock_guard lock(mutex_);
    destroying_ = true;
    enabled_ = false;
    // With the handler cleared, Timer returns early even for a tick that is already queued.
    onTimer_ = nullptr;
    terminated_ = true;
  }
  wake_.notify_all();
  // Every wait in the worker also ends on terminated_, so the worker leaves its loop and this join
  // returns.
  worker_->wait();
  // Only now, with the worker gone, can nothing more be queued; deleting the
  // relay drops what is still waiting.
  relay_.reset();
}

void TVcTimer::SetEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TVcTimer::SetInterval(unsigned milliseconds) {
  std::lock_guard lock(mutex_);
  if (interval_ == milliseconds) return;
  interval_ = milliseconds;
  UpdateTimer();
}

void TVcTimer::SetSyncEvent(bool sync) {
  std::lock_guard lock(mutex_);
  syncEvent_ = sync;
}

void TVcTimer::SetThreaded(bool threaded) {
  std::lock_guard lock(mutex_);
  if (threaded_ == threaded) return;
  threaded_ = threaded;
  UpdateTimer();
}

void TVcTimer::SetThreadPriority(TThreadPriority priority) {
  std::lock_guard lock(mutex_);
  if (priority_ == priority) return;
  priority_ = priority;
  if (threaded_) UpdateTimer();
}

void TVcTimer::SetOnTimer(TNotifyEvent handler) {
  std::lock_guard lock(mutex_);
  // Only a change between empty and assigned affects whether the worker runs; replacing one
  // handler with another leaves it running.
  const bool wasAssigned = static_cast<bool>(onTimer_);
  onTimer_ = std::move(handler);
  if (wasAssigned != static_cast<bool>(onTimer_)) UpdateTimer();
}

void TVcTimer::UpdateTimer() {
  workerInterval_ = interval_;
  // The worker runs only when all four hold: threaded, a nonzero interval, enabled, and a handler.
  running_ = threaded_ && interval_ != 0 && enabled_ && onTimer_;
  // The priority is set again each time the worker is released.
  if (running_) worker_->setPriority(QtPriority(priority_));
  wake_.notify_all();
}

void TVcTimer::Timer() {
  TNotifyEvent handler;
  {
    std::lock_guard lock(mutex_);
    // The handler is copied and then called outside the lock, so OnTimer can call the setters,
    // which take the lock, without deadlocking.
    if (!enabled_ || destroying_ || !onTimer_) return;
    handler = onTimer_;
  }
  handler(this);
}

void TVcTimer::Execute() {
  using Clock = std::chrono::steady_clock;
  std::unique_lock lock(mutex_);
  while (!terminated_) {
    WaitWhileParked(lock);
    if (terminated_) break;
    // workerInterval_ is read once per wait. A notify during the wait only rechecks terminated_
    // and does not restart the deadline.
    const auto deadline = Clock::now() + std::chrono::milliseconds(workerInterval_);
    // True means terminated_ was set; a timeout returns false and the tick follows.
    if (wake_.wait_until(lock, deadline, [this] { return terminated_; })) break;
    // Parked during the wait: the wait is over, the tick comes once woken.
    WaitWhileParked(lock);
    if (terminated_ || !enabled_) continue;
    if (syncEvent_)
      HandTickToGuiThread(lock);
    else
      RunTickInWorker(lock);
  }
}

void TVcTimer::WaitWhileParked(std::unique_lock<std::mutex>& lock) {
  wake_.wait(lock, [this] { return running_ || terminated_; });
}

void TVcTimer::HandTickToGuiThread(std::unique_lock<std::mutex>& lock) {
  // Cleared before queuing, so the wait below ends only when this tick has finished.
  tickDone_ = false;
  QMetaObject::invokeMethod(
      relay_.get(),
      [this, relay = QPointer<QObject>(relay_.get())] {
        RunCommand([this] { Timer(); });
        if (!relay) return;  // the handler destroyed the timer
        {
          std::lock_guard done(mutex_);
          tickDone_ = true;
        }
        wake_.notify_all();
      },
      Qt::QueuedConnection);
  // The wait releases the lock, so Timer on the GUI thread can take it; terminated_ lets the
  // destructor end the wait.
  wake_.wait(lock, [this] { return tickDone_ || terminated_; });
}

void TVcTimer::RunTickInWorker(std::unique_lock<std::mutex>& lock) {
  std::optional<std::string> failure;
  // Unlocked so the handler can call the setters.
  lock.unlock();
  try {
    Timer();
  } catch (const SilentAbort&) {
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "Unknown error";
  }
  lock.lock();
  // The report is a window of the GUI thread.
  if (failure) {
    // Only the message text crosses threads; the relay runs the report on the GUI thread.
    QMetaObject::invokeMethod(
        relay_.get(), [message = *failure] { ReportError(message); }, Qt::QueuedConnection);
  }
}
