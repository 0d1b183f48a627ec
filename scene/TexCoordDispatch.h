#pragma once
#include <cstdint>
#include <vector>

#include "scene/GLCalls.h"

// Which texture units the dispatch feeds. 0 until a mode is first chosen.
enum class TGLTexCoordMode : std::uint8_t { tcmNone = 0, tcmNull, tcmStandard, tcmDual, tcmSecondUnit, tcmUnitList };

// The texture-coordinate entry points that scene objects call, so that the
// same drawing can feed no texture unit, the ordinary unit, the second
// unit, both, or a list of units. After any entry returns, the active and
// the client-active unit are unit 0 again.
class TGLTexCoordDispatch {
 public:
  void TexCoord2f(GLfloat s, GLfloat t);
  void TexCoord2fv(const GLfloat* v);
  void TexCoord3f(GLfloat s, GLfloat t, GLfloat r);
  void TexCoord3fv(const GLfloat* v);
  void TexCoord4f(GLfloat s, GLfloat t, GLfloat r, GLfloat q);
  void TexCoord4fv(const GLfloat* v);
  void TexGenf(GLenum coord, GLenum pname, GLfloat param);
  void TexGenfv(GLenum coord, GLenum pname, const GLfloat* params);
  void TexGeni(GLenum coord, GLenum pname, GLint param);
  void TexGeniv(GLenum coord, GLenum pname, const GLint* params);
  void TexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer);
  void EnableClientState(GLenum array);
  void DisableClientState(GLenum array);
  void Enable(GLenum cap);
  void Disable(GLenum cap);

  TGLTexCoordMode Mode() const { return mode_; }
  // The units of the unit-list mode (GL_TEXTURE0_ARB + n).
  const std::vector<GLenum>& Units() const { return units_; }

  // Every entry does nothing.
  void UseNullMode() { Choose(TGLTexCoordMode::tcmNull); }
  // The plain single-unit calls.
  void UseStandardMode() { Choose(TGLTexCoordMode::tcmStandard); }
  // Units 0 and 1; standard mode while the second unit is forbidden.
  void UseDualMode();
  // Unit 1 only; null mode while the second unit is forbidden.
  void UseSecondUnitMode();
  // Every listed unit in order; unit 1 is left out while forbidden.
  void UseUnitListMode(const std::vector<GLenum>& units);
  // Unit i for every set bit i of the mask (units 0..7).
  void UseUnitListMode(std::uint8_t unitMask);

  // While updates are pending a mode choice is only recorded; the
  // outermost EndUpdate applies it when it differs from the current mode.
  void BeginUpdate();
  void EndUpdate();

  bool SecondTextureUnitForbidden = false;

 private:
  void Choose(TGLTexCoordMode mode);
  void Apply(TGLTexCoordMode mode);
  template <class Call, class MultiCall>
  void OnCoordinates(Call call, MultiCall multiCall);
  template <class Call>
  void OnActiveUnits(Call call);
  template <class Call>
  void OnClientUnits(Call call);

  TGLTexCoordMode mode_ = TGLTexCoordMode::tcmNone;
  TGLTexCoordMode recordedMode_ = TGLTexCoordMode::tcmNone;
  int updateCount_ = 0;
  std::vector<GLenum> units_;
};

// The process-wide dispatch.
TGLTexCoordDispatch& TexCoordDispatch();
