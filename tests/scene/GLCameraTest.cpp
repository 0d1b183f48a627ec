/*
 * Checks TGLCamera in three areas. The first is frustum and projection arithmetic, compared as
 * numbers or against the fake GL log. The second is setters that replace values which give no
 * usable lens. The third is movement around a target object. The TargetCameraTest fixture adds a
 * target and a camera to a TGLWorld's object and camera trees, puts the camera at (0, 0, 10) and
 * aims it at the target. The target stays at the origin unless a case moves it. ExpectVectorNear
 * compares vectors within a tolerance.
 */
#include <gtest/gtest.h>

#include "scene/GLCamera.h"
#include "scene/GLWorld.h"
#include "scene/base/VectorGeometry.h"
#include "tests/scene/SceneTestSupport.h"

using namespace VectorGeometry;

namespace {

TEST(Camera, TheFrustumIsMeasuredInPixelsOfTheLens) {
  TGLCamera camera(nullptr);
  camera.SetFocalLength(100);
  camera.SetDepthOfView(10000);
  // Left and right are ±0.5, and top and bottom follow the aspect: 0.5 · 433/480 = 0.451042. The
  // far plane is the near plane plus the depth of view, 10000.
  const TGLFrustumExtents e = camera.FrustumExtents({0, 0, 480, 433}, 480, 433, 96);
  EXPECT_NEAR(e.left, -0.5, 1e-6);
  EXPECT_NEAR(e.right, 0.5, 1e-6);
  EXPECT_NEAR(e.bottom, -0.451042, 1e-6);
  EXPECT_NEAR(e.top, 0.451042, 1e-6);
  EXPECT_NEAR(e.nearPlane, 1.574803, 1e-6);
  EXPECT_NEAR(e.farPlane, 10001.574803, 1e-6);

  // Orthogonal with SceneScale (100 / F)·near / d shows at every depth the
  // half-width the perspective view shows at distance d.
  const double d = 250;
  camera.SetCameraStyle(TGLCameraStyle::csOrthogonal);
  camera.SetSceneScale(static_cast<float>(100.0 / 100 * e.nearPlane / d));
  const TGLFrustumExtents ortho = camera.FrustumExtents({0, 0, 480, 433}, 480, 433, 96);
  // The orthogonal half-width is 0.5 · 250 / 1.574803 ≈ 79.4.
  EXPECT_NEAR(ortho.right, e.right * d / e.nearPlane, 1e-3);
}

TEST(Camera, ProjectionSetsNearPlaneAndViewportRadius) {
  TGLFakeCalls gl;
  TGLFakeContext context(gl, 1);
  context.CreateOnDevice(nullptr);
  context.Activate();
  TGLCamera camera(nullptr);
  camera.SetFocalLength(100);
  EXPECT_EQ(camera.NearPlane(), 0);
  // A zero height produces no projection: no glFrustum call, and the near plane stays 0.
  camera.ApplyProjection({0, 0, 480, 0}, 480, 0, 96);
  EXPECT_TRUE(gl.CallsNamed("glFrustum").empty());
  EXPECT_EQ(camera.NearPlane(), 0);

  camera.ApplyProjection({0, 0, 480, 433}, 480, 433, 96);
  ASSERT_EQ(gl.CallsNamed("glFrustum").size(), 1u);
  EXPECT_NEAR(gl.CallsNamed("glFrustum")[0].Args[1], 0.5, 1e-9);
  EXPECT_NEAR(camera.NearPlane(), 1.574803, 1e-6);
  // ViewPortRadius is the half-diagonal of the near rectangle divided by the near distance.
  EXPECT_NEAR(camera.ViewPortRadius(), std::hypot(0.5, 0.451042) / 1.574803, 1e-5);

  // Ortho2D maps the viewport in pixels, 0..300 by 0..400, and sets the near plane to −1. The
  // radius is half the diagonal: √(300² + 400²)/2 = 250.
  camera.SetCameraStyle(TGLCameraStyle::csOrtho2D);
  camera.ApplyProjection({0, 0, 300, 400}, 300, 400, 96);
  EXPECT_EQ(gl.CallsNamed("gluOrtho2D"), (std::vector<TGLCall>{{"gluOrtho2D", {0, 300, 0, 400}}}));
  EXPECT_EQ(camera.NearPlane(), -1);
  EXPECT_EQ(camera.ViewPortRadius(), 250);
  context.Deactivate();
}

TEST(Camera, SettersReplaceValuesThatMakeNoLens) {
  TGLCamera camera(nullptr);
  // A non-positive focal length, a zero bias and a zero scale each become 1. A negative scale is
  // kept.
  camera.SetFocalLength(-5);
  EXPECT_EQ(camera.FocalLength(), 1);
  camera.SetNearPlaneBias(0);
  EXPECT_EQ(camera.NearPlaneBias(), 1);
  camera.SetSceneScale(0);
  EXPECT_EQ(camera.SceneScale(), 1);
  camera.SetSceneScale(-2);
  EXPECT_EQ(camera.SceneScale(), -2);  // a mirrored view

  camera.SetFocalLength(5000);
  EXPECT_NEAR(camera.FieldOfViewFor(433), 4.958716869354248, 1e-5);
  camera.FocalLengthFromFieldOfView(0, 433);  // no finite lens: kept
  EXPECT_EQ(camera.FocalLength(), 5000);
  // 90 degrees over 400 pixels gives focal length 200, which is half the height divided by tan
  // 45°.
  camera.FocalLengthFromFieldOfView(90, 400);
  EXPECT_NEAR(camera.FocalLength(), 200, 1e-3);
}

class TargetCameraTest : public ::testing::Test {
 protected:
  TargetCameraTest() {
    world.ObjectTree().AppendChild(target);
    world.CameraTree().AppendChild(camera);
    camera->Position().AssignPointXYZ(0, 0, 10);
    // With the target at the origin, the starting target distance is 10.
    camera->SetTargetObject(target);
  }

