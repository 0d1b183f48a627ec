/*
 * Checks TGLStateCache, which remembers each OpenGL state it has sent and passes a request on only
 * when it differs from that memory. The Forget calls drop what is remembered, so the next request
 * goes out again. The fixture activates a fake context on a recorder and clears its log, so each
 * test sees only the cache's calls.
 */
#include <gtest/gtest.h>

#include "fixtures/scene/FakeGLContext.h"
#include "scene/GLStateCache.h"

namespace {

class GLStateCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context.CreateOnDevice(nullptr);
    context.Activate();
    gl.ClearLog();
  }
  void TearDown() override { context.Deactivate(); }

  TGLFakeCalls gl;
  TGLFakeContext context{gl, 1};
  TGLStateCache cache;
};

TEST_F(GLStateCacheTest, ACapabilityIsSentOnlyWhenItChanges) {
  // A fresh cache already knows fog is off, so only three calls go out: lighting on, lighting off
  // and rectangle texturing on.
  cache.EnableCached(TGLState::stLighting);
  cache.EnableCached(TGLState::stLighting);
  cache.DisableCached(TGLState::stFog);  // already off
  cache.DisableCached(TGLState::stLighting);
  cache.DisableCached(TGLState::stLighting);
  cache.EnableCached(TGLState::stTextureRect);
  EXPECT_EQ(gl.Log(),
            (std::vector<TGLCall>{
                {"glEnable", {GL_LIGHTING}}, {"glDisable", {GL_LIGHTING}}, {"glEnable", {GL_TEXTURE_RECTANGLE_NV}}}));
}

TEST_F(GLStateCacheTest, TheApplicationsOwnCallsAreNotSeen) {
  // What was switched around the cache stays unknown to it: no query is made.
  cache.EnableCached(TGLState::stLighting);
  gl.Disable(GL_LIGHTING);
  // After the direct glDisable the cache still believes lighting is on, so this request sends
  // nothing.
  cache.EnableCached(TGLState::stLighting);
  EXPECT_EQ(gl.Log(), (std::vector<TGLCall>{{"glEnable", {GL_LIGHTING}}, {"glDisable", {GL_LIGHTING}}}));
}

TEST_F(GLStateCacheTest, PolygonModesAreSentPerFaceOrOnceForBoth) {
  // Per-face requests are sent per face. A both-faces request is dropped only when both faces
  // already match.
  cache.CachePolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  cache.CachePolygonMode(GL_FRONT, GL_FILL);           // known
  cache.CachePolygonMode(GL_FRONT_AND_BACK, GL_FILL);  // both known
  cache.CachePolygonMode(GL_BACK, GL_LINE);
  cache.CachePolygonMode(GL_FRONT_AND_BACK, GL_LINE);  // front differs: one call
  // After forgetting, even a mode already sent goes out again.
  cache.ForgetPolygonModes();
  cache.CachePolygonMode(GL_FRONT, GL_LINE);
  EXPECT_EQ(gl.Log(), (std::vector<TGLCall>{{"glPolygonMode", {GL_FRONT_AND_BACK, GL_FILL}},
                                            {"glPolygonMode", {GL_BACK, GL_LINE}},
                                            {"glPolygonMode", {GL_FRONT_AND_BACK, GL_LINE}},
                                            {"glPolygonMode", {GL_FRONT, GL_LINE}}}));
}

TEST_F(GLStateCacheTest, AMaterialSendsOnlyTheValuesThatChanged) {
  // For each face, front first, it sends shininess and then emission, ambient, diffuse and
  // specular, so the back face starts at index 5.
  cache.DefaultMaterial();
  ASSERT_EQ(gl.Log().size(), 10u);  // shininess and four colours, both faces
  EXPECT_EQ(gl.Log()[0], (TGLCall{"glMateriali", {GL_FRONT, GL_SHININESS, 0}}));
  const auto colour = [&](std::size_t i) {
    return gl.Log()[i].Name + " " + std::to_string(static_cast<int>(gl.Log()[i].Args[1]));
  };
  EXPECT_EQ(colour(1), "glMaterialfv " + std::to_string(GL_EMISSION));
  EXPECT_EQ(colour(2), "glMaterialfv " + std::to_string(GL_AMBIENT));
  EXPECT_EQ(colour(3), "glMaterialfv " + std::to_string(GL_DIFFUSE));
  EXPECT_EQ(colour(4), "glMaterialfv " + std::to_string(GL_SPECULAR));
  EXPECT_EQ(gl.Log()[5].Args[0], GL_BACK);

  gl.ClearLog();
  cache.DefaultMaterial();
  EXPECT_TRUE(gl.Log().empty());
  // The arguments run emission, ambient, diffuse, specular, shininess. Only the diffuse differs
  // from the default, so one glMaterialfv goes out.
  cache.CacheMaterial(GL_BACK, {0, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}, {1, 0, 0, 1}, {0, 0, 0, 1}, 0);
  EXPECT_EQ(gl.Log().size(), 1u);
  EXPECT_EQ(colour(0), "glMaterialfv " + std::to_string(GL_DIFFUSE));

  gl.ClearLog();
  cache.ForgetMaterials();
  cache.DefaultMaterial();
  EXPECT_EQ(gl.Log().size(), 10u);
}

