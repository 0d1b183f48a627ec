/*
 * Holds a render buffer's settings and its OpenGL context. Visual setters fire OnChange, which
 * stays quiet while updates are locked or a frame is rendering. Pixel-format setters fire
 * OnStructuralChange, because PrepareContext applies them only when a context is created.
 * CreateRenderingContext builds the context on screen or offscreen and sets its first state under
 * a frame guard. Free notifications track the camera and scene.
 */
#include "scene/GLWorldBuffer.h"

#include <algorithm>
#include <array>

#include "scene/GLCamera.h"
#include "scene/GLContextManager.h"
#include "scene/GLWorld.h"
#include "scene/GLWorldBufferGuards.h"
#include "scene/base/EngineUtils.h"

namespace {

// Indexed by the TGLColorDepth and TGLDepthPrecision ordinals, so those enums' orders must match
// these tables.
constexpr std::array<int, 6> kColorBits = {24, 8, 16, 24, 64, 128};
constexpr std::array<int, 4> kDepthBits = {24, 16, 24, 32};

}  // namespace

const TClass& TGLWorldBuffer::Class() {
  static const TClass c("TGLWorldBuffer", &TGLUpdateAbleObject::Class());
  return c;
}

TGLWorldBuffer::TGLWorldBuffer(TPersistent* owner)
    : TGLUpdateAbleObject(owner),
      fogEnvironment_(std::make_unique<TGLFogEnvironment>(this)),
      ambientColor_(std::make_unique<TGLColor>(this, ColorGray20)),
      watch_(std::make_unique<TWatch>(*this)) {}

TGLWorldBuffer::~TGLWorldBuffer() { DestroyRenderingContext(); }

void TGLWorldBuffer::SetBackgroundColor(TColor color) {
  if (StoreChanged(backgroundColor_, color)) PropagateChange(this);
}
void TGLWorldBuffer::SetDepthTest(bool on) {
  if (StoreChanged(depthTest_, on)) PropagateChange(this);
}
void TGLWorldBuffer::SetFaceCulling(bool on) {
  if (StoreChanged(faceCulling_, on)) PropagateChange(this);
}
void TGLWorldBuffer::SetFogEnable(bool on) {
  if (StoreChanged(fogEnable_, on)) PropagateChange(this);
}
void TGLWorldBuffer::SetLighting(bool on) {
  if (StoreChanged(lighting_, on)) PropagateChange(this);
}
void TGLWorldBuffer::SetShadeModel(TGLShadeModel model) {
  if (StoreChanged(shadeModel_, model)) PropagateChange(this);
}
void TGLWorldBuffer::SetContextOptions(TContextOptions options) {
  if (StoreChanged(contextOptions_, options)) FireStructuralChange();
}
void TGLWorldBuffer::SetAccumBufferBits(int bits) {
  if (StoreChanged(accumBufferBits_, bits)) FireStructuralChange();
}
void TGLWorldBuffer::SetAntiAliasing(TGLAntiAliasing antiAliasing) {
  if (StoreChanged(antiAliasing_, antiAliasing)) FireStructuralChange();
}
void TGLWorldBuffer::SetDepthPrecision(TGLDepthPrecision precision) {
  if (StoreChanged(depthPrecision_, precision)) FireStructuralChange();
}
void TGLWorldBuffer::SetColorDepth(TGLColorDepth depth) {
  if (StoreChanged(colorDepth_, depth)) FireStructuralChange();
}

void TGLWorldBuffer::PropagateChange(TObject*) {
  // Changes made while a frame is rendering fire no OnChange.
  if (UpdateLockCount() != 0 || rendering_) return;
  if (OnChange) OnChange(this);
}

void TGLWorldBuffer::FireStructuralChange() {
  if (OnStructuralChange) OnStructuralChange(this);
}

// --- Context ---

void TGLWorldBuffer::PrepareContext(TGLContext& context) const {
  TGLContextOptions options = 0;
  if (contextOptions_ & roDoubleBuffer) options |= ctxDoubleBuffer;
  if (contextOptions_ & roStereo) options |= ctxStereo;
  context.SetOptions(options);
  // Without a colour buffer, zero colour bits are wanted whatever the colour depth.
  context.SetWantedColorBits((contextOptions_ & roNoColorBuffer) ? 0
                                                                 : kColorBits[static_cast<std::size_t>(colorDepth_)]);
  context.SetWantedDepthBits(kDepthBits[static_cast<std::size_t>(depthPrecision_)]);
  context.SetWantedStencilBits((contextOptions_ & roStencilBuffer) ? 8 : 0);
  context.SetWantedAlphaBits((contextOptions_ & roDestinationAlpha) ? 8 : 0);
  context.SetWantedAccumBits(accumBufferBits_);
  context.SetWantedAuxBuffers(0);
  context.SetAntiAliasing(antiAliasing_);
  if (OnContextPrepared) OnContextPrepared(context);
}

