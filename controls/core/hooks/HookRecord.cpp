#include "controls/core/hooks/HookRecord.h"

#include <utility>

TVcHookInfos::TVcHookInfos(const void* control, std::unique_ptr<IHookedWindow> window)
    : control_(control), window_(std::move(window)) {}

TVcHookInfos::~TVcHookInfos() {
  if (hooked_ && !retired_) window_->Unsubclass();
  for (Node* head : first_) {
    while (head) delete std::exchange(head, head->Next);
  }
}

void TVcHookInfos::Add(THookOrder order, THookProc hook) {
  Node* node = new Node{hook};
  if (last_[order]) {
    last_[order]->Next = node;
  } else {
    first_[order] = node;
  }
  last_[order] = node;
  // Walks that had run out of hooks take the new one.
  for (Cursors& level : cursors_) {
    if (!level[order]) level[order] = node;
  }
  if (!hooked_ && !retired_) {
    window_->Subclass(*this);
    hooked_ = true;
  }
}

bool TVcHookInfos::Remove(THookOrder order, THookProc hook) {
  Node* previous = nullptr;
  Node* node = first_[order];
  while (node && !(node->Hook == hook)) previous = std::exchange(node, node->Next);
  if (!node) return false;
  (previous ? previous->Next : first_[order]) = node->Next;
  if (last_[order] == node) last_[order] = previous;
  // Walks about to call the removed hook go on with its successor.
  for (Cursors& level : cursors_) {
    if (level[order] == node) level[order] = node->Next;
  }
  delete node;
  if (Empty() && hooked_ && !retired_) {
    window_->Unsubclass();
    hooked_ = false;
  }
  return true;
}

void TVcHookInfos::Dispatch(THookMessage& message) {
  message.Result = 0;
  cursors_.push_back({});
  const std::size_t level = cursors_.size() - 1;
  if (!Walk(hoBeforeMsg, level, message) && !retired_) {
    window_->CallOldProc(message);
    if (!retired_) Walk(hoAfterMsg, level, message);
  }
  cursors_.pop_back();
}

bool TVcHookInfos::Walk(THookOrder order, std::size_t level, THookMessage& message) {
  // The cursor lives in cursors_ so that hooks added or removed meanwhile
  // can move it; nested dispatches may reallocate the vector, so it is
  // reached by index every time.
  cursors_[level][order] = first_[order];
  while (Node* node = cursors_[level][order]) {
    cursors_[level][order] = node->Next;
    if (node->Hook.Code(node->Hook.Data, message) || retired_) return true;
  }
  return false;
}
