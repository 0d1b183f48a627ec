/*
 * Pairs each OpenGL name with the context it was made in and lists the handle in that context, so
 * the context can hand it over or release it. A name is made in the current context through the
 * class's GenerateName and deleted through DeleteName. ReleaseName switches to the owning context
 * when the current one neither is that context nor shares lists with it, and restores the previous
 * one afterwards, also when deletion raises. The list, texture and buffer deletions report only
 * their own OpenGL error and do nothing while a context is being destroyed.
 */
#include "scene/GLContextHandles.h"

namespace {

// One new name from a glGen* entry point.
GLuint GenerateOne(void (TGLCalls::*generate)(GLsizei, GLuint*)) {
  // Starts at 0, so AcquireName keeps nothing if the call writes no name.
  GLuint name = 0;
  (GL().*generate)(1, &name);
  return name;
}

// A deletion raises its own error only: what was pending before is dropped.
// A context on its way out takes its names with it.
template <typename Delete>
void DeleteRaisingOwnError(Delete remove) {
  if (GLContextBeingDestroyed()) return;
  // Errors pending from earlier calls are dropped first, so the check after the deletion reports
  // only the deletion's own error.
  DropPendingGLErrors();
  remove();
  RaisePendingGLError();
}

}  // namespace

TGLContextHandle::~TGLContextHandle() {
  if (context_) context_->RemoveHandle(this);
}

void TGLContextHandle::ReleaseOnDestruction() noexcept {
  try {
    ReleaseName();
  } catch (const std::exception&) {
  }
}

void TGLContextHandle::AcquireName() {
  Assert(handle_ == 0, "The handle holds a name already");
  TGLContext* context = CurrentGLContext();
  Assert(context != nullptr, "A handle needs a current context");
  const GLuint name = GenerateName();
  // A zero name leaves the handle empty and unlisted.
  if (name == 0) return;
  handle_ = name;
  context_ = context;
  context->handles_.push_back(this);
}

// Needs a held name: AcquireName sets handle_ and context_ together, so context_ is then set.
GLuint TGLContextHandle::Detach() {
  const GLuint name = handle_;
  context_->RemoveHandle(this);
  handle_ = 0;
  context_ = nullptr;
  return name;
}

void TGLContextHandle::ReleaseName() {
  if (handle_ == 0) return;
  TGLContext& owner = *context_;
  // Detached before deleting, so the handle is empty even when the deletion raises.
  const GLuint name = Detach();
  const TGLContext* current = CurrentGLContext();
  if (current == &owner || (current && current->SharesListsWith(owner))) {
    DeleteName(name);
    return;
  }
  const TGLContext::TSuspended previous = TGLContext::SuspendCurrent(&owner);
  owner.Activate();
  try {
    DeleteName(name);
  } catch (...) {
    owner.Deactivate();
    TGLContext::Resume(previous);
    throw;
  }
  owner.Deactivate();
  TGLContext::Resume(previous);
}

void TGLContextHandle::ReleaseNameDirect() {
  // No context switching: the caller must make a suitable context current.
  if (handle_ != 0) DeleteName(Detach());
}

TGLListHandle::~TGLListHandle() { ReleaseOnDestruction(); }

GLuint TGLListHandle::GenerateName() { return GL().GenLists(1); }

void TGLListHandle::DeleteName(GLuint name) {
  DeleteRaisingOwnError([name] { GL().DeleteLists(name, 1); });
}

TGLTextureHandle::~TGLTextureHandle() { ReleaseOnDestruction(); }

GLuint TGLTextureHandle::GenerateName() { return GenerateOne(&TGLCalls::GenTextures); }

void TGLTextureHandle::DeleteName(GLuint name) {
  DeleteRaisingOwnError([name] {
    TGLCalls& gl = GL();
    if (gl.IsTexture(name)) gl.DeleteTextures(1, &name);
  });
}

TGLBufferHandle::~TGLBufferHandle() { ReleaseOnDestruction(); }

GLuint TGLBufferHandle::GenerateName() { return GenerateOne(&TGLCalls::GenBuffers); }

void TGLBufferHandle::DeleteName(GLuint name) {
  DeleteRaisingOwnError([name] { GL().DeleteBuffers(1, &name); });
}

TGLVirtualHandle::~TGLVirtualHandle() { ReleaseOnDestruction(); }

GLuint TGLVirtualHandle::GenerateName() {
  GLuint name = 0;
  // The handler writes the name through its reference; with no handler it stays 0 and AcquireName
  // keeps nothing.
  if (OnGenerateName) OnGenerateName(*this, name);
  return name;
}

void TGLVirtualHandle::DeleteName(GLuint name) {
  // Unlike the other kinds, neither error isolation nor the skip during destruction applies here;
  // both are up to the handler.
  if (OnDeleteName) OnDeleteName(*this, name);
}
