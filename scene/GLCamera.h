#pragma once
#include <functional>

#include "scene/GLBaseSceneObject.h"

enum class TGLCameraStyle { csPerspective, csOrthogonal, csOrtho2D, csCustom, csInfinitePerspective };

// The part of the frame buffer a camera projects into, in pixels.
struct TGLViewport {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The six numbers of a perspective or orthogonal projection.
struct TGLFrustumExtents {
  double left = 0, right = 0, bottom = 0, top = 0, nearPlane = 0, farPlane = 0;
};

// (viewport, width, height, DPI, in-out viewport radius).
using TOnCustomPerspective =
    std::function<void(const TGLViewport& viewport, int width, int height, int dpi, float& viewPortRadius)>;

// The scene object a buffer looks through. Its projection is measured in
// pixels of a virtual lens: the near plane lies at
// FocalLength·2·DPI / (25.4·max(width, height))·NearPlaneBias, the far plane
// DepthOfView beyond it. With a target it looks at the target, keeping its
// own Up; otherwise along its Direction.
class TGLCamera : public TGLBaseSceneObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // Direction (0, 0, −1).
  explicit TGLCamera(TComponent* owner);
  ~TGLCamera() override;

  float FocalLength() const { return focalLength_; }
  // Values ≤ 0 become 1.
  void SetFocalLength(float focalLength);
  float DepthOfView() const { return depthOfView_; }
  void SetDepthOfView(float depthOfView);
  float NearPlaneBias() const { return nearPlaneBias_; }
  // Values ≤ 0 become 1.
  void SetNearPlaneBias(float bias);
  float SceneScale() const { return sceneScale_; }
  // 0 becomes 1; a negative scale mirrors the view.
  void SetSceneScale(float scale);
  TGLBaseSceneObject* TargetObject() const { return targetObject_; }
  // Cleared when the target is destroyed.
  void SetTargetObject(TGLBaseSceneObject* target);
  TGLCameraStyle CameraStyle() const { return cameraStyle_; }
  void SetCameraStyle(TGLCameraStyle style);
  TOnCustomPerspective OnCustomPerspective;
  // Replaces the whole look-at placement when assigned.
  std::function<void(TGLCamera& camera)> OnCustomPlacement;

  // The near-plane distance of the last projection (0 before the first).
  float NearPlane() const { return nearPlane_; }
  // Half the diagonal of the near-plane window divided by the near
  // distance, for culling.
  float ViewPortRadius() const { return viewPortRadius_; }
  // The world direction of the last placement.
  const TVector& LastDirection() const { return lastDirection_; }

  // The extents ApplyProjection uses for the perspective, orthogonal and
  // infinite styles; the viewport must be at least 1 × 1.
  TGLFrustumExtents FrustumExtents(const TGLViewport& viewport, int width, int height, int dpi) const;
  // Multiplies the current projection matrix; nothing for a viewport under
  // 1 × 1.
  void ApplyProjection(const TGLViewport& viewport, int width, int height, int dpi);
  // Multiplies the current model-view matrix with the look-at transform.
  void ApplyPlacement();

  // Around the target, in degrees; nothing without a target.
  void OrbitTarget(float pitchDelta, float turnDelta);
  // Multiplies the distance to the target by the ratio; nothing without a
  // target.
  void ScaleTargetDistance(float ratio);
  // 1 without a target.
  float TargetDistance() const;
  // Degrees the lens covers over `dimension` pixels; 0 without a focal
  // length.
  float FieldOfViewFor(float dimension) const;
  // The focal length that covers `fieldOfView` degrees over `dimension`
  // pixels. A field of view that gives no finite length (0°) changes
  // nothing.
  void FocalLengthFromFieldOfView(float fieldOfView, float dimension);

  // Rays pass through a camera.
  bool RayHitTest(const TVector&, const TVector&, TVector*, TVector*) const override { return false; }

 protected:
  // A camera draws nothing of its own.
  void RenderSelf(TRenderContextInfo&) override {}
  void Notification(TComponent* component, TOperation operation) override;

 private:
  float focalLength_ = 50;
  float depthOfView_ = 100;
  float nearPlaneBias_ = 1;
  float sceneScale_ = 1;
  TGLBaseSceneObject* targetObject_ = nullptr;
  TGLCameraStyle cameraStyle_ = TGLCameraStyle::csPerspective;
  float nearPlane_ = 0;
  float viewPortRadius_ = 0;
  TVector lastDirection_{};
};
