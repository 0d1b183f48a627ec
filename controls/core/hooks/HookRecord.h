#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The hooks of one control: functions that see its messages before or after
// the control's own handling, in the order they were registered. Hooks may
// come and go while a message is being dispatched, even from inside a hook
// of a nested dispatch of the same control; every walk in progress carries
// on with the hooks that are still there.

enum THookOrder { hoBeforeMsg = 0, hoAfterMsg = 1 };

// One message of the control: its kind and the window system's event object.
struct THookMessage {
  int Msg = 0;
  void* Event = nullptr;
  std::intptr_t Result = 0;
};

// A hook: a function and the object it works for, compared as a pair so
// that the same hook can be found again to unregister it. It returns true
// when it has handled the message, which ends the dispatch.
struct THookProc {
  bool (*Code)(void* data, THookMessage& message) = nullptr;
  void* Data = nullptr;
  friend bool operator==(const THookProc&, const THookProc&) = default;
};

// The hook that calls Method on object.
template <auto Method, class T>
THookProc MethodHook(T& object) {
  return {[](void* data, THookMessage& message) { return (static_cast<T*>(data)->*Method)(message); }, &object};
}

class TVcHookInfos;

// The window-system side of a hooked control.
class IHookedWindow {
 public:
  virtual ~IHookedWindow() = default;
  // From now on the control's messages go to record.Dispatch.
  virtual void Subclass(TVcHookInfos& record) = 0;
  // The control handles its messages alone again.
  virtual void Unsubclass() = 0;
  // The control's own handling of a message; sets its Result.
  virtual void CallOldProc(THookMessage& message) = 0;
};

class TVcHookInfos : public std::enable_shared_from_this<TVcHookInfos> {
 public:
  TVcHookInfos(const void* control, std::unique_ptr<IHookedWindow> window);
  ~TVcHookInfos();
  TVcHookInfos(const TVcHookInfos&) = delete;
  TVcHookInfos& operator=(const TVcHookInfos&) = delete;

  const void* Control() const { return control_; }
  bool Hooked() const { return hooked_; }
  bool Retired() const { return retired_; }
  // How many dispatches of this record are running, nested in each other.
  int Depth() const { return static_cast<int>(cursors_.size()); }
  bool Empty() const { return !first_[hoBeforeMsg] && !first_[hoAfterMsg]; }

  // Appends the hook (a second registration of the same hook runs it
  // twice) and subclasses the control on its first hook.
  void Add(THookOrder order, THookProc hook);
  // Removes the first registration of the hook; false when there is none.
  // The last hook to go gives the control its own handling back.
  bool Remove(THookOrder order, THookProc hook);

  // Before-hooks, then, unless one of them handled the message, the
  // control's own handling and the after-hooks.
  void Dispatch(THookMessage& message);

  // The control is going away: no hook and no handling of the control runs
  // from now on, also in the dispatches in progress, and the control is
  // never touched again.
  void Retire() { retired_ = true; }

 private:
  struct Node {
    THookProc Hook;
    Node* Next = nullptr;
  };
  using Cursors = std::array<Node*, 2>;

  bool Walk(THookOrder order, std::size_t level, THookMessage& message);

  const void* control_;
  std::unique_ptr<IHookedWindow> window_;
  std::array<Node*, 2> first_{};
  std::array<Node*, 2> last_{};
  // Per running dispatch, the next hook of each order.
  std::vector<Cursors> cursors_;
  bool hooked_ = false;
  bool retired_ = false;
};