  TGLWorld world{nullptr};
  TGLBaseSceneObject* target = new TGLBaseSceneObject(nullptr);
  TGLCamera* camera = new TGLCamera(nullptr);
};

struct OrbitCase {
  float pitch, turn;
  TVector position;
};

TEST_F(TargetCameraTest, OrbitTargetTurnsAroundTheTargetKeepingTheDistance) {
  // Turn 90 swings the camera from +z to +x at the same radius. Pitch 30 gives 10 · (−sin 30°, cos
  // 30°) in y and z, and −30 mirrors that.
  const OrbitCase cases[] = {
      {0, 90, {10, 0, 0, 1}},
      {30, 0, {0, -5, 8.66025f, 1}},
      {-30, 0, {0, 5, 8.66025f, 1}},
      {0, 0, {0, 0, 10, 1}},
  };
  for (const auto& c : cases) {
    camera->Position().AssignPointXYZ(0, 0, 10);
    camera->OrbitTarget(c.pitch, c.turn);
    SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << " turn " << c.turn);
    ExpectVectorNear(camera->Position().AsVector(), c.position, 1e-4f);
    // Orbiting moves only the position; Direction stays (0, 0, −1) in every case.
    EXPECT_EQ(camera->Direction().AsVector(), (TVector{0, 0, -1, 0}));
  }
}

TEST_F(TargetCameraTest, OrbitTargetStopsShortOfEitherPole) {
  for (const float pitch : {1000.0f, -1000.0f}) {
    camera->Position().AssignPointXYZ(0, 0, 10);
    camera->OrbitTarget(pitch, 0);
    const TVector p = camera->Position().AsVector();
    // The angle is measured from the +y axis. With pitch ±1000 the camera stops about 0.025
    // radians short of either pole, since 3.1166 ≈ π − 0.025.
    const float fromUp = std::acos(p[1] / 10);
    EXPECT_NEAR(fromUp, pitch > 0 ? 3.1165926f : 0.025f, 1e-4) << pitch;
  }
}

