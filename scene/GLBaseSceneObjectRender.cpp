/*
 * Draws a scene object and its subtree with OpenGL. RenderNode handles one node: it tests culling,
 * multiplies in the local matrix under a stack guard, sets the picking name, draws axes and
 * effects, then calls RenderSelfAndChildren. That method draws the object through RenderSelf,
 * either from a cached display list or directly, and its children through RenderChildRange.
 * RenderChildRange may swap in this node's sorting and culling modes and calls RenderNode on each
 * visible child in the chosen order.
 */
#include <algorithm>
#include <utility>

#include "scene/GLBaseSceneObject.h"
#include "scene/GLBehaviours.h"
#include "scene/GLCamera.h"
#include "scene/GLStateCache.h"
#include "scene/GLWorld.h"
#include "scene/GLWorldBuffer.h"
#include "scene/base/VectorGeometry.h"

using namespace VectorGeometry;

namespace {

// Undoes a node's matrix and picking-name pushes however its drawing ends,
// so that an exception in an application's drawing leaves the stacks as
// they were.
class TNodeStackGuard {
 public:
  explicit TNodeStackGuard(TGLCalls& gl) : gl_(gl) { gl_.PushMatrix(); }
  ~TNodeStackGuard() {
    if (namePushed_) gl_.PopName();
    gl_.PopMatrix();
  }
  TNodeStackGuard(const TNodeStackGuard&) = delete;
  TNodeStackGuard& operator=(const TNodeStackGuard&) = delete;

  void PushName(GLuint name) {
    gl_.PushName(name);
    namePushed_ = true;
  }

 private:
  TGLCalls& gl_;
  bool namePushed_ = false;
};

// The children in the order of their keys, largest first; equal keys keep
// the children's order.
void RenderByKey(std::vector<std::pair<float, TGLBaseSceneObject*>>& keyed, TRenderContextInfo& rci) {
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [key, child] : keyed) child->RenderNode(rci);
}

float CameraDistance(const TGLBaseSceneObject& object, const TRenderContextInfo& rci) {
  return Distance(MakeAffine(object.WorldPosition()), MakeAffine(rci.cameraPosition));
}

}  // namespace

bool TGLBaseSceneObject::IsCulled(const TRenderContextInfo& rci) const {
  switch (rci.visibilityCulling) {
    case TGLVisibilityCulling::vcInherited:
    case TGLVisibilityCulling::vcNone:
      return false;
    case TGLVisibilityCulling::vcObjectBased:
      // Object-based culling tests only this object's scaled bounding sphere at its world
      // position; osNoVisibilityCulling exempts the object.
      return !(objectStyle_ & osNoVisibilityCulling) &&
             IsOutsideFrustum(MakeAffine(WorldPosition()), BoundingSphereRadius(), rci.rcci.frustum);
    case TGLVisibilityCulling::vcHierarchical: {
      if (objectStyle_ & osNoVisibilityCulling) return false;
      // Hierarchical culling tests the box around the object and all its descendants, taken into
      // world space by WorldMatrix.
      TAABB box = HierarchicalBox();
      TransformBox(box, WorldMatrix());
      return IsOutsideFrustum(box.min, box.max, rci.rcci.frustum);
    }
  }
  Assert(false, "Unknown visibility culling option");
  return false;
}

void TGLBaseSceneObject::RenderNode(TRenderContextInfo& rci) {
  const bool culled = IsCulled(rci);
  // A culled leaf is skipped outright; a culled parent goes on, because its children are tested on
  // their own.
  if (culled && children_.empty()) return;
  TGLCalls& gl = GL();
  TNodeStackGuard stacks(gl);
  gl.MultMatrixf(LocalMatrix()[0].data());
  if (rci.drawState == TDrawState::dsPicking) {
    const GLuint name = rci.scene->PickNames().NameOf(*this);
    // Under a proxy the name is pushed on top of the proxy's and the guard pops it; otherwise the
    // name replaces the top of the name stack.
    if (rci.proxySubObject)
      stacks.PushName(name);
    else
      gl.LoadName(name);
  }
  if (culled) {
    // When culled, the object, its axes and its effects are skipped, but the children are still
    // walked under this node's matrix.
    RenderSelfAndChildren(rci, false, true);
    return;
  }
  if (showAxes_) DrawAxes(rci);
  if (effects_) effects_->Render(rci);
  // Depth testing is turned off only if the buffer has it on, and turned back on after the whole
  // subtree is drawn.
  const bool depthTestOff = (objectStyle_ & osIgnoreDepthBuffer) && rci.buffer && rci.buffer->DepthTest();
  if (depthTestOff) rci.GLStates->DisableCached(TGLState::stDepthTest);
  RenderSelfAndChildren(rci, true, !children_.empty());
  if (depthTestOff) rci.GLStates->EnableCached(TGLState::stDepthTest);
}

