/*
 * Implements the camera scene object. Its setters clamp their input and then either mark the
 * transform changed or propagate a change to listeners. ApplyProjection either delegates (the 2-D
 * orthographic and custom styles) or builds a frustum, orthographic box or infinite perspective
 * matrix from FrustumExtents. It records nearPlane_ and viewPortRadius_ for later culling.
 * ApplyPlacement issues a look-at toward the target, or along Direction when there is no usable
 * target, and records lastDirection_. The target is registered for free notification, so its
 * destruction clears targetObject_ through Notification before any later placement reads it.
 */
#include "scene/GLCamera.h"

#include <cmath>

#include "scene/GLContext.h"
#include "scene/base/EngineUtils.h"
#include "scene/base/VectorGeometry.h"

using namespace VectorGeometry;

namespace {

// Millimetres per inch: the focal length is measured on a virtual lens.
constexpr double kMillimetresPerInch = 25.4;
// The far plane of an infinite perspective stays this close to infinity.
constexpr float kInfiniteEpsilon = 0.0001f;

}  // namespace

const TClass& TGLCamera::Class() {
  static const TClass c("TGLCamera", &TGLBaseSceneObject::Class());
  return c;
}

// Set without notification because the object is still being constructed and no listener should
// react yet.
TGLCamera::TGLCamera(TComponent* owner) : TGLBaseSceneObject(owner) { Direction().SetVectorNoNotify({0, 0, -1, 0}); }

// Clearing the target here removes the free-notification link, so a target destroyed later does
// not notify a camera that no longer exists.
TGLCamera::~TGLCamera() { SetTargetObject(nullptr); }

void TGLCamera::SetFocalLength(float focalLength) {
  // Any non-positive length, such as 0 or −5, becomes 1, so the near-plane distance and
  // field-of-view formulas never use a zero or negative lens.
  if (focalLength <= 0) focalLength = 1;
  // While loading, the value is only stored; the transform is not marked changed.
  if (StoreChanged(focalLength_, focalLength) && !Loading()) MarkTransformChanged();
}

void TGLCamera::SetDepthOfView(float depthOfView) {
  if (StoreChanged(depthOfView_, depthOfView) && !Loading()) MarkTransformChanged();
}

void TGLCamera::SetNearPlaneBias(float bias) {
  if (bias <= 0) bias = 1;
  // Unlike focal length and depth of view, the bias notifies listeners through PropagateChange
  // instead of marking the transform.
  if (StoreChanged(nearPlaneBias_, bias)) PropagateChange(this);
}

void TGLCamera::SetSceneScale(float scale) {
  // Only an exact 0 is replaced, because it would divide by zero in FrustumExtents; negative
  // scales are kept as given.
  if (scale == 0) scale = 1;
  if (StoreChanged(sceneScale_, scale)) PropagateChange(this);
}

void TGLCamera::SetTargetObject(TGLBaseSceneObject* target) {
  // Assigning the current target again returns here, so the notification link is not removed and
  // re-added.
  if (targetObject_ == target) return;
  // The old target's link is removed before the pointer is overwritten; otherwise that object
  // would keep notifying this camera.
  if (targetObject_) RemoveFreeNotification(targetObject_);
  targetObject_ = target;
  if (target) FreeNotification(target);
  if (!Loading()) MarkTransformChanged();
}

void TGLCamera::SetCameraStyle(TGLCameraStyle style) {
  if (StoreChanged(cameraStyle_, style)) PropagateChange(this);
}

void TGLCamera::Notification(TComponent* component, TOperation operation) {
  // Clears the pointer before the base class handles the removal, so nothing afterwards reads a
  // destroyed target.
  if (operation == TOperation::opRemove && component == targetObject_) targetObject_ = nullptr;
  TGLBaseSceneObject::Notification(component, operation);
}