TEST_F(TargetCameraTest, ScaleTargetDistanceMovesAlongTheLineToTheTarget) {
  target->Position().AssignPointXYZ(1, 1, 0);
  const struct {
    float ratio;
    TVector position;
  } cases[] = {{1, {0, 0, 10, 1}}, {0.5f, {0.5f, 0.5f, 5, 1}}, {0, {1, 1, 0, 1}}, {2, {-1, -1, 20, 1}}};
  for (const auto& c : cases) {
    camera->Position().AssignPointXYZ(0, 0, 10);
    camera->ScaleTargetDistance(c.ratio);
    ExpectVectorNear(camera->Position().AsVector(), c.position);
  }
  // On the target, orbiting changes nothing and yields no NaN.
  camera->ScaleTargetDistance(0);
  camera->OrbitTarget(20, 20);
  ExpectVectorNear(camera->Position().AsVector(), {1, 1, 0, 1});
  EXPECT_EQ(camera->TargetDistance(), 0);
}

TEST_F(TargetCameraTest, AFreedTargetIsCleared) {
  EXPECT_NEAR(camera->TargetDistance(), 10, 1e-5);
  // Deleting the target clears the camera's link to it. After that, TargetDistance reports 1, and
  // orbiting or scaling leaves the position unchanged.
  delete target;
  EXPECT_EQ(camera->TargetObject(), nullptr);
  EXPECT_EQ(camera->TargetDistance(), 1);
  camera->OrbitTarget(10, 10);
  camera->ScaleTargetDistance(0.5f);
  EXPECT_EQ(camera->Position().AsVector(), (TVector{0, 0, 10, 1}));
}

TEST_F(TargetCameraTest, PlacementLooksAtTheTargetWithTheStoredUp) {
  TGLFakeCalls gl;
  TGLFakeContext context(gl, 1);
  context.CreateOnDevice(nullptr);
  context.Activate();
  target->Position().AssignPointXYZ(1, 2, 3);
  camera->Up().AssignXYZ(1, 0, 0);
  camera->Direction().AssignXYZ(0, 1, 0);  // ignored with a target
  // gluLookAt receives the eye at (0, 0, 10), the centre at the target (1, 2, 3) and the stored
  // up. LastDirection is the target minus the eye, (1, 2, −7), normalised.
  camera->ApplyPlacement();
  // Up is what the orthonormalisation left of (1, 0, 0) against Direction.
  const TVector up = camera->Up().AsVector();
  EXPECT_EQ(gl.CallsNamed("gluLookAt"),
            (std::vector<TGLCall>{{"gluLookAt", {0, 0, 10, 1, 2, 3, up[0], up[1], up[2]}}}));
  ExpectVectorNear(camera->LastDirection(), Normalized(TVector{1, 2, -7, 0}));

  // Without a target, and standing on it (a default position at the
  // origin): along its own direction, never at its own eye.
  for (const bool onTarget : {false, true}) {
    SCOPED_TRACE(onTarget ? "on the target" : "no target");
    if (onTarget) {
      camera->SetTargetObject(target);
      target->Position().AssignPointXYZ(0, 0, 10);
    } else {
      camera->SetTargetObject(nullptr);
    }
    gl.ClearLog();
    camera->ApplyPlacement();
    const TVector direction = camera->Direction().AsVector();
    // The centre is the eye plus Direction, so the eye and the centre never coincide.
    EXPECT_EQ(gl.CallsNamed("gluLookAt"),
              (std::vector<TGLCall>{
                  {"gluLookAt", {0, 0, 10, direction[0], direction[1], 10 + direction[2], up[0], up[1], up[2]}}}));
  }
  context.Deactivate();
}

}  // namespace
