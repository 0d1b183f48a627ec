#pragma once
#include <functional>

#include "scene/GLContext.h"

// An OpenGL name (display list, texture, ...) together with the context it
// was allocated in. The context hands it to a sharing context, or releases
// it, when the context is destroyed.
class TGLContextHandle : public TObject {
 public:
  TGLContextHandle() = default;
  // Leaves its context's list; the handle classes release the name first
  // (ReleaseOnDestruction).
  ~TGLContextHandle() override;

  // 0 when no name is held.
  GLuint Handle() const { return handle_; }
  TGLContext* RenderingContext() const { return context_; }

  // Allocates a name in the current context (none is held before); a zero
  // name is not kept.
  void AcquireName();
  // Deletes the name in its context, switching to that context when the
  // current one does not share lists with it.
  void ReleaseName();
  // Deletes the name in whatever context is current.
  void ReleaseNameDirect();

  virtual bool CanMoveToSharer() const { return true; }

 protected:
  virtual GLuint GenerateName() = 0;
  virtual void DeleteName(GLuint name) = 0;
  // For the destructors of the handle classes: ReleaseName, whose errors
  // cannot be reported from a destructor.
  void ReleaseOnDestruction() noexcept;

 private:
  friend class TGLContext;

  // Forgets the name and its context; returns the name.
  GLuint Detach();

  GLuint handle_ = 0;
  TGLContext* context_ = nullptr;
};

// A display list.
class TGLListHandle final : public TGLContextHandle {
 public:
  ~TGLListHandle() override;

 protected:
  GLuint GenerateName() override;
  void DeleteName(GLuint name) override;
};

// A texture name.
class TGLTextureHandle final : public TGLContextHandle {
 public:
  ~TGLTextureHandle() override;

 protected:
  GLuint GenerateName() override;
  void DeleteName(GLuint name) override;
};

// A buffer object's name (the context has GL_ARB_vertex_buffer_object).
class TGLBufferHandle final : public TGLContextHandle {
 public:
  ~TGLBufferHandle() override;

 protected:
  GLuint GenerateName() override;
  void DeleteName(GLuint name) override;
};

// A name made and deleted by the owner's events.
class TGLVirtualHandle final : public TGLContextHandle {
 public:
  using TNameEvent = std::function<void(TGLVirtualHandle& sender, GLuint& handle)>;

  ~TGLVirtualHandle() override;

  TNameEvent OnGenerateName;
  TNameEvent OnDeleteName;

 protected:
  GLuint GenerateName() override;
  void DeleteName(GLuint name) override;
};