// Worked example: width 800, height 600, viewport {0, 0, 800, 600}, perspective, focal length 50,
// bias 1, scale 1, DPI 96. Then m = 800, fx = 1/800 and fy = 1/600. This gives right 0.5, left
// −0.5, top 0.375 and bottom −0.375. The near plane is 50·2·96/(25.4·800) ≈ 0.472, and the far
// plane is about 100.472.
TGLFrustumExtents TGLCamera::FrustumExtents(const TGLViewport& viewport, int width, int height, int dpi) const {
  const double w = width, h = height;
  const double m = std::max(w, h);
  // In orthogonal style the extents scale with 100/focalLength; for example a focal length of 50
  // doubles them to ±1 × ±0.75 in the example above.
  const double lens = cameraStyle_ == TGLCameraStyle::csOrthogonal ? 100.0 / focalLength_ : 1.0;
  const double fx = lens * nearPlaneBias_ / (w * sceneScale_);
  const double fy = lens * nearPlaneBias_ / (h * sceneScale_);
  TGLFrustumExtents e;
  e.right = w * ((2.0 * viewport.width + 2.0 * viewport.left - w) * fx) / (2.0 * m);
  e.left = -((w - 2.0 * viewport.left) * fx) * w / (2.0 * m);
  e.top = h * ((2.0 * viewport.height + 2.0 * viewport.top - h) * fy) / (2.0 * m);
  e.bottom = -((h - 2.0 * viewport.top) * fy) * h / (2.0 * m);
  e.nearPlane = focalLength_ * 2.0 * dpi / (kMillimetresPerInch * m) * nearPlaneBias_;
  e.farPlane = e.nearPlane + depthOfView_;
  return e;
}

void TGLCamera::ApplyProjection(const TGLViewport& viewport, int width, int height, int dpi) {
  // A zero or negative size returns before any call, leaving the projection matrix and the
  // recorded values unchanged.
  if (width < 1 || height < 1) return;
  TGLCalls& gl = GL();
  switch (cameraStyle_) {
    case TGLCameraStyle::csOrtho2D:
      gl.Ortho2D(0, width, 0, height);
      nearPlane_ = -1;
      // Here the radius is in pixels, not in near-plane units; for example 800 × 600 gives 500.
      viewPortRadius_ = VectorLength(static_cast<float>(width), static_cast<float>(height)) / 2;
      return;
    case TGLCameraStyle::csCustom:
      viewPortRadius_ = VectorLength(static_cast<float>(width), static_cast<float>(height)) / 2;
      // The radius is passed by reference, so the callback may replace the half-diagonal default
      // set just above.
      if (OnCustomPerspective) OnCustomPerspective(viewport, width, height, dpi, viewPortRadius_);
      return;
    case TGLCameraStyle::csPerspective:
    case TGLCameraStyle::csOrthogonal:
    case TGLCameraStyle::csInfinitePerspective:
      break;
  }
  const TGLFrustumExtents e = FrustumExtents(viewport, width, height, dpi);
  if (cameraStyle_ == TGLCameraStyle::csPerspective) {
    gl.Frustum(e.left, e.right, e.bottom, e.top, e.nearPlane, e.farPlane);
  } else if (cameraStyle_ == TGLCameraStyle::csOrthogonal) {
    gl.Ortho(e.left, e.right, e.bottom, e.top, e.nearPlane, e.farPlane);
  } else {
    // Each m[i] is one column of an OpenGL column-major matrix. m[2][3] = −1 makes w equal −z.
    // Diagonal entries 0 and 1 are the usual frustum scales, and the entries in the third column
    // shift off-centre extents.
    TMatrix m = IdentityHmgMatrix;
    m[0][0] = static_cast<float>(2 * e.nearPlane / (e.right - e.left));
    m[1][1] = static_cast<float>(2 * e.nearPlane / (e.top - e.bottom));
    m[2][0] = static_cast<float>((e.right + e.left) / (e.right - e.left));
    m[2][1] = static_cast<float>((e.top + e.bottom) / (e.top - e.bottom));
    // This is the limit of −(far+near)/(far−near) as the far plane goes to infinity. Adding the
    // epsilon keeps far-away depths just inside the clip range instead of exactly on its edge.
    m[2][2] = kInfiniteEpsilon - 1;
    m[2][3] = -1;
    m[3][2] = static_cast<float>((kInfiniteEpsilon - 2) * e.nearPlane);
    m[3][3] = 0;
    gl.MultMatrixf(m[0].data());
  }
  nearPlane_ = static_cast<float>(e.nearPlane);
  // With the extents above, hypot(0.5, 0.375)/0.472 ≈ 1.32.
  viewPortRadius_ = static_cast<float>(std::hypot(e.right, e.top) / e.nearPlane);
}

