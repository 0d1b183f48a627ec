/*
 * Renders off-screen: it makes the buffer's context at Width × Height when none exists, then draws
 * one frame.
 */
#include "scene/platform/GLMemoryViewer.h"

void TGLMemoryViewer::Render(TGLBaseSceneObject* baseObject) {
  TGLWorldBuffer& buffer = Buffer();
  if (!buffer.HasRenderingContext()) {
    buffer.SetViewportSize(Width(), Height());
    buffer.CreateRenderingContext(nullptr, true);
  }
  buffer.RenderFrame(baseObject);
}
