/*
 * Declares the abstract OpenGL call table that the engine uses instead of calling OpenGL directly.
 * Three X-macro lists hold the OpenGL 1.1 entries, the extension entries and the utility-library
 * entries. Each list applies a caller-supplied macro X to every entry. The parameter tuple gives
 * the signature, and the argument tuple lets an expansion forward a call with the same names.
 * TGLCalls expands all three lists into pure virtual methods, so every concrete table must
 * implement every entry. The class also keeps two lazily filled caches, the split extension names
 * and the texture unit count. Each sits in std::optional so that "not yet asked" is kept apart
 * from an answer that happens to be empty or zero.
 */
#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <GL/gl.h>

// Declared only by name so that NewQuadric, DeleteQuadric and Sphere can use the pointer type in
// their signatures. The table itself only receives, returns and passes on these pointers. It never
// looks inside one.
class GLUquadric;

// The engine reaches OpenGL only through a call table: the real one resolves
// the entry points from the current context, a recording one lets tests see
// every call. An entry is X(return type, name, (parameters), (arguments));
// its OpenGL name is "gl" (or "glu") followed by the name. An entry point
// the engine starts to use is added to one of these lists.

// OpenGL 1.1: present in every context the engine accepts.
#define VEXOR_GL11_ENTRIES(X)                                                                           \
  X(void, Enable, (GLenum cap), (cap))                                                                   \
  X(void, Disable, (GLenum cap), (cap))                                                                  \
  X(GLboolean, IsEnabled, (GLenum cap), (cap))                                                           \
  X(GLenum, GetError, (), ())                                                                            \
  X(const GLubyte*, GetString, (GLenum name), (name))                                                    \
  X(void, GetIntegerv, (GLenum pname, GLint* params), (pname, params))                                   \
  X(void, Hint, (GLenum target, GLenum mode), (target, mode))                                            \
  X(void, Viewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))            \
  X(void, Scissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))             \
  X(void, ClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha)) \
  X(void, Clear, (GLbitfield mask), (mask))                                                              \
  X(void, Flush, (), ())                                                                                 \
  X(void, ReadPixels,                                                                                    \
    (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid* pixels),       \
    (x, y, width, height, format, type, pixels))                                                         \
  X(void, PolygonMode, (GLenum face, GLenum mode), (face, mode))                                         \
  X(void, FrontFace, (GLenum mode), (mode))                                                              \
  X(void, Materiali, (GLenum face, GLenum pname, GLint param), (face, pname, param))                     \
  X(void, Materialfv, (GLenum face, GLenum pname, const GLfloat* params), (face, pname, params))         \
  X(void, MatrixMode, (GLenum mode), (mode))                                                             \
  X(void, LoadIdentity, (), ())                                                                          \
  X(void, LoadMatrixf, (const GLfloat* m), (m))                                                          \
  X(GLuint, GenLists, (GLsizei range), (range))                                                          \
  X(void, DeleteLists, (GLuint list, GLsizei range), (list, range))                                      \
  X(GLboolean, IsList, (GLuint list), (list))                                                            \
  X(void, NewList, (GLuint list, GLenum mode), (list, mode))                                             \
  X(void, EndList, (), ())                                                                               \
  X(void, CallList, (GLuint list), (list))                                                               \
  X(void, GenTextures, (GLsizei n, GLuint* textures), (n, textures))                                     \
  X(void, DeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))                            \
  X(GLboolean, IsTexture, (GLuint texture), (texture))                                                   \
  X(void, BindTexture, (GLenum target, GLuint texture), (target, texture))                               \
  X(void, TexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))             \
  X(void, GetTexLevelParameteriv, (GLenum target, GLint level, GLenum pname, GLint* params),             \
    (target, level, pname, params))                                                                      \
  X(void, TexEnvi, (GLenum target, GLenum pname, GLint param), (target, pname, param))                   \
  X(void, TexEnvfv, (GLenum target, GLenum pname, const GLfloat* params), (target, pname, params))       \
  X(void, PixelStorei, (GLenum pname, GLint param), (pname, param))                                      \
  X(void, RasterPos2f, (GLfloat x, GLfloat y), (x, y))                                                   \
  X(void, DrawPixels, (GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid* pixels),  \
    (width, height, format, type, pixels))                                                               \
  X(void, CopyTexSubImage2D,                                                                             \
    (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width,          \
     GLsizei height),                                                                                    \
    (target, level, xoffset, yoffset, x, y, width, height))                                              \
  X(void, TexImage2D,                                                                                    \
    (GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,      \
     GLenum format, GLenum type, const GLvoid* pixels),                                                  \
    (target, level, internalFormat, width, height, border, format, type, pixels))                        \
  X(void, TexCoord2f, (GLfloat s, GLfloat t), (s, t))                                                    \
  X(void, TexCoord2fv, (const GLfloat* v), (v))                                                          \
  X(void, TexCoord3f, (GLfloat s, GLfloat t, GLfloat r), (s, t, r))                                      \
  X(void, TexCoord3fv, (const GLfloat* v), (v))                                                          \
  X(void, TexCoord4f, (GLfloat s, GLfloat t, GLfloat r, GLfloat q), (s, t, r, q))                        \
  X(void, TexCoord4fv, (const GLfloat* v), (v))                                                          \
  X(void, TexGenf, (GLenum coord, GLenum pname, GLfloat param), (coord, pname, param))                   \
  X(void, TexGenfv, (GLenum coord, GLenum pname, const GLfloat* params), (coord, pname, params))         \
  X(void, TexGeni, (GLenum coord, GLenum pname, GLint param), (coord, pname, param))                     \
  X(void, TexGeniv, (GLenum coord, GLenum pname, const GLint* params), (coord, pname, params))           \
  X(void, TexCoordPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* pointer),             \
    (size, type, stride, pointer))                                                                       \
  X(void, EnableClientState, (GLenum array), (array))                                                    \
  X(void, DisableClientState, (GLenum array), (array))                                                   \
  X(void, VertexPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* pointer),               \
    (size, type, stride, pointer))                                                                       \
  X(void, NormalPointer, (GLenum type, GLsizei stride, const GLvoid* pointer), (type, stride, pointer))  \
  X(void, ColorPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* pointer),                \
    (size, type, stride, pointer))                                                                       \
  X(void, DrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))                   \
  X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const GLvoid* indices),                \
    (mode, count, type, indices))                                                                        \
  X(void, PushMatrix, (), ())                                                                            \
  X(void, PopMatrix, (), ())                                                                             \
  X(void, MultMatrixf, (const GLfloat* m), (m))                                                          \
  X(void, GetFloatv, (GLenum pname, GLfloat* params), (pname, params))                                   \
  X(void, Frustum,                                                                                       \
    (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar),       \
    (left, right, bottom, top, zNear, zFar))                                                             \
  X(void, Ortho,                                                                                         \
    (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar),       \
    (left, right, bottom, top, zNear, zFar))                                                             \
  X(void, DepthFunc, (GLenum func), (func))                                                              \
  X(void, ShadeModel, (GLenum mode), (mode))                                                             \
  X(void, AlphaFunc, (GLenum func, GLclampf ref), (func, ref))                                           \
  X(void, BlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))                               \
  X(void, ColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha),                  \
    (red, green, blue, alpha))                                                                           \
  X(void, LightModelfv, (GLenum pname, const GLfloat* params), (pname, params))                          \
  X(void, LightModeli, (GLenum pname, GLint param), (pname, param))                                      \
  X(void, Lightfv, (GLenum light, GLenum pname, const GLfloat* params), (light, pname, params))          \
  X(void, Lightf, (GLenum light, GLenum pname, GLfloat param), (light, pname, param))                    \
  X(void, GetLightfv, (GLenum light, GLenum pname, GLfloat* params), (light, pname, params))             \
  X(void, Fogi, (GLenum pname, GLint param), (pname, param))                                             \
  X(void, Fogf, (GLenum pname, GLfloat param), (pname, param))                                           \
  X(void, Fogfv, (GLenum pname, const GLfloat* params), (pname, params))                                 \
  X(void, PushAttrib, (GLbitfield mask), (mask))                                                         \
  X(void, PopAttrib, (), ())                                                                             \
  X(void, LineStipple, (GLint factor, GLushort pattern), (factor, pattern))                              \
  X(void, LineWidth, (GLfloat width), (width))                                                           \
  X(void, Begin, (GLenum mode), (mode))                                                                  \
  X(void, End, (), ())                                                                                   \
  X(void, Color3f, (GLfloat red, GLfloat green, GLfloat blue), (red, green, blue))                       \
  X(void, Color4fv, (const GLfloat* v), (v))                                                             \
  X(void, Vertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                        \
  X(void, Normal3f, (GLfloat nx, GLfloat ny, GLfloat nz), (nx, ny, nz))                                  \
  X(void, Color4f, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha)) \
  X(void, PointSize, (GLfloat size), (size))                                                             \
  X(void, CullFace, (GLenum mode), (mode))                                                               \
  X(void, ColorMaterial, (GLenum face, GLenum mode), (face, mode))                                       \
  X(void, Materialf, (GLenum face, GLenum pname, GLfloat param), (face, pname, param))                   \
  X(void, MultMatrixd, (const GLdouble* m), (m))                                                         \
  X(void, Translatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                      \
  X(void, RasterPos3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                     \
  X(void, Bitmap,                                                                                        \
    (GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove,          \
     const GLubyte* bitmap),                                                                             \
    (width, height, xorig, yorig, xmove, ymove, bitmap))                                                 \
  X(void, ListBase, (GLuint base), (base))                                                               \
  X(void, CallLists, (GLsizei n, GLenum type, const GLvoid* lists), (n, type, lists))                    \
  X(void, LoadName, (GLuint name), (name))                                                               \
  X(void, PushName, (GLuint name), (name))                                                               \
  X(void, PopName, (), ())

// Extensions: null when the context lacks them; callers check the extension
// first (HasExtension).
#define VEXOR_GL_EXTENSION_ENTRIES(X)                                                                   \
  X(void, ActiveTextureARB, (GLenum texture), (texture))                                                 \
  X(void, ClientActiveTextureARB, (GLenum texture), (texture))                                           \
  X(void, MultiTexCoord2fARB, (GLenum target, GLfloat s, GLfloat t), (target, s, t))                     \
  X(void, MultiTexCoord2fvARB, (GLenum target, const GLfloat* v), (target, v))                           \
  X(void, MultiTexCoord3fARB, (GLenum target, GLfloat s, GLfloat t, GLfloat r), (target, s, t, r))       \
  X(void, MultiTexCoord3fvARB, (GLenum target, const GLfloat* v), (target, v))                           \
  X(void, MultiTexCoord4fARB, (GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q),               \
    (target, s, t, r, q))                                                                                \
  X(void, MultiTexCoord4fvARB, (GLenum target, const GLfloat* v), (target, v))                           \
  X(void, GenFramebuffers, (GLsizei n, GLuint* framebuffers), (n, framebuffers))                         \
  X(void, DeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))                \
  X(void, BindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))                   \
  X(GLenum, CheckFramebufferStatus, (GLenum target), (target))                                           \
  X(void, GenRenderbuffers, (GLsizei n, GLuint* renderbuffers), (n, renderbuffers))                      \
  X(void, DeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))             \
  X(void, BindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))                \
  X(void, RenderbufferStorage, (GLenum target, GLenum internalFormat, GLsizei width, GLsizei height),    \
    (target, internalFormat, width, height))                                                             \
  X(void, FramebufferRenderbuffer,                                                                       \
    (GLenum target, GLenum attachment, GLenum renderbufferTarget, GLuint renderbuffer),                  \
    (target, attachment, renderbufferTarget, renderbuffer))                                              \
  X(void, GenBuffers, (GLsizei n, GLuint* buffers), (n, buffers))                                        \
  X(void, DeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))                               \
  X(void, BindBuffer, (GLenum target, GLuint buffer), (target, buffer))                                  \
  X(void, BufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage),                  \
    (target, size, data, usage))                                                                         \
  X(void*, MapBuffer, (GLenum target, GLenum access), (target, access))                                  \
  X(GLboolean, UnmapBuffer, (GLenum target), (target))

