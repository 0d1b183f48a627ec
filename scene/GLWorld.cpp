/*
 * Holds a scene's two root trees and coordinates what is attached to it. Lights claim one of eight
 * OpenGL light slots. Render buffers register so that changes fan out to them and their contexts
 * share lists with the base context. Rendering fills a per-frame context record from the buffer
 * and camera, resets cached states, draws, runs the second pass and leaves fixed states for the
 * next frame.
 */
#include "scene/GLWorld.h"

#include <algorithm>

#include "scene/GLCamera.h"
#include "scene/GLContext.h"
#include "scene/GLCustomSceneObject.h"
#include "scene/GLLightSource.h"
#include "scene/GLStateCache.h"
#include "scene/GLWorldBuffer.h"
#include "scene/base/EngineUtils.h"
#include "scene/base/VectorGeometry.h"

using namespace VectorGeometry;

namespace {

template <class Visit>
void ForEachLight(TGLBaseSceneObject& object, const Visit& visit) {
  // Depth-first with the parent before its children; the starting object itself is visited too.
  if (auto* light = dynamic_cast<TGLLightSource*>(&object)) visit(*light);
  for (int i = 0; i < object.Count(); ++i) ForEachLight(*object.Children(i), visit);
}

void FindNearestHit(const TGLBaseSceneObject& object, const TVector& rayStart, const TVector& rayVector, float& nearest,
                    TGLBaseSceneObject*& hit, TVector* point, TVector* normal) {
  for (int i = 0; i < object.Count(); ++i) {
    TGLBaseSceneObject* child = object.Children(i);
    // An invisible child is skipped together with its whole subtree, since the recursion below is
    // passed over as well.
    if (!child->Visible()) continue;
    TVector childPoint, childNormal;
    if (child->RayHitTest(rayStart, rayVector, &childPoint, &childNormal)) {
      // Distance is measured between affine points so that w doesn't count. A hit replaces the
      // current one only if strictly nearer, so among equal distances the first found wins.
      const float distance = Distance(MakeAffine(rayStart), MakeAffine(childPoint));
      if (distance < nearest) {
        nearest = distance;
        hit = child;
        if (point) *point = childPoint;
        if (normal) *normal = childNormal;
      }
    }
    FindNearestHit(*child, rayStart, rayVector, nearest, hit, point, normal);
  }
}

TMatrix ReadMatrix(TGLCalls& gl, GLenum which) {
  TMatrix m{};
  gl.GetFloatv(which, m[0].data());
  return m;
}

}  // namespace

const TClass& TGLWorldRootObject::Class() {
  static const TClass c("TGLWorldRootObject", &TGLBaseSceneObject::Class());
  return c;
}

TGLWorldRootObject::TGLWorldRootObject(TComponent* owner) : TGLBaseSceneObject(owner) {
  auto* scene = dynamic_cast<TGLWorld*>(owner);
  Assert(scene != nullptr, "A scene root object belongs to a scene");
  SetSceneOfRoot(scene);
  SetObjectStyle(ObjectStyle() | osDirectDraw);
}

const TClass& TGLWorld::Class() {
  static const TClass c("TGLWorld", &TGLUpdateAbleComponent::Class());
  return c;
}

TGLWorld::TGLWorld(TComponent* owner)
    : TGLUpdateAbleComponent(owner),
      objectTree_(new TGLWorldRootObject(this)),
      cameraTree_(new TGLWorldRootObject(this)) {
  objectTree_->SetName("ObjectRoot");
  cameraTree_->SetName("CameraRoot");
}

TGLWorld::~TGLWorld() {
  // Set first so that changes fired while the trees are deleted don't reach the buffers.
  destroying_ = true;
  delete cameraTree_;
  delete objectTree_;
}

