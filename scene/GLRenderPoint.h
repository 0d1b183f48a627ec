#pragma once
#include <utility>
#include <vector>

#include "scene/GLCustomSceneObject.h"

// A point of the scene tree where other code draws: each registered render
// callback runs when the point is drawn, and each release callback when
// the point goes.
class TGLRenderPoint : public TGLCustomSceneObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLRenderPoint(TComponent* owner);
  // The release callbacks, the last registered first.
  ~TGLRenderPoint() override;

  void RegisterCallBack(TDirectRenderEvent render, scene::TNotifyEvent release);
  // The render callbacks in order.
  void DrawGeometry(TRenderContextInfo& rci) override;

 private:
  std::vector<std::pair<TDirectRenderEvent, scene::TNotifyEvent>> callBacks_;
};
