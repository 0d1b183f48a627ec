#pragma once
#include <memory>
#include <optional>

#include "scene/GLContext.h"
#include "scene/GLFramebuffer.h"
#include "scene/GLResolvedCalls.h"

// A rendering context for tests without a window system: Mesa's
// surfaceless EGL in the compatibility profile. Every such context made
// while others exist shares display lists and textures with them.
// Off-screen it draws into a frame buffer object of exactly the asked size;
// otherwise it has no frame buffer at all.
class TGLEglContext final : public TGLContext {
 public:
  static const TMetaClass<TGLContext>& Class();
  const TClass& ClassType() const override { return Class(); }

  ~TGLEglContext() override;

  bool HasPlatformContext() const override { return context_ != nullptr; }
  void SwapBuffers() override {}
  TGLOutputDevice* OutputDevice() const override { return nullptr; }

 protected:
  void PlatformCreate(TGLOutputDevice* device) override;
  void PlatformCreateOffscreen(TGLOutputDevice* device, int width, int height) override;
  void PlatformShareLists(TGLContext& other) override;
  void PlatformDestroy() override;
  void PlatformActivate() override;
  void PlatformDeactivate() override;

 private:
  void* context_ = nullptr;
  std::optional<TGLFramebuffer> framebuffer_;
  std::unique_ptr<TGLResolvedCalls> calls_;
};
