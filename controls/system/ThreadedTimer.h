#pragma once
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/NotifyEvent.h"

// The priorities a timer's worker can run at, lowest first.
enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

// A timer whose ticks come from a worker thread of its own instead of the
// event loop. The worker sleeps Interval milliseconds, then by default hands
// the tick to the GUI thread and waits until it has run there, so OnTimer
// never runs beside the GUI thread; with SyncEvent false the tick runs in
// the worker. No tick comes while Enabled or Threaded is false, Interval is
// 0 or OnTimer is empty: the worker is parked until that changes.
//
// An exception from OnTimer is shown through the error report (a
// SilentAbort quietly) and ticking goes on.
class TVcTimer : public QObject {
 public:
  explicit TVcTimer(QObject* owner = nullptr);
  // Stops the worker and waits for it; a tick queued for the GUI thread is
  // dropped, so no tick reaches a destroyed timer.
  ~TVcTimer() override;

  bool Enabled() const { return enabled_; }
  // False stops the ticks at once: a tick already queued for the GUI thread
  // no longer fires OnTimer.
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  // Read as each wait begins: a change during a wait applies to the next.
  void SetInterval(unsigned milliseconds);
  bool SyncEvent() const { return syncEvent_; }
  void SetSyncEvent(bool sync);
  bool Threaded() const { return threaded_; }
  void SetThreaded(bool threaded);
  TThreadPriority ThreadPriority() const { return priority_; }
  void SetThreadPriority(TThreadPriority priority);
  void SetOnTimer(TNotifyEvent handler);

 protected:
  // Fires OnTimer while Enabled, with a handler and not being destroyed.
  virtual void Timer();

 private:
  // Parks or wakes the worker after a setting changed; called with the lock held.
  void UpdateTimer();
  void Execute();
  void WaitWhileParked(std::unique_lock<std::mutex>& lock);
  void HandTickToGuiThread(std::unique_lock<std::mutex>& lock);
  void RunTickInWorker(std::unique_lock<std::mutex>& lock);

  // Everything below is written by the GUI thread under the lock; the
  // worker reads it under the lock.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool enabled_ = true;
  unsigned interval_ = 1000;
  bool syncEvent_ = true;
  bool threaded_ = true;
  TThreadPriority priority_ = tpNormal;
  TNotifyEvent onTimer_;
  bool destroying_ = false;

  // The worker's own state.
  bool running_ = false;  // false: parked at the top of its loop or after a wait
  bool terminated_ = false;
  unsigned workerInterval_ = 1000;
  bool tickDone_ = false;

  // Lives in the GUI thread; ticks and error reports are queued to it.
  std::unique_ptr<QObject> relay_;
  std::unique_ptr<QThread> worker_;
};
