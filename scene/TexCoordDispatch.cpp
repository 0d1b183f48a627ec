/*
 * Routes texture-coordinate calls and unit-dependent state to the texture units the current mode
 * names, through one shared instance. Modes are chosen with the Use methods, which fall back when
 * the second unit is forbidden. Between BeginUpdate and EndUpdate, only the last choice is kept,
 * and it is applied at the end. Coordinates go through the multitexture calls that take a unit.
 * Texture generation, enables and client arrays instead select each unit in turn and leave unit 0
 * selected.
 */
#include "scene/TexCoordDispatch.h"

#include "scene/GLContext.h"

namespace {

constexpr GLenum kUnit0 = GL_TEXTURE0_ARB;
constexpr GLenum kUnit1 = GL_TEXTURE0_ARB + 1;

bool NeedsMultitexture(TGLTexCoordMode mode) {
  return mode == TGLTexCoordMode::tcmDual || mode == TGLTexCoordMode::tcmSecondUnit ||
         mode == TGLTexCoordMode::tcmUnitList;
}

// Unit-dependent state goes to the active unit (`select` picks it): the
// call is repeated for every unit, and unit 0 is selected again at the end.
template <class Call, class Select>
void OnUnits(TGLTexCoordMode mode, const std::vector<GLenum>& units, Call call, Select select) {
  // Null mode, like any other value not listed, calls nothing.
  switch (mode) {
    case TGLTexCoordMode::tcmStandard:
      call(GL());
      break;
    case TGLTexCoordMode::tcmDual:
      call(GL());
      select(GL(), kUnit1);
      call(GL());
      select(GL(), kUnit0);
      break;
    case TGLTexCoordMode::tcmSecondUnit:
      select(GL(), kUnit1);
      call(GL());
      select(GL(), kUnit0);
      break;
    case TGLTexCoordMode::tcmUnitList:
      for (const GLenum unit : units) {
        select(GL(), unit);
        call(GL());
      }
      select(GL(), kUnit0);
      break;
    default:
      break;
  }
}

}  // namespace

TGLTexCoordDispatch& TexCoordDispatch() {
  static TGLTexCoordDispatch dispatch;
  return dispatch;
}

void TGLTexCoordDispatch::UseDualMode() {
  // With the second unit forbidden, dual mode falls back to the standard calls alone.
  Choose(SecondTextureUnitForbidden ? TGLTexCoordMode::tcmStandard : TGLTexCoordMode::tcmDual);
}

void TGLTexCoordDispatch::UseSecondUnitMode() {
  // Second-unit mode has nothing left to send to when that unit is forbidden, so it becomes null
  // mode and calls nothing.
  Choose(SecondTextureUnitForbidden ? TGLTexCoordMode::tcmNull : TGLTexCoordMode::tcmSecondUnit);
}

void TGLTexCoordDispatch::UseUnitListMode(const std::vector<GLenum>& units) {
  units_.clear();
  for (const GLenum unit : units)
    if (!(SecondTextureUnitForbidden && unit == kUnit1)) units_.push_back(unit);
  Choose(TGLTexCoordMode::tcmUnitList);
}

void TGLTexCoordDispatch::UseUnitListMode(std::uint8_t unitMask) {
  std::vector<GLenum> units;
  // Bit i stands for unit 0 + i, so a mask of 5 (binary 101) gives units 0 and 2.
  for (GLenum i = 0; i < 8; ++i)
    if (unitMask & (1u << i)) units.push_back(kUnit0 + i);
  UseUnitListMode(units);
}

void TGLTexCoordDispatch::Choose(TGLTexCoordMode mode) {
  // While an update is open, the choice is only recorded, so a run of choices costs a single Apply
  // at EndUpdate.
  if (updateCount_ > 0)
    recordedMode_ = mode;
  else
    Apply(mode);
}

void TGLTexCoordDispatch::Apply(TGLTexCoordMode mode) {
  Assert(mode >= TGLTexCoordMode::tcmNull && mode <= TGLTexCoordMode::tcmUnitList, "Invalid texture-coordinate mode");
  // Choosing the same mode again returns early, so the extension check runs only on a change.
  if (mode == mode_) return;
  if (NeedsMultitexture(mode)) Assert(GL().HasExtension("GL_ARB_multitexture"), "GL_ARB_multitexture is required");
  mode_ = mode;
}

void TGLTexCoordDispatch::BeginUpdate() {
  // Only the outermost BeginUpdate records the current mode; nested ones just count.
  if (updateCount_++ == 0) recordedMode_ = mode_;
}

void TGLTexCoordDispatch::EndUpdate() {
  Assert(updateCount_ > 0, "Unbalanced texture-coordinate update");
  // When the choices made inside the update end at the mode already set, nothing is applied.
  if (--updateCount_ == 0 && recordedMode_ != mode_) Apply(recordedMode_);
}

