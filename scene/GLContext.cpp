/*
 * Keeps one process-wide pointer to the current context and counts nested activations per context,
 * so only the outermost Activate and Deactivate reach the platform. Creation, list sharing and
 * destruction first suspend whichever other context is current and resume it afterwards with its
 * old activation count. Contexts that share lists each hold a copy of one member list that
 * includes themselves. On destruction a context hands its OpenGL names to another member of that
 * list, or deletes them, before the platform context goes. The error helpers read glGetError until
 * it is clear, so an old error is not blamed on a later call.
 */
#include "scene/GLContext.h"

#include <GL/glu.h>

#include <algorithm>
#include <cstdio>

#include "scene/GLContextHandles.h"
#include "scene/GLContextManager.h"

using GLContext::EGLContext;

bool vIgnoreOpenGLErrors = false;

namespace {

// Set by the outermost Activate and cleared by the outermost Deactivate or by the destructor of
// the context it points at.
TGLContext* current = nullptr;
// Written only by TDestroyingScope and read through GLContextBeingDestroyed.
bool destroying = false;

// Keeps the destroy switch on for a scope, whatever leaves it.
class TDestroyingScope {
 public:
  TDestroyingScope() { destroying = true; }
  ~TDestroyingScope() { destroying = false; }
  TDestroyingScope(const TDestroyingScope&) = delete;
  TDestroyingScope& operator=(const TDestroyingScope&) = delete;
};

constexpr int kFurtherErrorsDropped = 6;

}  // namespace

TGLContext* CurrentGLContext() { return current; }

TGLCalls& GL() {
  Assert(current != nullptr, "No OpenGL context is current");
  return current->Calls();
}

bool GLContextBeingDestroyed() { return destroying; }

// OpenGL can hold several error flags, so it is read repeatedly; the loop stops at the first
// GL_NO_ERROR and reads at most 6 times.
void DropPendingGLErrors(TGLCalls& gl) {
  for (int i = 0; i < kFurtherErrorsDropped; ++i)
    if (gl.GetError() == GL_NO_ERROR) return;
}

// The first error is kept and the rest dropped even when errors are ignored, so a stale flag never
// surfaces at a later check; a code gluErrorString does not know is shown in hex.
void RaisePendingGLError(TGLCalls& gl) {
  const GLenum error = gl.GetError();
  if (error == GL_NO_ERROR) return;
  DropPendingGLErrors(gl);
  if (vIgnoreOpenGLErrors) return;
  if (const GLubyte* text = gluErrorString(error)) throw EOpenGLError(reinterpret_cast<const char*>(text));
  char unknown[32];
  std::snprintf(unknown, sizeof unknown, "OpenGL error 0x%X", error);
  throw EOpenGLError(unknown);
}

// For example code 1282 gives "Context activation failed: 502, " followed by the message.
EGLContext ContextActivationFailed(unsigned code, const std::string& message) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", code);
  return EGLContext("Context activation failed: " + std::string(hex) + ", " + message);
}

// A null renderer string counts as empty and so as hardware; any name containing one of the three
// words, anywhere, counts as software.
TGLContextAccel RendererAcceleration(const GLubyte* renderer) {
  const std::string_view name = renderer ? reinterpret_cast<const char*>(renderer) : "";
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast"})
    if (name.find(software) != std::string_view::npos) return TGLContextAccel::chaSoftware;
  return TGLContextAccel::chaHardware;
}

const TMetaClass<TGLContext>& TGLContext::Class() {
  static const TAbstractClass<TGLContext> c("TGLContext", &TObject::Class());
  return c;
}

TGLContext::TGLContext() { GLContextManager().RegisterContext(*this); }

// Only the current pointer is cleared, without calling the platform; an unregistration error is
// swallowed because a destructor cannot raise it.
TGLContext::~TGLContext() {
  if (current == this) current = nullptr;
  try {
    GLContextManager().UnregisterContext(*this);
  } catch (const EGLContext&) {
  }
}

void TGLContext::DestroyOnDestruction() noexcept {
  // Errors cannot be reported from a destructor; the platform context goes
  // all the same, so that no handle keeps pointing at this context.
  try {
    if (HasPlatformContext()) DestroyWithHandover();
  } catch (const std::exception&) {
  }
}

