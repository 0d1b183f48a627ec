/*
 * Keeps one shared hook record per control pointer, made on its first registration; when the
 * control is destroyed the record leaves the map, retires and goes to the releaser, which frees it
 * later.
 */
#include "controls/core/hooks/HookController.h"

bool TVcWndProcHook::RegisterHook(const void* control, THookOrder order, THookProc hook,
                                  const WindowFactory& makeWindow) {
  if (!control || !hook.Code) return false;
  // operator[] inserts an empty pointer for an unseen control, so makeWindow runs only when that
  // pointer still has to be filled.
  std::shared_ptr<TVcHookInfos>& record = records_[control];
  if (!record) record = std::make_shared<TVcHookInfos>(control, makeWindow());
  record->Add(order, hook);
  return true;
}

bool TVcWndProcHook::UnregisterHook(const void* control, THookOrder order, THookProc hook) {
  if (!control || !hook.Code) return false;
  const auto found = records_.find(control);
  if (found == records_.end()) return false;
  found->second->Remove(order, hook);
  return true;
}

void TVcWndProcHook::ControlDestroyed(const void* control) {
  const auto found = records_.find(control);
  if (found == records_.end()) return;
  std::shared_ptr<TVcHookInfos> record = std::move(found->second);
  records_.erase(found);
  // Retiring first stops hooks and the old handling in any dispatch still running on this record.
  record->Retire();
  releaser_.ReleaseLater(std::move(record));
}

std::shared_ptr<TVcHookInfos> TVcWndProcHook::Find(const void* control) const {
  const auto found = records_.find(control);
  return found == records_.end() ? nullptr : found->second;
}
