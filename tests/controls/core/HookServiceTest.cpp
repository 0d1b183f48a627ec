/*
 * Tests TVcWndProcHook, which keeps one record per control and subclasses the control's window
 * when its first hook is registered and unsubclasses it when its last hook goes. Dispatch runs the
 * before-hooks, then the control's old window procedure, then the after-hooks, and stops at the
 * first hook that reports the message handled. Cases cover hooks registered or unregistered during
 * a walk, removal inside a nested dispatch, and a control destroyed mid-dispatch, whose record
 * goes to the releaser and is freed only when released. Refused registrations and the service
 * giving its controls back when destroyed are also covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/core/hooks/HookController.h"

namespace {

using Log = std::vector<std::string>;

// The window side of a control that writes down what the service asks of it.
struct RecordingWindow : IHookedWindow {
  explicit RecordingWindow(Log& log) : log(log) {}
  void Subclass(TVcHookInfos&) override { log.push_back("subclass"); }
  void Unsubclass() override { log.push_back("unsubclass"); }
  // Sets Result to 42 so a test can see the control's own result become the message result.
  void CallOldProc(THookMessage& message) override {
    log.push_back("proc");
    message.Result = 42;
  }
  Log& log;
};

// Keeps retired records until the test lets them go, as a posted release would.
struct HeldReleaser : IHookReleaser {
  // Holding the shared pointers keeps a retired record alive until the test clears held.
  void ReleaseLater(std::shared_ptr<TVcHookInfos> record) override { held.push_back(std::move(record)); }
  std::vector<std::shared_ptr<TVcHookInfos>> held;
};

// A hook that logs its name (with the nesting level), may act, and answers
// `handled`.
struct ScriptedHook {
  std::string name;
  Log* log = nullptr;
  bool handled = false;
  std::function<void(THookMessage&)> action;

  // Returning true stops the rest of the walk, including the control's handling when a before-hook
  // returns it.
  bool Call(THookMessage& message) {
    log->push_back(name);
    if (action) action(message);
    return handled;
  }
  // Unregister builds the proc again from the same object, and the tests show it still removes the
  // registered one.
  THookProc Proc() { return MethodHook<&ScriptedHook::Call>(*this); }
};

class HookServiceTest : public ::testing::Test {
 protected:
  ScriptedHook& Hook(const std::string& name, bool handled = false) {
    // Hooks are held by unique_ptr so their addresses stay fixed as the vector grows, since
    // registered procs refer to them.
    hooks.push_back(std::make_unique<ScriptedHook>(ScriptedHook{name, &log, handled, {}}));
    return *hooks.back();
  }
  bool Register(THookOrder order, ScriptedHook& hook) {
    // The factory makes the window side; as the subclassing test shows, "subclass" is logged once
    // per record, not once per hook.
    return service.RegisterHook(&control, order, hook.Proc(), [this] { return std::make_unique<RecordingWindow>(log); });
  }
  bool Unregister(THookOrder order, ScriptedHook& hook) { return service.UnregisterHook(&control, order, hook.Proc()); }
  // What one message logs, without the registrations before it.
  Log Dispatch() {
    // Clearing drops the "subclass" entries logged by earlier registrations, leaving only this
    // message's calls.
    log.clear();
    THookMessage message{7};
    service.Find(&control)->Dispatch(message);
    return log;
  }

  // Only the address of control is used, as the key of its record.
  int control = 0;
  Log log;
  HeldReleaser releaser;
  // service is declared after releaser, so releaser is built first and destroyed last.
  TVcWndProcHook service{releaser};
  std::vector<std::unique_ptr<ScriptedHook>> hooks;
};

TEST_F(HookServiceTest, HooksRunAroundTheControlsOwnHandlingUntilOneHandlesTheMessage) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, bool>> before, after;
    Log expected;
  } cases[] = {
      {"all run in order", {{"a", false}, {"b", false}}, {{"c", false}, {"d", false}}, {"a", "b", "proc", "c", "d"}},
      {"a before-hook swallows", {{"a", true}, {"b", false}}, {{"c", false}}, {"a"}},
      {"an after-hook stops the rest", {}, {{"c", true}, {"d", false}}, {"proc", "c"}},
      {"a hook registered twice runs twice", {{"a", false}, {"a", false}}, {}, {"a", "a", "proc"}},
  };
  for (const auto& c : cases) {
    Log seen;
    std::vector<std::unique_ptr<ScriptedHook>> own;
    HeldReleaser held;
    // Each case gets its own service, log and hooks so registrations do not carry over between
    // cases.
    TVcWndProcHook fresh(held);
    const auto add = [&](THookOrder order, const std::pair<std::string, bool>& hook) {
      own.push_back(std::make_unique<ScriptedHook>(ScriptedHook{hook.first, &seen, hook.second, {}}));
      fresh.RegisterHook(&control, order, own.back()->Proc(), [&] { return std::make_unique<RecordingWindow>(seen); });
    };
    for (const auto& hook : c.before) add(hoBeforeMsg, hook);
    for (const auto& hook : c.after) add(hoAfterMsg, hook);
    // Drops the "subclass" entry logged at the first registration.
    seen.clear();
    THookMessage message{7};
    fresh.Find(&control)->Dispatch(message);
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST_F(HookServiceTest, TheControlsResultIsTheMessageResult) {
  Register(hoAfterMsg, Hook("a"));
  // Result starts at -1, so the check proves the control's handling wrote 42 and the after-hook
  // left it.
  THookMessage message{7, nullptr, -1};
  service.Find(&control)->Dispatch(message);
  EXPECT_EQ(message.Result, 42);
}

TEST_F(HookServiceTest, HooksUnregisteredDuringTheWalkAreSkippedAndTheWalkGoesOn) {
  ScriptedHook& a = Hook("a");
  ScriptedHook& b = Hook("b");
  ScriptedHook& c = Hook("c");
  for (ScriptedHook* hook : {&a, &b, &c}) Register(hoBeforeMsg, *hook);
  a.action = [&](THookMessage&) { Unregister(hoBeforeMsg, a); };
  // a removing itself does not stop b and c from running in the same walk.
  EXPECT_EQ(Dispatch(), (Log{"a", "b", "c", "proc"})) << "a hook removing itself";
  b.action = [&](THookMessage&) { Unregister(hoBeforeMsg, c); };
  // a is already gone here; b removes c before c has run, so the walk skips it.
  EXPECT_EQ(Dispatch(), (Log{"b", "proc"})) << "a hook removing the next one";
}

TEST_F(HookServiceTest, AHookRegisteredAfterTheWalkReachedItsEndRunsInThatDispatch) {
  ScriptedHook& a = Hook("a");
  ScriptedHook& late = Hook("late");
  ScriptedHook& after = Hook("after");
  ScriptedHook& lateAfter = Hook("late after");
  Register(hoBeforeMsg, a);
  Register(hoAfterMsg, after);
  // late is added while the walk is at the last before-hook, yet it still runs in this dispatch;
  // lateAfter does the same among the after-hooks.
  a.action = [&](THookMessage&) { Register(hoBeforeMsg, late); };
  after.action = [&](THookMessage&) { Register(hoAfterMsg, lateAfter); };
  EXPECT_EQ(Dispatch(), (Log{"a", "late", "proc", "after", "late after"}));
}

TEST_F(HookServiceTest, RemovalInANestedDispatchMovesTheCursorsOfBothLevels) {
  ScriptedHook& a = Hook("a");
  ScriptedHook& b = Hook("b");
  ScriptedHook& c = Hook("c");
  for (ScriptedHook* hook : {&a, &b, &c}) Register(hoBeforeMsg, *hook);
  // Holding the record lets the action read the depth: 1 in the outer dispatch, 2 in the nested
  // one.
  std::shared_ptr<TVcHookInfos> record = service.Find(&control);
  a.action = [&](THookMessage&) {
    if (record->Depth() == 1) {
      THookMessage nested{8};
      record->Dispatch(nested);
    } else {
      Unregister(hoBeforeMsg, b);  // the next hook of both walks
    }
  };
  // Trace: the outer a dispatches again; the nested a removes b; the nested walk runs c and proc;
  // the outer walk then resumes past b, at c, and runs proc.
  EXPECT_EQ(Dispatch(), (Log{"a", "a", "c", "proc", "c", "proc"}));
  EXPECT_EQ(record->Depth(), 0);
}

TEST_F(HookServiceTest, ARetiredRecordStopsAtOnceAndIsFreedOnlyWhenReleased) {
  ScriptedHook& a = Hook("a");
  ScriptedHook& b = Hook("b");
  Register(hoBeforeMsg, a);
  Register(hoBeforeMsg, b);
  // Retires the record from inside a hook while that record's dispatch is still running.
  a.action = [&](THookMessage&) { service.ControlDestroyed(&control); };
  const std::weak_ptr<TVcHookInfos> record = service.Find(&control);
  EXPECT_EQ(Dispatch(), (Log{"a"})) << "neither the next hook nor the control's handling runs";
  EXPECT_EQ(service.Find(&control), nullptr);
  ASSERT_FALSE(record.expired()) << "the release waits";
  releaser.held.clear();
  EXPECT_TRUE(record.expired());
  EXPECT_EQ(log, (Log{"a"})) << "a retired record leaves the gone control alone";

  Register(hoBeforeMsg, b);
  EXPECT_EQ(log.back(), "subclass") << "a later hook starts a new record";
}

TEST_F(HookServiceTest, TheControlIsSubclassedWhileItHasAnyHook) {
  ScriptedHook& a = Hook("a");
  ScriptedHook& b = Hook("b");
  Register(hoBeforeMsg, a);
  Register(hoAfterMsg, b);
  // b is registered twice, yet only one "subclass" is logged for the record.
  Register(hoAfterMsg, b);
  EXPECT_EQ(log, (Log{"subclass"}));
  Unregister(hoBeforeMsg, a);
  Unregister(hoAfterMsg, b);
  EXPECT_EQ(log, (Log{"subclass"})) << "one registration of b is left";
  Unregister(hoAfterMsg, b);
  EXPECT_EQ(log, (Log{"subclass", "unsubclass"}));
  // The record survives its last hook, now unhooked, and the next registration subclasses again.
  EXPECT_FALSE(service.Find(&control)->Hooked());
  Register(hoBeforeMsg, a);
  EXPECT_EQ(log.back(), "subclass");
}

TEST_F(HookServiceTest, RefusedRegistrations) {
  ScriptedHook& a = Hook("a");
  const auto window = [this] { return std::make_unique<RecordingWindow>(log); };
  EXPECT_FALSE(service.RegisterHook(nullptr, hoBeforeMsg, a.Proc(), window));
  EXPECT_FALSE(service.RegisterHook(&control, hoBeforeMsg, THookProc{nullptr, &a}, window));
  EXPECT_FALSE(Unregister(hoBeforeMsg, a)) << "a control without a record";
  Register(hoBeforeMsg, a);
  EXPECT_TRUE(Unregister(hoAfterMsg, a)) << "a control with a record, though the hook is not there";
  EXPECT_TRUE(service.Find(&control)->Hooked());
  EXPECT_FALSE(service.UnregisterHook(&control, hoBeforeMsg, THookProc{nullptr, &a}));
}

TEST_F(HookServiceTest, TheServiceGivesHookedControlsBackWhenItGoes) {
  {
    // Uses the fixture's releaser with its own record; leaving the block destroys the service.
    TVcWndProcHook shortLived(releaser);
    ScriptedHook& a = Hook("a");
    shortLived.RegisterHook(&control, hoBeforeMsg, a.Proc(), [this] { return std::make_unique<RecordingWindow>(log); });
  }
  EXPECT_EQ(log, (Log{"subclass", "unsubclass"}));
}

}  // namespace
