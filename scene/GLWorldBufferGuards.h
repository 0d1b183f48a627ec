#pragma once
// The buffer's helpers; only the buffer's own sources include this.
#include "scene/GLWorldBuffer.h"
#include "scene/base/Component.h"

// Tells the buffer when its camera or its scene is destroyed, so that it
// keeps no dangling reference.
class TGLWorldBuffer::TWatch final : public TComponent {
 public:
  explicit TWatch(TGLWorldBuffer& buffer) : TComponent(nullptr), buffer_(buffer) {}

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove) buffer_.Forget(component);
  }

 private:
  TGLWorldBuffer& buffer_;
};

// The buffer's state around work in its context: the rendering flag is
// set, when asked, and cleared, and an activated context deactivated,
// however the work ends.
class TGLWorldBuffer::TFrameGuard {
 public:
  explicit TFrameGuard(TGLWorldBuffer& buffer, bool rendering = true) : buffer_(buffer), rendering_(rendering) {
    if (rendering_) buffer_.rendering_ = true;
  }
  ~TFrameGuard() {
    if (active_) {
      try {
        active_->Deactivate();
      } catch (...) {
        // The error that unwinds the work is the one to report.
      }
    }
    if (rendering_) buffer_.rendering_ = false;
  }
  TFrameGuard(const TFrameGuard&) = delete;
  TFrameGuard& operator=(const TFrameGuard&) = delete;

  void Activate(TGLContext& context) {
    context.Activate();
    active_ = &context;
  }
  void Deactivate() {
    TGLContext* context = active_;
    active_ = nullptr;
    context->Deactivate();
  }

 private:
  TGLWorldBuffer& buffer_;
  bool rendering_;
  TGLContext* active_ = nullptr;
};