TEST_F(GLStateCacheTest, ATextureIsBoundOnlyWhenTheUnitsBindingDiffers) {
  // Bindings are remembered per unit. The repeat on unit 0 is dropped, unit 1 binds anew and unit
  // 0 binds again after forgetting, three in all. kTextureUnits is one past the last unit and
  // fails an assertion.
  cache.BindTextureCached(0, GL_TEXTURE_2D, 5);
  cache.BindTextureCached(0, GL_TEXTURE_2D, 5);
  cache.BindTextureCached(1, GL_TEXTURE_2D, 5);
  cache.ForgetTextureBindings();
  cache.BindTextureCached(0, GL_TEXTURE_2D, 5);
  EXPECT_EQ(gl.CallsNamed("glBindTexture").size(), 3u);
  EXPECT_THROW(cache.BindTextureCached(TGLStateCache::kTextureUnits, GL_TEXTURE_2D, 1), EAssertionFailed);
}

// Each unit remembers its own mode and colour; forgetting sends both again.
TEST_F(GLStateCacheTest, ATextureEnvironmentIsSentOnlyWhereItChanged) {
  const TVector red = {1, 0, 0, 1};
  const TVector clear = {0, 0, 0, 0};
  // Mode and colour are compared separately: the first request sends both, a mode change sends
  // only glTexEnvi and a colour change only glTexEnvfv.
  cache.TextureEnvironmentCached(0, GL_MODULATE, clear);
  cache.TextureEnvironmentCached(0, GL_MODULATE, clear);
  EXPECT_EQ(gl.CallsNamed("glTexEnvi").size(), 1u);
  EXPECT_EQ(gl.CallsNamed("glTexEnvfv").size(), 1u);
  gl.ClearLog();
  cache.TextureEnvironmentCached(0, GL_REPLACE, clear);
  cache.TextureEnvironmentCached(0, GL_REPLACE, red);
  EXPECT_EQ(gl.CallsNamed("glTexEnvi"),
            (std::vector<TGLCall>{{"glTexEnvi", {GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE}}}));
  EXPECT_EQ(gl.CallsNamed("glTexEnvfv").size(), 1u);
  gl.ClearLog();
  cache.TextureEnvironmentCached(1, GL_REPLACE, red);
  EXPECT_EQ(gl.Log().size(), 2u) << "another unit";
  gl.ClearLog();
  cache.ForgetTextureEnvironments();
  cache.TextureEnvironmentCached(0, GL_REPLACE, red);
  EXPECT_EQ(gl.Log().size(), 2u) << "after forgetting";
  EXPECT_THROW(cache.TextureEnvironmentCached(TGLStateCache::kTextureUnits, GL_REPLACE, red), EAssertionFailed);
}

TEST_F(GLStateCacheTest, TheIdentityTextureMatrixIsLoadedOnlyAfterAnotherMatrix) {
  cache.IdentityTextureMatrix();
  EXPECT_TRUE(gl.Log().empty());
  // Any loaded matrix, even the identity, makes the cache treat the texture matrix as
  // non-identity. So the next IdentityTextureMatrix sends and the one after it does not, and each
  // send switches to GL_TEXTURE and back to GL_MODELVIEW.
  cache.LoadTextureMatrix(VectorGeometry::IdentityHmgMatrix);
  EXPECT_FALSE(cache.TextureMatrixIsIdentity());
  cache.IdentityTextureMatrix();
  cache.IdentityTextureMatrix();
  std::vector<std::string> names;
  for (const TGLCall& call : gl.Log()) names.push_back(call.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"glMatrixMode", "glLoadMatrixf", "glMatrixMode", "glMatrixMode",
                                             "glLoadIdentity", "glMatrixMode"}));
  EXPECT_EQ(gl.Log()[0].Args[0], GL_TEXTURE);
  EXPECT_EQ(gl.Log()[5].Args[0], GL_MODELVIEW);
}

}  // namespace
