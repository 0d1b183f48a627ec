#pragma once
#include <memory>

#include "scene/GLWorldBuffer.h"
#include "scene/base/Component.h"

class TGLBaseSceneObject;
class TGLCamera;
class TGLContext;
class TGLTexture;

// A viewer without a window of its own: the base of the off-screen and the
// full-screen viewers. It owns a render buffer of Width × Height pixels (256
// × 256 at first); changes of the scene reach Invalidate, structural
// changes of the buffer BufferStructureChanged, and each new context of
// the buffer PrepareRenderingContext before it is made.
class TGLNonVisualViewer : public TComponent {
 public:
  explicit TGLNonVisualViewer(TComponent* owner);

  // Its settings are set through it; the buffer itself is never replaced.
  TGLWorldBuffer& Buffer() const { return *buffer_; }
  TGLCamera* Camera() const;
  void SetCamera(TGLCamera* camera);
  scene::TNotifyEvent& BeforeRender() { return buffer_->BeforeRender; }
  scene::TNotifyEvent& PostRender() { return buffer_->PostRender; }
  scene::TNotifyEvent& AfterRender() { return buffer_->AfterRender; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Values below 1 are stored as 1; BufferStructureChanged follows.
  void SetWidth(int width);
  void SetHeight(int height);

  // The scene changed; nothing here.
  virtual void Invalidate() {}
  // Destroys the buffer's context here; it is made again at the size and
  // with the settings the next frame needs.
  virtual void BufferStructureChanged();
  // One frame of the scene, or of the base object's subtree.
  virtual void DrawFrame(TGLBaseSceneObject* baseObject) = 0;
  // The viewer's whole frame, Width × Height from the bottom-left corner,
  // into the texture's image; nothing while the buffer has no context.
  void CopyViewToTexture(TGLTexture& texture);

 protected:
  // The last step of preparing the buffer's context, after the buffer's
  // own settings: a viewer may ask the context for more (a window's frame
  // buffer is asked for the same). Nothing here.
  virtual void PrepareRenderingContext(TGLContext&) {}

 private:
  std::unique_ptr<TGLWorldBuffer> buffer_;
  int width_ = 256;
  int height_ = 256;
};