// The utility library: image scaling and mipmaps, which call OpenGL
// themselves.
#define VEXOR_GLU_ENTRIES(X)                                                                            \
  X(GLint, ScaleImage,                                                                                   \
    (GLenum format, GLsizei widthIn, GLsizei heightIn, GLenum typeIn, const void* dataIn, GLsizei widthOut, \
     GLsizei heightOut, GLenum typeOut, GLvoid* dataOut),                                                \
    (format, widthIn, heightIn, typeIn, dataIn, widthOut, heightOut, typeOut, dataOut))                  \
  X(GLint, Build2DMipmaps,                                                                               \
    (GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format, GLenum type,     \
     const void* data),                                                                                  \
    (target, internalFormat, width, height, format, type, data))                                         \
  X(void, LookAt,                                                                                        \
    (GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,  \
     GLdouble upX, GLdouble upY, GLdouble upZ),                                                          \
    (eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ))                                        \
  X(void, Ortho2D, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top),                       \
    (left, right, bottom, top))                                                                          \
  X(GLUquadric*, NewQuadric, (), ())                                                                     \
  X(void, DeleteQuadric, (GLUquadric * quad), (quad))                                                    \
  X(void, Sphere, (GLUquadric * quad, GLdouble radius, GLint slices, GLint stacks),                      \
    (quad, radius, slices, stacks))