// All the setters below share this guard; an inactive context accepts changes whether it is
// created or not.
void TGLContext::CheckNotActive() const {
  if (activationCount_ > 0) throw EGLContext("Cannot alter an active context");
}

void TGLContext::SetWantedColorBits(int bits) {
  CheckNotActive();
  wantedColorBits_ = bits;
}
void TGLContext::SetWantedAlphaBits(int bits) {
  CheckNotActive();
  wantedAlphaBits_ = bits;
}
void TGLContext::SetWantedDepthBits(int bits) {
  CheckNotActive();
  wantedDepthBits_ = bits;
}
void TGLContext::SetWantedStencilBits(int bits) {
  CheckNotActive();
  wantedStencilBits_ = bits;
}
void TGLContext::SetWantedAccumBits(int bits) {
  CheckNotActive();
  wantedAccumBits_ = bits;
}
void TGLContext::SetWantedAuxBuffers(int count) {
  CheckNotActive();
  wantedAuxBuffers_ = count;
}
void TGLContext::SetAntiAliasing(TGLAntiAliasing antiAliasing) {
  CheckNotActive();
  antiAliasing_ = antiAliasing;
}
void TGLContext::SetOptions(TGLContextOptions options) {
  CheckNotActive();
  options_ = options;
}

TGLCalls& TGLContext::Calls() const {
  Assert(calls_ != nullptr, "The context has no OpenGL entry points yet");
  return *calls_;
}

void TGLContext::CreateOnDevice(TGLOutputDevice* device) {
  Create([&] { PlatformCreate(device); });
}

void TGLContext::CreateOffscreen(TGLOutputDevice* device, int width, int height) {
  Create([&] { PlatformCreateOffscreen(device, width, height); });
}

// On failure the previous context is resumed and the error rethrown, and this context is neither
// listed as its own sharer nor counted as created. On success it becomes the first member of its
// own share list.
void TGLContext::Create(const std::function<void()>& platformCreate) {
  if (HasPlatformContext()) throw EGLContext("Context already created");
  acceleration_ = TGLContextAccel::chaUnknown;
  // The platform may make its new context current to set it up; the
  // context that was current before is current again afterwards.
  const TSuspended previous = SuspendCurrent(this);
  try {
    platformCreate();
  } catch (...) {
    Resume(previous);
    throw;
  }
  sharedLists_.push_back(this);
  GLContextManager().ContextCreated();
  Resume(previous);
}

// The list includes this context itself once created, so a created context shares lists with
// itself.
bool TGLContext::SharesListsWith(const TGLContext& other) const {
  return std::find(sharedLists_.begin(), sharedLists_.end(), &other) != sharedLists_.end();
}

void TGLContext::ShareListsWith(TGLContext& other) {
  // The other context must exist too: the platform cannot share with
  // nothing, and an uncreated member would be listed twice once created.
  if (!HasPlatformContext() || !other.HasPlatformContext()) throw EGLContext("Context not created");
  // A repeated request returns here without calling the platform or touching any list.
  if (SharesListsWith(other)) return;
  PlatformShareLists(other);
  sharedLists_.push_back(&other);
  PropagateSharedLists();
}

// Every member gets a copy of the same list. Example: A shares with B, giving A and B the list {A,
// B}; then A.ShareListsWith(C) makes {A, B, C}, which is copied to B and C.
void TGLContext::PropagateSharedLists() {
  for (TGLContext* member : sharedLists_)
    if (member != this) member->sharedLists_ = sharedLists_;
}

// A nested call must find this context current; it only raises the count.
void TGLContext::Activate() {
  if (activationCount_ == 0) {
    if (!HasPlatformContext()) throw EGLContext("Context not created");
    PlatformActivate();
    current = this;
    // Runs after PlatformActivate, because the hint goes through this context's call table and
    // needs it current.
    AskForBetterMultisampling();
  } else {
    Assert(current == this, "An active context must be the current one");
  }
  ++activationCount_;
}

