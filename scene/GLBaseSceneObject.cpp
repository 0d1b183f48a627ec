/*
 * Implements the scene node's orientation, cached matrices and change notification. Writes to
 * Direction or Up come back through CoordinatesModified, which re-orthonormalizes the other vector
 * without notifying and then marks the transformation changed. changes_ holds dirty bits:
 * ocTransformation makes LocalMatrix rebuild and set both world bits, which WorldMatrix and
 * InverseWorldMatrix clear after recomputing through the parent chain. Notices reach the scene
 * through PropagateChange, held back while updates are pending, while loading, or without a scene.
 */
#include "scene/GLBaseSceneObject.h"

#include "scene/GLBehaviours.h"
#include "scene/GLWorld.h"
#include "scene/base/EngineUtils.h"
#include "scene/base/VectorGeometry.h"

using namespace VectorGeometry;

namespace {

// Below this length Direction × Up counts as parallel vectors.
constexpr float kParallelSide = 0.00001f;

}  // namespace

const TClass& TGLBaseSceneObject::Class() {
  static const TClass c("TGLBaseSceneObject", &TGLCoordinatesUpdateAbleComponent::Class());
  return c;
}

TGLBaseSceneObject::TGLBaseSceneObject(TComponent* owner)
    : TGLCoordinatesUpdateAbleComponent(owner),
      position_(std::make_unique<TGLCoordinates>(this, NullHmgPoint, ckPoint)),
      direction_(std::make_unique<TGLCoordinates>(this, ZHmgVector, ckDirection)),
      up_(std::make_unique<TGLCoordinates>(this, YHmgVector, ckDirection)),
      scale_(std::make_unique<TGLCoordinates>(this, TVector{1, 1, 1, 0}, ckDirection)),
      rotation_(std::make_unique<TGLCoordinates>(this, NullHmgVector, ckFree)),
      localMatrix_(IdentityHmgMatrix),
      worldMatrix_(IdentityHmgMatrix),
      inverseWorldMatrix_(IdentityHmgMatrix) {}

TGLBaseSceneObject::~TGLBaseSceneObject() {
  DestroyDescendantCameras();
  if (parent_) parent_->Remove(this, false);
  DestroyChildren();
  // Last, the scene's picking names forget the object, once its subtree is gone.
  if (scene_) scene_->PickNames().Forget(*this);
}

// --- Orientation ---

TAffineVector TGLBaseSceneObject::SideVector() const {
  const TAffineVector up = MakeAffine(up_->AsVector());
  TAffineVector side = CrossProduct(MakeAffine(direction_->AsVector()), up);
  // When Direction is parallel to Up, Z × Up is tried, then X × Up. With Up (0,0,1), both
  // Direction × Up and Z × Up vanish, and X × Up gives (0,-1,0).
  if (VectorLength(side) < kParallelSide) {
    side = CrossProduct(TAffineVector{0, 0, 1}, up);
    if (VectorLength(side) < kParallelSide) side = CrossProduct(TAffineVector{1, 0, 0}, up);
  }
  return side;
}

void TGLBaseSceneObject::OrthonormalizeFromDirection() {
  TVector direction = direction_->AsVector();
  // A zero direction falls back to +Z. The new Up is Side × Direction, so it is perpendicular to
  // Direction and of unit length; NoNotify keeps CoordinatesModified from running again.
  if (IsNullVector(MakeAffine(direction))) direction = ZHmgVector;
  NormalizeVectorInPlace(direction);
  direction_->SetVectorNoNotify(direction);
  up_->SetVectorNoNotify(Normalized(CrossProduct(SideVector(), MakeAffine(direction))));
}

void TGLBaseSceneObject::OrthonormalizeFromUp() {
  TVector up = up_->AsVector();
  if (IsNullVector(MakeAffine(up))) up = YHmgVector;
  NormalizeVectorInPlace(up);
  up_->SetVectorNoNotify(up);
  // The mirror case: Up stays, and Direction becomes Up × Side.
  direction_->SetVectorNoNotify(Normalized(CrossProduct(MakeAffine(up), SideVector())));
}

void TGLBaseSceneObject::CoordinatesModified(TGLCoordinates* sender) {
  if (sender == direction_.get())
    OrthonormalizeFromDirection();
  else if (sender == up_.get())
    OrthonormalizeFromUp();
  // Position, Scale and Rotation senders only mark the transformation.
  MarkTransformChanged();
}

