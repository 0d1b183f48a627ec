#pragma once
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "scene/GLCalls.h"

// One recorded call: its OpenGL name and its arguments as numbers (a
// pointer as its address).
struct TGLCall {
  std::string Name;
  std::vector<double> Args;
  friend bool operator==(const TGLCall&, const TGLCall&) = default;
};
void PrintTo(const TGLCall& call, std::ostream* os);

// A call table that records every call in order; queries answer zero.
class TGLCallRecorder : public TGLCalls {
 public:
#define VEXOR_GL_RECORD_ENTRY(ret, name, params, args) ret name params override;
  VEXOR_GL11_ENTRIES(VEXOR_GL_RECORD_ENTRY)
  VEXOR_GL_EXTENSION_ENTRIES(VEXOR_GL_RECORD_ENTRY)
  VEXOR_GLU_ENTRIES(VEXOR_GL_RECORD_ENTRY)
#undef VEXOR_GL_RECORD_ENTRY

  bool HasOpenGL11() const override { return true; }

  // Adds a call made outside the table (a platform step of a fake context).
  template <class... Args>
  void Record(const std::string& name, Args... args) {
    if (Recording) log_.push_back({name, {AsNumber(args)...}});
  }
  // Off, calls are answered but not logged (for benchmarks).
  bool Recording = true;
  const std::vector<TGLCall>& Log() const { return log_; }
  // The calls recorded so far with this name.
  std::vector<TGLCall> CallsNamed(const std::string& name) const;
  void ClearLog() { log_.clear(); }

 private:
  template <class T>
  static double AsNumber(T value) {
    if constexpr (std::is_pointer_v<T>)
      return static_cast<double>(reinterpret_cast<std::uintptr_t>(value));
    else
      return static_cast<double>(value);
  }

  std::vector<TGLCall> log_;
};

// The recorder answering the queries from what the test has set up.
class TGLFakeCalls : public TGLCallRecorder {
 public:
  GLenum GetError() override;
  const GLubyte* GetString(GLenum name) override;
  void GetIntegerv(GLenum pname, GLint* params) override;
  GLuint GenLists(GLsizei range) override;
  void DeleteLists(GLuint list, GLsizei range) override;
  GLboolean IsList(GLuint list) override;
  void GenTextures(GLsizei n, GLuint* textures) override;
  void DeleteTextures(GLsizei n, const GLuint* textures) override;
  GLboolean IsTexture(GLuint texture) override;
  void GetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params) override;
  void GenBuffers(GLsizei n, GLuint* buffers) override;
  void DeleteBuffers(GLsizei n, const GLuint* buffers) override;
  void BindBuffer(GLenum target, GLuint buffer) override;
  void BufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) override;
  void* MapBuffer(GLenum target, GLenum access) override;
  GLboolean UnmapBuffer(GLenum target) override;

  // The bytes of the buffer bound to `target` (GL_ARRAY_BUFFER,
  // GL_ELEMENT_ARRAY_BUFFER) from `offset` on, as a draw call reads them;
  // null when none is bound there or the offset is past its store.
  const unsigned char* BoundBufferAt(GLenum target, std::uintptr_t offset) const;

  // Returned by glGetError in order, then GL_NO_ERROR.
  std::vector<GLenum> PendingErrors;
  // Answers of glGetIntegerv (one value) and glGetString.
  std::map<GLenum, GLint> Integers;
  std::map<GLenum, std::string> Strings;
  // Answers of glGetTexLevelParameteriv, by parameter.
  std::map<GLenum, GLint> TexLevelParameters;
  // Names handed out by glGenLists and glGenTextures and not deleted.
  std::set<GLuint> Lists, Textures;
  // The buffer objects not deleted, with their stores, and what is bound
  // to each target.
  std::map<GLuint, std::vector<unsigned char>> Buffers;
  std::map<GLenum, GLuint> BoundBuffers;
  // Set, glMapBuffer fails (answers null).
  bool RefuseMapping = false;

 private:
  GLuint nextName_ = 1;
};
