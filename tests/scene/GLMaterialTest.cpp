/*
 * Checks TGLMaterial's defaults, Assign, and what Apply and UnApply send through the render
 * context's state cache for lighting, culling, blending, fog and textures; it also checks the
 * shininess range of TGLFaceProperties. MaterialTest runs on FakeMaterialTest, whose recorder
 * keeps material colours in MaterialValues, plain colours in Colors and other calls by name. Tests
 * that need a particular starting state point rci.GLStates at a fresh cache. Each Apply is paired
 * with a later UnApply, which switches back what Apply switched.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MaterialTestSupport.h"
#include "scene/GLMaterial.h"
#include "scene/GLTextureEx.h"

namespace {

// These match the face defaults: ambient 0.2 grey, diffuse 0.8 grey, emission and specular black,
// all opaque.
constexpr TVector kBlack = {0, 0, 0, 1};
constexpr TVector kGray20 = {0.2f, 0.2f, 0.2f, 1};
constexpr TVector kGray80 = {0.8f, 0.8f, 0.8f, 1};

using Value = TValueRecorder::TMaterialValue;

class MaterialTest : public FakeMaterialTest {
 protected:
  // The colours sent for one face, in order.
  std::vector<Value> ValuesOf(GLenum face) const {
    std::vector<Value> values;
    for (const Value& value : gl.MaterialValues)
      if (value.face == face) values.push_back(value);
    return values;
  }
};

TEST(GLMaterial, ANewMaterialHasTheDefaults) {
  TGLMaterial material(nullptr);
  for (const TGLFaceProperties* face : {&material.FrontProperties(), &material.BackProperties()}) {
    EXPECT_EQ(face->Ambient().Color(), kGray20);
    EXPECT_EQ(face->Diffuse().Color(), kGray80);
    EXPECT_EQ(face->Emission().Color(), kBlack);
    EXPECT_EQ(face->Specular().Color(), kBlack);
    EXPECT_EQ(face->Shininess(), 0);
    EXPECT_EQ(face->PolygonMode(), TPolygonMode::pmFill);
  }
  EXPECT_EQ(material.BlendingMode(), TBlendingMode::bmOpaque);
  EXPECT_EQ(material.MaterialOptions(), 0);
  EXPECT_EQ(material.FaceCulling(), TFaceCulling::fcBufferDefault);
  EXPECT_EQ(material.MaterialLibrary(), nullptr);
  EXPECT_EQ(material.LibMaterialName(), "");
  // Reading Texture() creates the texture, so HasTexture turns true right after; asking HasTexture
  // first avoids making one.
  EXPECT_FALSE(material.HasTexture());
  EXPECT_TRUE(material.Texture().Disabled());  // made on first use
  EXPECT_TRUE(material.HasTexture());
  EXPECT_FALSE(material.IsBlended());
  EXPECT_FALSE(material.HasTextureEx());
  EXPECT_TRUE(material.StoresOwnProperties());
}

TEST_F(MaterialTest, ANewMaterialDrawnWithLightingSendsTheDefaultColours) {
  states.EnableCached(TGLState::stLighting);
  gl.ClearLog();
  TGLMaterial material(nullptr);
  material.Apply(rci);
  // With lighting on, only the front face is sent, with its colours in the order emission,
  // ambient, diffuse, specular. Shininess goes out as glMateriali and the polygon mode for the
  // front face, while blending and the alpha test stay off.
  const std::vector<Value> expected = {{GL_FRONT, GL_EMISSION, kBlack},
                                       {GL_FRONT, GL_AMBIENT, kGray20},
                                       {GL_FRONT, GL_DIFFUSE, kGray80},
                                       {GL_FRONT, GL_SPECULAR, kBlack}};
  EXPECT_EQ(ValuesOf(GL_FRONT), expected);
  EXPECT_EQ(gl.CallsNamed("glMateriali")[0], (TGLCall{"glMateriali", {GL_FRONT, GL_SHININESS, 0}}));
  EXPECT_EQ(gl.CallsNamed("glPolygonMode")[0], (TGLCall{"glPolygonMode", {GL_FRONT, GL_FILL}}));
  EXPECT_FALSE(states.IsEnabled(TGLState::stBlend));
  EXPECT_FALSE(states.IsEnabled(TGLState::stAlphaTest));
  EXPECT_FALSE(material.UnApply(rci));
}

TEST_F(MaterialTest, FaceCullingFollowsTheMaterialOrTheBuffersDefaultAndBackFacesAreAlwaysLit) {
  using F = TFaceCulling;
  struct Case {
    bool cullingOn;
    F culling;
    bool bufferCulls;
    bool cullingAfter;
    bool backFaceDrawn;
  };
  // fcCull and fcNoCull decide culling whatever was on before, and fcBufferDefault follows
  // rci.bufferFaceCulling. Whenever culling ends off, the back face is drawn and gets its four
  // material colours, while the unlit front gets only glColor with the diffuse grey. For example,
  // in {true, fcNoCull, true, …} culling goes off despite the buffer, so GL_BACK receives four
  // values.
  const std::vector<Case> cases = {
      {true, F::fcBufferDefault, true, true, false},  {true, F::fcBufferDefault, false, false, true},
      {true, F::fcCull, false, true, false},          {true, F::fcNoCull, true, false, true},
      {false, F::fcBufferDefault, true, true, false}, {false, F::fcBufferDefault, false, false, true},
      {false, F::fcCull, false, true, false},         {false, F::fcNoCull, true, false, true},
  };
  for (const Case& c : cases) {
    TGLStateCache cache;  // lighting off: the front face is unlit
    rci.GLStates = &cache;
    if (c.cullingOn) cache.EnableCached(TGLState::stCullFace);
    rci.bufferFaceCulling = c.bufferCulls;
    gl.MaterialValues.clear();
    gl.Colors.clear();
    TGLMaterial material(nullptr);
    material.SetFaceCulling(c.culling);
    material.Apply(rci);
    const std::string name = std::to_string(c.cullingOn) + " " + std::to_string(static_cast<int>(c.culling)) + " " +
                             std::to_string(c.bufferCulls);
    EXPECT_EQ(cache.IsEnabled(TGLState::stCullFace), c.cullingAfter) << name;
    EXPECT_EQ(gl.Colors, (std::vector<TVector>{kGray80})) << name;
    EXPECT_EQ(ValuesOf(GL_BACK).size(), c.backFaceDrawn ? 4u : 0u) << name;
    EXPECT_TRUE(ValuesOf(GL_FRONT).empty()) << name;
  }
}

TEST_F(MaterialTest, BlendingModesSwitchBlendingAndTheAlphaTest) {
  using B = TBlendingMode;
  struct Case {
    B mode;
    bool blend, alphaTest;
    std::vector<TGLCall> calls;
    bool blended;
  };
  // Each case starts with blending left on. The three blending modes switch on blending and the
  // alpha test with their own glBlendFunc. The two alpha-test modes switch blending off and test
  // against 0.5 or 1, and opaque switches both off. Only the blending modes count as blended.
  const std::vector<Case> cases = {
      {B::bmOpaque, false, false, {}, false},
      {B::bmTransparency, true, true, {{"glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}}}, true},
      {B::bmAdditive, true, true, {{"glBlendFunc", {GL_SRC_ALPHA, GL_ONE}}}, true},
      {B::bmAlphaTest50, false, true, {{"glAlphaFunc", {GL_GEQUAL, 0.5}}}, false},
      {B::bmAlphaTest100, false, true, {{"glAlphaFunc", {GL_GEQUAL, 1}}}, false},
      {B::bmModulate, true, true, {{"glBlendFunc", {GL_DST_COLOR, GL_ZERO}}}, true},
  };
  for (const Case& c : cases) {
    TGLStateCache cache;
    cache.EnableCached(TGLState::stBlend);  // left on by the previous object
    rci.GLStates = &cache;
    gl.ClearLog();
    TGLMaterial material(nullptr);
    material.SetBlendingMode(c.mode);
    material.Apply(rci);
    EXPECT_EQ(cache.IsEnabled(TGLState::stBlend), c.blend) << static_cast<int>(c.mode);
    EXPECT_EQ(cache.IsEnabled(TGLState::stAlphaTest), c.alphaTest) << static_cast<int>(c.mode);
    std::vector<TGLCall> calls = gl.CallsNamed("glBlendFunc");
    for (const TGLCall& call : gl.CallsNamed("glAlphaFunc")) calls.push_back(call);
    EXPECT_EQ(calls, c.calls) << static_cast<int>(c.mode);
    EXPECT_EQ(material.IsBlended(), c.blended) << static_cast<int>(c.mode);

    // The alpha-test modes leave the frame's alpha function behind.
    gl.ClearLog();
    material.UnApply(rci);
    const bool alphaTestMode = c.mode == B::bmAlphaTest50 || c.mode == B::bmAlphaTest100;
    const std::vector<TGLCall> leftBehind = {{"glAlphaFunc", {GL_GREATER, 0}}};
    // The other modes send no glAlphaFunc when unapplied.
    EXPECT_EQ(gl.CallsNamed("glAlphaFunc"), alphaTestMode ? leftBehind : std::vector<TGLCall>{})
        << static_cast<int>(c.mode);
  }
}

TEST_F(MaterialTest, IgnoredBlendingRequestsLeaveBlendingAlone) {
  states.EnableCached(TGLState::stBlend);
  // With the flag set, the additive mode sends no glBlendFunc and does not turn on the alpha test.
  rci.ignoreBlendingRequests = true;
  gl.ClearLog();
  TGLMaterial material(nullptr);
  material.SetBlendingMode(TBlendingMode::bmAdditive);
  material.Apply(rci);
  EXPECT_TRUE(gl.CallsNamed("glBlendFunc").empty());
  EXPECT_FALSE(states.IsEnabled(TGLState::stAlphaTest));
}

TEST_F(MaterialTest, NestedMaterialsSwitchLightingAndFogBackOnlyAtTheOutermost) {
  struct Case {
    TMaterialOptions option;
    TGLState state;
    GLenum capability;
  };
  // The inner material finds the state already off, and the counter in rci tracks the nesting. So
  // only one glDisable and one glEnable reach OpenGL, and the counters are back at 0 afterwards.
  for (const Case& c :
       {Case{moNoLighting, TGLState::stLighting, GL_LIGHTING}, Case{moIgnoreFog, TGLState::stFog, GL_FOG}}) {
    TGLStateCache cache;
    cache.EnableCached(c.state);
    rci.GLStates = &cache;
    TGLMaterial outer(nullptr), inner(nullptr);
    outer.SetMaterialOptions(c.option);
    inner.SetMaterialOptions(c.option);
    gl.ClearLog();
    outer.Apply(rci);
    inner.Apply(rci);
    inner.UnApply(rci);
    EXPECT_FALSE(cache.IsEnabled(c.state)) << c.capability;
    outer.UnApply(rci);
    EXPECT_TRUE(cache.IsEnabled(c.state)) << c.capability;
    EXPECT_EQ(gl.CallsNamed("glDisable"), (std::vector<TGLCall>{{"glDisable", {static_cast<double>(c.capability)}}}));
    EXPECT_EQ(gl.CallsNamed("glEnable"), (std::vector<TGLCall>{{"glEnable", {static_cast<double>(c.capability)}}}));
    EXPECT_EQ(rci.lightingDisabledCounter + rci.fogDisabledCounter, 0);
  }
}

TEST_F(MaterialTest, ANoLightingMaterialLeavesLightingOffWhenTheDrawingHadItOff) {
  // The fixture's cache starts with lighting off, so UnApply has nothing to switch back on.
  TGLMaterial material(nullptr);
  material.SetMaterialOptions(moNoLighting);
  material.Apply(rci);
  material.UnApply(rci);
  EXPECT_FALSE(states.IsEnabled(TGLState::stLighting));
  EXPECT_TRUE(gl.CallsNamed("glEnable").empty());
}

TEST_F(MaterialTest, TheTextureOrTheExtraUnitsAreApplied) {
  Offer("GL_ARB_multitexture");
  struct Case {
    const char* name;
    bool texture;
    int extraUnit;  // −1: none
    bool textureApplied, extraApplied;
  };
  // An extra item on unit 0 is applied instead of the main texture, while an item on unit 1 is
  // applied only when there is no main texture. The main texture counts as applied once it has a
  // width, that is, once it was uploaded. In every case UnApply leaves 2D texturing off.
  const std::vector<Case> cases = {
      {"texture only", true, -1, true, false},
      {"texture and unit 1", true, 1, true, false},
      {"texture and unit 0", true, 0, false, true},
      {"unit 1 only", false, 1, false, true},
  };
  for (const Case& c : cases) {
    TGLStateCache cache;
    rci.GLStates = &cache;
    TGLMaterial material(nullptr);
    const TRasterImage picture = Picture(4, 1, std::vector<std::uint8_t>(16, 3));
    if (c.texture) ShowPicture(material.Texture(), picture);
    if (c.extraUnit >= 0) {
      TGLTextureExItem& item = material.TextureEx().Add();
      item.SetTextureIndex(c.extraUnit);
      ShowPicture(item.Texture(), picture);
    }
    gl.ClearLog();
    material.Apply(rci);
    // The extraUnit test comes first, so Items(0) is read only when an item was added.
    EXPECT_EQ(c.extraUnit >= 0 && material.TextureEx().Items(0).Applied(), c.extraApplied) << c.name;
    EXPECT_EQ(c.texture && material.Texture().TexWidth() > 0, c.textureApplied) << c.name;
    material.UnApply(rci);
    EXPECT_FALSE(cache.IsEnabled(TGLState::stTexture2D)) << c.name;
  }
}

TEST_F(MaterialTest, AssignCopiesEverythingWithOneNotification) {
  TGLMaterial source(nullptr);
  source.FrontProperties().SetShininess(64);
  source.BackProperties().Diffuse().SetRed(0.5f);
  source.SetBlendingMode(TBlendingMode::bmModulate);
  source.SetMaterialOptions(moIgnoreFog);
  source.SetFaceCulling(TFaceCulling::fcNoCull);
  source.Texture().SetTextureMode(TGLTextureMode::tmBlend);
  source.TextureEx().Add().SetTextureIndex(3);
  TCountingOwner owner;
  TGLMaterial copy(&owner);
  // Shininess, colours, blending, options, culling, the texture and the extra units are copied
  // with one change notice to the owner.
  copy.Assign(&source);
  EXPECT_EQ(owner.changes, 1);
  EXPECT_EQ(copy.FrontProperties().Shininess(), 64);
  EXPECT_EQ(copy.BackProperties().Diffuse().Red(), 0.5f);
  EXPECT_EQ(copy.BlendingMode(), TBlendingMode::bmModulate);
  EXPECT_EQ(copy.MaterialOptions(), moIgnoreFog);
  EXPECT_EQ(copy.FaceCulling(), TFaceCulling::fcNoCull);
  EXPECT_EQ(copy.Texture().TextureMode(), TGLTextureMode::tmBlend);
  EXPECT_EQ(copy.TextureEx().Items(0).TextureIndex(), 3);

  const TGLMaterial plain(nullptr);
  // Assigning from a material that never made a texture or extra units removes the copy's, so both
  // report absent.
  copy.Assign(&plain);
  EXPECT_FALSE(copy.HasTexture());
  EXPECT_FALSE(copy.HasTextureEx());
}

TEST(GLFaceProperties, ShininessStaysWithinItsRange) {
  TGLFaceProperties face(nullptr);
  // Shininess is accepted from 0 to 128; 129 and −1 fail an assertion.
  face.SetShininess(128);
  EXPECT_EQ(face.Shininess(), 128);
  EXPECT_THROW(face.SetShininess(129), EAssertionFailed);
  EXPECT_THROW(face.SetShininess(-1), EAssertionFailed);
}

}  // namespace
