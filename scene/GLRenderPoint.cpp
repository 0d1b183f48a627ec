/*
 * Keeps pairs of render and release callbacks, runs the render ones whenever the point draws, and
 * runs the release ones on destruction.
 */
#include "scene/GLRenderPoint.h"

const TClass& TGLRenderPoint::Class() {
  static const TClass c("TGLRenderPoint", &TGLCustomSceneObject::Class());
  return c;
}

TGLRenderPoint::TGLRenderPoint(TComponent* owner) : TGLCustomSceneObject(owner) {
  SetObjectStyle(ObjectStyle() | osDirectDraw);
}

TGLRenderPoint::~TGLRenderPoint() {
  while (!callBacks_.empty()) {
    // Moved out and popped before the call, so a release never sees its own pair still listed.
    const scene::TNotifyEvent release = std::move(callBacks_.back().second);
    callBacks_.pop_back();
    if (release) release(this);
  }
}

void TGLRenderPoint::RegisterCallBack(TDirectRenderEvent render, scene::TNotifyEvent release) {
  callBacks_.emplace_back(std::move(render), std::move(release));
}

void TGLRenderPoint::DrawGeometry(TRenderContextInfo& rci) {
  // By index and by copy: a callback may register another.
  for (std::size_t i = 0; i < callBacks_.size(); ++i) {
    const TDirectRenderEvent render = callBacks_[i].first;
    if (render) render(this, rci);
  }
}