void TGLWorld::TakeLightSlot(TGLLightSource& light) {
  // A light already in a slot keeps its slot and id.
  if (std::find(lightSlots_.begin(), lightSlots_.end(), &light) != lightSlots_.end()) return;
  const auto empty = std::find(lightSlots_.begin(), lightSlots_.end(), nullptr);
  if (empty == lightSlots_.end()) return;
  *empty = &light;
  // The id follows from the slot's index: index 2 gives GL_LIGHT0 + 2, that is GL_LIGHT2.
  light.lightID_ = static_cast<GLenum>(GL_LIGHT0 + (empty - lightSlots_.begin()));
}

void TGLWorld::FreeLightSlot(TGLLightSource& light) {
  const auto slot = std::find(lightSlots_.begin(), lightSlots_.end(), &light);
  if (slot == lightSlots_.end()) return;
  *slot = nullptr;
  // Zero marks the light as having no slot.
  light.lightID_ = 0;
}

void TGLWorld::TakeLightSlots(TGLBaseSceneObject& object) {
  ForEachLight(object, [this](TGLLightSource& light) { TakeLightSlot(light); });
}

void TGLWorld::FreeLightSlots(TGLBaseSceneObject& object) {
  ForEachLight(object, [this](TGLLightSource& light) { FreeLightSlot(light); });
}

void TGLWorld::AttachBuffer(TGLWorldBuffer& buffer) {
  if (std::find(buffers_.begin(), buffers_.end(), &buffer) != buffers_.end()) return;
  buffers_.push_back(&buffer);
  // The first buffer's context becomes the base. A later buffer shares lists only when both
  // contexts exist, so one attached before its context is created shares nothing.
  if (buffers_.size() == 1)
    baseContext_ = buffer.RenderingContext();
  else if (baseContext_ && buffer.RenderingContext())
    baseContext_->ShareListsWith(*buffer.RenderingContext());
}

void TGLWorld::DetachBuffer(TGLWorldBuffer& buffer) {
  const auto found = std::find(buffers_.begin(), buffers_.end(), &buffer);
  if (found == buffers_.end()) return;
  buffers_.erase(found);
  if (currentBuffer_ == &buffer) currentBuffer_ = nullptr;
  // The base passes to the new first buffer's context; the remaining contexts are not shared
  // again.
  baseContext_ = buffers_.empty() ? nullptr : buffers_.front()->RenderingContext();
}

void TGLWorld::ForgetObject(const TGLBaseSceneObject& object) {
  pickNames_.Forget(object);
  if (currentCamera_ == &object) currentCamera_ = nullptr;
  if (currentObject_ == &object) currentObject_ = nullptr;
}

void TGLWorld::EndUpdate() {
  Assert(updateCount_ > 0, "Unbalanced Begin/EndUpdate");
  // Only the outermost EndUpdate notifies, once for all the changes made inside.
  if (--updateCount_ == 0) PropagateChange(this);
}

void TGLWorld::PropagateChange(TObject*) {
  if (updateCount_ != 0 || Loading() || destroying_) return;
  // Copied first, because a handler detaching a buffer would invalidate iteration over buffers_.
  const std::vector<TGLWorldBuffer*> buffers = buffers_;  // a handler may detach one
  for (TGLWorldBuffer* buffer : buffers) buffer->PropagateChange(this);
}

void TGLWorld::SetObjectsSorting(TGLObjectsSorting sorting) {
  // The scene stores only concrete values. For example, setting osInherited over
  // osRenderBlendedLast fires nothing.
  if (sorting == TGLObjectsSorting::osInherited) sorting = TGLObjectsSorting::osRenderBlendedLast;
  if (StoreChanged(objectsSorting_, sorting)) PropagateChange(this);
}

void TGLWorld::SetVisibilityCulling(TGLVisibilityCulling culling) {
  if (culling == TGLVisibilityCulling::vcInherited) culling = TGLVisibilityCulling::vcNone;
  if (StoreChanged(visibilityCulling_, culling)) PropagateChange(this);
}

TGLBaseSceneObject* TGLWorld::NearestRayHit(const TVector& rayStart, const TVector& rayVector, TVector* intersectPoint,
                                            TVector* intersectNormal) const {
  // Starts far beyond any practical hit distance, so the first real hit always replaces it.
  float nearest = 1e20f;
  TGLBaseSceneObject* hit = nullptr;
  FindNearestHit(*objectTree_, rayStart, rayVector, nearest, hit, intersectPoint, intersectNormal);
  return hit;
}

