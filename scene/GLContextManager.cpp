/*
 * Keeps the registered context classes and every living context in lists guarded by one mutex, and
 * counts contexts that have a platform context. TGLContext reports creation and destruction of
 * platform contexts to it, and when that count returns to zero the queued termination
 * notifications run, last queued first.
 */
#include "scene/GLContextManager.h"

#include <algorithm>

using GLContext::EGLContext;

std::unique_ptr<TGLContext> TGLContextManager::NewContext() const {
  const TMetaClass<TGLContext>* first = nullptr;
  {
    // Only the lookup is locked: a new context registers itself in its constructor, which takes
    // the same non-recursive mutex.
    const std::lock_guard guard(lock_);
    if (!classes_.empty()) first = classes_.front();
  }
  return first ? first->Create() : nullptr;
}

void TGLContextManager::RegisterContextClass(const TMetaClass<TGLContext>& contextClass) {
  const std::lock_guard guard(lock_);
  classes_.push_back(&contextClass);
}

void TGLContextManager::RegisterContext(TGLContext& context) {
  const std::lock_guard guard(lock_);
  if (std::find(contexts_.begin(), contexts_.end(), &context) != contexts_.end())
    throw EGLContext("Invalid context registration");
  contexts_.push_back(&context);
}

void TGLContextManager::UnregisterContext(TGLContext& context) {
  const std::lock_guard guard(lock_);
  const auto found = std::find(contexts_.begin(), contexts_.end(), &context);
  if (found == contexts_.end()) throw EGLContext("Invalid context registration");
  contexts_.erase(found);
}

int TGLContextManager::ContextCount() const {
  const std::lock_guard guard(lock_);
  return static_cast<int>(contexts_.size());
}

void TGLContextManager::AddTerminationNotification(std::function<void()> notification) {
  terminationNotifications_.push_back(std::move(notification));
}

void TGLContextManager::ContextDestroyed() {
  if (--createdCount_ != 0) return;
  // Each notification is removed before it runs, so one it queues while running is run in this
  // same loop. Example: f queued before g runs g, then f.
  while (!terminationNotifications_.empty()) {
    const std::function<void()> notification = std::move(terminationNotifications_.back());
    terminationNotifications_.pop_back();
    notification();
  }
}

TGLContextManager& GLContextManager() {
  // Function-local static initialisation makes the first use thread-safe.
  static auto* manager = new TGLContextManager;
  return *manager;
}