// Callers reach every entry through a TGLCalls reference, so the real and recording tables can be
// swapped without touching call sites. HasExtension and MaxTextureUnits are ordinary members of
// this base, so every derived table gets the same per-instance caching. Two separate table objects
// each build their own caches.
class TGLCalls {
 public:
  // Virtual, so a table destroyed through a TGLCalls pointer also runs the derived table's
  // destructor.
  virtual ~TGLCalls() = default;

// Keeps the return type, name and parameter tuple and drops the argument tuple. The parameter
// tuple carries its own parentheses, so "name params" forms a complete declarator. For example,
// X(void, Enable, (GLenum cap), (cap)) becomes "virtual void Enable(GLenum cap) = 0;", and
// X(GLenum, GetError, (), ()) becomes "virtual GLenum GetError() = 0;".
#define VEXOR_GL_DECLARE_ENTRY(ret, name, params, args) virtual ret name params = 0;
  // All three lists share this one class scope. An entry repeated with the same parameters in any
  // of them is a duplicate declaration and does not compile. Extension and utility entries are
  // pure virtual too, so a derived table must give each one a body even though a context may lack
  // the extension. Calls to extension entries are kept behind a HasExtension check. The #undef
  // right after the expansion stops the helper macro from leaking into files that include this
  // header.
  VEXOR_GL11_ENTRIES(VEXOR_GL_DECLARE_ENTRY)
  VEXOR_GL_EXTENSION_ENTRIES(VEXOR_GL_DECLARE_ENTRY)
  VEXOR_GLU_ENTRIES(VEXOR_GL_DECLARE_ENTRY)
#undef VEXOR_GL_DECLARE_ENTRY

  // False when an OpenGL 1.1 entry point could not be found.
  virtual bool HasOpenGL11() const = 0;
  // Whether the extension string names `extension`; read once per table.
  bool HasExtension(std::string_view extension);
  // GL_MAX_TEXTURE_UNITS_ARB, asked once per table; the caller has checked
  // for multitexturing.
  GLint MaxTextureUnits();

 private:
  // The names of the extension string, split once: looked up on every draw.
  std::optional<std::set<std::string, std::less<>>> extensions_;
  // Stays empty until MaxTextureUnits first fills it; after that the stored count is returned
  // without asking the context again. Like the extension-name cache above, it belongs to one table
  // instance and is never cleared here.
  std::optional<GLint> maxTextureUnits_;
};
