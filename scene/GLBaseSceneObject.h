#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/GLContextHandles.h"
#include "scene/GLRenderContextInfo.h"
#include "scene/base/GLCoordinates.h"
#include "scene/base/GLUpdateAble.h"
#include "scene/base/GeometryBB.h"

class TGLBehaviours;
class TGLObjectEffects;
class TGLWorld;

// What of an object is out of date.
using TObjectChanges = std::uint8_t;
inline constexpr TObjectChanges ocTransformation = 1;
inline constexpr TObjectChanges ocAbsoluteMatrix = 2;
inline constexpr TObjectChanges ocInvAbsoluteMatrix = 4;
inline constexpr TObjectChanges ocStructure = 8;

// How an object is drawn.
using TGLObjectStyle = std::uint8_t;
// Drawn each frame, without a display list.
inline constexpr TGLObjectStyle osDirectDraw = 1;
// Drawn with the depth test off.
inline constexpr TGLObjectStyle osIgnoreDepthBuffer = 4;
// Never left out by object-based culling.
inline constexpr TGLObjectStyle osNoVisibilityCulling = 8;

// A node of the scene tree: position, an orthonormal direction and up
// vector, scale, ordered children, matrices computed on demand, and the
// moves with which cameras are steered. Vectors are rows: the local matrix
// holds the side, up and direction axes (scaled) in rows 0..2 and the
// position in row 3. The scene's root objects are left out of the world
// matrices of their children.
class TGLBaseSceneObject : public TGLCoordinatesUpdateAbleComponent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLBaseSceneObject(TComponent* owner);
  // Destroys the cameras below it first, leaves its parent, then destroys
  // its children.
  ~TGLBaseSceneObject() override;

  // Writes through these notify and keep Direction and Up orthonormal.
  TGLCoordinates& Position() { return *position_; }
  const TGLCoordinates& Position() const { return *position_; }
  TGLCoordinates& Direction() { return *direction_; }
  const TGLCoordinates& Direction() const { return *direction_; }
  TGLCoordinates& Up() { return *up_; }
  const TGLCoordinates& Up() const { return *up_; }
  TGLCoordinates& Scale() { return *scale_; }
  const TGLCoordinates& Scale() const { return *scale_; }

  // In degrees. Setting one rotates the object by the difference (pitch
  // about the side vector like TiltAroundSide, turn about Up like
  // SwingAroundUp, roll about Direction) and stores the value in
  // [−180, 180].
  float PitchAngle() const { return rotation_->X(); }
  float TurnAngle() const { return rotation_->Y(); }
  float RollAngle() const { return rotation_->Z(); }
  void SetPitchAngle(float degrees);
  void SetTurnAngle(float degrees);
  void SetRollAngle(float degrees);

  // Rebuilt from the vectors when the transformation changed; that rebuild
  // is what lets the next move notify again.
  const TMatrix& LocalMatrix() const;
  const TMatrix& WorldMatrix() const;
  const TMatrix& InverseWorldMatrix() const;
  TVector WorldPosition() const;
  TVector WorldUp() const;
  TVector WorldToLocal(const TVector& v) const;
  TVector LocalToWorld(const TVector& v) const;

  void ShiftAlongUp(float distance);
  void ShiftAlongDirection(float distance);
  // Along Direction × Up.
  void ShiftSideways(float distance);
  void TiltAroundSide(float degrees);
  void SwingAroundUp(float degrees);
  // Points Direction at the world point; Up follows `up`. Aiming from the
  // point itself, or along `up`, keeps the vectors as they were.
  void AimAtPoint(const TVector& target, const TVector& up);
  void AimAtObject(const TGLBaseSceneObject& object, const TVector& up);
  // Moves around the object by the pitch and turn deltas in degrees,
  // keeping the distance and stopping 0.025 rad short of the poles of the
  // world up axis. Direction and Up are left alone. Nothing without an
  // object or from its very position.
  void OrbitAround(const TGLBaseSceneObject* object, float pitchDelta, float turnDelta);

  TGLBaseSceneObject* Parent() const { return parent_; }
  TGLWorld* Scene() const { return scene_; }
  int Count() const { return static_cast<int>(children_.size()); }
  // EListError outside 0..Count−1.
  TGLBaseSceneObject* Children(int index) const;
  // Takes the child (from its former parent, if any) and its subtree into
  // this object's scene; its lights get light slots there.
  void AppendChild(TGLBaseSceneObject* child);
  // EListError outside 0..Count.
  void Insert(int index, TGLBaseSceneObject* child);
  // The child leaves the tree (and the ownership of this object). With
  // `keepChildren` its children stay here instead.
  void Remove(TGLBaseSceneObject* child, bool keepChildren);
  void DestroyChildren();
  // Position among the parent's children, −1 without parent. Setting it
  // moves the object, clamped to the parent's children.
  int Index() const;
  void SetIndex(int index);

  TObjectChanges Changes() const { return changes_; }
  // Nothing when the transformation is already marked; otherwise the world
  // matrices of the subtree go out of date and the scene hears of it.
  void MarkTransformChanged();
  // The display list is rebuilt at the next frame.
  void MarkStructureChanged();
  // To the scene, unless updates are pending or the object is loading.
  void PropagateChange(TObject* sender) override;
  void BeginUpdate() { ++updateCount_; }
  // Notifies at the outermost; "Unbalanced Begin/EndUpdate" without a
  // matching BeginUpdate.
  void EndUpdate();
  void CoordinatesModified(TGLCoordinates* sender) override;
  // Position's W becomes 1; the behaviours finish loading.
  void Loaded() override;
  // From another scene object: its placement, angles and switches.
  void Assign(const TPersistent* source) override;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool ShowAxes() const { return showAxes_; }
  void SetShowAxes(bool showAxes);
  TGLObjectsSorting ObjectsSorting() const { return objectsSorting_; }
  void SetObjectsSorting(TGLObjectsSorting sorting);
  TGLVisibilityCulling VisibilityCulling() const { return visibilityCulling_; }
  void SetVisibilityCulling(TGLVisibilityCulling culling);
  TGLObjectStyle ObjectStyle() const { return objectStyle_; }
  float TagFloat = 0;

  // Made on first use.
  TGLBehaviours& Behaviours();
  TGLObjectEffects& Effects();

  virtual TAffineVector HalfExtents() const { return {0.5f, 0.5f, 0.5f}; }
  // |HalfExtents| scaled by Scale, or not.
  float BoundingSphereRadius() const;
  float BoundingSphereRadiusUnscaled() const;
  // The object's box joined with its children's, in the object's frame.
  TAABB HierarchicalBox() const;
  // The first point where the ray meets the bounding sphere around the
  // world position, and the sphere's normal there.
  virtual bool RayHitTest(const TVector& rayStart, const TVector& rayVector, TVector* intersectPoint,
                          TVector* intersectNormal) const;
  virtual bool NeedsBlending() const { return false; }

  // Draws the object and its subtree in the current model-view frame:
  // culling, local matrix, picking name, axes, effects, drawing.
  void RenderNode(TRenderContextInfo& rci);
  virtual void RenderSelfAndChildren(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  // The visible children first..last in the order of the sorting in force.
  void RenderChildRange(int first, int last, TRenderContextInfo& rci);
  // The object's own drawing; nothing here.
  virtual void DrawGeometry(TRenderContextInfo&) {}

 protected:
  // The display list (built when missing or out of date) or, for
  // direct-draw objects and under a proxy, DrawGeometry.
  virtual void RenderSelf(TRenderContextInfo& rci);
  void SetObjectStyle(TGLObjectStyle style) { objectStyle_ = style; }
  void ClearStructureChanged() { changes_ = static_cast<TObjectChanges>(changes_ & ~ocStructure); }
  virtual bool IsSceneRoot() const { return false; }
  // Root objects start in their scene.
  void SetSceneOfRoot(TGLWorld* scene) { scene_ = scene; }

 private:
  void OrthonormalizeFromDirection();
  void OrthonormalizeFromUp();
  // The side vector Direction × Up, or a fall-back when they are parallel.
  TAffineVector SideVector() const;
  void RotateAbout(const TAffineVector& axis, float radians);
  void InvalidateWorldMatrices();
  void MoveSubtreeToScene(TGLWorld* scene);
  void ReleaseDisplayLists();
  void DestroyDescendantCameras();
  void DrawAxes(TRenderContextInfo& rci) const;
  bool IsCulled(const TRenderContextInfo& rci) const;

  std::unique_ptr<TGLCoordinates> position_, direction_, up_, scale_, rotation_;
  mutable TMatrix localMatrix_;
  mutable TMatrix worldMatrix_;
  mutable TMatrix inverseWorldMatrix_;
  mutable TObjectChanges changes_ = ocTransformation | ocAbsoluteMatrix | ocInvAbsoluteMatrix | ocStructure;
  TGLObjectStyle objectStyle_ = 0;
  TGLBaseSceneObject* parent_ = nullptr;
  TGLWorld* scene_ = nullptr;
  std::vector<TGLBaseSceneObject*> children_;
  std::unique_ptr<TGLListHandle> list_;
  std::unique_ptr<TGLBehaviours> behaviours_;
  std::unique_ptr<TGLObjectEffects> effects_;
  bool visible_ = true;
  bool showAxes_ = false;
  TGLObjectsSorting objectsSorting_ = TGLObjectsSorting::osInherited;
  TGLVisibilityCulling visibilityCulling_ = TGLVisibilityCulling::vcInherited;
  int updateCount_ = 0;
};
