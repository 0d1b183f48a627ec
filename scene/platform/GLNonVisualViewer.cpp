/*
 * Connects the owned world buffer's change, structure and context notifications to the viewer's
 * virtual hooks, and keeps the viewer's size.
 */
#include "scene/platform/GLNonVisualViewer.h"

#include <algorithm>

#include "scene/platform/GLQtContext.h"

TGLNonVisualViewer::TGLNonVisualViewer(TComponent* owner)
    : TComponent(owner), buffer_(std::make_unique<TGLWorldBuffer>(nullptr)) {
  // Ensures that the buffer's contexts are created as Qt contexts; calls after the first change
  // nothing.
  RegisterQtContextClass();
  // The callbacks capture this, and the buffer is owned by the viewer, so the callbacks cannot
  // outlive it; each call goes to the derived override.
  buffer_->OnChange = [this](TObject*) { Invalidate(); };
  buffer_->OnStructuralChange = [this](TObject*) { BufferStructureChanged(); };
  buffer_->OnContextPrepared = [this](TGLContext& context) { PrepareRenderingContext(context); };
}

TGLCamera* TGLNonVisualViewer::Camera() const { return buffer_->Camera(); }

void TGLNonVisualViewer::SetCamera(TGLCamera* camera) { buffer_->AssignCamera(camera); }

void TGLNonVisualViewer::SetWidth(int width) {
  // Values below 1 are clamped: 0 or -5 are stored as 1.
  width_ = std::max(width, 1);
  BufferStructureChanged();
}

void TGLNonVisualViewer::SetHeight(int height) {
  height_ = std::max(height, 1);
  BufferStructureChanged();
}

void TGLNonVisualViewer::BufferStructureChanged() { buffer_->DestroyRenderingContext(); }

void TGLNonVisualViewer::CopyViewToTexture(TGLTexture& texture) {
  // Copies the whole stored size from (0, 0), whatever the buffer's viewport is.
  buffer_->CopyFrameToTexture(texture, 0, 0, width_, height_);
}
