#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Colors.h"
#include "scene/GLBitmap32.h"
#include "scene/GLColor.h"
#include "scene/GLContext.h"
#include "scene/GLFogEnvironment.h"
#include "scene/GLRenderContextInfo.h"
#include "scene/GLStateCache.h"
#include "scene/base/GLUpdateAble.h"

class TGLBaseSceneObject;
class TGLCamera;
class TGLTexture;
class TGLWorld;

// What the rendering context is asked for and how frames end.
using TContextOptions = std::uint16_t;
inline constexpr TContextOptions roDoubleBuffer = 1 << 0;
inline constexpr TContextOptions roStencilBuffer = 1 << 1;
inline constexpr TContextOptions roRenderToWindow = 1 << 2;
inline constexpr TContextOptions roTwoSideLighting = 1 << 3;
inline constexpr TContextOptions roStereo = 1 << 4;
inline constexpr TContextOptions roDestinationAlpha = 1 << 5;
inline constexpr TContextOptions roNoColorBuffer = 1 << 6;
inline constexpr TContextOptions roNoColorBufferClear = 1 << 7;
inline constexpr TContextOptions roNoSwapBuffers = 1 << 8;

// Bits of the depth and colour buffers: 24, 16, 24, 32 and 24, 8, 16, 24,
// 64, 128 in the order of the values.
enum class TGLDepthPrecision { dpDefault, dp16bits, dp24bits, dp32bits };
enum class TGLColorDepth { cdDefault, cd8bits, cd16bits, cd24bits, cdFloat64bits, cdFloat128bits };
enum class TGLShadeModel { smDefault, smSmooth, smFlat };

