/*
 * Checks a light source's spot settings and the light calls it sends each frame, and the fog
 * environment's calls and change notices. The frame tests run on FakeFrameTest: Frame() draws the
 * fixture's world and buffer into a gl recorder, which is read back by call name. After a second
 * Frame() the indices start again at 0, so each frame's calls are read on their own.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "scene/GLFogEnvironment.h"
#include "scene/GLLightSource.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

TEST(LightSource, SpotCutOffTakesOnlyAQuarterTurnOrAllAround) {
  const struct {
    float value;
    float stored;
  } cases[] = {{120, 45}, {-5, 45}, {90.5f, 45}, {90, 90}, {0, 0}, {180, 180}};
  for (const auto& c : cases) {
    TGLLightSource light(nullptr);
    // Out-of-range values leave the previous one in place. From the preset 45, the values 120, −5
    // and 90.5 read back as 45, while 0, 90 and 180 are taken.
    light.SetSpotCutOff(45);
    light.SetSpotCutOff(c.value);
    EXPECT_EQ(light.SpotCutOff(), c.stored) << c.value;
  }
}

TEST(LightSource, SpotDirectionStaysADirectionAndMovesTheLight) {
  TGLWorld world(nullptr);
  auto* light = new TGLLightSource(nullptr);
  world.ObjectTree().AppendChild(light);
  light->LocalMatrix();
  ChangeCounter counter(world);
  // Writing 1 into the fourth component does not stick, since W stays 0. The edit still marks the
  // light's transformation as changed and reaches the world's counter.
  light->SpotDirection().SetComponent(3, 1);
  EXPECT_EQ(light->SpotDirection().W(), 0);
  EXPECT_TRUE(light->Changes() & ocTransformation);
  EXPECT_GE(counter.changes, 1);
  EXPECT_EQ(light->Diffuse().Color(), ColorWhite);
  EXPECT_EQ(light->Ambient().Color(), ColorBlack);
}

class LightFrameTest : public FakeFrameTest {
 protected:
  LightFrameTest() { world.ObjectTree().AppendChild(light); }
  TGLLightSource* light = new TGLLightSource(nullptr);
};

TEST_F(LightFrameTest, ASpotSendsItsDirectionOnlyWhenItHasACutOff) {
  light->SetSpotCutOff(30);
  light->SetSpotExponent(2);
  Frame();
  // With a cut-off below 180 the exponent and the cut-off go out through glLightf. The direction
  // is the fifth glLightfv call, after four others.
  EXPECT_EQ(gl.CallsNamed("glLightf")[0], (TGLCall{"glLightf", {GL_LIGHT0, GL_SPOT_EXPONENT, 2}}));
  EXPECT_EQ(gl.CallsNamed("glLightf")[1], (TGLCall{"glLightf", {GL_LIGHT0, GL_SPOT_CUTOFF, 30}}));
  EXPECT_EQ(gl.CallsNamed("glLightfv")[4].Args[1], GL_SPOT_DIRECTION);

  // At 180 only the cut-off is sent through glLightf, and the four other glLightfv calls remain
  // without the direction.
  light->SetSpotCutOff(180);
  Frame();
  EXPECT_EQ(gl.CallsNamed("glLightf")[0], (TGLCall{"glLightf", {GL_LIGHT0, GL_SPOT_CUTOFF, 180}}));
  EXPECT_EQ(gl.CallsNamed("glLightfv").size(), 4u);
}

TEST_F(LightFrameTest, APositionalLightSendsItsPositionAParallelOneItsDirection) {
  // TGLCall keeps its arguments as doubles, so the pointer handed to glLightfv is compared as a
  // number. This proves which vector's own storage is passed: the position for a positional light,
  // the spot direction for a parallel one.
  const auto address = [](const float* p) { return static_cast<double>(reinterpret_cast<std::uintptr_t>(p)); };
  Frame();
  EXPECT_EQ(gl.CallsNamed("glLightfv")[0],
            (TGLCall{"glLightfv", {GL_LIGHT0, GL_POSITION, address(light->Position().DataAddress())}}));
  light->SetLightStyle(TLightStyle::lsParallel);
  Frame();
  EXPECT_EQ(gl.CallsNamed("glLightfv")[0],
            (TGLCall{"glLightfv", {GL_LIGHT0, GL_POSITION, address(light->SpotDirection().DataAddress())}}));
}

class FogTest : public FakeFrameTest {
 protected:
  // Offers the fog-distance extension and enables fog on the buffer, so every Frame() sends the
  // fog environment.
  FogTest() {
    gl.Strings[GL_EXTENSIONS] = "GL_ARB_multitexture GL_NV_fog_distance";
    gl.Integers[0x855A] = 0x855C;  // the driver measures eye planes absolutely
    buffer.SetFogEnable(true);
  }
  TGLFogEnvironment& fog = buffer.FogEnvironment();
};

TEST_F(FogTest, ExponentialFogTakesItsDensityFromTheColoursAlpha) {
  fog.SetFogMode(TFogMode::fmExp);
  // The density is the colour's alpha, so alpha 0 sends density 0; start and end are left at 10
  // and 1000.
  fog.FogColor().SetAlpha(0);
  Frame();
  EXPECT_EQ(gl.CallsNamed("glFogi")[0], (TGLCall{"glFogi", {GL_FOG_MODE, GL_EXP}}));
  EXPECT_EQ(gl.CallsNamed("glFogf")[0], (TGLCall{"glFogf", {GL_FOG_DENSITY, 0}}));
  EXPECT_EQ(gl.CallsNamed("glFogf")[1], (TGLCall{"glFogf", {GL_FOG_START, 10}}));
  EXPECT_EQ(gl.CallsNamed("glFogf")[2], (TGLCall{"glFogf", {GL_FOG_END, 1000}}));

  fog.SetFogMode(TFogMode::fmLinear);
  Frame();
  EXPECT_EQ(gl.CallsNamed("glFogf").size(), 2u);  // no density
}

TEST_F(FogTest, TheDefaultDistanceIsTheDriversOwn) {
  fog.SetFogDistance(TFogDistance::fdEyeRadial);
  Frame();
  // fdEyeRadial sends its own value. fdDefault sends back what the fixture placed in gl.Integers,
  // and that is read only once across both frames.
  EXPECT_EQ(gl.CallsNamed("glFogi")[1], (TGLCall{"glFogi", {0x855A, 0x855B}}));
  fog.SetFogDistance(TFogDistance::fdDefault);
  Frame();
  EXPECT_EQ(gl.CallsNamed("glFogi")[1], (TGLCall{"glFogi", {0x855A, 0x855C}}));
  EXPECT_EQ(gl.CallsNamed("glGetIntegerv").size(), 2u);  // blue bits and lights: the mode was read once
}

TEST_F(FogTest, AssigningFogSettingsNotifiesOnce) {
  int changes = 0;
  buffer.OnChange = [&](TObject*) { ++changes; };
  TGLFogEnvironment other(nullptr);
  other.FogColor().SetComponents({1, 0, 0, 0.5f});
  other.SetFogEnd(50);
  // Assign copies the colour and the end and notifies the buffer once for the whole copy. Setting
  // the end to the value it already holds raises nothing.
  fog.Assign(&other);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(fog.FogColor().Color(), (TVector{1, 0, 0, 0.5f}));
  EXPECT_EQ(fog.FogEnd(), 50);
  fog.SetFogEnd(50);
  EXPECT_EQ(changes, 1);
}

}  // namespace
