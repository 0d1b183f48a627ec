#pragma once
#include "scene/GLContext.h"
#include "tests/support/scene/RecordingGLCalls.h"

// A context whose platform steps are recorded in the test's call log as
// "PlatformCreate", "PlatformActivate", ... with the context's number, and
// whose OpenGL calls go to that log too.
class TGLFakeContext final : public TGLContext {
 public:
  // The class the context manager creates: each new context records into
  // `gl`, numbered from 1. Registered with the manager on the first call.
  static const TMetaClass<TGLContext>& ClassOn(TGLFakeCalls& gl);
  const TClass& ClassType() const override;

  TGLFakeContext(TGLFakeCalls& gl, int number) : gl_(gl), number_(number) {}
  ~TGLFakeContext() override { DestroyOnDestruction(); }

  bool HasPlatformContext() const override { return created_; }
  void SwapBuffers() override { gl_.Record("SwapBuffers", number_); }
  TGLOutputDevice* OutputDevice() const override { return nullptr; }
  int Number() const { return number_; }

 protected:
  void PlatformCreate(TGLOutputDevice*) override;
  void PlatformCreateOffscreen(TGLOutputDevice*, int width, int height) override;
  void PlatformShareLists(TGLContext& other) override;
  void PlatformDestroy() override;
  void PlatformActivate() override { gl_.Record("PlatformActivate", number_); }
  void PlatformDeactivate() override { gl_.Record("PlatformDeactivate", number_); }

 private:
  TGLFakeCalls& gl_;
  int number_;
  bool created_ = false;
};