void TGLCamera::ApplyPlacement() {
  if (OnCustomPlacement) {
    OnCustomPlacement(*this);
    return;
  }
  const TVector eye = WorldPosition();
  TAffineVector centre, up;
  // A camera standing on its target has no line to it to look along (the
  // view would collapse into a point): it looks along its own direction.
  const TAffineVector toTarget =
      targetObject_ ? Subtract(MakeAffine(targetObject_->WorldPosition()), MakeAffine(eye)) : TAffineVector{};
  // The vector is null both with no target and with a target at the camera's own position. Either
  // case falls to the Direction branch.
  if (!IsNullVector(toTarget)) {
    centre = MakeAffine(targetObject_->WorldPosition());
    lastDirection_ = Normalized(toTarget);
    up = MakeAffine(Up().AsVector());
  } else {
    // Direction and Up are local to the parent, so they are turned into world vectors with the
    // parent's world matrix; a camera without a parent uses them as they are.
    const TMatrix& parentMatrix = Parent() ? Parent()->WorldMatrix() : IdentityHmgMatrix;
    lastDirection_ = TransformVector(Direction().AsVector(), parentMatrix);
    // The look-at centre is one direction vector ahead of the eye; only the line from eye to
    // centre matters to LookAt.
    centre = Add(MakeAffine(eye), MakeAffine(lastDirection_));
    up = MakeAffine(TransformVector(Up().AsVector(), parentMatrix));
  }
  GL().LookAt(eye[0], eye[1], eye[2], centre[0], centre[1], centre[2], up[0], up[1], up[2]);
  ClearStructureChanged();
}

void TGLCamera::OrbitTarget(float pitchDelta, float turnDelta) {
  if (targetObject_) OrbitAround(targetObject_, pitchDelta, turnDelta);
}

void TGLCamera::ScaleTargetDistance(float ratio) {
  if (!targetObject_) return;
  const TAffineVector own = MakeAffine(WorldPosition());
  const TAffineVector offset =
      VectorGeometry::Scale(Subtract(own, MakeAffine(targetObject_->WorldPosition())), ratio - 1);
  TVector position = PointFromAffine(Add(own, offset));
  // The result is a world position, but Position is relative to the parent, so it is converted
  // before being assigned.
  if (Parent()) position = Parent()->WorldToLocal(position);
  Position().AssignVector(position);
}

float TGLCamera::TargetDistance() const {
  if (!targetObject_) return 1;
  return Distance(MakeAffine(WorldPosition()), MakeAffine(targetObject_->WorldPosition()));
}

float TGLCamera::FieldOfViewFor(float dimension) const {
  if (focalLength_ == 0) return 0;
  // For example, focal length 50 and dimension 100 give 2·atan(50/50) = 90 degrees.
  return RadToDeg(2 * ArcTan2(dimension * 0.5f, focalLength_));
}

void TGLCamera::FocalLengthFromFieldOfView(float fieldOfView, float dimension) {
  // This inverts FieldOfViewFor: 90 degrees over 100 gives 100/(tan 45°·2) = 50. At 0 degrees the
  // tangent is 0, the quotient is infinite and the check below skips it.
  const float focalLength = dimension / (Tan(DegToRad(fieldOfView / 2)) * 2);
  if (std::isfinite(focalLength)) SetFocalLength(focalLength);
}