void TGLBaseSceneObject::RotateAbout(const TAffineVector& axis, float radians) {
  // Both vectors turn together and neither notifies; callers mark the change.
  up_->SetVectorNoNotify(Normalized(RotateAroundAxis(up_->AsVector(), axis, radians)));
  direction_->SetVectorNoNotify(Normalized(RotateAroundAxis(direction_->AsVector(), axis, radians)));
}

void TGLBaseSceneObject::SetPitchAngle(float degrees) {
  // While loading, only the angle is stored, so the stored vectors are not rotated again. The
  // rotation is by the difference from the current angle: going from 10° to 30° turns by −20° (in
  // radians) about Direction × Up.
  if (degrees != PitchAngle() && !Loading()) {
    RotateAbout(CrossProduct(MakeAffine(direction_->AsVector()), MakeAffine(up_->AsVector())),
                -DegToRad(degrees - PitchAngle()));
    MarkTransformChanged();
  }
  rotation_->SetVectorNoNotify({WrapDegrees(degrees), TurnAngle(), RollAngle(), rotation_->W()});
}

void TGLBaseSceneObject::SetTurnAngle(float degrees) {
  if (degrees != TurnAngle() && !Loading()) {
    RotateAbout(MakeAffine(up_->AsVector()), DegToRad(degrees - TurnAngle()));
    MarkTransformChanged();
  }
  rotation_->SetVectorNoNotify({PitchAngle(), WrapDegrees(degrees), RollAngle(), rotation_->W()});
}

void TGLBaseSceneObject::SetRollAngle(float degrees) {
  if (degrees != RollAngle() && !Loading()) {
    RotateAbout(MakeAffine(direction_->AsVector()), DegToRad(degrees - RollAngle()));
    MarkTransformChanged();
  }
  rotation_->SetVectorNoNotify({PitchAngle(), TurnAngle(), WrapDegrees(degrees), rotation_->W()});
}

// --- Matrices ---

const TMatrix& TGLBaseSceneObject::LocalMatrix() const {
  if (changes_ & ocTransformation) {
    const TVector& up = up_->AsVector();
    const TVector& direction = direction_->AsVector();
    const TVector& scale = scale_->AsVector();
    // Row 0 is Up × Direction, scaled by Scale.X.
    localMatrix_[0] = VectorGeometry::Scale(CrossProduct(up, direction), scale[0]);
    localMatrix_[1] = VectorGeometry::Scale(up, scale[1]);
    localMatrix_[2] = VectorGeometry::Scale(direction, scale[2]);
    localMatrix_[3] = position_->AsVector();
    // Clearing ocTransformation here is what lets the next MarkTransformChanged notify; both world
    // matrices now depend on the new local one.
    changes_ = static_cast<TObjectChanges>((changes_ & ~ocTransformation) | ocAbsoluteMatrix | ocInvAbsoluteMatrix);
  }
  return localMatrix_;
}

const TMatrix& TGLBaseSceneObject::WorldMatrix() const {
  if (changes_ & ocAbsoluteMatrix) {
    const TMatrix& local = LocalMatrix();
    // With row vectors, local comes first, then the parent's world matrix, which recomputes up the
    // chain as needed; a scene root's matrix is left out.
    worldMatrix_ = parent_ && !parent_->IsSceneRoot() ? MultiplyMatrices(local, parent_->WorldMatrix()) : local;
    changes_ = static_cast<TObjectChanges>(changes_ & ~ocAbsoluteMatrix);
  }
  return worldMatrix_;
}

const TMatrix& TGLBaseSceneObject::InverseWorldMatrix() const {
  if (changes_ & ocInvAbsoluteMatrix) {
    // Only the exact scale (1,1,1,0) selects the rigid inverse. Since (L·P)⁻¹ is P⁻¹·L⁻¹, the
    // parent's inverse goes on the left. Any other scale inverts the full world matrix.
    if (SameVector(scale_->AsVector(), TVector{1, 1, 1, 0})) {
      // Rotation and translation only: the cheap inverse of the local
      // matrix, after the parent's.
      InvertRigidMatrix(LocalMatrix(), inverseWorldMatrix_);
      if (parent_ && !parent_->IsSceneRoot())
        inverseWorldMatrix_ = MultiplyMatrices(parent_->InverseWorldMatrix(), inverseWorldMatrix_);
    } else {
      inverseWorldMatrix_ = WorldMatrix();
      InvertMatrix(inverseWorldMatrix_);
    }
    changes_ = static_cast<TObjectChanges>(changes_ & ~ocInvAbsoluteMatrix);
  }
  return inverseWorldMatrix_;
}

TVector TGLBaseSceneObject::WorldPosition() const { return WorldMatrix()[3]; }

