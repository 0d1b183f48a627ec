/*
 * Implements the recording call tables. A macro generates each entry of the OpenGL 1.1, extension
 * and GLU lists; each entry appends its name and arguments to the log and answers a
 * value-initialised zero. TGLFakeCalls overrides some entries, and each override first calls the
 * recorder's version so that the call is still logged. It keeps display lists, textures and buffer
 * objects in sets and maps, with names drawn from one counter shared by all three kinds.
 */
#include "tests/support/scene/RecordingGLCalls.h"

#include <algorithm>

namespace {

// The value a query answers when the test has set up nothing.
template <class T>
T Zero() {
  // T() gives 0 for numbers and null for pointers; for void it gives nothing, since a void
  // function may return a void expression.
  return T();
}

}  // namespace

void PrintTo(const TGLCall& call, std::ostream* os) {
  *os << call.Name << '(';
  // Arguments print as doubles separated by commas, for example glVertex2f(1, 2).
  for (std::size_t i = 0; i < call.Args.size(); ++i) *os << (i ? ", " : "") << call.Args[i];
  *os << ')';
}

std::vector<TGLCall> TGLCallRecorder::CallsNamed(const std::string& name) const {
  std::vector<TGLCall> calls;
  for (const TGLCall& call : log_)
    if (call.Name == name) calls.push_back(call);
  return calls;
}

// (a, b) becomes ", a, b" and () nothing, to follow the name.
#define VEXOR_GL_COMMA_ARGS(...) __VA_OPT__(, ) __VA_ARGS__
// For the entry Begin with arguments (mode), this expands to a method Begin that records "glBegin"
// with mode, because the adjacent string literals join, and then returns Zero<void>().
#define VEXOR_GL_RECORD(prefix, ret, name, params, args) \
  ret TGLCallRecorder::name params {                     \
    Record(prefix #name VEXOR_GL_COMMA_ARGS args);       \
    return Zero<ret>();                                  \
  }
#define VEXOR_GL_RECORD_GL(ret, name, params, args) VEXOR_GL_RECORD("gl", ret, name, params, args)
#define VEXOR_GL_RECORD_GLU(ret, name, params, args) VEXOR_GL_RECORD("glu", ret, name, params, args)
VEXOR_GL11_ENTRIES(VEXOR_GL_RECORD_GL)
VEXOR_GL_EXTENSION_ENTRIES(VEXOR_GL_RECORD_GL)
VEXOR_GLU_ENTRIES(VEXOR_GL_RECORD_GLU)

GLenum TGLFakeCalls::GetError() {
  // The base call is made only to log; its zero answer is ignored.
  TGLCallRecorder::GetError();
  if (PendingErrors.empty()) return GL_NO_ERROR;
  const GLenum error = PendingErrors.front();
  // Errors come out in the order they were queued, front first.
  PendingErrors.erase(PendingErrors.begin());
  return error;
}

const GLubyte* TGLFakeCalls::GetString(GLenum name) {
  TGLCallRecorder::GetString(name);
  const auto found = Strings.find(name);
  // The pointer stays valid only while that map entry is not changed or removed.
  return found == Strings.end() ? nullptr : reinterpret_cast<const GLubyte*>(found->second.c_str());
}

void TGLFakeCalls::GetIntegerv(GLenum pname, GLint* params) {
  TGLCallRecorder::GetIntegerv(pname, params);
  // An unknown parameter answers 0; only the first element of params is written.
  const auto found = Integers.find(pname);
  *params = found == Integers.end() ? 0 : found->second;
}

GLuint TGLFakeCalls::GenLists(GLsizei range) {
  TGLCallRecorder::GenLists(range);
  // Lists take consecutive names from the shared counter, so GenLists(3) on a fresh table returns
  // 1 and a following GenTextures(1) gives 4.
  const GLuint first = nextName_;
  for (GLsizei i = 0; i < range; ++i) Lists.insert(nextName_++);
  return first;
}

void TGLFakeCalls::DeleteLists(GLuint list, GLsizei range) {
  TGLCallRecorder::DeleteLists(list, range);
  // Names that were never handed out are ignored, since erasing a missing key does nothing.
  for (GLsizei i = 0; i < range; ++i) Lists.erase(list + static_cast<GLuint>(i));
}

GLboolean TGLFakeCalls::IsList(GLuint list) {
  TGLCallRecorder::IsList(list);
  return Lists.count(list) ? GL_TRUE : GL_FALSE;
}

void TGLFakeCalls::GenTextures(GLsizei n, GLuint* textures) {
  TGLCallRecorder::GenTextures(n, textures);
  // Texture names come from the same counter as lists and buffers.
  for (GLsizei i = 0; i < n; ++i) Textures.insert(textures[i] = nextName_++);
}

void TGLFakeCalls::DeleteTextures(GLsizei n, const GLuint* textures) {
  TGLCallRecorder::DeleteTextures(n, textures);
  for (GLsizei i = 0; i < n; ++i) Textures.erase(textures[i]);
}

GLboolean TGLFakeCalls::IsTexture(GLuint texture) {
  TGLCallRecorder::IsTexture(texture);
  return Textures.count(texture) ? GL_TRUE : GL_FALSE;
}

void TGLFakeCalls::GetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params) {
  TGLCallRecorder::GetTexLevelParameteriv(target, level, pname, params);
  // The answer depends only on the parameter, not on target or level.
  const auto found = TexLevelParameters.find(pname);
  *params = found == TexLevelParameters.end() ? 0 : found->second;
}

