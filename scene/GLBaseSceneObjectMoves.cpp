/*
 * Moves a scene object along its axes, tilts and swings it while keeping the stored pitch or turn
 * angle in step, aims it at a point, and orbits it around another object. Aims and orbits work in
 * world space and convert back into the parent's frame before storing.
 */
#include <cmath>

#include "scene/GLBaseSceneObject.h"
#include "scene/base/VectorGeometry.h"

using namespace VectorGeometry;

namespace {

// Below this length the side vector of an aim counts as lost: the target
// lies along the up vector.
constexpr float kLostSide = 0.00001f;
// Orbits stop this far (radians) from the poles of the up axis.
constexpr float kPoleMargin = 0.025f;
// π − kPoleMargin: 3.14159265 − 0.025.
constexpr float kFarPole = 3.1165926f;

}  // namespace

void TGLBaseSceneObject::ShiftAlongUp(float distance) { position_->AddMultipleOf(distance, up_->AsVector()); }

void TGLBaseSceneObject::ShiftAlongDirection(float distance) {
  position_->AddMultipleOf(distance, direction_->AsVector());
}

void TGLBaseSceneObject::ShiftSideways(float distance) {
  position_->AddMultipleOf(distance, CrossProduct(direction_->AsVector(), up_->AsVector()));
}

void TGLBaseSceneObject::TiltAroundSide(float degrees) {
  RotateAbout(CrossProduct(MakeAffine(direction_->AsVector()), MakeAffine(up_->AsVector())), -DegToRad(degrees));
  const TVector& d = direction_->AsVector();
  const double x = d[0], y = d[1], z = d[2];
  // Pitch comes from the new Direction's elevation: (0, 0.5, 0.866) gives atan2(0.5, 0.866) = 30°,
  // stored as −30. A negative X folds the value.
  double pitch = -RadToDeg(ArcTan2(y, std::sqrt(x * x + z * z)));
  if (x < 0) pitch = y >= 0 ? -180 - pitch : 180 - pitch;
  rotation_->SetVectorNoNotify({static_cast<float>(pitch), TurnAngle(), RollAngle(), rotation_->W()});
  MarkTransformChanged();
}

void TGLBaseSceneObject::SwingAroundUp(float degrees) {
  const TAffineVector axis = MakeAffine(up_->AsVector());
  RotateAbout(axis, DegToRad(degrees));
  const TVector& d = direction_->AsVector();
  const double x = d[0], y = d[1], z = d[2];
  // Turn comes from the X component: Direction (1,0,0) gives atan2(1, 0) = 90°, stored as −90.
  double turn = -RadToDeg(ArcTan2(x, std::sqrt(y * y + z * z)));
  if (x < 0) turn = y >= 0 ? -180 - turn : 180 - turn;
  rotation_->SetVectorNoNotify({PitchAngle(), static_cast<float>(turn), RollAngle(), rotation_->W()});
  MarkTransformChanged();
}

void TGLBaseSceneObject::AimAtPoint(const TVector& target, const TVector& up) {
  TAffineVector direction = Subtract(MakeAffine(target), MakeAffine(WorldPosition()));
  if (IsNullVector(direction)) return;  // standing on the target: no direction to take
  NormalizeVectorInPlace(direction);
  TAffineVector side = CrossProduct(direction, MakeAffine(up));
  if (VectorLength(side) < kLostSide) return;  // looking along the up vector
  NormalizeVectorInPlace(side);
  TVector newDirection = VectorFromAffine(direction, 0);
  // Side × Direction is perpendicular to both and of unit length.
  TVector newUp = VectorFromAffine(CrossProduct(side, direction), 0);
  if (parent_) {
    // The vectors are re-expressed in the parent's frame and normalized again, since the parent's
    // scale can change their length.
    newDirection = Normalized(parent_->WorldToLocal(newDirection));
    newUp = Normalized(parent_->WorldToLocal(newUp));
  }
  direction_->SetVectorNoNotify(newDirection);
  up_->SetVectorNoNotify(newUp);
  MarkTransformChanged();
}

void TGLBaseSceneObject::AimAtObject(const TGLBaseSceneObject& object, const TVector& up) {
  AimAtPoint(object.WorldPosition(), up);
}

void TGLBaseSceneObject::OrbitAround(const TGLBaseSceneObject* object, float pitchDelta, float turnDelta) {
  if (!object) return;
  const TAffineVector own = MakeAffine(WorldPosition());
  const TAffineVector toCamera = Subtract(own, MakeAffine(object->WorldPosition()));
  const float distance = VectorLength(toCamera);
  if (distance == 0) return;  // on the target: no orbit to follow
  TAffineVector n = toCamera;
  NormalizeVectorInPlace(n);

  const TAffineVector upAxis = MakeAffine(WorldUp());
  // Side is Up × the unit vector toward the camera; within 0.001 of the up axis, the X axis stands
  // in.
  TAffineVector side = CrossProduct(upAxis, n);
  if (VectorLength(side) < 0.001f)
    side = {1, 0, 0};
  else
    NormalizeVectorInPlace(side);

  float pitch = ArcCos(DotProduct(upAxis, n));
  // Pitch is the angle from world up to the camera: level gives π/2, and a +10° delta makes about
  // 1.745 rad, inside [0.025, 3.1166].
  pitch = Clamp(pitch + DegToRad(pitchDelta), kPoleMargin, kFarPole);

  TVector moved = VectorFromAffine(upAxis, 0);
  moved = RotateAroundAxis(moved, side, -pitch);
  // Up is tilted by the pitch about Side, then turned about Up by the turn delta, giving the unit
  // offset from the object.
  moved = RotateAroundAxis(moved, upAxis, -DegToRad(turnDelta));
  const TAffineVector offset = VectorGeometry::Scale(MakeAffine(moved), distance);

  // own − toCamera is the object's position, so the camera lands at object + offset, as far away
  // as before, as a point with W 1.
  TVector position = PointFromAffine(Add(own, Subtract(offset, toCamera)));
  if (parent_) position = parent_->WorldToLocal(position);
  position_->AssignVector(position);
}
