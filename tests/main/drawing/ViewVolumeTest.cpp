/*
 * Tests ViewVolume::Current, which reads the projection matrix, the modelview matrix and the
 * viewport through the GL call interface, and Misses, which tells whether a box is wholly outside
 * that volume. MatrixCalls answers those three queries from fields each test sets. The margin is
 * in pixels and widens the sides but not the far plane.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "fixtures/scene/RecordingGLCalls.h"
#include "main/drawing/ViewVolume.h"

namespace {

// Answers the matrices and the viewport a frame has set.
class MatrixCalls : public TGLCallRecorder {
 public:
  void GetFloatv(GLenum pname, GLfloat* params) override {
    // Any matrix query other than the projection is answered with the modelview matrix.
    const std::array<float, 16>& matrix = pname == GL_PROJECTION_MATRIX ? Projection : ModelView;
    std::copy(matrix.begin(), matrix.end(), params);
  }
  void GetIntegerv(GLenum pname, GLint* params) override {
    // Other integer queries leave `params` unchanged.
    if (pname == GL_VIEWPORT) std::copy(Viewport.begin(), Viewport.end(), params);
  }
  static constexpr std::array<float, 16> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  std::array<float, 16> ModelView = kIdentity, Projection = kIdentity;
  std::array<GLint, 4> Viewport{0, 0, 100, 100};
};

// The volume of the identity matrices is the cube from -1 to 1, 100 pixels
// wide and high: a pixel is 0.02 across.
TEST(ViewVolume, ABoxIsMissedOnlyWhenWhollyPastOneSideWithTheMarginToSpare) {
  struct Case {
    const char* name;
    ViewVolume::Vec low, high;
    float margin;
    bool missed;
  };
  const Case cases[] = {
      {"inside", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0, false},
      {"across the right side", {0.9f, 0, 0}, {1.5f, 0.1f, 0.1f}, 0, false},
      {"past the right side", {1.1f, 0, 0}, {1.2f, 0.1f, 0.1f}, 0, true},
      {"past it by less than the margin", {1.1f, 0, 0}, {1.2f, 0.1f, 0.1f}, 6, false},
      {"past it by more than the margin", {1.1f, 0, 0}, {1.2f, 0.1f, 0.1f}, 4, true},
      {"below the bottom", {0, -3, 0}, {0.1f, -2, 0.1f}, 10, true},
      {"beyond the far plane, whatever the margin", {0, 0, 1.5f}, {0.1f, 0.1f, 2}, 1000, true},
  };
  MatrixCalls gl;
  const ViewVolume volume = ViewVolume::Current(gl);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(volume.Misses(c.low, c.high, c.margin), c.missed);
  }
}

TEST(ViewVolume, APerspectiveViewMissesWhatIsBehindTheEyeAndTakesTheModelViewMatrix) {
  MatrixCalls gl;
  // glFrustum(-1, 1, -1, 1, 1, 10), by columns.
  gl.Projection = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -11.f / 9, -1, 0, 0, -20.f / 9, 0};
  ViewVolume volume = ViewVolume::Current(gl);
  EXPECT_FALSE(volume.Misses({-1, -1, -5}, {1, 1, -4}, 0)) << "in front";
  EXPECT_TRUE(volume.Misses({-1, -1, 1}, {1, 1, 2}, 1000)) << "behind";
  // The box spans the eye plane, so it counts as seen rather than being missed as behind.
  EXPECT_FALSE(volume.Misses({-1, -1, -5}, {1, 1, 5}, 0)) << "around the eye";
  EXPECT_TRUE(volume.Misses({-1, -1, -20}, {1, 1, -12}, 0)) << "beyond the far plane";
  // The same box moved 10 towards the eye is in front.
  gl.ModelView[14] = 10;
  volume = ViewVolume::Current(gl);
  EXPECT_FALSE(volume.Misses({-1, -1, -20}, {1, 1, -12}, 0));
}

TEST(ViewVolume, AnEmptyViewportMissesNothing) {
  MatrixCalls gl;
  // With an empty viewport, Misses is false for any box.
  gl.Viewport = {0, 0, 0, 0};
  EXPECT_FALSE(ViewVolume::Current(gl).Misses({5, 5, 5}, {6, 6, 6}, 0));
}

}  // namespace