void TGLFakeCalls::GenBuffers(GLsizei n, GLuint* buffers) {
  TGLCallRecorder::GenBuffers(n, buffers);
  // operator[] makes each new buffer with an empty store.
  for (GLsizei i = 0; i < n; ++i) Buffers[buffers[i] = nextName_++];
}

void TGLFakeCalls::DeleteBuffers(GLsizei n, const GLuint* buffers) {
  TGLCallRecorder::DeleteBuffers(n, buffers);
  for (GLsizei i = 0; i < n; ++i) {
    Buffers.erase(buffers[i]);
    // Any target bound to a deleted buffer falls back to 0.
    for (auto& [target, bound] : BoundBuffers)
      if (bound == buffers[i]) bound = 0;
  }
}

void TGLFakeCalls::BindBuffer(GLenum target, GLuint buffer) {
  TGLCallRecorder::BindBuffer(target, buffer);
  BoundBuffers[target] = buffer;
}

void TGLFakeCalls::BufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
  TGLCallRecorder::BufferData(target, size, data, usage);
  // at() throws std::out_of_range when nothing was ever bound to the target, or when the bound
  // name is 0 or deleted.
  std::vector<unsigned char>& store = Buffers.at(BoundBuffers.at(target));
  store.assign(static_cast<std::size_t>(size), 0);
  // With null data, the store stays zero-filled at the given size.
  if (data) std::copy_n(static_cast<const unsigned char*>(data), store.size(), store.begin());
}

void* TGLFakeCalls::MapBuffer(GLenum target, GLenum access) {
  TGLCallRecorder::MapBuffer(target, access);
  // A refused mapping is still logged before null is answered.
  if (RefuseMapping) return nullptr;
  return Buffers.at(BoundBuffers.at(target)).data();
}

GLboolean TGLFakeCalls::UnmapBuffer(GLenum target) {
  TGLCallRecorder::UnmapBuffer(target);
  // Unmapping always succeeds, and no mapped state is kept.
  return GL_TRUE;
}

const unsigned char* TGLFakeCalls::BoundBufferAt(GLenum target, std::uintptr_t offset) const {
  const auto bound = BoundBuffers.find(target);
  // Bound name 0 means no buffer, as after a deletion.
  if (bound == BoundBuffers.end() || bound->second == 0) return nullptr;
  const std::vector<unsigned char>& store = Buffers.at(bound->second);
  // An offset equal to the size is allowed and points just past the bytes, so a 16-byte store
  // accepts offsets 0 to 16.
  return offset <= store.size() ? store.data() + offset : nullptr;
}
