/*
 * Checks library materials: naming and lookup in a material library, how a scene object's material
 * draws through its library material and hears of its changes, and the refusal of cyclic or
 * too-deep references. It also covers the second texture on texture unit one and shaders that run
 * before, after or instead of the material. The fixture's library material switches lighting off,
 * so applying it shows in the fake GL log as a glDisable of GL_LIGHTING and undoing it as a
 * glEnable. Steps merges those two calls with the shader steps that TRecordingShader records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MaterialTestSupport.h"
#include "scene/GLMaterialLibrary.h"
#include "scene/GLShader.h"

namespace {

// A shader that records its steps in the call log and wants `passes`
// passes.
class TRecordingShader final : public TGLShader {
 public:
  TRecordingShader(TGLFakeCalls& gl, TGLShaderStyle style, int passes = 1)
      : TGLShader(nullptr), gl_(gl), passes_(passes) {
    SetShaderStyle(style);
  }
  // Calling Finalize here is what makes a destroyed shader log FinalizeShader, which the lifecycle
  // test counts.
  ~TRecordingShader() override { Finalize(); }

  std::function<void()> OnApply;

 protected:
  void InitializeShader() override { gl_.Record("InitializeShader"); }
  void ApplyShader(TRenderContextInfo&, TObject*) override {
    gl_.Record("ApplyShader");
    if (OnApply) OnApply();
  }
  bool UnApplyShader(TRenderContextInfo&) override {
    gl_.Record("UnApplyShader");
    // Each unapply counts a pass and returns true while passes remain; with passes = 2, the first
    // call returns true and the second false.
    return ++pass_ < passes_;
  }
  void FinalizeShader() override { gl_.Record("FinalizeShader"); }

 private:
  TGLFakeCalls& gl_;
  int passes_;
  int pass_ = 0;
};

// A library with one library material, and a material of a scene object
// that uses it.
class LibMaterialTest : public FakeMaterialTest {
 protected:
  LibMaterialTest() {
    user.SetMaterialLibrary(&library);
    user.SetLibMaterialName("LibMaterial");
    // Its drawing shows in the log as switching lighting off and on.
    libMaterial.Material().SetMaterialOptions(moNoLighting);
    // The cached lighting state starts enabled, so the material's glDisable and the glEnable that
    // undoes it are both sent and logged.
    states.EnableCached(TGLState::stLighting);
    gl.ClearLog();
  }

  // The shader steps and the material's switches, in order.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const TGLCall& call : gl.Log()) {
      if (call.Name == "glDisable" && call.Args[0] == GL_LIGHTING) steps.push_back("material");
      if (call.Name == "glEnable" && call.Args[0] == GL_LIGHTING) steps.push_back("material undone");
      if (call.Name.find("Shader") != std::string::npos) steps.push_back(call.Name);
    }
    return steps;
  }

  TGLMaterialLibrary library{nullptr};
  // The library's first material, named "LibMaterial", is the one the constructor points `user`
  // at.
  TGLLibMaterial& libMaterial = library.Materials().Add();
  TCountingOwner owner;
  TGLMaterial user{&owner};
};

TEST(GLLibMaterial, NewLibraryMaterialsAreNumberedAndRenamesStayUnique) {
  TGLMaterialLibrary library(nullptr);
  TGLLibMaterials& materials = library.Materials();
  EXPECT_EQ(materials.Add().Name(), "LibMaterial");
  EXPECT_EQ(materials.Add().Name(), "LibMaterial1");
  EXPECT_EQ(materials.Add().Name(), "LibMaterial2");
  materials.Items(2).SetName("LibMaterial2");  // its own name
  EXPECT_EQ(materials.Items(2).Name(), "LibMaterial2");
  // Asking for a name already taken appends a digit to the requested name, so "LibMaterial1"
  // becomes "LibMaterial11".
  materials.Items(2).SetName("LibMaterial1");
  EXPECT_EQ(materials.Items(2).Name(), "LibMaterial11");
  materials.Delete(1);
  // The deleted material's name is free again, so the next material added gets it.
  EXPECT_EQ(materials.Add().Name(), "LibMaterial1");
  EXPECT_EQ(materials.Items(0).DisplayName(), "LibMaterial");
  EXPECT_EQ(materials.Items(2).Index(), 2);

  // While the library loads, names are taken as they come.
  library.BeginLoading();
  materials.Items(2).SetName("LibMaterial");
  library.Loaded();
  EXPECT_EQ(materials.Items(2).Name(), "LibMaterial");
  EXPECT_EQ(library.FindLibMaterial("LibMaterial"), &materials.Items(0));  // the first wins
}

TEST(GLLibMaterial, NamesAreFoundByHashThenByTheirExactText) {
  // The hash starts at the name's length and, for each byte, doubles and adds the byte: "A" gives
  // 65 + 2*1 = 67, and "AB" gives 66 + 2*69 = 204.
  EXPECT_EQ(TGLLibMaterial::ComputeNameHashKey(""), 0u);
  EXPECT_EQ(TGLLibMaterial::ComputeNameHashKey("A"), 65u + 2 * 1);
  EXPECT_EQ(TGLLibMaterial::ComputeNameHashKey("AB"), 66u + 2 * (65 + 2 * 2));
  // 33 bytes of 0xFF: the hash wraps at 32 bits.
  const std::string longName(33, '\xFF');
  std::uint64_t h = 33;
  for (int i = 0; i < 33; ++i) h = (255 + 2 * h) & 0xFFFFFFFF;
  EXPECT_EQ(TGLLibMaterial::ComputeNameHashKey(longName), h);

  TGLMaterialLibrary library(nullptr);
  TGLLibMaterial& brick = library.Materials().Add();
  brick.SetName("Brick");
  EXPECT_EQ(brick.NameHashKey(), TGLLibMaterial::ComputeNameHashKey("Brick"));
  // Lookup is exact and case-sensitive, so neither "brick" nor a prefix is found.
  EXPECT_EQ(library.FindLibMaterial("Brick"), &brick);
  EXPECT_EQ(library.FindLibMaterial("brick"), nullptr);
  EXPECT_EQ(library.FindLibMaterial("Bric"), nullptr);
}

TEST_F(LibMaterialTest, AMaterialDrawsWithItsLibraryMaterialAndHearsOfItsChanges) {
  EXPECT_EQ(user.LibMaterial(), &libMaterial);
  EXPECT_FALSE(user.StoresOwnProperties());
  // Apply switches lighting off through the library material, and UnApply switches it back on.
  user.Apply(rci);
  EXPECT_FALSE(states.IsEnabled(TGLState::stLighting));
  user.UnApply(rci);
  EXPECT_TRUE(states.IsEnabled(TGLState::stLighting));

  owner.changes = 0;
  // A change to the library material and a change to its texture scale each reach the user's owner
  // as one change.
  libMaterial.Material().SetBlendingMode(TBlendingMode::bmTransparency);
  EXPECT_EQ(owner.changes, 1);
  EXPECT_TRUE(user.IsBlended());
  libMaterial.TextureScale().AssignXYZ(2, 2, 2);
  EXPECT_EQ(owner.changes, 2);
  EXPECT_FALSE(libMaterial.TextureMatrixIsIdentity());
}

TEST_F(LibMaterialTest, AMaterialForgetsALibraryMaterialOrLibraryThatGoes) {
  TGLMaterial unresolved(nullptr);
  unresolved.SetMaterialLibrary(&library);
  unresolved.SetLibMaterialName("Nothing");
  EXPECT_EQ(unresolved.LibMaterial(), nullptr);

  // Deleting the library material clears the user's library, name and resolved material.
  library.Materials().Delete(0);
  EXPECT_EQ(user.MaterialLibrary(), nullptr);
  EXPECT_EQ(user.LibMaterialName(), "");
  EXPECT_EQ(user.LibMaterial(), nullptr);

  auto other = std::make_unique<TGLMaterialLibrary>(nullptr);
  user.SetMaterialLibrary(other.get());
  other.reset();
  // Destroying a library clears it from the material using it and leaves materials on other
  // libraries alone.
  EXPECT_EQ(user.MaterialLibrary(), nullptr);
  EXPECT_EQ(unresolved.MaterialLibrary(), &library);
}

TEST_F(LibMaterialTest, ReferencesDeeperThanSixteenOrBackToTheMaterialAreACycle) {
  const auto expectCycle = [](const std::function<void()>& reference) {
    try {
      reference();
      ADD_FAILURE() << "accepted";
    } catch (const EAssertionFailed& e) {
      EXPECT_STREQ(e.what(), "Error: Cyclic material reference detected!");
    }
  };
  TGLMaterial& own = libMaterial.Material();
  own.SetMaterialLibrary(&library);
  // A library material that refers to itself is refused, and its reference is left empty.
  expectCycle([&] { own.SetLibMaterialName("LibMaterial"); });
  EXPECT_EQ(own.LibMaterialName(), "");
  EXPECT_EQ(own.LibMaterial(), nullptr);

  // LibMaterial1 .. LibMaterial16, each referring to the next.
  std::vector<TGLLibMaterial*> chain;
  for (int i = 0; i < 16; ++i) chain.push_back(&library.Materials().Add());
  // Links the chain from the end backwards, each chain[i] referring to chain[i + 1].
  for (int i = 14; i >= 0; --i) {
    chain[static_cast<std::size_t>(i)]->Material().SetMaterialLibrary(&library);
    chain[static_cast<std::size_t>(i)]->Material().SetLibMaterialName(chain[static_cast<std::size_t>(i) + 1]->Name());
  }
  TGLMaterial material(nullptr);
  material.SetMaterialLibrary(&library);
  material.SetLibMaterialName(chain[0]->Name());  // sixteen library materials
  EXPECT_EQ(material.LibMaterial(), chain[0]);
  own.SetLibMaterialName(chain[0]->Name());  // now seventeen from "LibMaterial"
  // With LibMaterial's own material pointing at chain[0], the path from "LibMaterial" is seventeen
  // deep, past sixteen, so the reference is refused and `material` keeps chain[0].
  expectCycle([&] { material.SetLibMaterialName("LibMaterial"); });
  EXPECT_EQ(material.LibMaterial(), chain[0]);
}

TEST_F(LibMaterialTest, TheSecondTextureIsDrawnOnUnitOneAndChoosesTheDispatchMode) {
  Offer("GL_ARB_multitexture");
  TGLLibMaterial& second = library.Materials().Add();
  const TRasterImage picture = Picture(4, 1, std::vector<std::uint8_t>(16, 5));
  ShowPicture(second.Material().Texture(), picture);
  // libMaterial takes the second texture by name and a texture offset, so its texture matrix is
  // not the identity.
  libMaterial.SetTexture2Name(second.Name());
  libMaterial.TextureOffset().AssignXYZ(0.5f, 0, 0);

  user.Apply(rci);  // no texture of its own
  // With only a second texture, the dispatch uses tcmSecondUnit, activates unit GL_TEXTURE0_ARB +
  // 1 and loads the offset matrix once.
  EXPECT_EQ(TexCoordDispatch().Mode(), TGLTexCoordMode::tcmSecondUnit);
  EXPECT_EQ(gl.CallsNamed("glActiveTextureARB")[0].Args[0], GL_TEXTURE0_ARB + 1);
  EXPECT_EQ(gl.CallsNamed("glLoadMatrixf").size(), 1u);
  user.UnApply(rci);
  EXPECT_EQ(TexCoordDispatch().Mode(), TGLTexCoordMode::tcmStandard);
  // The matrix went in for the second texture alone: it goes again, or
  // the next texture drawn would be shifted too.
  EXPECT_EQ(gl.CallsNamed("glLoadIdentity").size(), 1u);
  EXPECT_TRUE(states.TextureMatrixIsIdentity());

  ShowPicture(libMaterial.Material().Texture(), picture);
  user.Apply(rci);
  // With a texture of its own as well, the dispatch uses tcmDual, and the matrix is reset again on
  // UnApply.
  EXPECT_EQ(TexCoordDispatch().Mode(), TGLTexCoordMode::tcmDual);
  user.UnApply(rci);
  EXPECT_EQ(gl.CallsNamed("glLoadIdentity").size(), 2u);

  // A sphere-mapped second texture makes the dispatch fall back to tcmStandard.
  second.Material().Texture().SetMappingMode(TGLTextureMappingMode::tmmSphere);
  user.Apply(rci);
  EXPECT_EQ(TexCoordDispatch().Mode(), TGLTexCoordMode::tcmStandard);
  user.UnApply(rci);

  // When the second unit is forbidden, no texture unit is switched at all.
  TexCoordDispatch().SecondTextureUnitForbidden = true;
  gl.ClearLog();
  user.Apply(rci);
  user.UnApply(rci);
  EXPECT_TRUE(gl.CallsNamed("glActiveTextureARB").empty());
}

TEST_F(LibMaterialTest, ASecondTextureNameThatIsNotFoundIsCleared) {
  Offer("GL_ARB_multitexture");
  // A second texture name that no material has is cleared once the material is applied.
  libMaterial.SetTexture2Name("Nowhere");
  user.Apply(rci);
  user.UnApply(rci);
  EXPECT_EQ(libMaterial.Texture2Name(), "");
}

TEST_F(LibMaterialTest, ShadersRunBeforeAfterOrInsteadOfTheMaterial) {
  using S = TGLShaderStyle;
  // For each style, the expected order of shader steps against the material's application and
  // undoing; with ShaderReplacesMaterial, the material is never applied.
  const std::vector<std::pair<S, std::vector<std::string>>> cases = {
      {S::ShaderBeforeMaterial, {"InitializeShader", "ApplyShader", "material", "material undone", "UnApplyShader"}},
      {S::ShaderAfterMaterial, {"material", "InitializeShader", "ApplyShader", "UnApplyShader", "material undone"}},
      {S::ShaderReplacesMaterial, {"InitializeShader", "ApplyShader", "UnApplyShader"}},
  };
  for (const auto& [style, steps] : cases) {
    // Each shader is destroyed at the end of its iteration, which also detaches it from the
    // library material.
    TRecordingShader shader(gl, style);
    libMaterial.SetShader(&shader);
    gl.ClearLog();
    user.Apply(rci);
    EXPECT_FALSE(user.UnApply(rci));
    EXPECT_EQ(Steps(), steps) << static_cast<int>(style);
    EXPECT_FALSE(shader.Active());
  }
  EXPECT_EQ(libMaterial.Shader(), nullptr);  // each shader left its user when it went
}

TEST_F(LibMaterialTest, AShaderAsksForMorePassesAndStaysActiveUntilTheLast) {
  TRecordingShader shader(gl, TGLShaderStyle::ShaderAfterMaterial, 2);
  libMaterial.SetShader(&shader);
  user.Apply(rci);
  // A true UnApply asks the caller for another pass; the shader and the material stay applied
  // until UnApply returns false.
  EXPECT_TRUE(user.UnApply(rci));
  EXPECT_TRUE(shader.Active());
  EXPECT_FALSE(states.IsEnabled(TGLState::stLighting));  // the material stays applied
  EXPECT_FALSE(user.UnApply(rci));
  EXPECT_FALSE(shader.Active());
  EXPECT_TRUE(states.IsEnabled(TGLState::stLighting));
}

TEST_F(LibMaterialTest, ShadersRefuseUnbalancedUseAndChangesWhileActive) {
  TRecordingShader shader(gl, TGLShaderStyle::ShaderAfterMaterial);
  const auto expectAssertion = [](const std::function<void()>& action, const char* message) {
    try {
      action();
      ADD_FAILURE() << "accepted: " << message;
    } catch (const EAssertionFailed& e) {
      EXPECT_STREQ(e.what(), message);
    }
  };
  // UnApply before Apply, a second Apply and disabling while active each throw EAssertionFailed
  // with its own message.
  expectAssertion([&] { shader.UnApply(rci); }, "Unbalanced shader application.");
  shader.Apply(rci, nullptr);
  expectAssertion([&] { shader.Apply(rci, nullptr); }, "Unbalanced shader application.");
  expectAssertion([&] { shader.SetEnabled(false); }, "Shader is active.");
  shader.UnApply(rci);
  shader.SetEnabled(false);

  gl.ClearLog();
  shader.Apply(rci, nullptr);
  EXPECT_FALSE(shader.UnApply(rci));
  EXPECT_TRUE(gl.Log().empty());  // a disabled shader does nothing
}

TEST_F(LibMaterialTest, AShaderIsInitialisedOnceAndFinalisedWhenItGoes) {
  auto shader = std::make_unique<TRecordingShader>(gl, TGLShaderStyle::ShaderAfterMaterial);
  libMaterial.SetShader(shader.get());
  // Two rounds of apply and undo initialise the shader only once.
  for (int frame = 0; frame < 2; ++frame) {
    user.Apply(rci);
    user.UnApply(rci);
  }
  shader.reset();
  EXPECT_EQ(gl.CallsNamed("InitializeShader").size(), 1u);
  EXPECT_EQ(gl.CallsNamed("FinalizeShader").size(), 1u);
  EXPECT_EQ(libMaterial.Shader(), nullptr);
}

TEST_F(LibMaterialTest, TheDispatchSettlesItsModeOnceTheLibraryMaterialIsApplied) {
  TRecordingShader shader(gl, TGLShaderStyle::ShaderBeforeMaterial);
  TGLTexCoordMode modeInside = TGLTexCoordMode::tcmNone;
  shader.OnApply = [&] {
    // The shader, applied before the material, asks for null mode, yet inside the application the
    // dispatch still reports tcmStandard; after Apply returns, the mode is tcmNull.
    TexCoordDispatch().UseNullMode();
    modeInside = TexCoordDispatch().Mode();
  };
  libMaterial.SetShader(&shader);
  user.Apply(rci);
  EXPECT_EQ(modeInside, TGLTexCoordMode::tcmStandard);
  EXPECT_EQ(TexCoordDispatch().Mode(), TGLTexCoordMode::tcmNull);
  user.UnApply(rci);
}

}  // namespace
