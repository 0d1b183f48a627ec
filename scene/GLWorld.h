#pragma once
#include <array>
#include <vector>

#include "scene/GLBaseSceneObject.h"
#include "scene/GLPickNames.h"

class TGLContext;
class TGLLightSource;
class TGLWorldBuffer;

// The two roots of a scene: objects and cameras. Their children's world
// matrices leave them out.
class TGLWorldRootObject final : public TGLBaseSceneObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // Only a scene may own a root (an assertion otherwise).
  explicit TGLWorldRootObject(TComponent* owner);

 protected:
  bool IsSceneRoot() const override { return true; }
};

// A scene: the object tree and the camera tree, the eight OpenGL light
// slots, and the render buffers that show it. A change anywhere in the
// trees reaches every registered buffer.
class TGLWorld : public TGLUpdateAbleComponent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  static constexpr int kLightSlotCount = 8;

  explicit TGLWorld(TComponent* owner);
  // The cameras go first, so that no buffer keeps one.
  ~TGLWorld() override;

  // "ObjectRoot" and "CameraRoot".
  TGLWorldRootObject& ObjectTree() const { return *objectTree_; }
  TGLWorldRootObject& CameraTree() const { return *cameraTree_; }

  // Slot i lights GL_LIGHT0 + i.
  const std::array<TGLLightSource*, kLightSlotCount>& LightSlots() const { return lightSlots_; }
  // The first empty slot, unless the light has one already; nothing when
  // all are taken (the light then has no id and is never lit).
  void TakeLightSlot(TGLLightSource& light);
  void FreeLightSlot(TGLLightSource& light);
  // The same for every light in the object's subtree.
  void TakeLightSlots(TGLBaseSceneObject& object);
  void FreeLightSlots(TGLBaseSceneObject& object);

  // A buffer is registered once. The first one's context is the base
  // context, with which the later ones share display lists and textures.
  void AttachBuffer(TGLWorldBuffer& buffer);
  void DetachBuffer(TGLWorldBuffer& buffer);
  const std::vector<TGLWorldBuffer*>& Buffers() const { return buffers_; }
  TGLContext* BaseContext() const { return baseContext_; }

  void BeginUpdate() { ++updateCount_; }
  // Notifies at the outermost; "Unbalanced Begin/EndUpdate" without a
  // matching BeginUpdate.
  void EndUpdate();
  // To every registered buffer, unless updates are pending or the scene is
  // loading or going.
  void PropagateChange(TObject* sender) override;

  TGLObjectsSorting ObjectsSorting() const { return objectsSorting_; }
  // osInherited stands for osRenderBlendedLast.
  void SetObjectsSorting(TGLObjectsSorting sorting);
  TGLVisibilityCulling VisibilityCulling() const { return visibilityCulling_; }
  // vcInherited stands for vcNone.
  void SetVisibilityCulling(TGLVisibilityCulling culling);

  // The visible object whose hit point lies nearest to the ray's start,
  // with that point and the normal there; none when nothing is hit.
  TGLBaseSceneObject* NearestRayHit(const TVector& rayStart, const TVector& rayVector, TVector* intersectPoint,
                                    TVector* intersectNormal) const;
  // Draws the object tree (or the base object's subtree) for the buffer,
  // whose context is active and whose frame matrices are set up.
  void RenderObjectTree(TGLWorldBuffer& buffer, int viewportWidth, int viewportHeight, TDrawState drawState,
                        TGLBaseSceneObject* baseObject);

  TGLPickNames& PickNames() { return pickNames_; }

 private:
  TGLWorldRootObject* objectTree_;
  TGLWorldRootObject* cameraTree_;
  std::array<TGLLightSource*, kLightSlotCount> lightSlots_{};
  std::vector<TGLWorldBuffer*> buffers_;
  TGLContext* baseContext_ = nullptr;
  TGLObjectsSorting objectsSorting_ = TGLObjectsSorting::osRenderBlendedLast;
  TGLVisibilityCulling visibilityCulling_ = TGLVisibilityCulling::vcNone;
  TGLPickNames pickNames_;
  int updateCount_ = 0;
  bool destroying_ = false;
};
