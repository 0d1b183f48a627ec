/*
 * Renders one frame. The context is activated under a frame guard, OpenGL errors left from earlier
 * work are dropped, the defaults and clear colour are applied, and the buffers are cleared.
 * RenderScene then projects and places the camera, runs the events, sets up the lights and draws
 * the object tree. After the swap, the frame count and timing are updated and the context is
 * deactivated before AfterRender. SetUpLights relies on RenderScene having already loaded the
 * camera placement into the model-view matrix.
 */
#include <algorithm>

#include "scene/GLCamera.h"
#include "scene/GLLightSource.h"
#include "scene/GLWorld.h"
#include "scene/GLWorldBuffer.h"
#include "scene/GLWorldBufferGuards.h"
#include "scene/TexCoordDispatch.h"
#include "scene/base/PerformanceCounter.h"

namespace {

// Frames are rendered as if on a 96 dpi screen, whatever the device.
constexpr int kRenderDPI = 96;

void SetCached(TGLStateCache& states, TGLState state, bool on) {
  if (on)
    states.EnableCached(state);
  else
    states.DisableCached(state);
}

}  // namespace

void TGLWorldBuffer::ApplyDefaults(TGLCalls& gl) {
  gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientColor_->ComponentsAddress());
  gl.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, (contextOptions_ & roTwoSideLighting) ? 1 : 0);
  stateCache_.EnableCached(TGLState::stNormalize);
  SetCached(stateCache_, TGLState::stDepthTest, depthTest_);
  SetCached(stateCache_, TGLState::stCullFace, faceCulling_);
  SetCached(stateCache_, TGLState::stLighting, lighting_);
  SetCached(stateCache_, TGLState::stFog, fogEnable_);
  GLint blueBits = 0;
  gl.GetIntegerv(GL_BLUE_BITS, &blueBits);
  // Dithering is turned on only for buffers with few colour bits: one reporting 5 blue bits
  // dithers, one reporting 8 does not.
  SetCached(stateCache_, TGLState::stDither, blueBits < 8);
  gl.DepthFunc(GL_LESS);
  gl.Hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  gl.ShadeModel(shadeModel_ == TGLShadeModel::smFlat ? GL_FLAT : GL_SMOOTH);
}

void TGLWorldBuffer::ClearBuffers(TGLCalls& gl) const {
  GLbitfield mask = GL_DEPTH_BUFFER_BIT;
  // The depth buffer is always cleared, the colour buffer unless either option asks not to, and
  // the stencil buffer only when one was asked for. The default options clear depth and colour.
  if (!(contextOptions_ & (roNoColorBuffer | roNoColorBufferClear))) mask |= GL_COLOR_BUFFER_BIT;
  if (contextOptions_ & roStencilBuffer) mask |= GL_STENCIL_BUFFER_BIT;
  gl.Clear(mask);
}

void TGLWorldBuffer::RenderFrame(TGLBaseSceneObject* baseObject) {
  if (rendering_ || !context_) return;
  const TVector background = ColorToVector(backgroundColor_, 1);
  std::int64_t frameStart = 0;
  QueryCounter(frameStart);
  if (camera_ && camera_->Scene()) {
    camera_->WorldMatrix();  // clears the camera's transformation mark: its next move notifies
    AttachToScene(*camera_->Scene());
  }

  TFrameGuard frame(*this);
  frame.Activate(*context_);
  // While no frame has been counted yet, this frame's start becomes the base that FramesPerSecond
  // is measured from.
  if (frameCount_ == 0) firstCounter_ = frameStart;
  renderDPI_ = kRenderDPI;
  TGLCalls& gl = context_->Calls();
  DropPendingGLErrors(gl);
  ApplyDefaults(gl);
  gl.ClearColor(background[0], background[1], background[2], background[3]);
  ClearBuffers(gl);
  // Errors from the setup are raised here, before any scene object draws.
  RaisePendingGLError(gl);

  RenderScene(baseObject);

  RaisePendingGLError(gl);
  if (!(contextOptions_ & roNoSwapBuffers)) context_->SwapBuffers();
  ++frameCount_;
  std::int64_t now = 0, frequency = 1;
  QueryCounter(now);
  QueryCounterFrequency(frequency);
  lastFrameTime_ = static_cast<double>(now - frameStart) / static_cast<double>(frequency);
  // Example: 10 frames, a frequency of 1,000,000 and 500,000 counts since the first frame give 20
  // frames per second. If no counts have elapsed, the previous rate stays.
  if (now - firstCounter_ > 0)
    framesPerSecond_ =
        static_cast<double>(frameCount_) * static_cast<double>(frequency) / static_cast<double>(now - firstCounter_);
  RaisePendingGLError(gl);
  frame.Deactivate();
  // Still inside the frame: what AfterRender changes asks for no new one.
  if (AfterRender) AfterRender(this);
}

