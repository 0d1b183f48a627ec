#pragma once
#include <cstdint>

#include "scene/GLBaseSceneObject.h"

// What a proxy takes over from its master.
using TGLProxyObjectOptions = std::uint8_t;
inline constexpr TGLProxyObjectOptions pooEffects = 1;
inline constexpr TGLProxyObjectOptions pooObjects = 2;
inline constexpr TGLProxyObjectOptions pooTransformation = 4;

// Draws another object (its master) at its own place, as if it were a
// copy, without duplicating the master's geometry.
class TGLProxyObject : public TGLBaseSceneObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  using TGLBaseSceneObject::TGLBaseSceneObject;
  ~TGLProxyObject() override;

  TGLBaseSceneObject* MasterObject() const { return master_; }
  // Cleared when the master is destroyed.
  void SetMasterObject(TGLBaseSceneObject* master);
  TGLProxyObjectOptions ProxyOptions() const { return options_; }
  void SetProxyOptions(TGLProxyObjectOptions options);

  // The master's drawing (without its display lists, after its local
  // matrix with pooTransformation), then the proxy's children, then the
  // master's effects. A proxy reached again while it draws draws nothing.
  void RenderSelfAndChildren(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) override;
  TAffineVector HalfExtents() const override;
  // The master's answer for the ray as seen from the proxy.
  bool RayHitTest(const TVector& rayStart, const TVector& rayVector, TVector* intersectPoint,
                  TVector* intersectNormal) const override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TGLBaseSceneObject* master_ = nullptr;
  TGLProxyObjectOptions options_ = pooEffects | pooObjects | pooTransformation;
  bool rendering_ = false;
};
