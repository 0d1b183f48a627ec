/*
 * Checks the process-wide TexCoordDispatch, which sends texture-coordinate, enable, TexGen and
 * client-array calls to texture units according to its mode: null, standard, dual, second unit or
 * a list of units. Each test runs on a fake context that offers GL_ARB_multitexture and compares
 * the recorded OpenGL calls. Because the dispatch is shared, SetUp returns it to standard mode and
 * TearDown clears SecondTextureUnitForbidden, so no test leaves a mode behind for the next. A mode
 * chosen between BeginUpdate and EndUpdate takes effect only when the outermost update ends.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/scene/FakeGLContext.h"
#include "scene/TexCoordDispatch.h"

namespace {

// Kept as double so the unit numbers can sit in TGLCall argument lists beside the other numbers.
constexpr double kUnit0 = GL_TEXTURE0_ARB;
constexpr double kUnit1 = GL_TEXTURE0_ARB + 1;
constexpr double kUnit2 = GL_TEXTURE0_ARB + 2;

class TexCoordDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The multi-unit modes need GL_ARB_multitexture, so the extension string is set before the
    // context is created and activated.
    gl.Strings[GL_EXTENSIONS] = "GL_ARB_texture_env_add GL_ARB_multitexture";
    context.CreateOnDevice(nullptr);
    context.Activate();
    dispatch.UseStandardMode();
    // Clearing the log leaves only the calls the test itself makes.
    gl.ClearLog();
  }
  void TearDown() override {
    dispatch.SecondTextureUnitForbidden = false;
    context.Deactivate();
  }

  TGLFakeCalls gl;
  TGLFakeContext context{gl, 1};
  // A reference to the shared dispatch, not a copy, so mode changes here are seen by everything
  // that draws.
  TGLTexCoordDispatch& dispatch = TexCoordDispatch();
};

TEST_F(TexCoordDispatchTest, EachModeFeedsItsUnitsAndReturnsToUnitZero) {
  struct Case {
    const char* mode;
    std::function<void(TGLTexCoordDispatch&)> choose;
    std::vector<TGLCall> coordinates, enable, clientState;
  };
  // Dual mode feeds unit 0 with the plain call and unit 1 with the ARB call. Every mode that
  // selects another unit ends by selecting unit 0 again, so later plain calls reach unit 0. Mask
  // 0b101 sets bits 0 and 2, giving units 0 and 2. An empty list sends no coordinates but still
  // reselects unit 0.
  const std::vector<Case> cases{
      {"null", [](TGLTexCoordDispatch& d) { d.UseNullMode(); }, {}, {}, {}},
      {"standard",
       [](TGLTexCoordDispatch& d) { d.UseStandardMode(); },
       {{"glTexCoord2f", {0.5, 2}}},
       {{"glEnable", {GL_TEXTURE_2D}}},
       {{"glEnableClientState", {GL_TEXTURE_COORD_ARRAY}}}},
      {"dual",
       [](TGLTexCoordDispatch& d) { d.UseDualMode(); },
       {{"glTexCoord2f", {0.5, 2}}, {"glMultiTexCoord2fARB", {kUnit1, 0.5, 2}}},
       {{"glEnable", {GL_TEXTURE_2D}},
        {"glActiveTextureARB", {kUnit1}},
        {"glEnable", {GL_TEXTURE_2D}},
        {"glActiveTextureARB", {kUnit0}}},
       {{"glEnableClientState", {GL_TEXTURE_COORD_ARRAY}},
        {"glClientActiveTextureARB", {kUnit1}},
        {"glEnableClientState", {GL_TEXTURE_COORD_ARRAY}},
        {"glClientActiveTextureARB", {kUnit0}}}},
      {"second unit",
       [](TGLTexCoordDispatch& d) { d.UseSecondUnitMode(); },
       {{"glMultiTexCoord2fARB", {kUnit1, 0.5, 2}}},
       {{"glActiveTextureARB", {kUnit1}}, {"glEnable", {GL_TEXTURE_2D}}, {"glActiveTextureARB", {kUnit0}}},
       {{"glClientActiveTextureARB", {kUnit1}},
        {"glEnableClientState", {GL_TEXTURE_COORD_ARRAY}},
        {"glClientActiveTextureARB", {kUnit0}}}},
      {"units 0 and 2",
       [](TGLTexCoordDispatch& d) { d.UseUnitListMode(std::uint8_t{0b101}); },
       {{"glMultiTexCoord2fARB", {kUnit0, 0.5, 2}}, {"glMultiTexCoord2fARB", {kUnit2, 0.5, 2}}},
       {{"glActiveTextureARB", {kUnit0}},
        {"glEnable", {GL_TEXTURE_2D}},
        {"glActiveTextureARB", {kUnit2}},
        {"glEnable", {GL_TEXTURE_2D}},
        {"glActiveTextureARB", {kUnit0}}},
       {{"glClientActiveTextureARB", {kUnit0}},
        {"glEnableClientState", {GL_TEXTURE_COORD_ARRAY}},
        {"glClientActiveTextureARB", {kUnit2}},
        {"glEnableClientState", {GL_TEXTURE_COORD_ARRAY}},
        {"glClientActiveTextureARB", {kUnit0}}}},
      {"an empty unit list",
       [](TGLTexCoordDispatch& d) { d.UseUnitListMode(std::vector<GLenum>{}); },
       {},
       {{"glActiveTextureARB", {kUnit0}}},
       {{"glClientActiveTextureARB", {kUnit0}}}},
  };
  for (const Case& c : cases) {
    c.choose(dispatch);
    // The log is cleared before each of the three calls, so each comparison sees only that call's
    // output.
    gl.ClearLog();
    dispatch.TexCoord2f(0.5f, 2);
    EXPECT_EQ(gl.Log(), c.coordinates) << c.mode;
    gl.ClearLog();
    dispatch.Enable(GL_TEXTURE_2D);
    EXPECT_EQ(gl.Log(), c.enable) << c.mode;
    gl.ClearLog();
    dispatch.EnableClientState(GL_TEXTURE_COORD_ARRAY);
    EXPECT_EQ(gl.Log(), c.clientState) << c.mode;
  }
}

TEST_F(TexCoordDispatchTest, EveryEntryOfTheSecondUnitModeAddressesUnitOne) {
  // In second-unit mode, coordinates go through the glMultiTexCoord ARB entries with unit 1.
  // Server-state calls are wrapped in glActiveTextureARB 1 … 0, and client-array calls in
  // glClientActiveTextureARB 1 … 0.
  dispatch.UseSecondUnitMode();
  gl.ClearLog();
  const GLfloat v[4] = {1, 2, 3, 4};
  const GLint iv[1] = {GL_SPHERE_MAP};
  // Pointer arguments are recorded as their addresses turned into numbers, so the expected calls
  // are built the same way.
  const auto address = [](const void* p) { return static_cast<double>(reinterpret_cast<std::uintptr_t>(p)); };
  dispatch.TexCoord2fv(v);
  dispatch.TexCoord3f(1, 2, 3);
  dispatch.TexCoord3fv(v);
  dispatch.TexCoord4f(1, 2, 3, 4);
  dispatch.TexCoord4fv(v);
  EXPECT_EQ(gl.Log(), (std::vector<TGLCall>{{"glMultiTexCoord2fvARB", {kUnit1, address(v)}},
                                            {"glMultiTexCoord3fARB", {kUnit1, 1, 2, 3}},
                                            {"glMultiTexCoord3fvARB", {kUnit1, address(v)}},
                                            {"glMultiTexCoord4fARB", {kUnit1, 1, 2, 3, 4}},
                                            {"glMultiTexCoord4fvARB", {kUnit1, address(v)}}}));
  const std::vector<std::pair<std::function<void()>, TGLCall>> unitCalls{
      {[&] { dispatch.TexGenf(GL_S, GL_TEXTURE_GEN_MODE, 1); }, {"glTexGenf", {GL_S, GL_TEXTURE_GEN_MODE, 1}}},
      {[&] { dispatch.TexGenfv(GL_S, GL_OBJECT_PLANE, v); }, {"glTexGenfv", {GL_S, GL_OBJECT_PLANE, address(v)}}},
      {[&] { dispatch.TexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP); },
       {"glTexGeni", {GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP}}},
      {[&] { dispatch.TexGeniv(GL_T, GL_TEXTURE_GEN_MODE, iv); },
       {"glTexGeniv", {GL_T, GL_TEXTURE_GEN_MODE, address(iv)}}},
      {[&] { dispatch.Disable(GL_TEXTURE_GEN_S); }, {"glDisable", {GL_TEXTURE_GEN_S}}},
  };
  for (const auto& [call, expected] : unitCalls) {
    gl.ClearLog();
    call();
    EXPECT_EQ(gl.Log(),
              (std::vector<TGLCall>{{"glActiveTextureARB", {kUnit1}}, expected, {"glActiveTextureARB", {kUnit0}}}));
  }
  const std::vector<std::pair<std::function<void()>, TGLCall>> clientCalls{
      {[&] { dispatch.TexCoordPointer(2, GL_FLOAT, 0, v); }, {"glTexCoordPointer", {2, GL_FLOAT, 0, address(v)}}},
      {[&] { dispatch.DisableClientState(GL_TEXTURE_COORD_ARRAY); },
       {"glDisableClientState", {GL_TEXTURE_COORD_ARRAY}}},
  };
  for (const auto& [call, expected] : clientCalls) {
    gl.ClearLog();
    call();
    EXPECT_EQ(gl.Log(), (std::vector<TGLCall>{
                            {"glClientActiveTextureARB", {kUnit1}}, expected, {"glClientActiveTextureARB", {kUnit0}}}));
  }
}

// With the second unit forbidden, dual mode falls back to standard and second-unit mode to null.
// Mask 3 would select units 0 and 1, but only unit 0 is kept.
TEST_F(TexCoordDispatchTest, AForbiddenSecondUnitFallsBack) {
  dispatch.SecondTextureUnitForbidden = true;
  dispatch.UseDualMode();
  EXPECT_EQ(dispatch.Mode(), TGLTexCoordMode::tcmStandard);
  dispatch.UseSecondUnitMode();
  EXPECT_EQ(dispatch.Mode(), TGLTexCoordMode::tcmNull);
  dispatch.UseUnitListMode(std::uint8_t{3});
  EXPECT_EQ(dispatch.Mode(), TGLTexCoordMode::tcmUnitList);
  EXPECT_EQ(dispatch.Units(), (std::vector<GLenum>{GL_TEXTURE0_ARB}));
}

TEST_F(TexCoordDispatchTest, AChoiceDuringAnUpdateWaitsForTheOutermostEnd) {
  dispatch.BeginUpdate();
  dispatch.BeginUpdate();
  dispatch.UseNullMode();
  // Two BeginUpdate calls need two EndUpdate calls; only after the second does null mode apply.
  dispatch.TexCoord2f(1, 2);  // still standard
  dispatch.EndUpdate();
  EXPECT_EQ(dispatch.Mode(), TGLTexCoordMode::tcmStandard);
  dispatch.EndUpdate();
  EXPECT_EQ(dispatch.Mode(), TGLTexCoordMode::tcmNull);
  dispatch.TexCoord2f(1, 2);
  // Only the first TexCoord2f reached OpenGL; the one made after null mode applied sent nothing.
  // One EndUpdate too many then fails the assertion.
  EXPECT_EQ(gl.Log(), (std::vector<TGLCall>{{"glTexCoord2f", {1, 2}}}));
  EXPECT_THROW(dispatch.EndUpdate(), EAssertionFailed);
}

TEST_F(TexCoordDispatchTest, TheMultiUnitModesNeedMultitexture) {
  // A second call table whose driver reports no extensions, on its own context number 2.
  TGLFakeCalls plain;
  TGLFakeContext old(plain, 2);
  old.CreateOnDevice(nullptr);
  context.Deactivate();
  old.Activate();
  dispatch.UseStandardMode();  // standard and null need nothing
  dispatch.UseNullMode();
  // Dual mode fails the assertion there and leaves the mode as it was. The fixture's context is
  // reactivated at the end so TearDown deactivates the right one.
  EXPECT_THROW(dispatch.UseDualMode(), EAssertionFailed);
  EXPECT_EQ(dispatch.Mode(), TGLTexCoordMode::tcmNull);
  old.Deactivate();
  context.Activate();
}

}  // namespace
