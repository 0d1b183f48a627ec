#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixtures/scene/FakeGLContext.h"
#include "scene/GLCamera.h"
#include "scene/GLWorld.h"
#include "scene/GLWorldBuffer.h"

// Counts the changes a scene reports to its buffers.
struct ChangeCounter {
  explicit ChangeCounter(TGLWorld& world) : world(world) {
    buffer.OnChange = [this](TObject*) { ++changes; };
    world.AttachBuffer(buffer);
  }
  ~ChangeCounter() { world.DetachBuffer(buffer); }

  TGLWorld& world;
  TGLWorldBuffer buffer{nullptr};
  int changes = 0;
};

// A scene with a camera at (0, 0, 10) looking down −Z, and a buffer of
// 200 × 100 pixels on a recording context looking through it.
class FakeFrameTest : public ::testing::Test {
 protected:
  FakeFrameTest() {
    TGLFakeContext::ClassOn(gl);
    gl.Integers[GL_MAX_LIGHTS] = 8;
    gl.Integers[GL_BLUE_BITS] = 8;
    world.CameraTree().AppendChild(camera);
    camera->Position().AssignPointXYZ(0, 0, 10);
    buffer.SetViewportSize(200, 100);
    buffer.CreateRenderingContext(nullptr, true);
    buffer.AssignCamera(camera);
    gl.ClearLog();
  }

  // The calls of one more frame.
  std::vector<TGLCall> Frame() {
    gl.ClearLog();
    buffer.RenderFrame();
    return gl.Log();
  }

  TGLFakeCalls gl;
  TGLWorld world{nullptr};
  TGLWorldBuffer buffer{nullptr};
  TGLCamera* camera = new TGLCamera(nullptr);
};

// The OpenGL names of the calls, in order.
inline std::vector<std::string> CallNames(const std::vector<TGLCall>& calls) {
  std::vector<std::string> names;
  for (const TGLCall& call : calls) names.push_back(call.Name);
  return names;
}

inline void ExpectVectorNear(const TVector& actual, const TVector& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(actual[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], tolerance)
        << "component " << i;
}

inline bool IsFinite(const TVector& v) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3]);
}