void TGLWorld::RenderObjectTree(TGLWorldBuffer& buffer, int viewportWidth, int viewportHeight, TDrawState drawState,
                                TGLBaseSceneObject* baseObject) {
  TGLCalls& gl = GL();
  // Per-frame pointers are reset and the buffer's second-pass list is emptied before drawing
  // starts.
  currentObject_ = nullptr;
  buffer.ClearSecondPass();
  currentBuffer_ = &buffer;
  TRenderContextInfo rci;
  rci.scene = this;
  rci.buffer = &buffer;
  rci.objectsSorting = objectsSorting_;
  rci.visibilityCulling = visibilityCulling_;
  rci.bufferFaceCulling = buffer.FaceCulling();
  rci.drawState = drawState;
  rci.sceneAmbientColor = buffer.AmbientColor().Color();
  rci.cameraPosition = buffer.CameraAbsolutePosition();
  if (const TGLCamera* camera = buffer.Camera()) {
    rci.cameraDirection = Normalized(camera->LastDirection());
    const TAffineVector direction = MakeAffine(rci.cameraDirection);
    // Up is made perpendicular to the view direction. Crossing direction with the camera's up
    // gives a side vector, and crossing that with direction again gives up's part orthogonal to
    // direction.
    rci.cameraUp = Normalized(CrossProduct(CrossProduct(direction, MakeAffine(camera->Up().AsVector())), direction));
    rci.rcci.viewPortRadius = camera->ViewPortRadius();
    // Near plane plus depth of view; for example, 1 and 100 give a far distance of 101.
    rci.rcci.farClippingDistance = camera->NearPlane() + camera->DepthOfView();
  }
  rci.rcci.origin = rci.cameraPosition;
  rci.rcci.clippingDirection = rci.cameraDirection;
  // Taken from the current modelview and projection matrices, so both must be set before this
  // call.
  rci.rcci.frustum =
      FrustumFromMatrix(MultiplyMatrices(ReadMatrix(gl, GL_MODELVIEW_MATRIX), ReadMatrix(gl, GL_PROJECTION_MATRIX)));
  rci.viewPortWidth = viewportWidth;
  rci.viewPortHeight = viewportHeight;
  rci.renderDPI = buffer.RenderDPI();
  rci.modelViewMatrix = &buffer.ModelViewMatrix();
  rci.GLStates = &buffer.StateCache();
  // Materials are ignored without a colour buffer or when picking; the colour mask below is then
  // closed as well.
  rci.ignoreMaterials = (buffer.ContextOptions() & roNoColorBuffer) || drawState == TDrawState::dsPicking;

  TGLStateCache& states = buffer.StateCache();
  // Forgetting makes the next use of each state issue its OpenGL call instead of trusting a
  // possibly stale cache.
  states.ForgetPolygonModes();
  states.ForgetMaterials();
  states.ForgetTextureBindings();
  states.ForgetTextureEnvironments();
  states.ForgetFrontFace();
  const GLboolean colours = rci.ignoreMaterials ? GL_FALSE : GL_TRUE;
  gl.ColorMask(colours, colours, colours, colours);
  if (buffer.InitiateRendering) buffer.InitiateRendering(&buffer, rci);
  (baseObject ? baseObject : objectTree_)->RenderNode(rci);
  // The mask is reopened before the second pass, so second-pass drawing always writes colour.
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  buffer.RenderSecondPass(rci);
  if (buffer.WrapUpRendering) buffer.WrapUpRendering(&buffer, rci);
  // The next frame's drawing starts with the alpha test on.
  states.DisableCached(TGLState::stBlend);
  states.DisableCached(TGLState::stTexture2D);
  states.DisableCached(TGLState::stTextureRect);
  states.EnableCached(TGLState::stAlphaTest);
  gl.AlphaFunc(GL_GREATER, 0);
}