void TGLWorldBuffer::CreateRenderingContext(TGLOutputDevice* device, bool memoryContext) {
  // Any old context goes first, which also detaches the buffer from its scene.
  DestroyRenderingContext();
  std::unique_ptr<TGLContext> context = GLContextManager().NewContext();
  if (!context) throw EEngineError("Failed to create RenderingContext.");
  TFrameGuard frame(*this);  // made after the context, so it is undone first
  PrepareContext(*context);
  if (memoryContext)
    context->CreateOffscreen(device, width_, height_);
  else
    context->CreateOnDevice(device);
  frame.Activate(*context);
  TGLCalls& gl = context->Calls();
  // On this throw the guard deactivates the context and the local pointer frees it, so context_
  // stays empty.
  if (!gl.HasOpenGL11()) throw EOpenGLError("Need at least OpenGL version 1.1");
  // A new context starts from OpenGL's own state, not from what the cache
  // remembers of the last one.
  stateCache_ = TGLStateCache();
  gl.Viewport(0, 0, width_, height_);
  ApplyDefaults(gl);
  const TVector background = ColorToVector(backgroundColor_, 1);
  gl.ClearColor(background[0], background[1], background[2], background[3]);
  frame.Deactivate();
  // Stored only after every setup step has succeeded.
  context_ = std::move(context);
}

void TGLWorldBuffer::DestroyRenderingContext() {
  DetachFromScene();
  // Detaching first moves the scene's base context off this one before it is destroyed.
  if (context_) context_->DestroyWithHandover();
  context_.reset();
}

void TGLWorldBuffer::SetViewportSize(int width, int height) {
  // Sizes are at least 1; for example, 0 by 300 becomes 1 by 300. Without a context only the
  // stored size changes, for use at creation.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  if (!context_) return;
  TFrameGuard frame(*this, false);
  frame.Activate(*context_);
  context_->Calls().Viewport(0, 0, width_, height_);
}

// --- Camera and scene ---

void TGLWorldBuffer::AssignCamera(TGLCamera* camera) {
  if (camera == camera_) return;
  if (camera_) {
    DetachFromScene();
    // Watching stops before the pointer is cleared, so no free notification arrives for a camera
    // no longer held.
    watch_->RemoveFreeNotification(camera_);
    camera_ = nullptr;
  }
  // A camera outside any scene is refused and leaves no camera; a change fires either way.
  if (camera && camera->Scene()) {
    camera_ = camera;
    watch_->FreeNotification(camera);
    camera->MarkTransformChanged();
  }
  PropagateChange(this);
}

void TGLWorldBuffer::AttachToScene(TGLWorld& scene) {
  if (scene_ == &scene) return;
  DetachFromScene();
  scene.AttachBuffer(*this);
  scene_ = &scene;
  watch_->FreeNotification(&scene);
}

void TGLWorldBuffer::DetachFromScene() {
  if (!scene_) return;
  scene_->DetachBuffer(*this);
  watch_->RemoveFreeNotification(scene_);
  scene_ = nullptr;
}

void TGLWorldBuffer::Forget(TComponent* component) {
  if (component == camera_) camera_ = nullptr;
  if (component == scene_) scene_ = nullptr;  // it dropped its buffers itself
}

// --- Frame capture and statistics ---

std::unique_ptr<TGLBitmap32> TGLWorldBuffer::CaptureFrame() {
  auto image = std::make_unique<TGLBitmap32>();
  // A frame is read only with a context and a camera that belongs to a scene.
  if (context_ && camera_ && camera_->Scene()) {
    TFrameGuard frame(*this, false);
    frame.Activate(*context_);
    image->CaptureFrameBuffer(0, 0, width_, height_);
  } else {
    // The size a capture would have, left black.
    image->SetWidth(width_ / 4 * 4);
    image->SetHeight(height_);
  }
  return image;
}

void TGLWorldBuffer::ResetFrameStatistics() {
  frameCount_ = 0;
  firstCounter_ = 0;
  framesPerSecond_ = 0;
  lastFrameTime_ = 0;
}
