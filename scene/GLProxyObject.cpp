/*
 * Draws a master object in the proxy's place and tracks it through free notifications, so a
 * destroyed master leaves the pointer null. A flag stops drawing from recursing. While the master
 * draws, the context is marked as a proxy sub-object, and the master's local matrix is applied if
 * the options ask for it. After that come the proxy's own children and the master's effects.
 * Extents and ray hits come from the master.
 */
#include "scene/GLProxyObject.h"

#include "scene/GLBehaviours.h"
#include "scene/GLContext.h"
#include "scene/base/EngineUtils.h"
#include "scene/base/VectorGeometry.h"

using namespace VectorGeometry;

const TClass& TGLProxyObject::Class() {
  static const TClass c("TGLProxyObject", &TGLBaseSceneObject::Class());
  return c;
}

TGLProxyObject::~TGLProxyObject() { SetMasterObject(nullptr); }

void TGLProxyObject::SetMasterObject(TGLBaseSceneObject* master) {
  if (master_ == master) return;
  // Stop watching the old master first, so its destruction no longer reaches this proxy.
  if (master_) RemoveFreeNotification(master_);
  master_ = master;
  if (master) FreeNotification(master);
  MarkStructureChanged();
}

void TGLProxyObject::SetProxyOptions(TGLProxyObjectOptions options) {
  if (StoreChanged(options_, options)) MarkStructureChanged();
}

void TGLProxyObject::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove && component == master_) master_ = nullptr;
  TGLBaseSceneObject::Notification(component, operation);
}

void TGLProxyObject::RenderSelfAndChildren(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  if (rendering_) return;  // a master that holds its proxy
  rendering_ = true;
  // Clears the flag on every exit, including an exception thrown by the master's drawing.
  struct TEndRendering {
    bool& rendering;
    ~TEndRendering() { rendering = false; }
  } endRendering{rendering_};
  if (renderSelf && master_ && (options_ & pooObjects)) {
    // Restored afterwards, so a proxy nested inside another proxy's master keeps the outer
    // setting.
    const bool outerProxy = rci.proxySubObject;
    rci.proxySubObject = true;
    TGLCalls& gl = GL();
    if (options_ & pooTransformation) {
      gl.PushMatrix();
      gl.MultMatrixf(master_->LocalMatrix()[0].data());
    }
    master_->RenderSelfAndChildren(rci, true, master_->Count() > 0);
    if (options_ & pooTransformation) gl.PopMatrix();
    rci.proxySubObject = outerProxy;
  }
  if (renderChildren && Count() > 0) RenderChildRange(0, Count() - 1, rci);
  if (master_ && (options_ & pooEffects)) master_->Effects().Render(rci);
}

TAffineVector TGLProxyObject::HalfExtents() const {
  return master_ ? master_->HalfExtents() : TGLBaseSceneObject::HalfExtents();
}

bool TGLProxyObject::RayHitTest(const TVector& rayStart, const TVector& rayVector, TVector* intersectPoint,
                                TVector* intersectNormal) const {
  if (!master_) return TGLBaseSceneObject::RayHitTest(rayStart, rayVector, intersectPoint, intersectNormal);
  // Seen from the proxy as the master sees the same ray from itself.
  const TVector start = master_->LocalToWorld(WorldToLocal({rayStart[0], rayStart[1], rayStart[2], 1}));
  const TVector direction = master_->LocalToWorld(WorldToLocal({rayVector[0], rayVector[1], rayVector[2], 0}));
  TVector point, normal;
  if (!master_->RayHitTest(start, direction, &point, &normal)) return false;
  // The hit is mapped the opposite way, from the master's frame back through the proxy.
  if (intersectPoint) *intersectPoint = LocalToWorld(master_->WorldToLocal(point));
  if (intersectNormal) *intersectNormal = Normalized(LocalToWorld(master_->WorldToLocal(normal)));
  return true;
}
