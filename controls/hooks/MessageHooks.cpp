/*
 * Routes a Qt object's events to the hook service through an event filter: each hooked object gets
 * a HookedObject that passes its events to the service's record and calls the object's event() as
 * the old procedure. The record is reached through a weak pointer, so events pass untouched once
 * it is released or retired. A retired record is kept by a PendingRelease until the event loop
 * deletes it. The service and its releaser live in one holder owned by the application object and
 * made on first use.
 */
#include "controls/hooks/MessageHooks.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace {

// The window side of a hooked object: its event filter.
class HookedObject final : public QObject, public IHookedWindow {
 public:
  HookedObject(QObject* target, TVcWndProcHook& service) : target_(target) {
    connect(target, &QObject::destroyed, this, [target, &service] { service.ControlDestroyed(target); });
  }

  void Subclass(TVcHookInfos& record) override {
    record_ = record.weak_from_this();
    target_->installEventFilter(this);
  }
  void Unsubclass() override { target_->removeEventFilter(this); }
  void CallOldProc(THookMessage& message) override { message.Result = target_->event(HookedEvent(message)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Held for the whole dispatch, even when the object goes meanwhile.
    const std::shared_ptr<TVcHookInfos> record = record_.lock();
    if (watched != target_ || !record || record->Retired()) return false;
    THookMessage message{event->type(), event};
    record->Dispatch(message);
    // Returning true stops the event here; the object's own event() runs only through CallOldProc.
    return true;
  }

 private:
  QObject* target_;
  std::weak_ptr<TVcHookInfos> record_;
};

// Keeps a retired record until its posted deletion.
class PendingRelease final : public QObject {
 public:
  explicit PendingRelease(std::shared_ptr<TVcHookInfos> record)
      : QObject(QCoreApplication::instance()), record_(std::move(record)) {}

 private:
  std::shared_ptr<TVcHookInfos> record_;
};

class PostedReleaser final : public IHookReleaser {
 public:
  void ReleaseLater(std::shared_ptr<TVcHookInfos> record) override {
    (new PendingRelease(std::move(record)))->deleteLater();
  }
};

class HookServiceHolder final : public QObject {
 public:
  HookServiceHolder() : QObject(QCoreApplication::instance()) {}
  PostedReleaser releaser;
  // Declared after releaser, so it is built after the releaser it refers to and destroyed before
  // it.
  TVcWndProcHook service{releaser};
};

}  // namespace

TVcWndProcHook& HookService() {
  static QPointer<HookServiceHolder> holder;
  // The QPointer empties when the application destroys the holder, so a later call builds a new
  // one.
  if (!holder) holder = new HookServiceHolder;
  return holder->service;
}

bool RegisterHook(QObject* control, THookOrder order, THookProc hook) {
  TVcWndProcHook& service = HookService();
  return service.RegisterHook(control, order, hook,
                              [control, &service] { return std::make_unique<HookedObject>(control, service); });
}

bool UnregisterHook(QObject* control, THookOrder order, THookProc hook) {
  return HookService().UnregisterHook(control, order, hook);
}
