/*
 * Implements the fake context and the single metaclass through which the context manager makes
 * fake contexts. ClassOn points that metaclass at a test's call log and restarts the numbering, so
 * the contexts of each test are numbered from 1 in the order they are made.
 */
#include "tests/support/scene/FakeGLContext.h"

#include "scene/GLContextManager.h"

namespace {

class TGLFakeContextClass final : public TMetaClass<TGLContext> {
 public:
  TGLFakeContextClass() : TMetaClass("TGLFakeContext", &TGLContext::Class()) {}
  // Create dereferences gl, so ClassOn must have run first; the counter is mutable because Create
  // is const.
  std::unique_ptr<TGLContext> Create() const override { return std::make_unique<TGLFakeContext>(*gl, ++made); }

  TGLFakeCalls* gl = nullptr;
  mutable int made = 0;
};

TGLFakeContextClass& FakeContextClass() {
  static TGLFakeContextClass c;
  return c;
}

}  // namespace

const TMetaClass<TGLContext>& TGLFakeContext::ClassOn(TGLFakeCalls& gl) {
  TGLFakeContextClass& c = FakeContextClass();
  // gl is null only before the first ClassOn, so the class is registered once per process.
  if (!c.gl) GLContextManager().RegisterContextClass(c);
  c.gl = &gl;
  c.made = 0;
  return c;
}

const TClass& TGLFakeContext::ClassType() const { return FakeContextClass(); }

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
  // The reference cast throws std::bad_cast if the other context is not a TGLFakeContext.
  gl_.Record("PlatformShareLists", number_, dynamic_cast<TGLFakeContext&>(other).number_);
}

void TGLFakeContext::PlatformDestroy() {
  gl_.Record("PlatformDestroy", number_);
  created_ = false;
  UseCalls(nullptr);
}
