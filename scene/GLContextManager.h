#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "scene/GLContext.h"

// The process-wide register of rendering contexts: the context classes of
// the platform, every context that exists, how many have a platform
// context, and what to run when the last of those goes.
class TGLContextManager {
 public:
  // A new context of the first registered class; none without a class.
  std::unique_ptr<TGLContext> NewContext() const;
  void RegisterContextClass(const TMetaClass<TGLContext>& contextClass);

  // EGLContext "Invalid context registration" for a context that is listed
  // already (Register) or is not listed (Unregister).
  void RegisterContext(TGLContext& context);
  void UnregisterContext(TGLContext& context);
  int ContextCount() const;

  // Contexts whose platform context exists.
  int CreatedContextCount() const { return createdCount_; }
  // Runs when the created count returns to 0; the last queued runs first.
  void AddTerminationNotification(std::function<void()> notification);

 private:
  friend class TGLContext;
  void ContextCreated() { ++createdCount_; }
  void ContextDestroyed();

  mutable std::mutex lock_;
  std::vector<TGLContext*> contexts_;
  std::vector<const TMetaClass<TGLContext>*> classes_;
  int createdCount_ = 0;
  std::vector<std::function<void()>> terminationNotifications_;
};

// Created on first use and never freed, so that it outlives every context.
TGLContextManager& GLContextManager();