// Normalized, so Scale.Y does not stretch the result.
TVector TGLBaseSceneObject::WorldUp() const { return Normalized(WorldMatrix()[1]); }

TVector TGLBaseSceneObject::WorldToLocal(const TVector& v) const { return TransformVector(v, InverseWorldMatrix()); }

TVector TGLBaseSceneObject::LocalToWorld(const TVector& v) const { return TransformVector(v, WorldMatrix()); }

// --- Change notification ---

void TGLBaseSceneObject::InvalidateWorldMatrices() {
  constexpr TObjectChanges kBoth = ocAbsoluteMatrix | ocInvAbsoluteMatrix;
  // A marked object's subtree is marked already: a child's matrices are
  // only brought up to date after its parent's.
  if ((changes_ & kBoth) == kBoth) return;
  changes_ |= kBoth;
  for (TGLBaseSceneObject* child : children_) child->InvalidateWorldMatrices();
}

void TGLBaseSceneObject::MarkTransformChanged() {
  // Several moves before the next LocalMatrix rebuild mark and notify only once.
  if (changes_ & ocTransformation) return;
  changes_ |= ocTransformation;
  InvalidateWorldMatrices();
  // While loading, the matrices still go out of date, but the scene is not told.
  if (!Loading()) PropagateChange(this);
}

void TGLBaseSceneObject::MarkStructureChanged() {
  // The first mark notifies; later ones notify again only for direct-draw objects, which are drawn
  // each frame rather than from a display list.
  if (!(changes_ & ocStructure)) {
    changes_ |= ocStructure;
    PropagateChange(this);
  } else if (objectStyle_ & osDirectDraw) {
    PropagateChange(this);
  }
}

void TGLBaseSceneObject::PropagateChange(TObject*) {
  if (updateCount_ != 0 || Loading() || !scene_) return;
  // The sender argument is ignored; the scene hears of this object.
  scene_->PropagateChange(this);
}

void TGLBaseSceneObject::EndUpdate() {
  // The count is checked before it is decremented.
  Assert(updateCount_ > 0, "Unbalanced Begin/EndUpdate");
  if (--updateCount_ == 0) PropagateChange(this);
}

void TGLBaseSceneObject::Loaded() {
  TGLCoordinatesUpdateAbleComponent::Loaded();
  TVector position = position_->AsVector();
  // W 1 makes it a point whatever the stream held, so row 3 of the local matrix translates.
  position[3] = 1;
  position_->SetVectorNoNotify(position);
  if (behaviours_) behaviours_->Loaded();
}

void TGLBaseSceneObject::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TGLBaseSceneObject*>(source);
  if (!other) {
    TGLCoordinatesUpdateAbleComponent::Assign(source);
    return;
  }
  position_->Assign(other->position_.get());
  direction_->Assign(other->direction_.get());
  up_->Assign(other->up_.get());
  scale_->Assign(other->scale_.get());
  rotation_->Assign(other->rotation_.get());
  visible_ = other->visible_;
  showAxes_ = other->showAxes_;
  objectsSorting_ = other->objectsSorting_;
  visibilityCulling_ = other->visibilityCulling_;
  TagFloat = other->TagFloat;
  // ocTransformation is set directly, not through MarkTransformChanged, so the subtree is marked
  // and the scene told even when the bit was already set. Parent, children and style are not
  // copied.
  changes_ |= ocTransformation;
  InvalidateWorldMatrices();
  PropagateChange(this);
}

// --- Switches ---

void TGLBaseSceneObject::SetVisible(bool visible) {
  // Each switch notifies only when StoreChanged reports that the value differed.
  if (StoreChanged(visible_, visible)) PropagateChange(this);
}

void TGLBaseSceneObject::SetShowAxes(bool showAxes) {
  if (StoreChanged(showAxes_, showAxes)) PropagateChange(this);
}

void TGLBaseSceneObject::SetObjectsSorting(TGLObjectsSorting sorting) {
  if (StoreChanged(objectsSorting_, sorting)) PropagateChange(this);
}

void TGLBaseSceneObject::SetVisibilityCulling(TGLVisibilityCulling culling) {
  if (StoreChanged(visibilityCulling_, culling)) PropagateChange(this);
}

TGLBehaviours& TGLBaseSceneObject::Behaviours() {
  if (!behaviours_) behaviours_ = std::make_unique<TGLBehaviours>(*this);
  return *behaviours_;
}

TGLObjectEffects& TGLBaseSceneObject::Effects() {
  if (!effects_) effects_ = std::make_unique<TGLObjectEffects>(*this);
  return *effects_;
}