void TGLBaseSceneObject::RenderSelfAndChildren(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  if (renderSelf) RenderSelf(rci);
  if (renderChildren && !children_.empty()) RenderChildRange(0, Count() - 1, rci);
}

void TGLBaseSceneObject::RenderSelf(TRenderContextInfo& rci) {
  // Direct-draw objects and objects drawn inside a proxy bypass the display list.
  if ((objectStyle_ & osDirectDraw) || rci.proxySubObject) {
    DrawGeometry(rci);
    return;
  }
  TGLCalls& gl = GL();
  if (!list_) list_ = std::make_unique<TGLListHandle>();
  // The list is compiled on first use and after a flagged structure change; otherwise the cached
  // list is replayed.
  if (list_->Handle() == 0 || (changes_ & ocStructure)) {
    if (list_->Handle() == 0) list_->AcquireName();
    gl.NewList(list_->Handle(), GL_COMPILE);
    try {
      DrawGeometry(rci);
    } catch (...) {
      // A throw still closes the list so OpenGL leaves compile mode; the structure flag stays set,
      // so the next call recompiles.
      gl.EndList();
      throw;
    }
    gl.EndList();
    changes_ = static_cast<TObjectChanges>(changes_ & ~ocStructure);
  }
  gl.CallList(list_->Handle());
}

void TGLBaseSceneObject::RenderChildRange(int first, int last, TRenderContextInfo& rci) {
  const TGLObjectsSorting inheritedSorting = rci.objectsSorting;
  const TGLVisibilityCulling inheritedCulling = rci.visibilityCulling;
  // The old modes are put back at the end, so this node's siblings again see the inherited values.
  if (objectsSorting_ != TGLObjectsSorting::osInherited) rci.objectsSorting = objectsSorting_;
  if (visibilityCulling_ != TGLVisibilityCulling::vcInherited) rci.visibilityCulling = visibilityCulling_;

  std::vector<std::pair<float, TGLBaseSceneObject*>> keyed;
  switch (rci.objectsSorting) {
    case TGLObjectsSorting::osNone:
      for (int i = first; i <= last; ++i)
        if (Children(i)->Visible()) Children(i)->RenderNode(rci);
      break;
    case TGLObjectsSorting::osRenderFarthestFirst:
      // The key is distance + 1, so the descending sort draws the farthest child first.
      for (int i = first; i <= last; ++i)
        if (Children(i)->Visible()) keyed.emplace_back(CameraDistance(*Children(i), rci) + 1, Children(i));
      RenderByKey(keyed, rci);
      break;
    case TGLObjectsSorting::osRenderNearestFirst:
      // Distances 2 and 5 give keys -3 and -6, so the nearer child comes first.
      for (int i = first; i <= last; ++i)
        if (Children(i)->Visible()) keyed.emplace_back(-1 - CameraDistance(*Children(i), rci), Children(i));
      RenderByKey(keyed, rci);
      break;
    case TGLObjectsSorting::osRenderBlendedLast:
      for (int i = first; i <= last; ++i) {
        TGLBaseSceneObject* child = Children(i);
        if (!child->Visible()) continue;
        // Opaque children are drawn at once, in child order; children that need blending wait and
        // follow, farthest first.
        if (child->NeedsBlending())
          keyed.emplace_back(CameraDistance(*child, rci) + 1, child);
        else
          child->RenderNode(rci);
      }
      RenderByKey(keyed, rci);
      break;
    default:
      Assert(false, "Unknown objects sorting option");
  }
  rci.objectsSorting = inheritedSorting;
  rci.visibilityCulling = inheritedCulling;
}

void TGLBaseSceneObject::DrawAxes(TRenderContextInfo& rci) const {
  const TGLCamera* camera = rci.buffer ? rci.buffer->Camera() : nullptr;
  if (!camera) return;
  // Each half-axis is as long as the camera's depth of view; without a camera no axes are drawn.
  const float length = camera->DepthOfView();
  TGLCalls& gl = GL();
  gl.PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT);
  gl.Disable(GL_LIGHTING);
  gl.Enable(GL_LINE_STIPPLE);
  if (!rci.ignoreBlendingRequests) {
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  gl.LineWidth(1);
  gl.LineStipple(1, 0xCCCC);
  gl.Begin(GL_LINES);
  for (int axis = 0; axis < 3; ++axis) {
    // The negative half dimmed, the positive half in the axis's full colour.
    for (const float sign : {-1.0f, 1.0f}) {
      TAffineVector colour{0, 0, 0}, end{0, 0, 0};
      // For axis 0 with sign -1 this gives colour (0.5, 0, 0) and end (-length, 0, 0).
      colour[static_cast<std::size_t>(axis)] = sign < 0 ? 0.5f : 1.0f;
      end[static_cast<std::size_t>(axis)] = sign * length;
      gl.Color3f(colour[0], colour[1], colour[2]);
      gl.Vertex3f(0, 0, 0);
      gl.Vertex3f(end[0], end[1], end[2]);
    }
  }
  gl.End();
  gl.PopAttrib();
}
