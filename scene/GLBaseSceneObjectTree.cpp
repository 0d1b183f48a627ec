/*
 * Maintains the parent-child tree of scene objects and the bounds computed over it. Insert, Remove
 * and SetIndex edit a parent's child list and keep each node's parent, scene, pick names, light
 * slots and display lists in step. MoveSubtreeToScene and ReleaseDisplayLists recurse over whole
 * subtrees. The bounds methods derive spheres and boxes from HalfExtents and the scale, and
 * RayHitTest uses the sphere.
 */
#include <algorithm>
#include <string>

#include "scene/GLBaseSceneObject.h"
#include "scene/GLCamera.h"
#include "scene/GLWorld.h"
#include "scene/base/VectorGeometry.h"

using namespace VectorGeometry;

namespace {

[[noreturn]] void IndexOutOfBounds(int index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

TGLBaseSceneObject* TGLBaseSceneObject::Children(int index) const {
  if (index < 0 || index >= Count()) IndexOutOfBounds(index);
  return children_[static_cast<std::size_t>(index)];
}

void TGLBaseSceneObject::AppendChild(TGLBaseSceneObject* child) { Insert(Count(), child); }

void TGLBaseSceneObject::Insert(int index, TGLBaseSceneObject* child) {
  Assert(child != nullptr, "No scene object to insert");
  // Walking up from this node rules out a cycle: the child may be neither this node nor any of its
  // ancestors.
  for (const TGLBaseSceneObject* ancestor = this; ancestor; ancestor = ancestor->parent_)
    Assert(ancestor != child, "A scene object cannot be placed under itself");
  // A child already under this node is removed before inserting, so the valid range shrinks: with
  // 3 children, moving one of them allows indices 0 to 2.
  const int countWithoutChild = Count() - (child->parent_ == this ? 1 : 0);
  if (index < 0 || index > countWithoutChild) IndexOutOfBounds(index);
  // The old scene is read before Remove, because Remove clears the child's scene.
  TGLWorld* formerScene = child->scene_;
  if (child->parent_) child->parent_->Remove(child, false);

  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // Display lists belong to the contexts of the scene they were drawn in.
  if (formerScene && formerScene != scene_) child->ReleaseDisplayLists();
  child->MoveSubtreeToScene(scene_);
  if (scene_) scene_->TakeLightSlots(*child);
  child->MarkTransformChanged();
  MarkTransformChanged();
}

void TGLBaseSceneObject::Remove(TGLBaseSceneObject* child, bool keepChildren) {
  const auto found = std::find(children_.begin(), children_.end(), child);
  // A child not in the list is ignored.
  if (found == children_.end()) return;
  if (scene_) scene_->FreeLightSlots(*child);
  if (child->Owner() == this) RemoveComponent(child);
  children_.erase(found);
  child->parent_ = nullptr;
  child->MoveSubtreeToScene(nullptr);
  // With keepChildren the grandchildren move up to the end of this list; otherwise only a change
  // is propagated.
  if (keepChildren) {
    BeginUpdate();
    while (child->Count() > 0) AppendChild(child->children_.front());
    EndUpdate();
  } else {
    PropagateChange(this);
  }
}

void TGLBaseSceneObject::DestroyChildren() {
  BeginUpdate();
  while (!children_.empty()) delete children_.back();  // each leaves this list
  EndUpdate();
}

void TGLBaseSceneObject::DestroyDescendantCameras() {
  // A copy is walked because deleting a camera removes it from children_; the subtree below a
  // camera is not searched.
  const std::vector<TGLBaseSceneObject*> children = children_;
  for (TGLBaseSceneObject* child : children) {
    if (dynamic_cast<TGLCamera*>(child))
      delete child;
    else
      child->DestroyDescendantCameras();
  }
}

int TGLBaseSceneObject::Index() const {
  if (!parent_) return -1;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TGLBaseSceneObject::SetIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = Index();
  // Out-of-range indices are clamped, so with 4 siblings 10 becomes 3; erasing first and then
  // inserting into the shorter list still puts the node at position `to`.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, this);
  PropagateChange(this);
}

void TGLBaseSceneObject::MoveSubtreeToScene(TGLWorld* scene) {
  if (scene_ == scene) return;  // a subtree shares one scene
  // Pick names belong to a scene, so the old scene forgets this node's name.
  if (scene_) scene_->PickNames().Forget(*this);
  scene_ = scene;
  for (TGLBaseSceneObject* child : children_) child->MoveSubtreeToScene(scene);
}

void TGLBaseSceneObject::ReleaseDisplayLists() {
  if (list_) list_->ReleaseName();
  for (TGLBaseSceneObject* child : children_) child->ReleaseDisplayLists();
}

// --- Bounds ---

float TGLBaseSceneObject::BoundingSphereRadius() const {
  TAffineVector extents = HalfExtents();
  const TVector& scale = scale_->AsVector();
  // Half-extents are scaled per axis before the length is taken: extents (1, 1, 1) and scale (2,
  // 1, 1) give √6 ≈ 2.45.
  ScaleComponents(extents, TAffineVector{scale[0], scale[1], scale[2]});
  return VectorLength(extents);
}

float TGLBaseSceneObject::BoundingSphereRadiusUnscaled() const { return VectorLength(HalfExtents()); }

TAABB TGLBaseSceneObject::HierarchicalBox() const {
  TAABB box;
  // The object's own box is in local space; each child's box is moved into this space by the
  // child's local matrix and merged, recursively over the subtree.
  BoxFromExtents(box, HalfExtents());
  for (const TGLBaseSceneObject* child : children_) {
    TAABB childBox = child->HierarchicalBox();
    TransformBox(childBox, child->LocalMatrix());
    UnionBox(box, childBox);
  }
  return box;
}

bool TGLBaseSceneObject::RayHitTest(const TVector& rayStart, const TVector& rayVector, TVector* intersectPoint,
                                    TVector* intersectNormal) const {
  const TVector centre = WorldPosition();
  TVector first, second;
  // The ray is tested against the bounding sphere around the world position; the first
  // intersection and the outward normal there are reported.
  if (RaySphereIntersections(rayStart, Normalized(rayVector), centre, BoundingSphereRadius(), first, second) == 0)
    return false;
  if (intersectPoint) *intersectPoint = first;
  if (intersectNormal) *intersectNormal = Normalized(Subtract(first, centre));
  return true;
}
