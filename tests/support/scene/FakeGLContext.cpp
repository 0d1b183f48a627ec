#include "tests/support/scene/FakeGLContext.h"

void TGLFakeContext::PlatformCreate(TGLOutputDevice*) {
  gl_.Record("PlatformCreate", number_);
  created_ = true;
  UseCalls(&gl_);
}

void TGLFakeContext::PlatformCreateOffscreen(TGLOutputDevice*, int width, int height) {
  gl_.Record("PlatformCreateOffscreen", number_, width, height);
  created_ = true;
  UseCalls(&gl_);
}

void TGLFakeContext::PlatformShareLists(TGLContext& other) {
  gl_.Record("PlatformShareLists", number_, dynamic_cast<TGLFakeContext&>(other).number_);
}

void TGLFakeContext::PlatformDestroy() {
  gl_.Record("PlatformDestroy", number_);
  created_ = false;
  UseCalls(nullptr);
}