// The render target of one viewer: its rendering context, the clear colour
// and OpenGL defaults, and the frame. A frame clears, projects and places
// the camera, runs BeforeRender, sets up the lights, draws the camera's
// scene, runs PostRender, swaps, and runs AfterRender before the frame
// counts as finished (changes made there do not ask for another frame).
// Each frame starts from the defaults again, through the state cache.
class TGLWorldBuffer : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // The owner is the viewer; it is not told of changes (OnChange is).
  explicit TGLWorldBuffer(TPersistent* owner);
  // Destroys the context and leaves the scene.
  ~TGLWorldBuffer() override;

  TGLFogEnvironment& FogEnvironment() { return *fogEnvironment_; }
  // The system button-face colour at first.
  TColor BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(TColor color);
  // (0.2, 0.2, 0.2, 1).
  TGLColor& AmbientColor() { return *ambientColor_; }
  const TGLColor& AmbientColor() const { return *ambientColor_; }
  bool DepthTest() const { return depthTest_; }
  void SetDepthTest(bool on);
  bool FaceCulling() const { return faceCulling_; }
  void SetFaceCulling(bool on);
  bool FogEnable() const { return fogEnable_; }
  void SetFogEnable(bool on);
  bool Lighting() const { return lighting_; }
  void SetLighting(bool on);
  TGLShadeModel ShadeModel() const { return shadeModel_; }
  void SetShadeModel(TGLShadeModel model);

  // Structural: a change fires OnStructuralChange, on which the viewer
  // makes a new context.
  TContextOptions ContextOptions() const { return contextOptions_; }
  void SetContextOptions(TContextOptions options);
  int AccumBufferBits() const { return accumBufferBits_; }
  void SetAccumBufferBits(int bits);
  TGLAntiAliasing AntiAliasing() const { return antiAliasing_; }
  void SetAntiAliasing(TGLAntiAliasing antiAliasing);
  TGLDepthPrecision DepthPrecision() const { return depthPrecision_; }
  void SetDepthPrecision(TGLDepthPrecision precision);
  TGLColorDepth ColorDepth() const { return colorDepth_; }
  void SetColorDepth(TGLColorDepth depth);

  // Set by the owning viewer.
  scene::TNotifyEvent OnChange;
  scene::TNotifyEvent OnStructuralChange;
  // The viewer's own step, just before BeforeRender.
  scene::TNotifyEvent ViewerBeforeRender;
  // Last step of preparing a new context, before it is created.
  std::function<void(TGLContext& context)> OnContextPrepared;
  scene::TNotifyEvent BeforeRender;
  scene::TNotifyEvent PostRender;
  scene::TNotifyEvent AfterRender;
  // Around the object tree, with the frame's context.
  TDirectRenderEvent InitiateRendering;
  TDirectRenderEvent WrapUpRendering;

  // A new context of the registered class, on the device or off-screen at
  // the viewport's size, with the OpenGL defaults applied. EEngineError
  // "Failed to create RenderingContext." without a context class;
  // EOpenGLError "Need at least OpenGL version 1.1". A failed creation
  // leaves no context.
  void CreateRenderingContext(TGLOutputDevice* device, bool memoryContext);
  // Gives the context the frame buffer, options and anti-aliasing this
  // buffer asks for, as CreateRenderingContext does before OnContextPrepared.
  // A viewer whose window must know the frame buffer before the context
  // exists asks with a context it never creates.
  void PrepareContextFormat(TGLContext& context) const;
  // Also leaves the scene and melts a frozen frame.
  void DestroyRenderingContext();
  bool HasRenderingContext() const { return context_ != nullptr; }
  TGLContext* RenderingContext() const { return context_.get(); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Sizes below 1 become 1.
  void SetViewportSize(int width, int height);

  // One frame of the camera's scene, or of the base object's subtree.
  // Nothing without a context or while a frame is rendering. However the
  // frame ends (an exception from an event or an OpenGL error included),
  // the context is deactivated and the next frame can render.
  void RenderFrame(TGLBaseSceneObject* baseObject = nullptr);
  bool Rendering() const { return rendering_; }

  TGLCamera* Camera() const { return camera_; }
  // A camera outside any scene is not taken. Cleared when the camera is
  // destroyed.
  void AssignCamera(TGLCamera* camera);

  // The frame as an image of Width rounded down to a multiple of 4 by
  // Height pixels; all zero when no camera in a scene is set.
  std::unique_ptr<TGLBitmap32> CaptureFrame();
  // Copies the frame's rectangle at (x, y) into the texture's image, or
  // into the cube-map face `target` names. While the texture holds no image
  // yet (or when asked for an initial copy) the pixels are read and
  // uploaded as its image; later copies go straight into it. Nothing
  // without a context.
  void CopyFrameToTexture(TGLTexture& texture, int x, int y, int width, int height, GLenum target = GL_TEXTURE_2D,
                          bool initialCopy = false);

  // A frozen buffer keeps showing the frame it had when frozen: its frames
  // only draw that picture again, and its window viewer asks for no frame
  // when it changes. Nothing without a context or while a frame renders.
  void Freeze();
  // Frames draw the scene again; the change asks for one.
  void Melt();
  bool Frozen() const { return frozen_; }

  // Inside a frame's scene: OpenGL's model-view matrix is pushed and
  // replaced by `matrix`, which the frame's objects also read as the
  // frame's model-view matrix, until the matching pop. A frame whose pushes
  // are not all popped by the end of its scene fails with
  // EAssertionFailed "Unbalance Push/PopModelViewMatrix." (the stacks are
  // unwound first, so the next frame renders); so does a pop without push.
  void PushModelViewMatrix(const TMatrix& matrix);
  void PopModelViewMatrix();

  // The object is drawn once more after this frame's object tree, at its
  // place in the scene, without its children: for effects that draw over
  // the rest. Each object tree starts with an empty queue; a queued object
  // that is destroyed leaves it.
  void QueueForSecondPass(TGLBaseSceneObject& object);

  void ResetFrameStatistics();
  int FrameCount() const { return frameCount_; }
  // Seconds of the last frame; frames per second since the last reset.
  double LastFrameTime() const { return lastFrameTime_; }
  double FramesPerSecond() const { return framesPerSecond_; }

  // The frame's state, as the object tree reads it.
  TGLStateCache& StateCache() { return stateCache_; }
  int RenderDPI() const { return renderDPI_; }
  const TMatrix& ModelViewMatrix() const { return modelViewMatrix_; }
  const TVector& CameraAbsolutePosition() const { return cameraAbsolutePosition_; }

  // Fires OnChange unless updates are pending or a frame is rendering.
  void PropagateChange(TObject* sender) override;
  void FireStructuralChange();

 private:
  friend class TGLWorld;  // runs the second pass of its object tree
  class TWatch;
  class TFrameGuard;
  class TModelViewStackGuard;

  void PrepareContext(TGLContext& context) const;
  void ApplyDefaults(TGLCalls& gl);
  void ClearBuffers(TGLCalls& gl) const;
  void RenderScene(TGLBaseSceneObject* baseObject);
  void RenderFrozenFrame(const TVector& background);
  // Pops what the frame pushed and left on the model-view stacks.
  void UnwindModelViewStack();
  void ClearSecondPass();
  void RenderSecondPass(TRenderContextInfo& rci);
  void SetUpLights(TGLWorld& scene);
  void AttachToScene(TGLWorld& scene);
  void DetachFromScene();
  // A watched camera, scene or queued object is being destroyed.
  void Forget(TComponent* component);

  std::unique_ptr<TGLFogEnvironment> fogEnvironment_;
  std::unique_ptr<TGLColor> ambientColor_;
  TColor backgroundColor_ = clBtnFace;
  bool depthTest_ = true;
  bool faceCulling_ = true;
  bool fogEnable_ = false;
  bool lighting_ = true;
  TGLShadeModel shadeModel_ = TGLShadeModel::smDefault;
  TContextOptions contextOptions_ = roDoubleBuffer | roRenderToWindow;
  int accumBufferBits_ = 0;
  TGLAntiAliasing antiAliasing_ = TGLAntiAliasing::aaDefault;
  TGLDepthPrecision depthPrecision_ = TGLDepthPrecision::dpDefault;
  TGLColorDepth colorDepth_ = TGLColorDepth::cdDefault;

  std::unique_ptr<TGLContext> context_;
  TGLStateCache stateCache_;
  std::unique_ptr<TWatch> watch_;
  // Watches the objects queued for the second pass only.
  std::unique_ptr<TWatch> secondPassWatch_;
  std::vector<TGLBaseSceneObject*> secondPass_;
  TGLCamera* camera_ = nullptr;
  // The scene this buffer is registered on.
  TGLWorld* scene_ = nullptr;
  int width_ = 1;
  int height_ = 1;
  int renderDPI_ = 96;
  TMatrix modelViewMatrix_{};
  // The model-view matrices the pushes of this frame replaced.
  std::vector<TMatrix> modelViewStack_;
  TVector cameraAbsolutePosition_{};
  bool rendering_ = false;
  bool frozen_ = false;
  // RGBA rows from the bottom, as read when frozen.
  int freezeWidth_ = 0;
  int freezeHeight_ = 0;
  std::vector<std::uint8_t> freezePixels_;
  int frameCount_ = 0;
  std::int64_t firstCounter_ = 0;
  double lastFrameTime_ = 0;
  double framesPerSecond_ = 0;
};
