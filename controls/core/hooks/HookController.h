#pragma once
#include <functional>
#include <memory>
#include <unordered_map>

#include "controls/core/hooks/HookRecord.h"

// Frees retired records later, once no dispatch of theirs can still be
// running (the window system posts the release).
class IHookReleaser {
 public:
  virtual ~IHookReleaser() = default;
  virtual void ReleaseLater(std::shared_ptr<TVcHookInfos> record) = 0;
};

// The hook service: one record per hooked control, made on its first hook.
class TVcWndProcHook {
 public:
  using WindowFactory = std::function<std::unique_ptr<IHookedWindow>()>;

  explicit TVcWndProcHook(IHookReleaser& releaser) : releaser_(releaser) {}
  TVcWndProcHook(const TVcWndProcHook&) = delete;
  TVcWndProcHook& operator=(const TVcWndProcHook&) = delete;

  // False for no control or a hook without code. A new record takes its
  // window side from makeWindow.
  bool RegisterHook(const void* control, THookOrder order, THookProc hook, const WindowFactory& makeWindow);
  // False for no control, a hook without code or a control never hooked;
  // true otherwise, also when the hook was not registered.
  bool UnregisterHook(const void* control, THookOrder order, THookProc hook);
  // The control is being destroyed: its record retires and is handed to
  // the releaser; a later hook starts a new record.
  void ControlDestroyed(const void* control);

  std::shared_ptr<TVcHookInfos> Find(const void* control) const;

 private:
  IHookReleaser& releaser_;
  std::unordered_map<const void*, std::shared_ptr<TVcHookInfos>> records_;
};