template <class Call, class MultiCall>
void TGLTexCoordDispatch::OnCoordinates(Call call, MultiCall multiCall) {
  switch (mode_) {
    case TGLTexCoordMode::tcmStandard:
      call(GL());
      break;
    case TGLTexCoordMode::tcmDual:
      call(GL());
      // MultiTexCoord takes its unit as an argument, so coordinates need no unit selection and
      // unit 0 stays active.
      multiCall(GL(), kUnit1);
      break;
    case TGLTexCoordMode::tcmSecondUnit:
      multiCall(GL(), kUnit1);
      break;
    case TGLTexCoordMode::tcmUnitList:
      for (const GLenum unit : units_) multiCall(GL(), unit);
      break;
    default:
      break;
  }
}

template <class Call>
void TGLTexCoordDispatch::OnActiveUnits(Call call) {
  // Texture generation and enables act on the active unit, which ActiveTextureARB selects.
  OnUnits(mode_, units_, call, [](TGLCalls& gl, GLenum unit) { gl.ActiveTextureARB(unit); });
}

template <class Call>
void TGLTexCoordDispatch::OnClientUnits(Call call) {
  // Vertex-array pointers and client states act on the client unit, which ClientActiveTextureARB
  // selects, so these calls use a separate selector.
  OnUnits(mode_, units_, call, [](TGLCalls& gl, GLenum unit) { gl.ClientActiveTextureARB(unit); });
}

void TGLTexCoordDispatch::TexCoord2f(GLfloat s, GLfloat t) {
  OnCoordinates([&](TGLCalls& gl) { gl.TexCoord2f(s, t); },
                [&](TGLCalls& gl, GLenum unit) { gl.MultiTexCoord2fARB(unit, s, t); });
}

void TGLTexCoordDispatch::TexCoord2fv(const GLfloat* v) {
  OnCoordinates([&](TGLCalls& gl) { gl.TexCoord2fv(v); },
                [&](TGLCalls& gl, GLenum unit) { gl.MultiTexCoord2fvARB(unit, v); });
}

void TGLTexCoordDispatch::TexCoord3f(GLfloat s, GLfloat t, GLfloat r) {
  OnCoordinates([&](TGLCalls& gl) { gl.TexCoord3f(s, t, r); },
                [&](TGLCalls& gl, GLenum unit) { gl.MultiTexCoord3fARB(unit, s, t, r); });
}

void TGLTexCoordDispatch::TexCoord3fv(const GLfloat* v) {
  OnCoordinates([&](TGLCalls& gl) { gl.TexCoord3fv(v); },
                [&](TGLCalls& gl, GLenum unit) { gl.MultiTexCoord3fvARB(unit, v); });
}

void TGLTexCoordDispatch::TexCoord4f(GLfloat s, GLfloat t, GLfloat r, GLfloat q) {
  OnCoordinates([&](TGLCalls& gl) { gl.TexCoord4f(s, t, r, q); },
                [&](TGLCalls& gl, GLenum unit) { gl.MultiTexCoord4fARB(unit, s, t, r, q); });
}

void TGLTexCoordDispatch::TexCoord4fv(const GLfloat* v) {
  OnCoordinates([&](TGLCalls& gl) { gl.TexCoord4fv(v); },
                [&](TGLCalls& gl, GLenum unit) { gl.MultiTexCoord4fvARB(unit, v); });
}

void TGLTexCoordDispatch::TexGenf(GLenum coord, GLenum pname, GLfloat param) {
  OnActiveUnits([&](TGLCalls& gl) { gl.TexGenf(coord, pname, param); });
}

void TGLTexCoordDispatch::TexGenfv(GLenum coord, GLenum pname, const GLfloat* params) {
  OnActiveUnits([&](TGLCalls& gl) { gl.TexGenfv(coord, pname, params); });
}

void TGLTexCoordDispatch::TexGeni(GLenum coord, GLenum pname, GLint param) {
  OnActiveUnits([&](TGLCalls& gl) { gl.TexGeni(coord, pname, param); });
}

void TGLTexCoordDispatch::TexGeniv(GLenum coord, GLenum pname, const GLint* params) {
  OnActiveUnits([&](TGLCalls& gl) { gl.TexGeniv(coord, pname, params); });
}

void TGLTexCoordDispatch::Enable(GLenum cap) {
  OnActiveUnits([&](TGLCalls& gl) { gl.Enable(cap); });
}

void TGLTexCoordDispatch::Disable(GLenum cap) {
  OnActiveUnits([&](TGLCalls& gl) { gl.Disable(cap); });
}

void TGLTexCoordDispatch::TexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
  OnClientUnits([&](TGLCalls& gl) { gl.TexCoordPointer(size, type, stride, pointer); });
}

void TGLTexCoordDispatch::EnableClientState(GLenum array) {
  OnClientUnits([&](TGLCalls& gl) { gl.EnableClientState(array); });
}

void TGLTexCoordDispatch::DisableClientState(GLenum array) {
  OnClientUnits([&](TGLCalls& gl) { gl.DisableClientState(array); });
}