void TGLContext::AskForBetterMultisampling() {
  if (antiAliasing_ != TGLAntiAliasing::aa2xHQ && antiAliasing_ != TGLAntiAliasing::aa4xHQ) return;
  TGLCalls& gl = Calls();
  if (gl.HasExtension("GL_ARB_multisample") && gl.HasExtension("GL_NV_multisample_filter_hint"))
    gl.Hint(GL_MULTISAMPLE_FILTER_HINT_NV, GL_NICEST);
}

// Example: with a count of 2 the first call only lowers it to 1; the second reaches the platform
// and clears the current pointer.
void TGLContext::Deactivate() {
  if (activationCount_ == 0) throw EGLContext("Unbalanced context activations");
  Assert(current == this, "Only the current context can be deactivated");
  if (--activationCount_ > 0) return;
  if (!HasPlatformContext()) throw EGLContext("Context not created");
  // While destroying, the platform deactivation is skipped because PlatformDestroy follows at
  // once.
  if (!destroying) PlatformDeactivate();
  current = nullptr;
}

// Activating runs Activate once, since it raises the count to 1; deactivating unwinds every
// nesting, for example three Deactivate calls for a count of 3.
void TGLContext::SetIsActive(bool active) {
  while (active && !IsActive()) Activate();
  while (!active && IsActive()) Deactivate();
}

// Example: B current with count 2 gives {B, 2} and leaves B at 0; Resume later activates B twice.
// No current context, or `except` itself, gives an empty record.
TGLContext::TSuspended TGLContext::SuspendCurrent(const TGLContext* except) {
  TSuspended suspended;
  if (current == nullptr || current == except) return suspended;
  suspended.context = current;
  suspended.activations = current->activationCount_;
  while (suspended.context->IsActive()) suspended.context->Deactivate();
  return suspended;
}

void TGLContext::Resume(const TSuspended& suspended) {
  // An empty record has 0 activations, so its null context is never touched.
  for (int i = 0; i < suspended.activations; ++i) suspended.context->Activate();
}

// This context is activated before the handover so that names deleted there are deleted in it. The
// manager's count drops while it is still active, so termination notifications run with it
// current.
void TGLContext::DestroyWithHandover() {
  const TSuspended previous = SuspendCurrent(this);
  Activate();
  HandOverHandles();
  GLContextManager().ContextDestroyed();
  LeaveSharedLists();
  {
    // Only for the last step: names released above are really deleted,
    // because in one share group they would outlive this context.
    const TDestroyingScope scope;
    while (IsActive()) Deactivate();
    PlatformDestroy();
  }
  Resume(previous);
  acceleration_ = TGLContextAccel::chaUnknown;
}

// The first member other than this one receives every handle that can move; the rest are released.
void TGLContext::HandOverHandles() {
  const auto sharer =
      std::find_if(sharedLists_.begin(), sharedLists_.end(), [this](TGLContext* c) { return c != this; });
  // A copy, because ReleaseName removes the handle from handles_ while the loop runs.
  const std::vector<TGLContextHandle*> handles = handles_;
  if (sharer != sharedLists_.end()) {
    for (TGLContextHandle* handle : handles) {
      if (handle->CanMoveToSharer()) {
        (*sharer)->handles_.push_back(handle);
        // Its context is reassigned directly; the clear below drops the moved handles from this
        // context's list.
        handle->context_ = *sharer;
      } else {
        handle->ReleaseName();
      }
    }
  } else {
    // Without a sharer the names are released newest first.
    for (auto handle = handles.rbegin(); handle != handles.rend(); ++handle) (*handle)->ReleaseName();
  }
  handles_.clear();
}

// Example: A leaving {A, B, C} gives B and C the list {B, C}, and A's own list ends empty.
void TGLContext::LeaveSharedLists() {
  sharedLists_.erase(std::remove(sharedLists_.begin(), sharedLists_.end(), this), sharedLists_.end());
  PropagateSharedLists();
  sharedLists_.clear();
}

void TGLContext::RemoveHandle(TGLContextHandle* handle) {
  // Removes every occurrence; a handle not listed is ignored.
  handles_.erase(std::remove(handles_.begin(), handles_.end(), handle), handles_.end());
}
