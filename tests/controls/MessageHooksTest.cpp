/*
 * Tests the message-hook service on plain QObjects. Hooks registered before and after an object's
 * own event() see its events in that order, and a before-hook returning true stops the event.
 * Unregistering both hooks leaves the object's record unhooked. A deleted object's record vanishes
 * from lookup at once but is released only when posted deferred deletes run. PingHook adapts a
 * member function through MethodHook and reacts only to the custom ping type, so Qt's own events
 * never reach the logs.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/hooks/MessageHooks.h"

namespace {

using Log = std::vector<std::string>;

// A type above QEvent::User stays clear of Qt's own event types, so Target and the hooks can tell
// the test's pings apart.
constexpr QEvent::Type kPing = static_cast<QEvent::Type>(QEvent::User + 1);

// An object that notes the events its own event() sees.
class Target : public QObject {
 public:
  explicit Target(Log& log) : log_(log) {}
  bool event(QEvent* e) override {
    if (e->type() != kPing) return QObject::event(e);
    log_.push_back("target");
    return true;
  }

 private:
  Log& log_;
};

// A hook on the pings only, noting its name and the result so far.
struct PingHook {
  std::string name;
  Log* log;
  bool handled = false;
  bool Call(THookMessage& message) {
    if (HookedEvent(message)->type() != kPing) return false;
    // message.Result carries the outcome so far, so the after-hook logs "after true" once the
    // target's event() has returned true.
    log->push_back(name + (message.Result ? " after true" : ""));
    return handled;
  }
  THookProc Proc() { return MethodHook<&PingHook::Call>(*this); }
};

void Ping(QObject* target) {
  QEvent ping(kPing);
  QCoreApplication::sendEvent(target, &ping);
}

TEST(MessageHooks, HooksSeeTheEventsOfAQtObjectAroundItsOwnEvent) {
  Log log;
  Target target(log);
  PingHook before{"before", &log};
  PingHook after{"after", &log};
  ASSERT_TRUE(RegisterHook(&target, hoBeforeMsg, before.Proc()));
  ASSERT_TRUE(RegisterHook(&target, hoAfterMsg, after.Proc()));
  Ping(&target);
  EXPECT_EQ(log, (Log{"before", "target", "after after true"}));

  log.clear();
  before.handled = true;
  Ping(&target);
  EXPECT_EQ(log, (Log{"before"})) << "a before-hook that handles the event keeps it from the object";

  UnregisterHook(&target, hoBeforeMsg, before.Proc());
  UnregisterHook(&target, hoAfterMsg, after.Proc());
  EXPECT_FALSE(HookService().Find(&target)->Hooked());
  log.clear();
  Ping(&target);
  EXPECT_EQ(log, (Log{"target"}));
  EXPECT_FALSE(RegisterHook(nullptr, hoBeforeMsg, before.Proc()));
}

TEST(MessageHooks, ADestroyedObjectsRecordGoesAtTheNextTurnOfTheEventLoop) {
  Log log;
  auto* target = new Target(log);
  PingHook hook{"hook", &log};
  RegisterHook(target, hoAfterMsg, hook.Proc());
  const std::weak_ptr<TVcHookInfos> record = HookService().Find(target);
  // The address alone is asked for after the delete.
  const volatile auto address = reinterpret_cast<std::uintptr_t>(target);
  delete target;
  EXPECT_EQ(HookService().Find(reinterpret_cast<QObject*>(address)), nullptr);
  EXPECT_FALSE(record.expired()) << "the release is posted";
  // Running the posted DeferredDelete events drops the last owner of the record, which the
  // weak_ptr then reports as expired.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(record.expired());
}

TEST(MessageHooks, AnObjectDeletedByItsOwnEventEndsTheDispatch) {
  Log log;
  auto* target = new Target(log);
  PingHook hook{"after", &log};
  bool deleteSeen = false;
  struct DeleteWatch {
    bool* seen;
    bool Call(THookMessage& message) {
      *seen = *seen || HookedEvent(message)->type() == QEvent::DeferredDelete;
      return false;
    }
  } watch{&deleteSeen};
  RegisterHook(target, hoBeforeMsg, MethodHook<&DeleteWatch::Call>(watch));
  RegisterHook(target, hoAfterMsg, hook.Proc());
  const std::weak_ptr<TVcHookInfos> record = HookService().Find(target);
  target->deleteLater();
  // Delivering DeferredDelete destroys the target inside its own event. The before-hook sees the
  // event first, and the record is gone from lookup once the call returns.
  QCoreApplication::sendPostedEvents(target, QEvent::DeferredDelete);
  EXPECT_TRUE(deleteSeen) << "the hooks saw the deletion coming";
  EXPECT_EQ(HookService().Find(target), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(record.expired());
}

}  // namespace
