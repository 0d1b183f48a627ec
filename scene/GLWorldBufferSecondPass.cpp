/*
 * Queues objects during an object tree and draws each one once more afterwards with its world
 * matrix. A separate watch removes any queued object that is destroyed.
 */
#include <algorithm>

#include "scene/GLBaseSceneObject.h"
#include "scene/GLWorldBufferGuards.h"

void TGLWorldBuffer::QueueForSecondPass(TGLBaseSceneObject& object) {
  secondPass_.push_back(&object);
  secondPassWatch_->FreeNotification(&object);
}

void TGLWorldBuffer::ClearSecondPass() {
  for (TGLBaseSceneObject* object : secondPass_) secondPassWatch_->RemoveFreeNotification(object);
  secondPass_.clear();
}

void TGLWorldBuffer::RenderSecondPass(TRenderContextInfo& rci) {
  // What these drawings queue waits for the next object tree.
  const std::vector<TGLBaseSceneObject*> queued = secondPass_;
  TGLCalls& gl = GL();
  for (TGLBaseSceneObject* object : queued) {
    // An earlier drawing may have destroyed it.
    if (std::find(secondPass_.begin(), secondPass_.end(), object) == secondPass_.end()) continue;
    gl.PushMatrix();
    gl.MultMatrixf(object->WorldMatrix()[0].data());
    try {
      object->RenderSelfAndChildren(rci, true, false);
    } catch (...) {
      // The matrix is popped before rethrowing so the model-view stack stays balanced for the rest
      // of the frame.
      gl.PopMatrix();
      throw;
    }
    gl.PopMatrix();
  }
}