void TGLWorldBuffer::RenderScene(TGLBaseSceneObject* baseObject) {
  TGLCalls& gl = GL();
  gl.MatrixMode(GL_PROJECTION);
  gl.LoadIdentity();
  if (camera_) camera_->ApplyProjection({0, 0, width_, height_}, width_, height_, renderDPI_);
  gl.MatrixMode(GL_MODELVIEW);
  gl.LoadIdentity();
  if (camera_) {
    camera_->ApplyPlacement();
    cameraAbsolutePosition_ = camera_->WorldPosition();
  }
  gl.GetFloatv(GL_MODELVIEW_MATRIX, modelViewMatrix_[0].data());

  TexCoordDispatch().UseNullMode();
  TexCoordDispatch().UseStandardMode();
  if (ViewerBeforeRender) ViewerBeforeRender(this);
  if (BeforeRender) BeforeRender(this);

  if (camera_ && camera_->Scene()) {
    TGLWorld& scene = *camera_->Scene();
    SetUpLights(scene);
    if (fogEnable_) {
      stateCache_.EnableCached(TGLState::stFog);
      fogEnvironment_->ApplyFogSettings();
    } else {
      gl.Disable(GL_FOG);
    }
    scene.RenderObjectTree(*this, width_, height_, TDrawState::dsRendering, baseObject);
  }
  if (PostRender) PostRender(this);
}

void TGLWorldBuffer::SetUpLights(TGLWorld& scene) {
  TGLCalls& gl = GL();
  GLint maxLights = 0;
  gl.GetIntegerv(GL_MAX_LIGHTS, &maxLights);
  // Only as many slots as the driver supports are used. Driver lights past the scene's slots are
  // disabled after the loop.
  const int slots = std::min(TGLWorld::kLightSlotCount, static_cast<int>(maxLights));
  // The pushed copy is the camera placement that RenderScene loaded. Each light pops and pushes
  // again so that it starts from that placement, not from the previous light's transform.
  gl.PushMatrix();
  for (int i = 0; i < slots; ++i) {
    const TGLLightSource* light = scene.LightSlots()[static_cast<std::size_t>(i)];
    if (!light) {
      // An empty slot's light must not keep shining from the drawing of an
      // earlier frame.
      gl.Disable(static_cast<GLenum>(GL_LIGHT0 + i));
      continue;
    }
    if (!light->Shining()) {
      gl.Disable(light->LightID());
      continue;
    }
    gl.Enable(light->LightID());
    gl.PopMatrix();
    gl.PushMatrix();
    light->LocalMatrix();
    // A parallel light is placed by its own world matrix, any other light with a parent by its
    // parent's, and one without a parent by the camera placement alone.
    if (light->LightStyle() == TLightStyle::lsParallel)
      gl.MultMatrixf(light->WorldMatrix()[0].data());
    else if (light->Parent())
      gl.MultMatrixf(light->Parent()->WorldMatrix()[0].data());
    light->ApplyLight();
  }
  gl.PopMatrix();
  for (int i = slots; i < maxLights; ++i) gl.Disable(static_cast<GLenum>(GL_LIGHT0 + i));
}
