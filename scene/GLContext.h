#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/GLCalls.h"
#include "scene/base/Classes.h"
#include "scene/base/EngineErrors.h"

// The error classes are named after the unit that raises them. Misuse of a
// rendering context is GLContext::EGLContext: unqualified, the name is taken
// by the EGL context handle that the window system's headers declare.
namespace GLContext {
struct EGLContext : EEngineError {
  using EEngineError::EEngineError;
};
}  // namespace GLContext
// An error reported by OpenGL, or an OpenGL without version 1.1.
struct EOpenGLError : EEngineError {
  using EEngineError::EEngineError;
};

// "Context activation failed: <code in hex>, <the platform's message>".
GLContext::EGLContext ContextActivationFailed(unsigned code, const std::string& message);

enum class TGLAntiAliasing { aaDefault, aaNone, aa2x, aa2xHQ, aa4x, aa4xHQ };

using TGLContextOptions = std::uint8_t;
inline constexpr TGLContextOptions ctxDoubleBuffer = 1;
inline constexpr TGLContextOptions ctxStereo = 2;

// Whether the chosen pixel format is drawn by the graphics hardware.
enum class TGLContextAccel { chaUnknown, chaHardware, chaSoftware };

// What a context is created on (a window of the platform); the platform's
// context class knows the concrete kind. Off-screen contexts need none.
class TGLOutputDevice {
 public:
  virtual ~TGLOutputDevice() = default;
};

class TGLContextHandle;

// A rendering context of the platform: what frame buffer it wants, its
// creation, nested activation, the contexts it shares display lists and
// textures with, and the OpenGL names (handles) allocated in it. The
// platform's class supplies the Platform* operations and the call table.
class TGLContext : public TObject {
 public:
  static const TMetaClass<TGLContext>& Class();
  const TClass& ClassType() const override { return Class(); }

  // Joins the context manager's list.
  TGLContext();
  // Leaves the manager's list. The platform class destroys its platform
  // context first (DestroyOnDestruction).
  ~TGLContext() override;

  int WantedColorBits() const { return wantedColorBits_; }
  int WantedAlphaBits() const { return wantedAlphaBits_; }
  int WantedDepthBits() const { return wantedDepthBits_; }
  int WantedStencilBits() const { return wantedStencilBits_; }
  int WantedAccumBits() const { return wantedAccumBits_; }
  int WantedAuxBuffers() const { return wantedAuxBuffers_; }
  TGLAntiAliasing AntiAliasing() const { return antiAliasing_; }
  TGLContextOptions Options() const { return options_; }
  // Each raises EGLContext "Cannot alter an active context" while active.
  void SetWantedColorBits(int bits);
  void SetWantedAlphaBits(int bits);
  void SetWantedDepthBits(int bits);
  void SetWantedStencilBits(int bits);
  void SetWantedAccumBits(int bits);
  void SetWantedAuxBuffers(int count);
  void SetAntiAliasing(TGLAntiAliasing antiAliasing);
  void SetOptions(TGLContextOptions options);

  // Undetermined until the platform has chosen a pixel format.
  TGLContextAccel Acceleration() const { return acceleration_; }

  // Create the platform context; EGLContext "Context already created" when
  // it exists.
  void CreateOnDevice(TGLOutputDevice* device);
  void CreateOffscreen(TGLOutputDevice* device, int width, int height);
  // Adds `other` to the contexts sharing lists with this one and gives
  // every member the whole list. EGLContext "Context not created" unless
  // both contexts are created.
  void ShareListsWith(TGLContext& other);
  // Hands the handles to a sharing context (or releases them), leaves the
  // share list and destroys the platform context, then reactivates the
  // context that was current before.
  void DestroyWithHandover();

  // Nested: only the outermost calls reach the platform.
  void Activate();
  // EGLContext "Unbalanced context activations" without a matching
  // Activate.
  void Deactivate();
  bool IsActive() const { return activationCount_ > 0; }
  void SetIsActive(bool active);
  int ActivationCount() const { return activationCount_; }

  const std::vector<TGLContext*>& SharedLists() const { return sharedLists_; }
  bool SharesListsWith(const TGLContext& other) const;
  const std::vector<TGLContextHandle*>& Handles() const { return handles_; }

  // The OpenGL entry points of this context.
  TGLCalls& Calls() const;

  virtual bool HasPlatformContext() const = 0;
  virtual void SwapBuffers() = 0;
  virtual TGLOutputDevice* OutputDevice() const = 0;

 protected:
  virtual void PlatformCreate(TGLOutputDevice* device) = 0;
  virtual void PlatformCreateOffscreen(TGLOutputDevice* device, int width, int height) = 0;
  virtual void PlatformShareLists(TGLContext& other) = 0;
  virtual void PlatformDestroy() = 0;
  virtual void PlatformActivate() = 0;
  virtual void PlatformDeactivate() = 0;

  // For the destructor of the platform class: DestroyWithHandover when the
  // platform context exists.
  void DestroyOnDestruction() noexcept;
  // The platform class hands over its call table once it can build one.
  void UseCalls(TGLCalls* calls) { calls_ = calls; }
  void SetAcceleration(TGLContextAccel acceleration) { acceleration_ = acceleration; }

 private:
  friend class TGLContextHandle;

  // The current context other than `except`, fully deactivated, and how
  // often it had been activated; Resume restores both.
  struct TSuspended {
    TGLContext* context = nullptr;
    int activations = 0;
  };
  static TSuspended SuspendCurrent(const TGLContext* except);
  static void Resume(const TSuspended& suspended);

  void CheckNotActive() const;
  // The high-quality anti-aliasing modes ask the driver for its best
  // multisample filter where it has one.
  void AskForBetterMultisampling();
  void Create(const std::function<void()>& platformCreate);
  void HandOverHandles();
  void LeaveSharedLists();
  void PropagateSharedLists();
  void RemoveHandle(TGLContextHandle* handle);

  int wantedColorBits_ = 32;
  int wantedAlphaBits_ = 0;
  int wantedDepthBits_ = 0;
  int wantedStencilBits_ = 0;
  int wantedAccumBits_ = 0;
  int wantedAuxBuffers_ = 0;
  TGLAntiAliasing antiAliasing_ = TGLAntiAliasing::aaDefault;
  TGLContextOptions options_ = 0;
  TGLContextAccel acceleration_ = TGLContextAccel::chaUnknown;
  int activationCount_ = 0;
  std::vector<TGLContext*> sharedLists_;
  std::vector<TGLContextHandle*> handles_;
  TGLCalls* calls_ = nullptr;
};

// The context activated last, or none.
TGLContext* CurrentGLContext();
// The call table of the current context; an assertion without one.
TGLCalls& GL();

// True while a context is being destroyed: deactivation then skips the
// platform and handles skip deleting their names.
bool GLContextBeingDestroyed();

// Set, OpenGL errors are still read and dropped but never raised.
extern bool vIgnoreOpenGLErrors;

// Reads the error state; when it is set, drops up to 6 further errors and
// raises EOpenGLError with the first one's text.
void RaisePendingGLError(TGLCalls& gl = GL());
// Reads and drops up to 6 pending errors.
void DropPendingGLErrors(TGLCalls& gl = GL());

// Software for Mesa's software renderers, hardware for any other.
TGLContextAccel RendererAcceleration(const GLubyte* renderer);
